#include "vuq_list/ax_CurrentBody.h"

#include "vuq_list/ax_BodyQox3Entity.h"

#include "mox_assembly/KxmAssemblyTestSupport.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A body record tied to the fixture's object-model body "bracket".
class BodyNameTest : public mox::asmtest::KxmAssemblyFixture {
protected:
    void SetUp() override
    {
        KxmAssemblyFixture::SetUp();
        m_zBody.m_eTypeSelf = AX_TYPE_BODY;
        m_zBody.iId = 3;
        m_zEntity.pzKxmBody = m_pzB;
        m_zBody.pzQox3Entity = &m_zEntity;
    }
    void TearDown() override
    {
        m_zEntity.pzKxmBody = nullptr;
        KxmAssemblyFixture::TearDown();
    }

    _AX_BODY_QOX3_ENTITY m_zEntity;
    _AX_BODY m_zBody{};
};

TEST_F(BodyNameTest, NameLengthAndBoundedCopy)
{
    char acName[80];
    std::memset(acName, 'x', sizeof(acName));
    int iLength = -1;
    ASSERT_EQ(ax_GetBodyName2(&m_zBody, 80, &iLength, acName), 0);
    EXPECT_STREQ(acName, "bracket");
    EXPECT_EQ(iLength, 7);

    // A short buffer gets what fits; the length is still the whole name's.
    std::memset(acName, 'x', sizeof(acName));
    ASSERT_EQ(ax_GetBodyName2(&m_zBody, 4, &iLength, acName), 0);
    EXPECT_STREQ(acName, "bra");
    EXPECT_EQ(acName[4], 'x');
    EXPECT_EQ(iLength, 7);

    iLength = -1;
    ASSERT_EQ(ax_GetBodyName2(&m_zBody, 0, &iLength, nullptr), 0);
    EXPECT_EQ(iLength, 7);

    ASSERT_EQ(ax_GetBodyName(&m_zBody, acName), 0);
    EXPECT_STREQ(acName, "bracket");

    // The fixed 80-byte form refuses a name that does not fit and leaves the
    // buffer alone; 79 bytes still fit.
    m_pzB->SetBodyName(std::string(79, 'n'));
    ASSERT_EQ(ax_GetBodyName(&m_zBody, acName), 0);
    EXPECT_EQ(std::string(79, 'n'), acName);
    m_pzB->SetBodyName(std::string(80, 'm'));
    EXPECT_EQ(ax_GetBodyName(&m_zBody, acName), 99);
    EXPECT_EQ(std::string(79, 'n'), acName);
}

TEST_F(BodyNameTest, WithoutANameTheTextIsEmpty)
{
    m_pzB->SetBodyName("");
    char acName[80] = "old";
    int iLength = -1;
    ASSERT_EQ(ax_GetBodyName2(&m_zBody, 80, &iLength, acName), 0);
    EXPECT_STREQ(acName, "");
    EXPECT_EQ(iLength, 0);
}

TEST_F(BodyNameTest, PairedCompRepAndItsDeletion)
{
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(ax_GetBodyQox3CompRep(&m_zBody, &pzRep), 0);
    EXPECT_EQ(pzRep, m_pzR);
    pzRep = nullptr;

    m_pzR->DeleteElement();
    pzRep = m_pzR;
    ASSERT_EQ(ax_GetBodyQox3CompRep(&m_zBody, &pzRep), 0);
    EXPECT_TRUE(pzRep.IsNull());

    QrvErrorLogScope zLog;
    EXPECT_EQ(ax_GetBodyQox3CompRep(nullptr, &pzRep), 99);
    EXPECT_TRUE(zLog.Raised("pzBody != 0"));
    EXPECT_EQ(ax_GetBodyQox3CompRep(&m_zBody, nullptr), 99);
    EXPECT_TRUE(zLog.Raised("ppzRep != 0"));
}

// A handle of another kind is refused before any body field is read, also
// by the name readers; it never yields the record's comp rep.
TEST_F(BodyNameTest, AHandleOfAnotherKindIsNoBody)
{
    m_zBody.m_eTypeSelf = AX_TYPE_ASSEMBLY;
    QrvErrorLogScope zLog;
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep = m_pzR;
    EXPECT_EQ(ax_GetBodyQox3CompRep(&m_zBody, &pzRep), 99);
    EXPECT_TRUE(pzRep.IsNull());
    char acName[80] = "x";
    EXPECT_NE(ax_GetBodyName(&m_zBody, acName), 0);
    m_zBody.m_eTypeSelf = AX_TYPE_BODY;
    EXPECT_EQ(ax_GetBodyQox3CompRep(&m_zBody, &pzRep), 0);
    EXPECT_EQ(pzRep, m_pzR);
}

} // namespace
