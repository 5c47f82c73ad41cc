// Edge merging: which way the removed edge runs, and what the kept edge
// holds afterwards, on two squares that each bring their own copy of the
// common edge.
#include "vuq_element/factory/ax_mrgedg.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "mox_model/object/KxmPropertyKey.h"
#include "nurbs/nf/nf_project.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Small bodies are put together with a topology builder, the direction check or the merge runs on
// them, and the results are read back through element lists and getters. BuildSquares fills the
// edge, face and vertex members, so it has to run before a test uses them; the two table-driven
// tests build a new body for each row instead. A successful merge clears the handle it is given,
// so the tests pass a local copy of the removed edge's handle. The UV curve of the second face is
// looked up before the merge and read again through the same pointer afterwards, because it moves
// to the kept edge with its identity intact.
class MergeEdgeTest : public shapetest::ElementShapesFixture {
protected:
    // Two unit squares side by side in z = 0; the second has its own
    // vertices and its own edge e2 over the first's edge e1 (1, 0) -> (1, 1),
    // running (1, 1) -> (1, 0) when bOpposite, and shifted by dShift in x.
    void BuildSquares(bool bOpposite, double dShift)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* v3 = b.AddVertex({1, 1, 0});
        AX_ELEMENT* v4 = b.AddVertex({0, 1, 0});
        // With dShift 0 these two lie exactly on v2 and v3 but are still separate elements, so a
        // merge of the edges also has vertices to join.
        AX_ELEMENT* w2 = b.AddVertex({1 + dShift, 0, 0});
        AX_ELEMENT* w3 = b.AddVertex({1 + dShift, 1, 0});
        AX_ELEMENT* v5 = b.AddVertex({2, 0, 0});
        AX_ELEMENT* v6 = b.AddVertex({2, 1, 0});
        m_pE1 = b.AddLineEdge(v2, v3);
        m_pE2 = bOpposite ? b.AddLineEdge(w3, w2) : b.AddLineEdge(w2, w3);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        fptest::Expect0(ax_SetShellOpenClose(pShell, -1), "ax_SetShellOpenClose");
        // The number beside each edge says whether the loop runs with it (1) or against it (-1).
        // This loop goes v1, v2, v3, v4 and back to v1, with every edge forward.
        m_pF1 = b.AddPlanarFace(pShell, {{b.AddLineEdge(v1, v2), 1},
                                         {m_pE1, 1},
                                         {b.AddLineEdge(v3, v4), 1},
                                         {b.AddLineEdge(v4, v1), 1}});
        // The loop goes w2, v5, v6, w3 and back to w2, so its last side runs from w3 to w2. When
        // bOpposite is set, m_pE2 runs that way itself and is used with 1; otherwise it runs from
        // w2 to w3 and needs -1.
        m_pF2 = b.AddPlanarFace(pShell, {{b.AddLineEdge(w2, v5), 1},
                                         {b.AddLineEdge(v5, v6), 1},
                                         {b.AddLineEdge(v6, w3), 1},
                                         {m_pE2, bOpposite ? 1 : -1}});
        m_pV2 = v2;
        m_pV3 = v3;
    }

    // Gives the points at both ends of the curve's parameter range. The results come back through
    // arrays because the ASSERT macros of gtest can only be used in a function that returns void.
    static void Ends(NW_CURVE* pzCurve, double adStart[3], double adEnd[3])
    {
        double t0 = 0.0, t1 = 0.0, adT[3];
        ASSERT_EQ(0, gm_GetCurveParamRange(pzCurve, &t0, &t1));
        ASSERT_EQ(0, nwCvVect(pzCurve, t0, 0, adStart, adT));
        ASSERT_EQ(0, nwCvVect(pzCurve, t1, 0, adEnd, adT));
    }

    QrvErrorLogScope m_zErrors;
    AX_ELEMENT* m_pE1 = nullptr;
    AX_ELEMENT* m_pE2 = nullptr;
    AX_ELEMENT* m_pF1 = nullptr;
    AX_ELEMENT* m_pF2 = nullptr;
    AX_ELEMENT* m_pV2 = nullptr;
    AX_ELEMENT* m_pV3 = nullptr;
};

