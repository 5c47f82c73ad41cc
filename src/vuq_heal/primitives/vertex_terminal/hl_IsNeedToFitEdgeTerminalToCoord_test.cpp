// Whether a terminal of the cube's bottom front edge (0, 0, 0) to (1, 0, 0)
// must be fitted to a point: by distance against the tolerance, never when
// the point is the terminal, and guarded for forbid-change edges; within
// the tolerance only with HEAL_EDGE_ON_FACE, at a loop corner whose 3D
// curves leave a gap or (asked) beyond model tolerance 2.
#include "vuq_heal/primitives/vertex_terminal/hl_IsNeedToFitEdgeTerminalToCoord.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

struct NeedCase {
    const char* acName;
    std::array<double, 3> adStart;  // x = -1: no start point
    std::array<double, 3> adEnd;    // x = -1: no end point
    double dTol;
    int iForbidType;  // 0 not forbid-change
    int iHeal;        // switch HEAL_EDGE_ON_FACE
    int bNeed;
    double dDistance;
    double dLift = 0.0;      // the edge curve starts at (0, dLift, 0)
    int bVertexEdgeGap = 0;  // the flag of the call
};

class NeedToFitTest : public axtest::RepairStepCubeFixture, public ::testing::WithParamInterface<NeedCase> {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        m_pSwitches = std::make_unique<QrvSwitchScope>();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.02));
    }
    void TearDown() override
    {
        m_pSwitches.reset();
        RepairStepCubeFixture::TearDown();
    }
    std::unique_ptr<QrvSwitchScope> m_pSwitches;
};

TEST_P(NeedToFitTest, DistanceAndGuardsDecide)
{
    const NeedCase& z = GetParam();
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    if (z.iForbidType != 0) {
        ASSERT_EQ(0, ax_MarkForbidChangeElement(pEdge, z.iForbidType));
    }
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, z.iHeal);
    if (z.dLift != 0.0) {
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        const geotest::CurvePtr pLine = geotest::Line({0, z.dLift, 0}, {1, 0, 0});
        ASSERT_EQ(0, ax_ReplaceCurveGeometry(pCurve, pLine.get()));
    }
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int bNeed = -1;
    double dDistance = -1.0;
    ASSERT_EQ(0, hl_IsNeedToFitEdgeTerminalToCoord(adTol, z.dTol, pEdge, z.adStart[0] < 0 ? nullptr : z.adStart.data(),
                                                   z.adEnd[0] < 0 ? nullptr : z.adEnd.data(), z.bVertexEdgeGap, &bNeed,
                                                   &dDistance));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(z.bNeed, bNeed);
    EXPECT_NEAR(z.dDistance, dDistance, 1e-12);
}

// Model tolerances 0, 2 and 5 are 0.01, 0.001 and 0.02. A curve lifted at
// its start by 0.003 leaves that gap at the loop corners of (0, 0, 0); the
// point 0.0015 from the curve's start lies within the tolerance 0.002 but
// farther than 0.4 of it, and farther than model tolerance 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeedToFitTest,
    ::testing::Values(NeedCase{"NoPoint", {-1, 0, 0}, {-1, 0, 0}, 0.001, 0, 0, 0, 0.0},
                      NeedCase{"OnTheTerminal", {0, 0, 0}, {1, 0, 0}, 0.001, 0, 0, 0, 0.0},
                      NeedCase{"StartBeyondTolerance", {0, 0.005, 0}, {-1, 0, 0}, 0.001, 0, 0, 1, 0.005},
                      NeedCase{"EndBeyondTolerance", {-1, 0, 0}, {1, 0, 0.004}, 0.001, 0, 0, 1, 0.004},
                      NeedCase{"LargerOfBoth", {0, 0.002, 0}, {1, 0.003, 0}, 0.001, 0, 0, 1, 0.003},
                      NeedCase{"WithinToleranceWithoutHealing", {0, 0.0005, 0}, {-1, 0, 0}, 0.001, 0, 0, 0, 0.0005},
                      NeedCase{"ForbidType1", {0, 0.005, 0}, {-1, 0, 0}, 0.001, 1, 0, 0, 0.005},
                      NeedCase{"ForbidType2WithinTolerance5", {0, 0.015, 0}, {-1, 0, 0}, 0.001, 2, 0, 1, 0.015},
                      NeedCase{"ForbidType2BeyondTolerance5", {0, 0.025, 0}, {-1, 0, 0}, 0.001, 2, 0, 0, 0.025},
                      NeedCase{"CornerGapWithoutHealing", {0, 0.0015, 0}, {-1, 0, 0}, 0.002, 0, 0, 0, 0.0015, 0.003},
                      NeedCase{"CornerGapWithHealing", {0, 0.0015, 0}, {-1, 0, 0}, 0.002, 0, 1, 1, 0.0015, 0.003},
                      NeedCase{"CornerGapWithinTheLimit", {0, 0.0015, 0}, {-1, 0, 0}, 0.004, 0, 1, 0, 0.0015, 0.003},
                      NeedCase{"NoCornerGap", {0, 0.0015, 0}, {-1, 0, 0}, 0.002, 0, 1, 0, 0.0015},
                      NeedCase{"VertexEdgeGapBeyondTolerance2", {0, 0.0015, 0}, {-1, 0, 0}, 0.002, 0, 1, 1, 0.0015,
                               0.0, 1},
                      NeedCase{"VertexEdgeGapWithinTolerance2", {0, 0.0008, 0}, {-1, 0, 0}, 0.002, 0, 1, 0, 0.0008,
                               0.0, 1}),
    [](const ::testing::TestParamInfo<NeedCase>& info) { return std::string(info.param.acName); });

TEST(NeedToFit, NullFlagIsRefused)
{
    const double adTol[3] = {1e-4, 1e-12, 1e-3};
    EXPECT_EQ(1, hl_IsNeedToFitEdgeTerminalToCoord(adTol, 0.001, nullptr, nullptr, nullptr, 0, nullptr));
    erClear();
}

} // namespace
