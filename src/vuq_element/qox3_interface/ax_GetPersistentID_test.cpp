// The persistent id read from an element's user attributes.
#include "vuq_element/qox3_interface/ax_GetPersistentID.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "mox_attribute/MogCreateUserAttribute.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class PersistentIdTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        m_pzFace = AddBrep<mox::KxmBrepFace>(m_pzBody, 1);
    }
    // A user attribute of the body with the key and value, on the face.
    void Relate(const char* acKey, const char* acValue) { Relate(m_pzFace, acKey, acValue); }
    void Relate(AX_ELEMENT* pzFace, const char* acKey, const char* acValue)
    {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttribute(++m_iNextId, 23, m_pzBody, &pzAttr));
        mox::MogSetUserAttributeData(axtest::BrepObjectOf<mox::KxmAttribute>(pzAttr), 0, acKey, acValue, nullptr);
        ASSERT_EQ(0, ax_AttachAttribute(pzFace, pzAttr));
    }

    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzFace = nullptr;
    int m_iNextId = 0;
    QrvErrorLogScope m_zLog;
};

TEST_F(PersistentIdTest, ThePersistentIdWinsOverTheOriginalOne)
{
    const struct {
        const char* acCase;
        std::vector<std::pair<const char*, const char*>> vData;
        const char* acExpected;
    } azCases[] = {
        {"both", {{"QRV_ORG_QOX_ID", "A"}, {"QRV_PERSISTENT_ID", "B"}}, "B"},
        {"persistent first", {{"QRV_PERSISTENT_ID", "B"}, {"QRV_ORG_QOX_ID", "A"}}, "B"},
        {"original only", {{"OTHER", "x"}, {"QRV_ORG_QOX_ID", "A"}}, "A"},
        {"the last original", {{"QRV_ORG_QOX_ID", "A"}, {"QRV_ORG_QOX_ID", "C"}}, "C"},
        {"the first persistent", {{"QRV_PERSISTENT_ID", "B"}, {"QRV_PERSISTENT_ID", "D"}}, "B"},
        {"other keys", {{"OTHER", "x"}}, ""},
        {"none", {}, ""},
    };
    int32_t iFaceId = 10;
    for (const auto& c : azCases) {
        AX_ELEMENT* pzFace = AddBrep<mox::KxmBrepFace>(m_pzBody, ++iFaceId);
        for (const auto& zData : c.vData)
            Relate(pzFace, zData.first, zData.second);
        std::string strId = "left over";
        EXPECT_EQ(0, ax_GetPersistentID(pzFace, &strId)) << c.acCase;
        EXPECT_EQ(c.acExpected, strId) << c.acCase;
    }
}

// The id is a key of the modification log: it comes whole, whatever its
// length.
TEST_F(PersistentIdTest, ALongIdComesWhole)
{
    const std::string strLong(300, 'p');
    Relate("QRV_PERSISTENT_ID", strLong.c_str());
    std::string strId;
    ASSERT_EQ(0, ax_GetPersistentID(m_pzFace, &strId));
    EXPECT_EQ(strLong, strId);
}

TEST_F(PersistentIdTest, BadHandlesAreRefused)
{
    std::string strId;
    axtest::BrepDeletedHandle zDeleted(AddBrep<mox::KxmBrepFace>(m_pzBody, 2));
    EXPECT_EQ(1, ax_GetPersistentID(nullptr, &strId));
    EXPECT_EQ(1, ax_GetPersistentID(m_pzFace, nullptr));
    EXPECT_EQ(1, ax_GetPersistentID(zDeleted.Get(), &strId));
}

} // namespace
