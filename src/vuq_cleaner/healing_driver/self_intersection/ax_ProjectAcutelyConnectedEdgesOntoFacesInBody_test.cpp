#include "vuq_cleaner/healing_driver/self_intersection/ax_ProjectAcutelyConnectedEdgesOntoFacesInBody.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/AcuteCornerTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ProjectAcuteEdgesTest : public acutetest::AcuteCornerFixture {
protected:
    int Records() const
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), AX_CHECK_EDGES_ACUTE_CONNECTION, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    static int Switch128()
    {
        int i = -1;
        EXPECT_EQ(0, ck_GetCheckSwitch(AX_CHECK_EDGES_ACUTE_CONNECTION, &i));
        return i;
    }
};

// Both edges of the corner at A are put onto the plane when the edges
// around it lie on it within the fitting tolerance (0.001); a corner that
// shares an edge with another sharp corner, or lies next to an edge off its
// face, is left alone. Afterwards no check record is left and the check's
// switch is as before.
TEST_F(ProjectAcuteEdgesTest, CornerEdgesGoOntoThePlaneOnlyWhenAlone)
{
    struct Case {
        const char* acName;
        bool bTwo;
        double dLiftAB, dLiftBC;
        double dExpectAB;  // |z| of AB afterwards
    };
    const Case aCase[] = {
        {"lifted within the fitting tolerance", false, 0.0005, 0.0, 0.0},
        {"lifted beyond the fitting tolerance", false, 0.005, 0.0, 0.005},
        {"neighbour off its face", false, 0.0005, 0.005, 0.0005},
        {"edge of two sharp corners", true, 0.0005, 0.0, 0.0005},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bTwo)
            TwoSharpCorners();
        else
            OneSharpCorner();
        Lift(m_vEdge[0], c.dLiftAB);
        if (c.dLiftBC != 0.0)
            Lift(m_vEdge[1], c.dLiftBC);
        const int iCA = CurveModifyNumber(m_vEdge[2]);

        EXPECT_EQ(0, ax_ProjectAcutelyConnectedEdgesOntoFacesInBody(Body()));
        EXPECT_NEAR(c.dExpectAB, OffPlane(m_vEdge[0]), 1e-7);
        // CA lies on the plane already: it is never replaced.
        EXPECT_EQ(iCA, CurveModifyNumber(m_vEdge[2]));
        if (c.dExpectAB == 0.0) {
            int bMarked = 0, iValue = -1;
            const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(m_vEdge[0], AX_LIST_EDGE_UVC);
            ASSERT_EQ(1u, vUvc.size());
            EXPECT_EQ(0, ax_GapIsMarkedToUvc(vUvc[0], &bMarked, &iValue));
            EXPECT_EQ(1, bMarked);
            EXPECT_EQ(AX_GAP_CHECKED, iValue);
        }
        EXPECT_EQ(0, Records());
        EXPECT_EQ(0, Switch128());
        EXPECT_EQ(0, TakeErrors());
    }
}

// A vertex off the plane at the corner is moved onto the projected end.
TEST_F(ProjectAcuteEdgesTest, CornerVertexMovesOntoTheProjection)
{
    OneSharpCorner();
    const double adLifted[3] = {0, 0, 0.0005};
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(m_vVertex[0], adLifted));
    EXPECT_EQ(0, ax_ProjectAcutelyConnectedEdgesOntoFacesInBody(Body()));
    acutetest::P3 a = {-1, -1, -1};
    EXPECT_EQ(0, ax_GetVertexGeometry(m_vVertex[0], a.data()));
    EXPECT_NEAR(0.0, a[0], 1e-7);
    EXPECT_NEAR(0.0, a[1], 1e-7);
    EXPECT_NEAR(0.0, a[2], 1e-7);
    EXPECT_EQ(0, TakeErrors());
}

// The model form reaches every loaded body; a switch that was on stays on;
// a null body fails without leaving the switch changed.
TEST_F(ProjectAcuteEdgesTest, ModelFormAndSwitchKept)
{
    OneSharpCorner();
    Lift(m_vEdge[0], 0.0005);
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGES_ACUTE_CONNECTION, 1));
    EXPECT_EQ(0, ax_ProjectAcutelyConnectedEdgesOntoFacesAll());
    EXPECT_NEAR(0.0, OffPlane(m_vEdge[0]), 1e-7);
    EXPECT_EQ(1, Switch128());
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGES_ACUTE_CONNECTION, 0));

    EXPECT_NE(0, ax_ProjectAcutelyConnectedEdgesOntoFacesInBody(nullptr));
    EXPECT_EQ(0, Switch128());
    EXPECT_GT(TakeErrors(), 0);
}

} // namespace
