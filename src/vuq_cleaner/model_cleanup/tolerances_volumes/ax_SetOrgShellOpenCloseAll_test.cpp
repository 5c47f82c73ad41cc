// The original shell flags kept before healing and restored after it, on a
// closed cube and an open box.
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_SetOrgShellOpenCloseAll.h"

#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RestoreShellOpenCloseAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_SetOrgShellOpenInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/heal_helper/ax_HandleOrgShellOpenClose.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class OrgShellFlagTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        m_pzBody = NewCubeBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        // The open box: every face but the top.
        m_pOpen = axtest::AddCube(b, {3, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~2u).vShell.at(0);
        m_pClosed = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL).at(0);
        ASSERT_EQ(1, Flag(m_pClosed));
        ASSERT_EQ(0, Flag(m_pOpen));
    }
    static int Flag(AX_ELEMENT* pShell)
    {
        int i = 7;
        EXPECT_EQ(0, ax_GetShellOpenClose(pShell, &i));
        return i;
    }
    static int Recorded(AX_ELEMENT* pShell)
    {
        int i = 7;
        const int iRc = ax_GetOrgShellOpenCloseAttr(pShell, &i);
        return iRc < 0 ? -2 : i;
    }
    // What healing might do to the flags.
    void Heal()
    {
        ASSERT_EQ(0, ax_SetShellOpenClose(m_pClosed, -1));
        ASSERT_EQ(0, ax_SetShellOpenClose(m_pOpen, 1));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pClosed = nullptr;
    AX_ELEMENT* m_pOpen = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(OrgShellFlagTest, EveryShellGetsItsFlagBack)
{
    ASSERT_EQ(0, ax_SetOrgShellOpenCloseInBody(Body())) << axtest::ErrorStackText();
    EXPECT_EQ(1, Recorded(m_pClosed));
    EXPECT_EQ(0, Recorded(m_pOpen));
    Heal();
    ASSERT_EQ(0, ax_RestoreShellOpenCloseInBody(Body())) << axtest::ErrorStackText();
    EXPECT_EQ(1, Flag(m_pClosed));
    EXPECT_EQ(0, Flag(m_pOpen));
    EXPECT_EQ(-2, Recorded(m_pClosed)) << "the records go";
    EXPECT_EQ(-2, Recorded(m_pOpen));
}

TEST_F(OrgShellFlagTest, OnlyOpenShellsAreRecordedAndRestored)
{
    ASSERT_EQ(0, ax_SetOrgShellOpenAll()) << axtest::ErrorStackText();
    EXPECT_EQ(-2, Recorded(m_pClosed));
    EXPECT_EQ(0, Recorded(m_pOpen));
    Heal();
    ASSERT_EQ(0, ax_RestoreShellOpenCloseAll());
    EXPECT_EQ(-1, Flag(m_pClosed)) << "keeps what healing gave it";
    EXPECT_EQ(0, Flag(m_pOpen));
    EXPECT_EQ(1, ax_SetOrgShellOpenInBody(nullptr));
    EXPECT_EQ(0, ax_SetOrgShellOpenCloseAll());
    EXPECT_EQ(-1, Recorded(m_pClosed)) << "the flag it has now";
}

}  // namespace
