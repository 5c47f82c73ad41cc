// Whether a terminal of the cube's bottom front edge (0, 0, 0) to (1, 0, 0)
// must be fitted to a point: by distance against the tolerance, never when
// the point is the terminal, and guarded for forbid-change edges.
#include "vuq_heal/primitives/hl_IsNeedToFitEdgeTerminalToCoord.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

// One row of the table. The test takes any negative x, not just -1, as a missing point, so a real
// target in a row must have x of 0 or more.
struct NeedCase {
    const char* acName;
    std::array<double, 3> adStart;  // x = -1: no start point
    std::array<double, 3> adEnd;    // x = -1: no end point
    double dTol;
    int iForbidType;  // 0 not forbid-change
    int iHeal;        // switch HEAL_EDGE_ON_FACE
    int bNeed;
    double dDistance;
};

// The switch scope lives inside the cube fixture: it is made after the base set-up and released
// before the base tear-down.
class NeedToFitTest : public axtest::RepairStepCubeFixture, public ::testing::WithParamInterface<NeedCase> {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        m_pSwitches = std::make_unique<QrvSwitchScope>();
        // Tolerance 5 is set apart from tolerance 0 so that a row can place its distance between
        // the two, as 0.015 does between 0.01 and 0.02.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.02));
    }
    void TearDown() override
    {
        // Released by hand because the member itself would be destroyed only after the base
        // tear-down has run.
        m_pSwitches.reset();
        RepairStepCubeFixture::TearDown();
    }
    std::unique_ptr<QrvSwitchScope> m_pSwitches;
};

TEST_P(NeedToFitTest, DistanceAndGuardsDecide)
{
    const NeedCase& z = GetParam();
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    // Rows with type 0 leave the edge unmarked instead of marking it with 0.
    if (z.iForbidType != 0) {
        ASSERT_EQ(0, ax_MarkForbidChangeElement(pEdge, z.iForbidType));
    }
    // Set after the scope is in place and before the call, so the row's value is the one in force.
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, z.iHeal);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // Starts at -1, which is neither answer, so a flag that was not written fails the comparison.
    int bNeed = -1;
    double dDistance = -1.0;
    ASSERT_EQ(0, hl_IsNeedToFitEdgeTerminalToCoord(adTol, z.dTol, pEdge, z.adStart[0] < 0 ? nullptr : z.adStart.data(),
                                                   z.adEnd[0] < 0 ? nullptr : z.adEnd.data(), 0, &bNeed,
                                                   &dDistance));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(z.bNeed, bNeed);
    EXPECT_NEAR(z.dDistance, dDistance, 1e-12);
}

// Model tolerances 0 and 5 are 0.01 and 0.02.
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
                      NeedCase{"ForbidType2BeyondTolerance5", {0, 0.025, 0}, {-1, 0, 0}, 0.001, 2, 0, 0, 0.025}),
    [](const ::testing::TestParamInfo<NeedCase>& info) { return std::string(info.param.acName); });

// The pointer check comes before any work on the edge, so this needs no model or fixture. The edge
// is null as well, and both nulls share return code 1.
TEST(NeedToFit, NullFlagIsRefused)
{
    const double adTol[3] = {1e-4, 1e-12, 1e-3};
    EXPECT_EQ(1, hl_IsNeedToFitEdgeTerminalToCoord(adTol, 0.001, nullptr, nullptr, nullptr, 0, nullptr));
    // Drops the error record of the expected failure so that it does not reach a later test.
    erClear();
}

} // namespace
