// Bezier knot reset on edges and trimmed surfaces, and the largest gap
// between edge ends and vertices of a volume.
#include "vuq_element/heal_helper/ax_ImproveBezierParam.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns a copy of the knots, order plus control point count of them, so a list taken before a
// call can still be compared after the curve has been replaced.
std::vector<double> EdgeKnots(AX_ELEMENT* pEdge)
{
    AX_ELEMENT* pCurve = nullptr;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    EXPECT_EQ(0, ax_GetCurveGeometryPtr(pCurve, &pz));
    return std::vector<double>(pz->knot, pz->knot + pz->mord + pz->ncpnt);
}

class ImproveBezierTest : public shapetest::ElementShapesFixture {
protected:
    // A wire edge from x = 0 to x = 9 on two straight cubics with legs 1 |
    // 2 at the joint and uniform knots.
    AX_ELEMENT* TwoSegmentEdge()
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pEdge = b.AddLineEdge(b.AddVertex({0, 0, 0}), b.AddVertex({9, 0, 0}));
        std::vector<evaltest::V4> v;
        // Seven points for two cubics that share the one at x = 3: 0, 1, 2, 3 and 3, 5, 7, 9. The
        // triple knot 0.5 below marks that joint.
        for (double x : {0.0, 1.0, 2.0, 3.0, 5.0, 7.0, 9.0})
            v.push_back({x, 0, 0, 1});
        evaltest::CurvePtr p = evaltest::MakeCurve(4, v, {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1});
        p->type = 0;
        fptest::SetEdgeCurve(pEdge, geotest::CurvePtr(p.release()));
        return pEdge;
    }
};

// Covers the one case that changes a curve and the cases that must return 0 and leave the geometry
// alone.
TEST_F(ImproveBezierTest, EdgeCurvesGetSpeedMatchedKnots)
{
    BuildCube();
    AX_ELEMENT* pEdge = TwoSegmentEdge();
    ASSERT_EQ(0, ax_ImproveBezierCrvParam(pEdge));
    const std::vector<double> v = EdgeKnots(pEdge);
    ASSERT_EQ(11u, v.size());
    // Index 4 is the first interior knot. The legs at the joint are 3 - 2 = 1 and 5 - 3 = 2, so
    // the joint moves from 0.5 to 1 / (1 + 2) = 1/3, and the speed matches on both sides.
    EXPECT_NEAR(1.0 / 3, v[4], 1e-15);

    AX_ELEMENT* pDegen = TwoSegmentEdge();
    // The curve is the same as above, so the flag alone explains why the knot stays at 0.5.
    shapetest::SetEdgeDegenFlag(pDegen, 1);
    ASSERT_EQ(0, ax_ImproveBezierCrvParam(pDegen));
    EXPECT_EQ(0.5, EdgeKnots(pDegen)[4]) << "degenerate curves are left";

    const std::vector<double> vLine = EdgeKnots(m_zShape.vEdge[0]);
    ASSERT_EQ(0, ax_ImproveBezierCrvParam(m_zShape.vEdge[0]));
    EXPECT_EQ(vLine, EdgeKnots(m_zShape.vEdge[0])) << "one segment";
    ASSERT_EQ(0, ax_ImproveBezierSrfParam(m_zShape.vTSur[0])) << "one patch";
    EXPECT_EQ(1, ax_ImproveBezierCrvParam(nullptr));
}

TEST_F(ImproveBezierTest, VertexEdgeGapOfAVolume)
{
    BuildCube();
    // A value the function cannot produce, so the 0.0 below proves that the output was written.
    double dGap = -5.0;
    ASSERT_EQ(0, ax_GetMaxVtxEdgeGapInVol(m_zShape.vVolume[0], &dGap));
    EXPECT_EQ(0.0, dGap);

    // The vertex moves away from the ends of its three edges.
    AX_ELEMENT* pPoint = nullptr;
    ASSERT_EQ(0, ax_GetVertexPoint(m_zShape.vVertex[0], &pPoint));
    double ad[3];
    ASSERT_EQ(0, ax_GetVertexGeometry(m_zShape.vVertex[0], ad));
    // A shift along one axis only, so the gap is the shift itself: 0.125. The curves stay where
    // they are, since just the point behind the vertex is changed.
    ad[2] += 0.125;
    ASSERT_EQ(0, ax_SetPointGeometry(pPoint, ad));
    ASSERT_EQ(0, ax_GetMaxVtxEdgeGapInVol(m_zShape.vVolume[0], &dGap));
    EXPECT_NEAR(0.125, dGap, 1e-15);

    axtest::BrepBodyBuilder b(m_pzBody);
    // A volume without shells gives no edges to measure; -1.0 must replace the 0.125 left in dGap
    // by the call before.
    AX_ELEMENT* pEmpty = b.AddVolume();
    ASSERT_EQ(0, ax_GetMaxVtxEdgeGapInVol(pEmpty, &dGap));
    EXPECT_EQ(-1.0, dGap);
    EXPECT_EQ(1, ax_GetMaxVtxEdgeGapInVol(pEmpty, nullptr));
}

} // namespace