struct DirectionCase {
    const char* acName;
    // Kept and removed edge by their end points; equal points share a
    // vertex. A removed start equal to its end with bCircle makes the kept
    // edge a full circle about the origin through (1, 0, 0), counter-
    // clockwise seen from +z.
    axtest::BrepPoint3 aK0, aK1, aR0, aR1;
    // Rows that set this give aK0 and aK1 the same point, so the kept edge closes on a single
    // vertex and its ends cannot tell the direction; the tangents have to.
    bool bCircle;
    int iExpected;
};

TEST_F(MergeEdgeTest, DirectionFollowsSharedVerticesNearestEndsOrTangents)
{
    // The rows go from shared vertices to nearest ends to tangents. In "apart, parallel" the two
    // starts are 0.1 apart while start and opposite end are about 1.005 apart, so the result is
    // +1; "apart, crossed" swaps these distances and gives -1. In the tie all four distances are
    // the square root of 1.25. The circle leaves (1, 0, 0) towards +y, so a removed edge to (1, 1,
    // 0) runs along it and one to (1, -1, 0) against it.
    const DirectionCase azCase[] = {
        {"same vertices, same order", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, false, 1},
        {"same vertices, opposite order", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, false, -1},
        {"kept start is removed end", {0, 0, 0}, {1, 0, 0}, {5, 5, 0}, {0, 0, 0}, false, -1},
        {"kept end is removed start", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {5, 5, 0}, false, -1},
        {"kept end is removed end", {0, 0, 0}, {1, 0, 0}, {5, 5, 0}, {1, 0, 0}, false, 1},
        {"apart, parallel", {0, 0, 0}, {1, 0, 0}, {0, 0.1, 0}, {1, 0.1, 0}, false, 1},
        {"apart, crossed", {0, 0, 0}, {1, 0, 0}, {1, 0.1, 0}, {0, 0.1, 0}, false, -1},
        // All four end distances equal: the first pair, +1.
        {"apart, tie", {0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}, {0.5, -1, 0}, false, 1},
        {"circle, removed leaves along it", {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, true, 1},
        {"circle, removed leaves against it", {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, -1, 0}, true, -1},
    };
    for (const DirectionCase& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<std::pair<axtest::BrepPoint3, AX_ELEMENT*>> vVertex;
        // Returns the vertex already made for an equal point, or adds one. Without this, rows
        // meant to share a vertex would get two separate elements at one place. Exact comparison
        // is enough, as equal points are written with the same literals.
        auto vertex = [&](const axtest::BrepPoint3& p) {
            for (const auto& z : vVertex)
                if (z.first == p)
                    return z.second;
            vVertex.emplace_back(p, b.AddVertex(p));
            return vVertex.back().second;
        };
        AX_ELEMENT* pK = b.AddLineEdge(vertex(c.aK0), vertex(c.aK1));
        // The builder only makes a straight edge here, so the closed edge starts as a line from a
        // vertex to itself and then gets a full turn of radius 1 as its curve.
        if (c.bCircle)
            fptest::SetEdgeCurve(pK, geotest::Arc({0, 0, 0}, 1.0, 0, 2 * M_PI, 4));
        AX_ELEMENT* pR = b.AddLineEdge(vertex(c.aR0), vertex(c.aR1));
        // 7 is neither a direction nor the 0 of a failure, so an output that was not written shows
        // up.
        int iDirection = 7;
        AX_ELEMENT *pSK = nullptr, *pEK = nullptr, *pSR = nullptr, *pER = nullptr;
        ASSERT_EQ(0, ax_Check2EdgeDirection4Merge(pK, pR, &iDirection, &pSK, &pEK, &pSR, &pER));
        EXPECT_EQ(c.iExpected, iDirection);
        // Each point is found in vVertex again, so these lines compare the identity of the
        // vertices, not only their position.
        EXPECT_EQ(vertex(c.aK0), pSK);
        EXPECT_EQ(vertex(c.aK1), pEK);
        EXPECT_EQ(vertex(c.aR0), pSR);
        EXPECT_EQ(vertex(c.aR1), pER);
        // The vertex outputs are optional; the direction is not.
        EXPECT_EQ(0, ax_Check2EdgeDirection4Merge(pK, pR, &iDirection, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(1, ax_Check2EdgeDirection4Merge(pK, pR, nullptr, nullptr, nullptr, nullptr, nullptr));
    }
}

TEST_F(MergeEdgeTest, OppositeEdgeMergesWithFlippedAndReversedUvCurves)
{
    BuildSquares(true, 0.0);
    AX_ELEMENT* pMoved = fptest::UvcOf(m_pE2, m_pF2);
    ASSERT_NE(nullptr, pMoved);
    int iFlag = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pMoved, &iFlag));
    // The removed edge runs from (1, 1) to (1, 0), the way the second face's loop passes this
    // side.
    ASSERT_EQ(1, iFlag);
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pMoved, &iStatus, &pz2D));
    ASSERT_EQ(1, iStatus);
    double adStart[3], adEnd[3];
    // The end points are kept as numbers, since the merge reverses the 2D curve and pz2D is
    // fetched anew afterwards.
    Ends(pz2D, adStart, adEnd);
    // BuildSquares adds eight vertices; the merge joins w2 and w3 to v2 and v3, which leaves six.
    const size_t nVertex = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size();
    int iMod0 = 0;
    ASSERT_EQ(0, ax_GetEdgeModifyNum(m_pE1, &iMod0));

    AX_ELEMENT* pRemoved = m_pE2;
    ASSERT_EQ(0, ax_mrgedg(m_pE1, &pRemoved));
    EXPECT_EQ(nullptr, pRemoved);
    // Both uses on the kept edge; the second square's two vertices merged.
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(m_pE1, AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vUvc.size());
    // The kept edge's own UV curve stays first and the moved one follows it.
    EXPECT_EQ(pMoved, vUvc[1]);
    EXPECT_EQ(nVertex - 2, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size());
    AX_ELEMENT *pS = nullptr, *pE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(m_pE1, &pS, &pE));
    EXPECT_EQ(m_pV2, pS);
    EXPECT_EQ(m_pV3, pE);
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pMoved, &iFlag));
    // The kept edge runs from (1, 0) to (1, 1), but the second loop still passes this side from
    // (1, 1) to (1, 0), so the flag has to turn from 1 to -1.
    EXPECT_EQ(-1, iFlag);
    // The curves are duplicates: the 2D curve stays, reversed.
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pMoved, &iStatus, &pz2D));
    ASSERT_EQ(1, iStatus);
    double adNewStart[3], adNewEnd[3];
    Ends(pz2D, adNewStart, adNewEnd);
    // Only two coordinates count for a curve in the parameter plane. The old end must be the new
    // start and the other way round.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(adEnd[i], adNewStart[i], 1e-12);
        EXPECT_NEAR(adStart[i], adNewEnd[i], 1e-12);
    }
    int iMod = 0;
    ASSERT_EQ(0, ax_GetEdgeModifyNum(m_pE1, &iMod));
    // Only growth is required; the test does not fix by how much the count rises.
    EXPECT_GT(iMod, iMod0);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

