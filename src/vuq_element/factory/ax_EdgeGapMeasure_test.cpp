// Vertex-surface and edge-terminal gaps on the cube: hand-set edge ends and
// stored vertex gaps give known values.
#include "vuq_element/factory/ax_GetMaxEdgeTerminalGap.h"
#include "vuq_element/factory/ax_GetMaxVtxSurfGapInVol.h"
#include "vuq_element/factory/ax_GetVxeEdgeTerminalCod.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class EdgeGapTest : public shapetest::ElementShapesFixture {
protected:
    // The uses of a vertex in the order the list call returns them. Tests index into this order
    // and expect the reported pairs to follow it.
    std::vector<AX_ELEMENT*> UsesAt(AX_ELEMENT* pVertex)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetVertexAllVxe(pVertex, &n, &ap));
        std::vector<AX_ELEMENT*> v(ap, ap + n);
        // The array belongs to the caller, so it is released once its entries are copied.
        ax_free(reinterpret_cast<void**>(&ap));
        return v;
    }
    // The edge of the use gets a straight curve whose end at the vertex is
    // moved by d in x.
    static void MoveEnd(AX_ELEMENT* pVxe, AX_ELEMENT* pVertex, double d)
    {
        AX_ELEMENT* pEdge = nullptr;
        int iConnection = 0;
        ASSERT_EQ(0, ax_GetVxeEdge(pVxe, &pEdge));
        ASSERT_EQ(0, ax_GetVxeConnection(pVxe, &iConnection));
        AX_ELEMENT *pS = nullptr, *pE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pS, &pE));
        // Both points are copies: the vertices stay where they are and only the curve end moves
        // away. Connection 1 means that the use sits at the edge's start, so a is shifted,
        // otherwise b.
        axtest::BrepPoint3 a = axtest::BrepBodyBuilder::PointOf(pS);
        axtest::BrepPoint3 b = axtest::BrepBodyBuilder::PointOf(pE);
        (iConnection == 1 ? a : b)[0] += d;
        // Makes sure that the shifted end is the one at the given vertex; with the wrong end the
        // expected gaps would mean nothing.
        ASSERT_EQ(pVertex, iConnection == 1 ? pS : pE);
        fptest::SetEdgeCurve(pEdge, geotest::Line({a[0], a[1], a[2]}, {b[0], b[1], b[2]}));
    }

    // Lives as long as the test, so messages from refused calls are caught and can be looked up.
    QrvErrorLogScope m_zErrors;
};

TEST_F(EdgeGapTest, TerminalPointsFollowTheConnection)
{
    BuildCube();
    AX_ELEMENT* pVertex = m_zShape.vVertex[0];
    const axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(pVertex);
    for (AX_ELEMENT* pVxe : UsesAt(pVertex)) {
        // Starts away from the cube's corners, so a coordinate that was not written shows up.
        double a[3] = {9, 9, 9};
        ASSERT_EQ(0, ax_GetVxeEdgeTerminalCod(pVxe, a));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(p[i], a[i], 1e-12);
    }
    EXPECT_EQ(1, ax_GetVxeEdgeTerminalCod(UsesAt(pVertex)[0], nullptr));
}

