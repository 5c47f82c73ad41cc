// Assembly element attributes read back: owner, body or instance path,
// and the element meant.
#include "vuq_element/conversion/ax_GetAssyElementAllInfo.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class AssyElementInfoTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0);
    }
    // An attribute of type 29 of the owner related to the elements.
    AX_ELEMENT* NewAssyElement(AX_ELEMENT* pzOwner, std::initializer_list<AX_ELEMENT*> lpzElement)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_nAttr, 29, pzOwner, &pzAttr));
        for (AX_ELEMENT* p : lpzElement)
            EXPECT_EQ(0, ax_ForceToAttachAttribute(p, pzAttr));
        return pzAttr;
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    int m_nAttr = 0;
};

TEST_F(AssyElementInfoTest, AModelAttributeNamesABodyAndItsElement)
{
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    AX_ELEMENT* pzModel = reinterpret_cast<AX_ELEMENT*>(m_pzModel);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzAttr;
        AX_ELEMENT* pzElement;
    };
    for (const Case& z : {Case{"the body alone", NewAssyElement(pzModel, {pzBody}), nullptr},
                          Case{"the body and a face", NewAssyElement(pzModel, {pzBody, m_zCube.vFace[3]}),
                               m_zCube.vFace[3]}}) {
        AX_ELEMENT* pzAssembly = reinterpret_cast<AX_ELEMENT*>(0x10);
        AX_ELEMENT* pzPath = reinterpret_cast<AX_ELEMENT*>(0x10);
        AX_ELEMENT* pzElement = reinterpret_cast<AX_ELEMENT*>(0x10);
        int n = -1;
        AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(0x10);
        ASSERT_EQ(0, ax_GetAssyElementAllInfo(z.pzAttr, &pzAssembly, &n, &apz, &pzPath, &pzElement)) << z.acName;
        EXPECT_EQ(nullptr, pzAssembly) << z.acName << ": the model owns it";
        EXPECT_EQ(0, n) << z.acName;
        EXPECT_EQ(nullptr, apz) << z.acName;
        EXPECT_EQ(nullptr, pzPath) << z.acName;
        EXPECT_EQ(z.pzElement, pzElement) << z.acName;
    }
}

TEST_F(AssyElementInfoTest, AnAttributeOfABodyIsRefused)
{
    AX_ELEMENT* pzAttr = NewAssyElement(reinterpret_cast<AX_ELEMENT*>(m_pzBody), {m_zCube.vFace[0]});
    QrvErrorLogScope zLog;
    EXPECT_EQ(12, ax_GetAssyElementAllInfo(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_GetAssyElementAllInfo", "Owner should be an assembly"));
}

} // namespace
