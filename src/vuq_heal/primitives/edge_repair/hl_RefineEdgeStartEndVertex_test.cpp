// The companions of the gap recovery on the unit cube: vertex refinement of
// an edge and the one-face healing.
#include "vuq_heal/primitives/edge_repair/hl_RefineEdgeStartEndVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_heal/primitives/edge_repair/hl_HealEdgeOneFace.h"
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

class RefineEdgeVertexTest : public axtest::BrepCubeFixture {
protected:
    static std::array<double, 3> Point(AX_ELEMENT* pVertex)
    {
        std::array<double, 3> a{9, 9, 9};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, a.data()));
        return a;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(RefineEdgeVertexTest, AVertexOffItsFacesComesBackAndACleanOneStays)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // Edge 9 runs from vertex 1 (0, 0, 0) to vertex 5 (0, 0, 1); vertex 1
    // is moved off its three faces.
    const std::array<double, 3> zOff{-0.003, -0.003, -0.003};
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(m_zCube.vVertex[0], zOff.data()));
    ASSERT_EQ(0, hl_RefineEdgeStartEndVertex(adTol, m_zCube.vEdge[8], 0, 0, 0));
    const std::array<double, 3> a = Point(m_zCube.vVertex[0]);
    for (double d : a)
        EXPECT_NEAR(0.0, d, 1e-6);
    const std::array<double, 3> b = Point(m_zCube.vVertex[4]);
    EXPECT_NEAR(1.0, b[2], 1e-12);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    EXPECT_EQ(1, hl_RefineEdgeStartEndVertex(adTol, nullptr, 0, 0, 0));
}

TEST_F(RefineEdgeVertexTest, TheOneFaceHealingVisitsTheGapMarkedCurvesOnly)
{
    // No marks: nothing to visit. A mark on a curve whose edge lies on its
    // faces: the healing finds nothing to move. Either way the cube stays.
    EXPECT_EQ(0, hl_HealEdgeOneFace(m_zCube.vFace[0], 1));
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    ASSERT_EQ(0, ax_GetLoopAllUVc(vLoop[0], &nUvc, &apzUvc));
    ASSERT_GT(nUvc, 0);
    AX_ELEMENT* pzUvc = apzUvc[0];
    void* pv = apzUvc;
    ax_free(&pv);
    ASSERT_EQ(0, ax_SetGapUvc(pzUvc, 1, nullptr));
    int nMarked = 0;
    AX_ELEMENT** apzMarked = nullptr;
    ASSERT_EQ(0, hl_CollectGapMarkedUvcInFace(m_zCube.vFace[0], &nMarked, &apzMarked));
    ASSERT_EQ(1, nMarked);
    EXPECT_EQ(pzUvc, apzMarked[0]);
    pv = apzMarked;
    ax_free(&pv);
    EXPECT_EQ(0, hl_HealEdgeOneFace(m_zCube.vFace[0], 1));
    for (int i = 0; i < 8; ++i) {
        const std::array<double, 3> a = Point(m_zCube.vVertex[i]);
        for (double d : a)
            EXPECT_TRUE(std::fabs(d) < 1e-9 || std::fabs(d - 1.0) < 1e-9) << i;
    }
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
}

} // namespace
