// Refining a vertex on the unit cube: a corner pushed off its three planes
// goes back to where they meet, by the plain and by the checked
// recomputation; a forbid-change corner stays; a clean cube stays as it is.
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod2.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod3.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCodOnDgn.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

using P3 = std::array<double, 3>;

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Gives each test a fresh cube and puts back the settings it changes. The checked-recomputation
// flag belongs to the model, so it is saved and restored separately from the switches.
class RefineVertexTest : public axtest::RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        m_pSwitches = std::make_unique<QrvSwitchScope>();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        m_iChecked = ax_GetFlagToReturnErrorWhenVtxCalcNotConverged(m_pzModel);
    }
    void TearDown() override
    {
        // Needs m_pzModel, so it must come before the base TearDown. The steps undo SetUp in
        // reverse order.
        ax_SetFlagToReturnErrorWhenVtxCalcNotConverged(m_pzModel, m_iChecked);
        m_pSwitches.reset();
        RepairStepCubeFixture::TearDown();
    }
    AX_ELEMENT* Corner() const { return m_zCube.vVertex[6]; }  // (1, 1, 1)
    P3 At(AX_ELEMENT* pVertex) const
    {
        // The start value cannot pass for a cube corner if the getter fails to write. EXPECT is
        // used because ASSERT does not compile in a function that returns a value.
        P3 p = {-9, -9, -9};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }
    int Status(AX_ELEMENT* pVertex) const
    {
        int i = -9;
        EXPECT_EQ(0, ax_GetVertexStatus(pVertex, &i));
        return i;
    }

    std::unique_ptr<QrvSwitchScope> m_pSwitches;
    double m_adTol[3] = {0, 0, 0};
    int32_t m_iChecked = 0;
};

// One way of calling the refinement; every case must lead to the same corner.
struct RefineCase {
    const char* acName;
    int iChecked;   // the model flag selecting the checked recomputation
    int iPoleDgn;   // switch FIT_VTX_ON_DGN (no degenerate edge here)
    int iForm;      // 0 hl_RefineVertexCod, 1 ...2, 2 ...3
};

class RefineVertexCaseTest : public RefineVertexTest, public ::testing::WithParamInterface<RefineCase> {};

TEST_P(RefineVertexCaseTest, DisplacedCornerReturnsToItsPlanes)
{
    const RefineCase& z = GetParam();
    ax_SetFlagToReturnErrorWhenVtxCalcNotConverged(m_pzModel, z.iChecked);
    ax_SetSwitch(AX_SW_FIT_VTX_ON_DGN, z.iPoleDgn);
    // About 0.0054 from (1, 1, 1), off all three planes by 0.004, 0.003 and 0.002, so each plane
    // has to pull the corner back.
    const P3 q = {1.004, 0.997, 1.002};
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(Corner(), q.data()));
    // Starting at -1 shows up a call that returns 0 without setting the flag.
    int bMoved = -1;
    switch (z.iForm) {
    case 0: ASSERT_EQ(0, hl_RefineVertexCod(m_adTol, Corner(), &bMoved)); break;
    case 1: ASSERT_EQ(0, hl_RefineVertexCod2(m_adTol, -1.0, Corner(), &bMoved)); break;
    // The limit -1.0 selects the model's MaxVertexMovement, and the null face leaves out the
    // sliver-face test.
    default: ASSERT_EQ(0, hl_RefineVertexCod3(m_adTol, -1.0, Corner(), nullptr, &bMoved)); break;
    }
    // A return of 0 does not show that nothing was logged on the way, so the errors are checked
    // separately.
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, bMoved);
    EXPECT_EQ(2, Status(Corner()));
    EXPECT_LT(Dist(At(Corner()), {1, 1, 1}), 1e-6);
}