TEST_F(EdgeGapTest, EdgeEndsAroundAVertex)
{
    BuildCube();
    AX_ELEMENT* pVertex = m_zShape.vVertex[0];
    const std::vector<AX_ELEMENT*> vUse = UsesAt(pVertex);
    ASSERT_EQ(3u, vUse.size());
    // Negative starting values prove that the zeros expected below were really written.
    double dMin = -1.0, dMax = -1.0;
    AX_ELEMENT* apMin[2] = {nullptr, nullptr};
    AX_ELEMENT* apMax[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_GetMinMaxEdgeTerminalGap(pVertex, -1, -1, &dMin, apMin, &dMax, apMax));
    EXPECT_NEAR(0.0, dMin, 1e-12);
    EXPECT_NEAR(0.0, dMax, 1e-12);

    // Ends at 0, 0.8 and 0.7: pairs 0.8, 0.7 and 0.1 in pairing order.
    MoveEnd(vUse[1], pVertex, 0.8);
    MoveEnd(vUse[2], pVertex, 0.7);
    ASSERT_EQ(0, ax_GetMinMaxEdgeTerminalGap(pVertex, -1, -1, &dMin, apMin, &dMax, apMax));
    // The smallest gap lies between the two moved ends, 0.8 - 0.7, and not at the unmoved one. The
    // pair is reported in list order, use 1 before use 2.
    EXPECT_NEAR(0.1, dMin, 1e-12);
    EXPECT_EQ(vUse[1], apMin[0]);
    EXPECT_EQ(vUse[2], apMin[1]);
    // The largest gap is between the unmoved end at 0 and the one at 0.8.
    EXPECT_NEAR(0.8, dMax, 1e-12);
    EXPECT_EQ(vUse[0], apMax[0]);
    EXPECT_EQ(vUse[1], apMax[1]);
    // A lower limit of 1.0 with only the smallest asked for: the first pair.
    ASSERT_EQ(0, ax_GetMinMaxEdgeTerminalGap(pVertex, 1.0, -1, &dMin, apMin, nullptr, nullptr));
    // The first pair's 0.8 is already below the limit of 1.0, so the search ends there and does
    // not go on to 0.1.
    EXPECT_NEAR(0.8, dMin, 1e-12);
    ASSERT_EQ(0, ax_GetMaxEdgeTerminalGap(pVertex, &dMax, apMax));
    EXPECT_NEAR(0.8, dMax, 1e-12);

    // A degenerate edge's end is left out; one end alone is no pair.
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ax_GetVxeEdge(vUse[0], &pEdge));
    shapetest::SetEdgeDegenFlag(pEdge, 1);
    // Without use 0 only the ends at 0.8 and 0.7 remain. They form a single pair, which is both
    // smallest and largest.
    ASSERT_EQ(0, ax_GetMinMaxEdgeTerminalGap(pVertex, -1, -1, &dMin, nullptr, &dMax, nullptr));
    EXPECT_NEAR(0.1, dMin, 1e-12);
    EXPECT_NEAR(0.1, dMax, 1e-12);
    ASSERT_EQ(0, ax_GetVxeEdge(vUse[1], &pEdge));
    shapetest::SetEdgeDegenFlag(pEdge, 1);
    // With one end left there is nothing to compare: the code is -1 and both gaps are set to 0.
    EXPECT_EQ(-1, ax_GetMinMaxEdgeTerminalGap(pVertex, -1, -1, &dMin, nullptr, &dMax, nullptr));
    EXPECT_EQ(0.0, dMin);
    EXPECT_EQ(0.0, dMax);
    // Reset so that the 0 below comes from the next call. That call reports the lack of a pair as
    // success with gap 0, not as -1.
    dMax = -1.0;
    EXPECT_EQ(0, ax_GetMaxEdgeTerminalGap(pVertex, &dMax, nullptr));
    EXPECT_EQ(0.0, dMax);
}

TEST_F(EdgeGapTest, StoredVertexGapsAreUsedAndTheVolumeMaximumFound)
{
    BuildCube();
    AX_ELEMENT* pVolume = m_zShape.vVolume[0];
    double dGap = -2.0;
    int iEdgeId = 0, iFaceId = 0;
    // A stored gap on the start vertex of one UV curve is taken as it is.
    AX_ELEMENT* pFace = m_zShape.vFace[2];
    AX_ELEMENT* pUvc = shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0)).at(0);
    AX_ELEMENT* pFirst = nullptr;
    ASSERT_EQ(0, ax_GetUvcInfoInLoop(pUvc, nullptr, nullptr, &pFirst, nullptr, nullptr, nullptr));
    const double adUv[2] = {0.0, 0.0};
    // The gap is stored for this vertex on this face, so it counts only where the two meet.
    ASSERT_EQ(0, ax_MarkVtxSurfGap(pFirst, pFace, 0.25, adUv, nullptr));
    ASSERT_EQ(0, ax_GetUvcSurfGap2(pUvc, 0, &dGap));
    // Compared exactly, because a stored value is handed on and not computed again.
    EXPECT_EQ(0.25, dGap);
    ASSERT_EQ(0, ax_GetUvcSurfGap(pUvc, &dGap));
    EXPECT_EQ(0.25, dGap);
    // The cube's real gaps are close to zero, so the stored 0.25 has to be the maximum of the
    // volume.
    ASSERT_EQ(0, ax_GetMaxVtxSurfGapInVol(pVolume, 0, &dGap, &iEdgeId, &iFaceId));
    EXPECT_EQ(0.25, dGap);
    EXPECT_EQ(axtest::BrepIdOf(pFace), iFaceId);
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
    // Two UV curves of the face meet at the marked vertex; the edge reported is that of the curve
    // starting there.
    EXPECT_EQ(axtest::BrepIdOf(pEdge), iEdgeId);
    EXPECT_EQ(1, ax_GetUvcSurfGap2(pUvc, 0, nullptr));
}

