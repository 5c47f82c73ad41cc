// Compatibility fixes before healing, on a real cube body: shell states of
// a volume unified, curve flags defined, uv-curves to drop lose their 2D
// curve, and a failing element stops only its own routine.
#include "vuq_element/conversion/ax_ModifyFlagsForCompatibilityWithoutReadingQOX.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Adds three things to the kernel body fixture: the uv range switch is put back, two readers fetch
// flags from shells and edges, and logged errors can be queried.
class CompatibilityFixTest : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        // Switches outlast a test, so a value set in one would otherwise change how uv-curves are
        // treated in the next.
        ax_SetSwitch(AX_SW_NOT_MODIFY_UVC_INTO_SURF_RANGE, 0);
        axtest::KernelBodyFixture::TearDown();
    }
    static int StateOf(AX_ELEMENT* pzShell)
    {
        // Starts at -2, which is none of the states -1, 0 and 1, so a getter that leaves it
        // unwritten shows up in the comparison.
        int i = -2;
        EXPECT_EQ(0, ax_GetShellOpenClose(pzShell, &i));
        return i;
    }
    static int DegenOf(AX_ELEMENT* pzEdge)
    {
        // The flag belongs to the curve element and not to the edge, hence the extra step.
        AX_ELEMENT* pzCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
        int i = -2;
        EXPECT_EQ(0, ax_GetCurveDegenFlag(pzCurve, &i));
        return i;
    }
    QrvErrorLogScope m_zLog;
};

// The states of a volume's two shells before and after (-1 unknown, 0 open,
// 1 closed).
struct ShellCase {
    const char* acName;
    int aiBefore[2];
    int iAfter;
};

// The order of the states matters: unknown before open checks that the open shell cannot replace
// it, and open before unknown checks that the search goes on past the open one.
TEST_F(CompatibilityFixTest, TheShellsOfAVolumeTakeOneState)
{
    const ShellCase azCase[] = {
        {"closed and open", {1, 0}, 0},
        {"unknown and open", {-1, 0}, -1},
        {"open and unknown", {0, -1}, -1},
        {"both closed", {1, 1}, 1},
    };
    for (const ShellCase& z : azCase) {
        SCOPED_TRACE(z.acName);
        axtest::BrepHandles zCube;
        _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
        axtest::BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* pzVolume = zCube.vVolume.at(0);
        // The cube brings one shell of its own; this adds the second that the cases need.
        zBuilder.AddShell(pzVolume);
        const std::vector<AX_ELEMENT*> vShell = axtest::BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL);
        ASSERT_EQ(2u, vShell.size());
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(0, ax_SetShellOpenClose(vShell[i], z.aiBefore[i]));
        EXPECT_EQ(0, st_ModifyFlagsInVol(pzVolume));
        EXPECT_EQ(z.iAfter, StateOf(vShell[0]));
        EXPECT_EQ(z.iAfter, StateOf(vShell[1]));
    }
}

// Edge 0 starts unset at -1 and edge 1 at 1. Both go through the edge pass of the body routine, so
// the test also covers the walk that leads to them.
TEST_F(CompatibilityFixTest, AnUnsetDegenerateFlagBecomesZeroAndASetOneStays)
{
    axtest::BrepHandles zCube;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    for (int i : {0, 1}) {
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(zCube.vEdge[i], &pzCurve));
        ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, i == 0 ? -1 : 1));
    }
    EXPECT_EQ(0, ax_ModifyFlagsForCompatibilityWithoutReadingQOXInBody(pzBody));
    EXPECT_EQ(0, DegenOf(zCube.vEdge[0]));
    EXPECT_EQ(1, DegenOf(zCube.vEdge[1]));
}

// A cube has 6 faces with 4 uv-curves each, 24 in all. One is marked to be dropped, which leaves
// 23 that must end up precise.
TEST_F(CompatibilityFixTest, AUvCurveToDropLosesIts2DCurveAndTheOthersArePrecise)
{
    axtest::BrepHandles zCube;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    // Status 2 is the value st_ModifyFlagsInUvc tests for before it removes the 2D curve.
    ASSERT_EQ(0, ax_SetUvcGeomStatus(zCube.vUvc[0], 2));
    // Goes through the model entry point, so the visitor that passes each loaded body on is
    // exercised too.
    EXPECT_EQ(0, ax_ModifyFlagsForCompatibilityWithoutReadingQOX());
    int nDropped = 0, nPrecise = 0, nOther = 0;
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pzBody, AX_LIST_BODY_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            int iStatus = -1, iPtrStatus = 0;
            NW_CURVE* pz2D = nullptr;
            ASSERT_EQ(0, ax_GetUvcGeomStatus(pUvc, &iStatus));
            // The result is not asserted, since a dropped uv-curve has no 2D curve to give; the
            // pointer then keeps its null.
            ax_GetUvc2DCurveGeometryPtr(pUvc, &iPtrStatus, &pz2D);
            // Status and pointer must agree: a uv-curve with status 1 but no 2D curve, or one
            // still at 2, counts as other and fails the test.
            if (iStatus == 0 && pz2D == nullptr)
                ++nDropped;
            else if (iStatus == 1 && pz2D != nullptr)
                ++nPrecise;
            else
                ++nOther;
        }
    EXPECT_EQ(1, nDropped);
    EXPECT_EQ(23, nPrecise);
    EXPECT_EQ(0, nOther);
    // Every uv-curve lies on a trimmed surface: nothing to remark.
    EXPECT_FALSE(QrvErrorLogScope::Has("st_ModifyFlagsInUvc", "uvc is not related to t-surf"));
}

// The wrong element type makes the listing fail, which is the first step of the volume routine, so
// it returns before it writes a state.
TEST_F(CompatibilityFixTest, AVolumeWhoseShellsCannotBeListedReportsOnlyItself)
{
    axtest::BrepHandles zCube;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    // A shell, not a volume: its shells cannot be listed.
    EXPECT_EQ(11, st_ModifyFlagsInVol(zCube.vShell[0]));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_ModifyFlagsInVol", "ax_GetVolAllShell"));
    // The body routine itself still runs all its passes.
    EXPECT_EQ(0, ax_ModifyFlagsForCompatibilityWithoutReadingQOXInBody(pzBody));
    // A single closed shell gives closed for its volume, so the pass writes back the 1 it read.
    EXPECT_EQ(1, StateOf(zCube.vShell[0]));
}

} // namespace
