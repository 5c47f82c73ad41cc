// Joining boundary vertices of the unit square face (on a large plane) to
// intersection edge sequences: vertices made on the sequences, connecting
// curves, the walk along the boundary past curves that cut through the
// face, and closed sequences replacing a seamed cylinder's loop.
#include "vuq_topology/face_extension/extending_face/st_ConnectingCurveFromVertex.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;

axtest::BrepPoint3 PointOf(AX_ELEMENT* pzVertex)
{
    // A failed read marks the test as failed but does not stop it; the point then stays at the
    // origin.
    axtest::BrepPoint3 p{0, 0, 0};
    EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
    return p;
}

::testing::AssertionResult Near(const double* a, const axtest::BrepPoint3& b, double dTol = 1e-6)
{
    // Straight distance, not a limit per coordinate: an offset of 0.8e-6 in both x and y is about
    // 1.13e-6 and fails at the default.
    const double d = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
    if (d <= dTol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a[0] << ", " << a[1] << ", " << a[2] << ") is " << d
                                         << " from (" << b[0] << ", " << b[1] << ", " << b[2] << ")";
}

class ConnectingCurveTest : public fetest::FaceExtensionFixture {
protected:
    // The single distance passed as dTol; the three tolerances come from the base fixture as
    // m_adTol.
    static constexpr double kTol = 0.01;

    void SetUp() override
    {
        fetest::FaceExtensionFixture::SetUp();
        m_zSquare = Square({0, 0, 0}, 1.0, false);
    }
    // One sequence of one straight edge from a to b.
    std::vector<KtpEdgeSequence> Sequence(const axtest::BrepPoint3& a, const axtest::BrepPoint3& b)
    {
        KtpEdgeSequence z;
        z.AddEdge(KtpDirectedEdge(Edge(Vertex(a), Vertex(b)), 1));
        return {z};
    }
    // The cast is needed because the functions under test take a surface pointer that is not
    // const.
    NF_SURFACE* Surface() const { return const_cast<NF_SURFACE*>(fptest::SurfaceOf(m_zSquare.pFace)); }

    SquareFace m_zSquare;
};

TEST_F(ConnectingCurveTest, VerticesOnTheSequencesAreEndsOrSplits)
{
    // The sequence is one edge from (0.2, 0.5) to (0.8, 0.5). The point (0.8, 0.7) is 0.2 from its
    // end, far over kTol, so the check alone decides whether there is a vertex. The point (0.5,
    // 0.505) is 0.005 away and passes the check, and (0.6, 3) is 2.5 away but is not checked.
    const struct {
        const char* acName;
        axtest::BrepPoint3 p;
        bool bCheck;
        bool bVertex, bBroken;
        axtest::BrepPoint3 q;  // the vertex's point
        int nEdge;             // edges of the sequence afterwards
    } aCase[] = {
        {"beyond the start: its vertex", {0.1, 0.5, 0}, false, true, false, {0.2, 0.5, 0}, 1},
        {"above the end: its vertex", {0.8, 0.7, 0}, true, false, false, {0, 0, 0}, 1},
        {"above the end, unchecked", {0.8, 0.7, 0}, false, true, false, {0.8, 0.5, 0}, 1},
        {"over the middle: a split", {0.5, 0.505, 0}, true, true, true, {0.5, 0.5, 0}, 2},
        {"far, unchecked: a split", {0.6, 3, 0}, false, true, true, {0.6, 0.5, 0}, 2},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        RenewBuilder();
        // Built anew for each case, since a split changes the sequence.
        std::vector<KtpEdgeSequence> vzSeq = Sequence({0.2, 0.5, 0}, {0.8, 0.5, 0});
        // Preset to the opposite of what is expected, so the test fails if the function does not
        // write the flag.
        bool bBroken = !c.bBroken;
        // The code writes -1 or a real index, so a remaining -2 would show that nothing was
        // written.
        int iSeq = -2;
        AX_ELEMENT* pzVtx = nullptr;
        EXPECT_EQ(0, vuq::st_BreakEdgeSeqByPntWithDistanceCheck(kTol, c.p.data(), &vzSeq, c.bCheck, Surface(),
                                                                &bBroken, &iSeq, &pzVtx));
        // Expected in all cases, also where the distance check withholds the vertex.
        EXPECT_EQ(iSeq, 0);
        EXPECT_EQ(bBroken, c.bBroken);
        ASSERT_EQ(pzVtx != nullptr, c.bVertex);
        if (pzVtx != nullptr) {
            EXPECT_TRUE(Near(PointOf(pzVtx).data(), c.q));
        }
        EXPECT_EQ(vzSeq[0].CountEdge(), c.nEdge);
    }
}

TEST_F(ConnectingCurveTest, TheNearerOfTwoSequencesIsCutAndNothingIsNoVertex)
{
    std::vector<KtpEdgeSequence> vzSeq = Sequence({0.2, 0.5, 0}, {0.8, 0.5, 0});
    const std::vector<KtpEdgeSequence> vzOther = Sequence({0.2, 0.2, 0}, {0.8, 0.2, 0});
    vzSeq.push_back(vzOther[0]);
    // The point is 0.2 from the first sequence at y 0.5 and 0.1 from the second at y 0.2, so index
    // 1 is chosen and only that sequence grows to two edges.
    const double adP[3] = {0.5, 0.3, 0};
    int iSeq = -2;
    AX_ELEMENT* pzVtx = nullptr;
    EXPECT_EQ(0, vuq::st_BreakEdgeSeqByPnt(kTol, adP, &vzSeq, Surface(), &iSeq, &pzVtx));
    EXPECT_EQ(iSeq, 1);
    ASSERT_NE(pzVtx, nullptr);
    EXPECT_TRUE(Near(PointOf(pzVtx).data(), {0.5, 0.2, 0}));
    EXPECT_EQ(vzSeq[0].CountEdge(), 1);
    EXPECT_EQ(vzSeq[1].CountEdge(), 2);

    QrvErrorLogScope zLog;
    // With no sequence the outputs are reset before the check raises. The index and vertex left
    // from the first call must therefore turn into -1 and null, although the call fails.
    std::vector<KtpEdgeSequence> vzNone;
    EXPECT_EQ(99, vuq::st_BreakEdgeSeqByPnt(kTol, adP, &vzNone, Surface(), &iSeq, &pzVtx));
    EXPECT_EQ(iSeq, -1);
    EXPECT_EQ(pzVtx, nullptr);
    // The message carries the name of the inner function, where the check stands, and the text of
    // the failed condition.
    EXPECT_TRUE(zLog.Has("st_BreakEdgeSeqByPntWithDistanceCheck", "iSeqBrk >= 0"));
}

TEST_F(ConnectingCurveTest, ConnectingCurveRunsFromTheVertexToTheTrimVertex)
{
    std::vector<KtpEdgeSequence> vzSeq = Sequence({0.2, 0.5, 0}, {0.8, 0.5, 0});
    int iSeq = -2;
    AX_ELEMENT* pzTrim = nullptr;
    NW_CURVE* pzCurve = nullptr;
    // Vertex 1 is at (1, 0). Its foot on the line y 0.5 would be at x 1, beyond the edge, so the
    // end at x 0.8 is nearest and nothing is split.
    EXPECT_EQ(0, vuq::st_CalcConnectingNbcFromVtx(m_adTol, kTol, m_zSquare.pFace, m_zSquare.vVertex[1], &vzSeq,
                                                  &iSeq, &pzTrim, &pzCurve));
    // Takes ownership at once, so that an assertion further down cannot leak the curve.
    geotest::CurvePtr zCurve(pzCurve);
    EXPECT_EQ(iSeq, 0);
    ASSERT_NE(pzTrim, nullptr);
    EXPECT_TRUE(Near(PointOf(pzTrim).data(), {0.8, 0.5, 0}));
    ASSERT_NE(pzCurve, nullptr);
    double adStart[3], adEnd[3];
    ASSERT_EQ(0, gm_GetNbcTerminals(m_adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr));
    // These points come from the projected curve and not from stored vertices; 1e-4 is allowed for
    // them.
    EXPECT_TRUE(Near(adStart, {1, 0, 0}, 1e-4));
    EXPECT_TRUE(Near(adEnd, {0.8, 0.5, 0}, 1e-4));

    QrvErrorLogScope zLog;
    // The null output fails the first check, before the other outputs are touched. pzCurve thus
    // still names the curve that zCurve owns, and there is no second one to free.
    EXPECT_EQ(99, vuq::st_CalcConnectingNbcFromVtx(m_adTol, kTol, m_zSquare.pFace, m_zSquare.vVertex[1], &vzSeq,
                                                   nullptr, &pzTrim, &pzCurve));
    EXPECT_TRUE(zLog.Has("st_CalcConnectingNbcFromVtx", "piTrimSeq && ppzTrimVtx && ppzNbcInt"));
}

TEST_F(ConnectingCurveTest, TheBoundaryWalkPassesCurvesThatCutThroughTheFace)
{
    // A sequence left of the face: from v1 and v2 the curves cross the left
    // edge; from v3 (0, 1) the curve leaves the face at once.
    const struct {
        const char* acName;
        // Edge 2 joins v2 and v3, so both are barred. The walk then tries v1, whose curve crosses,
        // and stops on reaching v2.
        std::vector<int> viExcludedEdge;
        bool bFound;
        int iVertex;
    } aCase[] = {
        {"walk to the third vertex", {}, true, 3},
        {"the third vertex excluded", {2}, false, -1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // From v1 at (1, 0) the nearest point is (-0.5, 0.4), and the segment meets the left edge
        // x 0 at y of about 0.27. From v2 at (1, 1) it runs to (-0.5, 0.6) and meets that edge at
        // about 0.73. Only v3 at (0, 1) has a segment that starts outward.
        std::vector<KtpEdgeSequence> vzSeq = Sequence({-0.5, 0.4, 0}, {-0.5, 0.6, 0});
        std::vector<AX_ELEMENT*> vpzExcluded;
        for (int i : c.viExcludedEdge)
            vpzExcluded.push_back(m_zSquare.vEdge[static_cast<size_t>(i)]);
        bool bFound = !c.bFound;
        AX_ELEMENT *pzVtx = nullptr, *pzTrim = nullptr;
        int iSeq = -2;
        NW_CURVE* pzCurve = nullptr;
        // Starting at v0 away from edge 3, the walk reaches v1, v2 and v3 in this order.
        EXPECT_EQ(0, vuq::st_SearchOtherConnectingNbcFromNextVtx(
                         m_adTol, kTol, m_zSquare.pFace, m_zSquare.vVertex[0], m_zSquare.vEdge[3],
                         static_cast<int>(vpzExcluded.size()), vpzExcluded.data(), &vzSeq, &bFound, &pzVtx, &iSeq,
                         &pzTrim, &pzCurve));
        // Holds null when nothing was found, because the function leaves the preset value alone.
        geotest::CurvePtr zCurve(pzCurve);
        EXPECT_EQ(bFound, c.bFound);
        if (c.bFound) {
            EXPECT_EQ(pzVtx, m_zSquare.vVertex[static_cast<size_t>(c.iVertex)]);
            EXPECT_EQ(iSeq, 0);
            ASSERT_NE(pzTrim, nullptr);
            // The nearest point is an end of the edge, so the trim vertex is an existing one.
            EXPECT_TRUE(Near(PointOf(pzTrim).data(), {-0.5, 0.6, 0}));
            EXPECT_NE(pzCurve, nullptr);
        }
    }

    // An edge not on the face finds nothing.
    std::vector<KtpEdgeSequence> vzSeq = Sequence({-0.5, 0.4, 0}, {-0.5, 0.6, 0});
    // Preset to true, so that the result shows the flag being cleared.
    bool bFound = true;
    AX_ELEMENT *pzVtx = nullptr, *pzTrim = nullptr;
    int iSeq = -2;
    NW_CURVE* pzCurve = nullptr;
    // The sequence's own edge has no UV curve in the square face, so the function returns 0 before
    // the walk begins. The null edge array goes with a count of 0.
    EXPECT_EQ(0, vuq::st_SearchOtherConnectingNbcFromNextVtx(m_adTol, kTol, m_zSquare.pFace, m_zSquare.vVertex[0],
                                                             vzSeq[0].GetDirectedEdge(0).GetEdge(), 0, nullptr,
                                                             &vzSeq, &bFound, &pzVtx, &iSeq, &pzTrim, &pzCurve));
    EXPECT_FALSE(bFound);
    EXPECT_EQ(pzCurve, nullptr);
}

TEST_F(ConnectingCurveTest, ClosedSequencesReplaceALoopUnlessOnItsSeam)
{
    // A face without seam: any closed sequence.
    std::vector<KtpEdgeSequence> vzTriangle(1);
    {
        AX_ELEMENT* a = Vertex({0.2, 0.2, 0});
        AX_ELEMENT* b = Vertex({0.8, 0.2, 0});
        AX_ELEMENT* c = Vertex({0.5, 0.8, 0});
        // The last pair returns to a; sharing the vertices, and not just their positions, closes
        // the sequence.
        for (const auto& e : {std::make_pair(a, b), std::make_pair(b, c), std::make_pair(c, a)})
            vzTriangle[0].AddEdge(KtpDirectedEdge(Edge(e.first, e.second), 1));
    }
    // No try position is set on this face, so its two ends compare equal and the answer rests on
    // the sequence and the seam.
    vuq::KtpExtendingFace zSquareFace(m_zSquare.pFace);
    bool bReplace = false;
    EXPECT_EQ(0, vuq::st_IsClosedEdgeSeqToReplaceOriginalLoop(m_adTol, vzTriangle[0], &zSquareFace, &bReplace));
    EXPECT_TRUE(bReplace);
    const std::vector<KtpEdgeSequence> vzOpen = Sequence({0.2, 0.5, 0}, {0.8, 0.5, 0});
    // bReplace is still true from the triangle, so this also shows that the flag is reset.
    EXPECT_EQ(0, vuq::st_IsClosedEdgeSeqToReplaceOriginalLoop(m_adTol, vzOpen[0], &zSquareFace, &bReplace));
    EXPECT_FALSE(bReplace);

    // The seamed cylinder: two half circles at height 0.5, their vertices on
    // the seam (angles 0 and 180) or off it (90 and 270).
    BuildSeamCylinder();
    RenewBuilder();
    vuq::KtpExtendingFace zCylinderFace(m_pUpper);
    // Each pair is the start angle of the ring and the expected answer.
    for (const auto& c : {std::make_pair(0.0, false), std::make_pair(M_PI / 2, true)}) {
        const double a = c.first;
        AX_ELEMENT* v0 = Vertex(OnCylinder(a, 0.5));
        AX_ELEMENT* v1 = Vertex(OnCylinder(a + M_PI, 0.5));
        KtpEdgeSequence zRing;
        // The second arc ends a full turn after the first one began, back at v0. The ring thus has
        // v0 as its start and v1 as its only internal vertex, and both are tested against the
        // seam.
        zRing.AddEdge(KtpDirectedEdge(Edge(v0, v1, CylinderArc(a, a + M_PI, 0.5)), 1));
        zRing.AddEdge(KtpDirectedEdge(Edge(v1, v0, CylinderArc(a + M_PI, a + 2 * M_PI, 0.5)), 1));
        bReplace = !c.second;
        EXPECT_EQ(0, vuq::st_IsClosedEdgeSeqToReplaceOriginalLoop(m_adTol, zRing, &zCylinderFace, &bReplace));
        EXPECT_EQ(bReplace, c.second) << "vertices at " << a;
    }

    QrvErrorLogScope zLog;
    // The null face data is caught by a check before it is used, which gives 99 and a log entry.
    EXPECT_EQ(99, vuq::st_IsClosedEdgeSeqToReplaceOriginalLoop(m_adTol, vzOpen[0], nullptr, &bReplace));
    EXPECT_TRUE(zLog.Has("st_IsClosedEdgeSeqToReplaceOriginalLoop", "pzFaceData != 0"));
}

} // namespace
