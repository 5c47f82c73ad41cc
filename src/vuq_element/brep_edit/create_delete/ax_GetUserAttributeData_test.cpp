#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "mox_attribute/MogCreateUserAttribute.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Take(char* pc)
{
    std::string str = pc != nullptr ? pc : "(null)";
    void* pv = pc;
    ax_free(&pv);
    return str;
}

class UserAttributeTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        m_pzFace = AddBrep<mox::KxmBrepFace>(m_pzBody, 1);
    }
    static mox::KxmSmartPtr<mox::KxmAttribute> Qox3(AX_ELEMENT* pzAttr)
    {
        return mox::KxmSmartPtr<mox::KxmAttribute>(reinterpret_cast<mox::KxmObjectHeader*>(pzAttr));
    }
    // A user attribute of the body with the data.
    AX_ELEMENT* NewUserAttribute(int iType, const char* acKey, const char* acValue, const char* acSubtype)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iNextId, 23, m_pzBody, &pzAttr));
        mox::MogSetUserAttributeData(Qox3(pzAttr), iType, acKey, acValue, acSubtype);
        return pzAttr;
    }

    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzFace = nullptr;
    int m_iNextId = 0;
};

TEST_F(UserAttributeTest, TheValueLinesAreJoinedByLineFeeds)
{
    AX_ELEMENT* const pzAttr = NewUserAttribute(1, "COLOUR", "a\nb", "fine");
    int iType = -1;
    char* pcKey = nullptr;
    char* pcValue = nullptr;
    char* pcSubtype = nullptr;
    ASSERT_EQ(0, ax_GetUserAttributeData2(pzAttr, &iType, &pcKey, &pcValue, &pcSubtype));
    EXPECT_EQ(1, iType);
    EXPECT_EQ("COLOUR", Take(pcKey));
    EXPECT_EQ("a\nb", Take(pcValue));
    EXPECT_EQ("fine", Take(pcSubtype));
    // Each output may be left out.
    ASSERT_EQ(0, ax_GetUserAttributeData(pzAttr, nullptr, nullptr, &pcValue));
    EXPECT_EQ("a\nb", Take(pcValue));
    // Without value and subtype: null texts.
    AX_ELEMENT* const pzBare = NewUserAttribute(0, "K", nullptr, nullptr);
    pcValue = pcSubtype = reinterpret_cast<char*>(&iType);
    ASSERT_EQ(0, ax_GetUserAttributeData2(pzBare, nullptr, nullptr, &pcValue, &pcSubtype));
    EXPECT_EQ(nullptr, pcValue);
    EXPECT_EQ(nullptr, pcSubtype);
}

TEST_F(UserAttributeTest, OtherAttributesAndBadHandlesAreRefused)
{
    AX_ELEMENT* pzNote = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(50, 6, m_pzBody, &pzNote));
    AX_ELEMENT* const pzNoKey = NewUserAttribute(0, "K", "v", nullptr);
    Qox3(pzNoKey)->SetAllQox2PropertyByQox2DataFormat({});
    struct Case {
        const char* acName;
        AX_ELEMENT* pzAttr;
        const char* acText;
    };
    const Case azCase[] = {
        {"a note", pzNote, "This attribute is not USER_ATTR"},
        {"a face", m_pzFace, "This attribute is not USER_ATTR"},
        {"null", nullptr, "This attribute is not USER_ATTR"},
        {"no key", pzNoKey, "Not Found"},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        char* pcKey = reinterpret_cast<char*>(&zLog);
        int iType = -1;
        EXPECT_EQ(99, ax_GetUserAttributeData(c.pzAttr, &iType, &pcKey, nullptr));
        EXPECT_TRUE(QrvErrorLogScope::Raised(c.acText));
        EXPECT_EQ(reinterpret_cast<char*>(&zLog), pcKey) << "nothing handed out";
        EXPECT_EQ(99, ax_ModifyUserAttributeData(c.pzAttr, "X", 2, "w", nullptr));
    }
}

TEST_F(UserAttributeTest, ModifyingChangesOnlyWhatIsGiven)
{
    AX_ELEMENT* const pzAttr = NewUserAttribute(2, "KEY", "old", "sub");
    ASSERT_EQ(0, ax_ModifyUserAttributeData(pzAttr, nullptr, -1, "new", nullptr));
    int iType = -1;
    char* pcKey = nullptr;
    char* pcValue = nullptr;
    char* pcSubtype = nullptr;
    ASSERT_EQ(0, ax_GetUserAttributeData2(pzAttr, &iType, &pcKey, &pcValue, &pcSubtype));
    EXPECT_EQ(2, iType);
    EXPECT_EQ("KEY", Take(pcKey));
    EXPECT_EQ("new", Take(pcValue));
    EXPECT_EQ("sub", Take(pcSubtype));

    // A refused change leaves the data as they were.
    std::vector<std::string> vstrBefore;
    Qox3(pzAttr)->GetAllQox2PropertyAsQox2DataFormat(&vstrBefore);
    QrvErrorLogScope zLog;
    Qox3(pzAttr)->SetAttributeType(24);
    EXPECT_EQ(99, ax_ModifyUserAttributeData(pzAttr, "OTHER", 1, "x", "y"));
    std::vector<std::string> vstrAfter;
    Qox3(pzAttr)->GetAllQox2PropertyAsQox2DataFormat(&vstrAfter);
    EXPECT_EQ(vstrBefore, vstrAfter);
}

TEST_F(UserAttributeTest, TheUserAttributesOfAnElement)
{
    AX_ELEMENT* const pzUser = NewUserAttribute(0, "K", "v", nullptr);
    AX_ELEMENT* pzNote = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(60, 6, m_pzBody, &pzNote));
    ASSERT_EQ(0, ax_AttachAttribute(m_pzFace, pzNote));
    ASSERT_EQ(0, ax_AttachAttribute(m_pzFace, pzUser));
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetElementUserAttribute(m_pzFace, &n, &ap));
    ASSERT_EQ(1, n);
    EXPECT_EQ(pzUser, ap[0]);
    void* pv = ap;
    ax_free(&pv);

    mox::KxmElement* pzFaceObject =
        static_cast<mox::KxmElement*>(reinterpret_cast<mox::KxmObjectHeader*>(m_pzFace)->GetObject());
    ASSERT_EQ(0, q3_GetElementUserAttribute(pzFaceObject, &n, &ap));
    ASSERT_EQ(1, n);
    EXPECT_EQ(pzUser, ap[0]);
    pv = ap;
    ax_free(&pv);
    ASSERT_EQ(0, q3_GetElementUserAttribute2(pzFaceObject, 1, &n, nullptr));
    EXPECT_EQ(1, n);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_GetElementUserAttribute(nullptr, &n, nullptr));
    EXPECT_EQ(99, q3_GetOccInstUserAttribute(nullptr, &n, nullptr));
    EXPECT_EQ(99, ax_GetInstanceUserAttribute(nullptr, &n, nullptr));
    EXPECT_EQ(99, ax_GetInstanceUserAttribute(m_pzFace, &n, nullptr)) << "a face is no instance";
}

} // namespace