TEST_F(EdgeGapTest, ACubeFitsItsFaces)
{
    BuildCube();
    // Flag 0 looks at the vertices alone, 1 at the whole curves. On an exact cube both must give
    // zero up to rounding.
    for (int bWholeCurve : {0, 1}) {
        double dGap = -2.0;
        ASSERT_EQ(0, ax_GetMaxVtxSurfGapInVol(m_zShape.vVolume[0], bWholeCurve, &dGap, nullptr, nullptr));
        EXPECT_GE(dGap, 0.0);
        EXPECT_LT(dGap, 1e-9);
    }
}

TEST_F(EdgeGapTest, TheWholeCurveFlagMeasuresAnEdgeThatLeavesItsFace)
{
    BuildCube();
    AX_ELEMENT* pEdge = nullptr;
    for (AX_ELEMENT* p : m_zShape.vEdge) {
        const axtest::BrepPoint3 a = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::StartOf(p));
        const axtest::BrepPoint3 b = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::EndOf(p));
        // The direction matters, since the arc below runs from (0, 0, 0) to (1, 0, 0). Exact
        // comparison works because the corners have whole-number coordinates.
        if (a == axtest::BrepPoint3{0, 0, 0} && b == axtest::BrepPoint3{1, 0, 0})
            pEdge = p;
    }
    ASSERT_NE(nullptr, pEdge);
    // An arc through both vertices in z = 0 that bulges 0.1 out of the cube
    // (towards -y): radius 1.3 about (0.5, 1.2).
    fptest::SetEdgeCurve(pEdge, geotest::Arc({0.5, 1.2, 0}, 1.3, std::atan2(-1.2, -0.5), std::atan2(-1.2, 0.5), 1));
    // The arc's lowest point is at y = 1.2 - 1.3 = -0.1. This gives 0.1 for both faces at the
    // edge: it stands off the plane y = 0 by that much, and within z = 0 it passes the face's
    // border by the same amount.
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
        double dGap = -2.0;
        ASSERT_EQ(0, ax_GetUvcSurfGap2(pUvc, 0, &dGap));
        // Both ends still lie on the vertices, so the measure without the whole curve sees nothing
        // of the bulge.
        EXPECT_NEAR(0.0, dGap, 1e-9);
        ASSERT_EQ(0, ax_GetUvcSurfGap(pUvc, &dGap));
        EXPECT_NEAR(0.1, dGap, 1e-3);
    }
    double dGap = -2.0;
    int iEdgeId = 0;
    // With the flag set the volume's maximum finds the bulge too and names the bent edge.
    ASSERT_EQ(0, ax_GetMaxVtxSurfGapInVol(m_zShape.vVolume[0], 1, &dGap, &iEdgeId, nullptr));
    EXPECT_NEAR(0.1, dGap, 1e-3);
    EXPECT_EQ(axtest::BrepIdOf(pEdge), iEdgeId);
}

TEST_F(EdgeGapTest, AVolumeWithoutUvCurvesHasNoMaximum)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    // A volume without faces has nothing to measure, which is an error with code 3 and not a gap
    // of 0.
    AX_ELEMENT* pVolume = b.AddVolume();
    double dGap = 5.0;
    EXPECT_EQ(3, ax_GetMaxVtxSurfGapInVol(pVolume, 1, &dGap, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetMaxVtxSurfGapInVol", "Max gap was not calculated"));
    EXPECT_EQ(1, ax_GetMaxVtxSurfGapInVol(pVolume, 1, nullptr, nullptr, nullptr));
}

} // namespace