TEST_F(MergeEdgeTest, UvCurvesOfCurvesThatDifferAreReset)
{
    // The edges now lie at x = 1 and x = 1.1, so their curves are no duplicates and no vertex is
    // shared. The starts are 0.1 apart, which makes the direction +1.
    BuildSquares(false, 0.1);
    AX_ELEMENT* pMoved = fptest::UvcOf(m_pE2, m_pF2);
    // Both marks are set beforehand so that the merge has something to clear; on unmarked elements
    // the checks at the end would prove nothing.
    ASSERT_EQ(0, ax_SetGapUvc(pMoved, AX_GAP_CHECKED, nullptr));
    ASSERT_EQ(0, ax_SetGapUv3d(m_pE1, AX_GAP_FOUND));
    AX_ELEMENT* pRemoved = m_pE2;
    ASSERT_EQ(0, ax_mrgedg(m_pE1, &pRemoved));
    EXPECT_EQ(nullptr, pRemoved);
    int iFlag = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pMoved, &iFlag));
    EXPECT_EQ(-1, iFlag); // same way: unchanged
    int iStatus = 7;
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pMoved, &iStatus, &pz2D));
    EXPECT_EQ(nullptr, pz2D);
    ASSERT_EQ(0, ax_GetUvcBndFlag(pMoved, &iFlag));
    EXPECT_EQ(-1, iFlag);
    // Gap -1: no mark, to be checked again.
    int bExist = 1, iGap = 0;
    // bExist starts at 1, so the 0 must come from this call.
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(pMoved, &bExist, &iGap));
    EXPECT_EQ(0, bExist);
    ASSERT_EQ(0, ax_GetGapUv3d(m_pE1, &bExist, &iGap));
    EXPECT_EQ(0, bExist);
}

