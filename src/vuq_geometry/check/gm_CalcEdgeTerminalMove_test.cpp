// The terminal move of an edge curve on the unit cube's first edge.
#include "vuq_geometry/check/gm_CalcEdgeTerminalMove.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

class EdgeTerminalMoveTest : public BrepCubeFixture {};

// A curve that meets its vertices has nothing to move; a vertex lifted by
// 0.3 leaves the curve 0.3 short at that end only.
TEST_F(EdgeTerminalMoveTest, DistancesOfTheEndsFromTheVertices)
{
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    double dStart = -1.0, dEnd = -1.0;
    ASSERT_EQ(0, gm_CalcEdgeTerminalMove(pEdge, pCurve, &dStart, &dEnd));
    EXPECT_NEAR(0.0, dStart, 1e-12);
    EXPECT_NEAR(0.0, dEnd, 1e-12);
    AX_ELEMENT *pA = nullptr, *pB = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pA, &pB));
    double adP[3];
    ASSERT_EQ(0, ax_GetVertexGeometry(pB, adP));
    adP[2] += 0.3;
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(pB, adP));
    ASSERT_EQ(0, gm_CalcEdgeTerminalMove(pEdge, pCurve, &dStart, &dEnd));
    EXPECT_NEAR(0.0, dStart, 1e-12);
    EXPECT_NEAR(0.3, dEnd, 1e-12);
    EXPECT_EQ(1, gm_CalcEdgeTerminalMove(pEdge, nullptr, &dStart, &dEnd));
    erClear();
}

} // namespace