// Values are name, checked flag, pole switch, call form. The last case turns the pole switch on at
// a corner without a degenerate edge, where the ordinary placement still has to do the work.
INSTANTIATE_TEST_SUITE_P(Cases, RefineVertexCaseTest,
                         ::testing::Values(RefineCase{"Plain", 0, 0, 0}, RefineCase{"PlainWithLimit", 0, 0, 1},
                                           RefineCase{"Checked", 1, 0, 2}, RefineCase{"CheckedShortForm", 1, 0, 0},
                                           RefineCase{"PoleSwitchWithoutPole", 0, 1, 0}),
                         [](const ::testing::TestParamInfo<RefineCase>& info) {
                             // Becomes part of the test's name, so it must be unique and free of
                             // spaces and punctuation.
                             return std::string(info.param.acName);
                         });

TEST_F(RefineVertexTest, ForbiddenCornerStaysAndKeepsItsStatus)
{
    for (int iChecked : {0, 1}) {
        ax_SetFlagToReturnErrorWhenVtxCalcNotConverged(m_pzModel, iChecked);
        const P3 q = {1.004, 0.997, 1.002};
        // In the second pass the corner already carries the mark, yet this direct replacement is
        // expected to succeed: the mark is honoured by the refinement, not here.
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(Corner(), q.data()));
        ASSERT_EQ(0, ax_MarkForbidChangeElement(Corner(), 1));
        // Read after the replacement and the marking, so that only a change made by the refinement
        // counts.
        const int iStatus = Status(Corner());
        int bMoved = -1;
        ASSERT_EQ(0, hl_RefineVertexCod(m_adTol, Corner(), &bMoved));
        EXPECT_EQ(0, bMoved);
        EXPECT_EQ(iStatus, Status(Corner()));
        // Exact comparison on purpose: a forbidden corner must not be rewritten, not even with a
        // rounding difference.
        EXPECT_EQ(q, At(Corner()));
    }
    EXPECT_EQ(0, TakeErrors());
}

// The corners stay where they are; the checked recomputation marks each as
// examined and kept (status 1).
TEST_F(RefineVertexTest, CleanCubeKeepsItsCorners)
{
    for (int iChecked : {0, 1}) {
        SCOPED_TRACE(iChecked);
        ax_SetFlagToReturnErrorWhenVtxCalcNotConverged(m_pzModel, iChecked);
        for (AX_ELEMENT* pVertex : m_zCube.vVertex) {
            const P3 p = At(pVertex);
            // Reset in each pass, so that a status 1 found below was set by this call and not by
            // an earlier one.
            ASSERT_EQ(0, ax_SetVertexStatus(pVertex, 0));
            int bMoved = -1;
            ASSERT_EQ(0, hl_RefineVertexCod(m_adTol, pVertex, &bMoved));
            EXPECT_EQ(0, bMoved);
            // No tolerance: a corner already in place must keep its very coordinates.
            EXPECT_EQ(p, At(pVertex));
            // For the plain recomputation the status is left open.
            if (iChecked != 0) {
                EXPECT_EQ(1, Status(pVertex));
            }
        }
    }
    EXPECT_EQ(0, TakeErrors());
}

TEST_F(RefineVertexTest, NullVertexIsRefusedAndNullFlagAccepted)
{
    EXPECT_EQ(1, hl_RefineVertexCod3(m_adTol, -1.0, nullptr, nullptr, nullptr));
    // TakeErrors also has to empty the log, as the zero expected after the next call depends on
    // it.
    EXPECT_GT(TakeErrors(), 0);
    // A valid corner with a sliver face but no flag to fill: pbMoved may be null in the success
    // case too.
    EXPECT_EQ(0, hl_RefineVertexCod3(m_adTol, -1.0, Corner(), m_zCube.vFace[1], nullptr));
    EXPECT_EQ(0, TakeErrors());
}

TEST_F(RefineVertexTest, VertexWithoutDegenerateEdgeIsNoPoleVertex)
{
    int bModified = -1;
    // The corner has no degenerate edge, so the call ends at the no-pole return: success with the
    // flag 0.
    ASSERT_EQ(0, hl_RefineVertexCodOnDgn(m_adTol, Corner(), &bModified));
    EXPECT_EQ(0, bModified);
    // The missing output is refused before the vertex is looked at, and the refusal is logged.
    EXPECT_EQ(1, hl_RefineVertexCodOnDgn(m_adTol, Corner(), nullptr));
    EXPECT_GT(TakeErrors(), 0);
}

} // namespace
