#include "vuq_topology/wireframe_faces/ax_RemoveSmallShell.h"

#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"
#include "vuq_topology/wireframe_faces/WireframeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using wftest::Point;

const Point kSquare[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

enum class ShellKind {
    EMPTY,         // no face use
    PILLOW,        // one square on the same four edges both ways
    SIDE_BY_SIDE,  // two squares sharing an edge
    APART,         // two squares with nothing in common
    PILLOW_APART,  // the pillow's second face moved away: nothing in common
    THREE_FACES,   // three squares in a row
};

struct SmallCase {
    const char* acName;
    ShellKind eKind;
    int bCheckStatus;
    int iState;   // open/closed state given to the shell
    int iResult;  // of ax_IsSmallShell
    int bSmall;
};

class SmallShellTest : public wftest::WireframeFixture {
protected:
    AX_ELEMENT* Build(ShellKind e)
    {
        wftest::QuadBuilder q(m_pzBody);
        AX_ELEMENT* pShell = q.Shell();
        const std::vector<Point> v(kSquare, kSquare + 4);
        std::vector<Point> vBack(v.rbegin(), v.rend());
        switch (e) {
        case ShellKind::EMPTY:
            break;
        case ShellKind::PILLOW:
            q.Face(pShell, v);
            q.Face(pShell, vBack);
            break;
        case ShellKind::PILLOW_APART:
            q.Face(pShell, v);
            for (Point& p : vBack)
                p[2] += 5;
            q.Face(pShell, vBack);
            break;
        case ShellKind::SIDE_BY_SIDE:
            q.Square(pShell, 0, 0);
            q.Square(pShell, 1, 0);
            break;
        case ShellKind::APART:
            q.Square(pShell, 0, 0);
            q.Square(pShell, 5, 0);
            break;
        case ShellKind::THREE_FACES:
            for (double x : {0.0, 1.0, 2.0})
                q.Square(pShell, x, 0);
            break;
        }
        return pShell;
    }
};

class SmallShellCases : public SmallShellTest, public ::testing::WithParamInterface<SmallCase> {};

TEST_P(SmallShellCases, TellsLeftoversFromShellsWithVolume)
{
    const SmallCase& c = GetParam();
    AX_ELEMENT* pShell = Build(c.eKind);
    ASSERT_EQ(0, ax_SetShellOpenClose(pShell, c.iState));
    QrvErrorLogScope zLog;
    int bSmall = -1;
    EXPECT_EQ(c.iResult, ax_IsSmallShell(0.01, nullptr, pShell, c.bCheckStatus, 0, &bSmall));
    EXPECT_EQ(c.bSmall, bSmall);
    if (c.iResult != 0) {
        EXPECT_TRUE(zLog.HasName("ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep"));
    }

    // Removal with the status check: only a complete test removes.
    const bool bRemoveExpected = c.bCheckStatus && c.iResult == 0 && c.bSmall;
    const int nFace = axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE);
    const int iRemove = ax_RemoveSmallShell(0.01, nullptr, 0, pShell);
    if (!c.bCheckStatus)
        return; // the removal always checks the status
    EXPECT_EQ(c.iResult, iRemove);
    const std::vector<AX_ELEMENT*> vShell = Shells();
    EXPECT_EQ(bRemoveExpected, std::find(vShell.begin(), vShell.end(), pShell) == vShell.end());
    EXPECT_EQ(bRemoveExpected ? 0 : nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

const SmallCase kSmallCases[] = {
    {"NoFaceUse", ShellKind::EMPTY, 1, 1, 0, 1},
    {"TwoCoincidentFaces", ShellKind::PILLOW, 1, 1, 0, 1},
    {"TwoFacesSideBySide", ShellKind::SIDE_BY_SIDE, 1, 1, 0, 0},
    {"TwoFacesSideBySideOpen", ShellKind::SIDE_BY_SIDE, 1, 0, 0, 0},
    // The status check asks whether the shell is closed: an open shell is
    // not small by its status, whatever state it had or however its faces
    // lie apart.
    {"UndecidedState", ShellKind::SIDE_BY_SIDE, 1, -1, 0, 0},
    {"UndecidedStateUnchecked", ShellKind::SIDE_BY_SIDE, 0, -1, 0, 0},
    {"DisconnectedFaceUses", ShellKind::APART, 1, 1, 0, 0},
    {"DisconnectedJudgedByFacesAlone", ShellKind::APART, 0, 1, 0, 0},
    {"DisconnectedCopiesJudgedByFaces", ShellKind::PILLOW_APART, 0, 1, 0, 0},
    // Without mesh tolerances the narrow-region test cannot mesh the faces:
    // it refuses, and so does the small-shell test; the shell stays.
    {"ThreeFacesAskTheNarrowRegionTest", ShellKind::THREE_FACES, 1, 1, 99, 0},
};

INSTANTIATE_TEST_SUITE_P(Shells, SmallShellCases, ::testing::ValuesIn(kSmallCases),
                         [](const ::testing::TestParamInfo<SmallCase>& i) { return std::string(i.param.acName); });

TEST_F(SmallShellTest, NullArgumentsAreRefused)
{
    AX_ELEMENT* pShell = Build(ShellKind::EMPTY);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_IsSmallShell(0.01, nullptr, pShell, 1, 0, nullptr));
    EXPECT_TRUE(zLog.Raised("pbSmallShell != 0"));
    EXPECT_EQ(99, ax_RemoveSmallShell(0.01, nullptr, 0, nullptr));
    EXPECT_TRUE(zLog.Raised("pzShell != 0"));
    EXPECT_EQ(1u, Shells().size());
}

// The status as the small-shell test asks for it (closedness, no
// connectivity): open shells are 0 and stored so, whatever they held; with
// the connectivity check a shell of disconnected face uses is -1 at once;
// without either check the stored state comes back.
TEST_F(SmallShellTest, ShellStatusTellsDisconnectedShells)
{
    AX_ELEMENT* pConnected = Build(ShellKind::SIDE_BY_SIDE);
    AX_ELEMENT* pApart = Build(ShellKind::APART);
    for (int iState : {0, 1}) {
        for (AX_ELEMENT* p : {pConnected, pApart})
            ASSERT_EQ(0, ax_SetShellOpenClose(p, iState));
        int iStatus = 7;
        ASSERT_EQ(0, ax_CheckShellStatus(pApart, 0, 0, &iStatus));
        EXPECT_EQ(iState, iStatus);
        ASSERT_EQ(0, ax_CheckShellStatus(pConnected, 1, 0, &iStatus));
        EXPECT_EQ(iState, iStatus);
        ASSERT_EQ(0, ax_CheckShellStatus(pConnected, 0, 1, &iStatus));
        EXPECT_EQ(0, iStatus);
        ASSERT_EQ(0, ax_CheckShellStatus(pApart, 0, 1, &iStatus));
        EXPECT_EQ(0, iStatus);
        ASSERT_EQ(0, ax_SetShellOpenClose(pApart, iState));
        ASSERT_EQ(0, ax_CheckShellStatus(pApart, 1, 1, &iStatus));
        EXPECT_EQ(-1, iStatus);
        int iStored = 7;
        ASSERT_EQ(0, ax_GetShellOpenClose(pApart, &iStored));
        EXPECT_EQ(-1, iStored);
    }
    QrvErrorLogScope zLog;
    int iStatus = 7;
    EXPECT_EQ(1, ax_CheckShellStatus(nullptr, 0, 1, &iStatus));
    EXPECT_TRUE(zLog.HasName("ax_CheckShellStatus"));
    EXPECT_EQ(1, ax_CheckShellStatus(pConnected, 0, 1, nullptr));
}

} // namespace