TEST_F(MergeEdgeTest, WithoutResetMovedUvCurvesKeepTheir2DCurves)
{
    // The same squares as in the reset test, so the different outcome is due to bReset alone.
    BuildSquares(false, 0.1);
    AX_ELEMENT* pMoved = fptest::UvcOf(m_pE2, m_pF2);
    AX_ELEMENT* pRemoved = m_pE2;
    ASSERT_EQ(0, ax_Merge2Edges(m_pE1, &pRemoved, 0));
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pMoved, &iStatus, &pz2D));
    EXPECT_NE(nullptr, pz2D);
}

// The level the object model holds on the edge, whatever its UV curves.
int32_t StoredLevel(AX_ELEMENT* pEdge)
{
    // An edge without the property gives the same -1 that the table below uses for an unmarked
    // edge.
    int32_t iValue = -1;
    if (!axtest::BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetIntegerProperty(mox::KxmPropertyKey("$Continuity"),
                                                                          &iValue))
        return -1;
    return iValue;
}

TEST_F(MergeEdgeTest, TheMergedEdgeKeepsTheSmallerContinuityLevel)
{
    // The expected level is the smaller of the two, with -1 for unmarked: 2 and 1 give 1, while -1
    // and 1 give -1. An unmarked edge on either side therefore leaves the result unmarked.
    const struct {
        const char* acName;
        int iKept, iRemoved, iExpected;
    } azCase[] = {{"kept higher", 2, 1, 1}, {"kept lower", 1, 2, 1}, {"equal", 2, 2, 2},
                  {"kept unmarked", -1, 1, -1}, {"removed unmarked", 2, -1, -1}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Two cubes side by side: each has its own copy of the edge
        // (1, 0, 0) -> (1, 1, 0), used by two faces.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const axtest::BrepHandles zA = axtest::AddCube(b);
        const axtest::BrepHandles zB = axtest::AddCube(b, {1, 0, 0});
        // Picks the edge whose two ends both have x = 1 and z = 0, whichever way it runs. Each
        // cube has one such edge: it is on the far side of the first cube and the near side of the
        // second.
        auto find = [](const std::vector<AX_ELEMENT*>& vEdge) -> AX_ELEMENT* {
            for (AX_ELEMENT* pEdge : vEdge) {
                axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::StartOf(pEdge));
                axtest::BrepPoint3 q = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::EndOf(pEdge));
                if (p[0] == 1 && q[0] == 1 && p[2] == 0 && q[2] == 0)
                    return pEdge;
            }
            return nullptr;
        };
        AX_ELEMENT* pKept = find(zA.vEdge);
        AX_ELEMENT* pRemoved = find(zB.vEdge);
        ASSERT_NE(nullptr, pKept);
        ASSERT_NE(nullptr, pRemoved);
        ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(pKept, c.iKept));
        ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(pRemoved, c.iRemoved));
        // Makes sure the mark reached the object model before the merge, so that the final
        // comparison starts from a known level.
        ASSERT_EQ(c.iKept, StoredLevel(pKept));
        ASSERT_EQ(0, ax_mrgedg(pKept, &pRemoved));
        EXPECT_EQ(nullptr, pRemoved);
        // Two faces of each cube use the edge, so 2 + 2 UV curves end up on the kept one.
        EXPECT_EQ(4u, axtest::BrepListOf(pKept, AX_LIST_EDGE_UVC).size());
        EXPECT_EQ(c.iExpected, StoredLevel(pKept));
    }
}

TEST_F(MergeEdgeTest, SelfAndNullMergesChangeNothing)
{
    BuildSquares(true, 0.0);
    AX_ELEMENT* pSame = m_pE1;
    EXPECT_EQ(0, ax_mrgedg(m_pE1, &pSame));
    // A merge into itself succeeds without deleting anything, so the handle must not be cleared.
    EXPECT_EQ(m_pE1, pSame);
    EXPECT_EQ(1u, axtest::BrepListOf(m_pE1, AX_LIST_EDGE_UVC).size());
    AX_ELEMENT* pNull = nullptr;
    EXPECT_EQ(1, ax_mrgedg(m_pE1, &pNull));
    EXPECT_EQ(1, ax_mrgedg(m_pE1, nullptr));
    AX_ELEMENT* pRemoved = m_pE2;
    EXPECT_EQ(1, ax_mrgedg(nullptr, &pRemoved));
    // A refused merge leaves the caller's handle as it was.
    EXPECT_EQ(m_pE2, pRemoved);
}

} // namespace
