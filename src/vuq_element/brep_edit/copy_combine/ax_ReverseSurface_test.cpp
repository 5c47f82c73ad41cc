// Reversing a trimmed surface: the surface turns, and the loops, uv-curves
// and face uses of its faces follow.
#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepObjectOf;

// Gives each test the cube's handles and an error log scope that lasts as long as the test. The
// helpers look at a face's first loop only and need the face to have one. UvcsOf reads the list
// anew at each call, so it shows the order of the moment.
class ReverseSurfaceTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* LoopOf(int iFace) const { return axtest::BrepListOf(m_zCube.vFace[iFace], AX_LIST_FACE_LOOP).front(); }
    std::vector<AX_ELEMENT*> UvcsOf(int iFace) const { return axtest::BrepListOf(LoopOf(iFace), AX_LIST_LOOP_UVC); }
    QrvErrorLogScope m_zLog;
};

TEST_F(ReverseSurfaceTest, TheLoopKeepsItsFirstUvCurveAndRunsBackwards)
{
    const std::vector<AX_ELEMENT*> v = UvcsOf(0);
    ASSERT_EQ(v.size(), 4u);
    // The directions are copied as numbers before the reversal, because the uv-curve objects
    // themselves are changed by it.
    std::vector<int> vDir;
    for (AX_ELEMENT* p : v)
        vDir.push_back(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetDirectionForVuqInternalUse());
    ASSERT_EQ(0, ax_ReverseSurface(AX_REVERSE_TURN_U, m_zCube.vTSur[0]));
    const std::vector<AX_ELEMENT*> w = UvcsOf(0);
    // The same four handles are expected in a new order, which shows that the uv-curves were moved
    // and not made anew.
    EXPECT_EQ(w, (std::vector<AX_ELEMENT*>{v[0], v[3], v[2], v[1]}));
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(BrepObjectOf<mox::KxmBrepTEdge>(v[i])->GetDirectionForVuqInternalUse(), -vDir[i]);
    AX_ELEMENT* pTFace = axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_TFACE).front();
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepTFace>(pTFace)->GetDirectionForVuqInternalUse(), -1);
    // Alone among its neighbours the face now runs with them, which its
    // face use's direction -1 makes good; the structure stays sound.
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    // Twice gives the loop back.
    ASSERT_EQ(0, ax_ReverseSurface(AX_REVERSE_TURN_U, m_zCube.vTSur[0]));
    // The first uv-curve keeps its place both times, so v0, v3, v2, v1 goes back to v0, v1, v2,
    // v3.
    EXPECT_EQ(UvcsOf(0), v);
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepTFace>(pTFace)->GetDirectionForVuqInternalUse(), 1);
}

TEST_F(ReverseSurfaceTest, TheUvCurvesStayOnTheirEdgesForEveryTurnType)
{
    const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
    for (int iTurn : {AX_REVERSE_EXCHANGE_UV, AX_REVERSE_TURN_U, AX_REVERSE_TURN_V}) {
        SCOPED_TRACE("turn type " + std::to_string(iTurn));
        // Faces 1, 2 and 3, one for each turn type, so that no turn works on a surface that
        // another has already changed.
        const int iFace = iTurn + 1;
        ASSERT_EQ(0, ax_ReverseSurface(iTurn, m_zCube.vTSur[iFace]));
        for (AX_ELEMENT* pUvc : UvcsOf(iFace)) {
            auto pz = BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
            const NW_CURVE* pz2D = pz->GetUVGeom()->GetUVCurveForVuqInternalUse();
            const NF_SURFACE* pzSurface = pz->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
            const NW_CURVE* pz3D = pz->GetEdge()->GetCurve()->GetCurveForVuqInternalUse();
            // At the same t the 2D curve is put through the turned surface and compared with the
            // edge's 3D curve. Both ends and one uneven inner value are taken: a curve run the
            // wrong way would miss at the ends, and at 0.3 it would be compared with the point at
            // 0.7.
            for (double t : {0.0, 0.3, 1.0}) {
                double uv[3], s[3], c[3];
                ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t, pz2D, uv, nullptr, nullptr));
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, uv[0], uv[1], pzSurface, s, nullptr, nullptr));
                ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t, pz3D, c, nullptr, nullptr));
                // The nested hypot is the distance in space between the two points.
                EXPECT_NEAR(std::hypot(s[0] - c[0], std::hypot(s[1] - c[1], s[2] - c[2])), 0.0, 1e-9);
            }
        }
    }
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// Boundary flags by turn type: the table of the reversal.
TEST_F(ReverseSurfaceTest, BoundaryFlagsFollowTheTurn)
{
    // A row is turn type, flag before, flag after. Each legal flag from 1 to 6 and 11 to 14 is
    // tried under all three turn types; -1 and 0 must come through unchanged.
    const struct {
        int iTurn, iBefore, iAfter;
    } azCases[] = {
        {0, -1, -1}, {0, 0, 0},   {0, 1, 3},   {0, 2, 4},   {0, 3, 1},   {0, 4, 2},   {0, 5, 6},
        {0, 6, 5},   {0, 11, 13}, {0, 12, 14}, {0, 13, 11}, {0, 14, 12}, {1, 1, 1},   {1, 2, 2},
        {1, 3, 4},   {1, 4, 3},   {1, 5, 5},   {1, 6, 6},   {1, 11, 11}, {1, 12, 12}, {1, 13, 14},
        {1, 14, 13}, {2, 1, 2},   {2, 2, 1},   {2, 3, 3},   {2, 4, 4},   {2, 5, 5},   {2, 6, 6},
        {2, 11, 12}, {2, 12, 11}, {2, 13, 13}, {2, 14, 14}, {1, -1, -1}, {2, 0, 0},
    };
    // The loop's first uv-curve keeps its place in every reversal. All rows use this one uv-curve
    // and its surface, which is turned again and again; that does not disturb the table, since the
    // flag is set afresh for each row.
    AX_ELEMENT* pUvc = UvcsOf(3).front();
    auto pz = BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
    for (const auto& c : azCases) {
        SCOPED_TRACE("turn " + std::to_string(c.iTurn) + ", flag " + std::to_string(c.iBefore));
        pz->SetBoundaryForVuqInternalUse(c.iBefore);
        ASSERT_EQ(0, ax_ReverseSurface(c.iTurn, m_zCube.vTSur[3]));
        EXPECT_EQ(pz->GetBoundaryForVuqInternalUse(), c.iAfter);
    }
}

TEST_F(ReverseSurfaceTest, AnIllegalBoundaryFlagOrTurnTypeFails)
{
    // 7, 8 and 10 lie within the table and meet its -1 entries; 15 and -2 lie outside and are
    // caught by the range test.
    for (int iFlag : {7, 8, 10, 15, -2}) {
        SCOPED_TRACE("flag " + std::to_string(iFlag));
        BrepObjectOf<mox::KxmBrepTEdge>(UvcsOf(4)[1])->SetBoundaryForVuqInternalUse(iFlag);
        // Cleared each round, so that the message looked for below comes from this flag and not
        // from the one before.
        m_zLog.Clear();
        EXPECT_EQ(4, ax_ReverseSurface(AX_REVERSE_TURN_U, m_zCube.vTSur[4]));
        EXPECT_TRUE(m_zLog.Has("st_GetTurnBoundaryStatusU", "Illegal value in boundary_status"));
    }
    // 3 is one past the last turn type. The surface is there, so the geometry test passes and the
    // turn itself refuses, giving 2; the faces are never reached.
    EXPECT_EQ(2, ax_ReverseSurface(3, m_zCube.vTSur[5]));
    EXPECT_EQ(1, ax_ReverseSurface(AX_REVERSE_TURN_U, nullptr));
    // A live handle of the wrong kind, a face in place of a trimmed surface, is answered like
    // null.
    EXPECT_EQ(1, ax_ReverseSurface(AX_REVERSE_TURN_U, m_zCube.vFace[0]));
    // The refused turn type above left this trimmed surface as it was, so the deleted handle is
    // the one reason for the 1 here.
    axtest::BrepDeletedHandle zDeleted(m_zCube.vTSur[5]);
    EXPECT_EQ(1, ax_ReverseSurface(AX_REVERSE_TURN_U, zDeleted.Get()));
}

TEST_F(ReverseSurfaceTest, InvertingExchangesUAndV)
{
    const NF_SURFACE* pzBefore =
        BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[0])->GetSurface()->GetSurfaceForVuqInternalUse();
    // Copies of two control points, taken as values because the inversion puts a new record into
    // the holder and pzBefore must not be read after it.
    double adP00[4], adP10[4];
    for (int k = 0; k < 4; ++k) {
        adP00[k] = pzBefore->cpnt[k];
        // A control point takes four numbers and u runs fastest, so point (1, 0) starts at index
        // 4.
        adP10[k] = pzBefore->cpnt[4 + k];
    }
    ASSERT_EQ(0, ax_InvertSurface(m_zCube.vTSur[0]));
    const NF_SURFACE* pzAfter =
        BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[0])->GetSurface()->GetSurfaceForVuqInternalUse();
    // Point (0, 0) stays in its corner under an exchange. The old point (1, 0) is looked for one
    // full row on, at 4 * ucpnt, which is where (0, 1) starts.
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(pzAfter->cpnt[k], adP00[k]);
        EXPECT_DOUBLE_EQ(pzAfter->cpnt[4 * pzAfter->ucpnt + k], adP10[k]) << "point (1, 0) is now (0, 1)";
    }
}

// The vertices of a face's first loop, each once, in loop order.
std::vector<AX_ELEMENT*> VerticesOf(AX_ELEMENT* pFace)
{
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC)) {
        AX_ELEMENT* pVertex = nullptr;
        EXPECT_EQ(0, ax_GetUvcInfoInLoop(pUvc, nullptr, nullptr, &pVertex, nullptr, nullptr, nullptr));
        // The plain search keeps loop order, which a sorted set would lose, and drops a vertex
        // that starts a second uv-curve.
        if (std::find(v.begin(), v.end(), pVertex) == v.end())
            v.push_back(pVertex);
    }
    return v;
}

// The point of the face's surface at (u, v).
std::array<double, 3> SurfacePoint(AX_ELEMENT* pFace, const double adUv[2])
{
    const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
    const NF_SURFACE* pz =
        BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
    double ad[3] = {0, 0, 0};
    EXPECT_EQ(0, nfGtPtVc(&zTol, 0, adUv[0], adUv[1], pz, ad, nullptr, nullptr));
    return {ad[0], ad[1], ad[2]};
}

// Starts out as not found with a gap of -1, a value none of the marks in these tests uses, so an
// unwritten field can be told from a real one.
struct GapMark {
    int bFound = 0;
    double dGap = -1.0;
    double adUv[2] = {0, 0};
};

// Having no mark is not an error: the call still returns 0 and bFound stays 0, which the tests
// check for themselves.
GapMark MarkOf(AX_ELEMENT* pVertex, AX_ELEMENT* pFace)
{
    GapMark z;
    EXPECT_EQ(0, ax_GetVertexSurfGap(pVertex, pFace, &z.bFound, &z.dGap, z.adUv));
    return z;
}

// A gap mark names a point of the face's surface: after the reversal its
// (u, v) names the same point on the turned surface, with the same gap.
TEST_F(ReverseSurfaceTest, GapMarksNameTheSamePointAfterEveryTurn)
{
    for (int iTurn : {AX_REVERSE_EXCHANGE_UV, AX_REVERSE_TURN_U, AX_REVERSE_TURN_V}) {
        SCOPED_TRACE("turn type " + std::to_string(iTurn));
        // Faces 2, 3 and 4, one for each turn type. None of them is face 0, whose mark must stay
        // unchanged in every round.
        AX_ELEMENT* pFace = m_zCube.vFace[iTurn + 2];
        const std::vector<AX_ELEMENT*> vVertex = VerticesOf(pFace);
        ASSERT_EQ(vVertex.size(), 4u);
        std::vector<std::array<double, 3>> vPoint;
        for (size_t i = 0; i < vVertex.size(); ++i) {
            // Marks off the vertex, so that the gaps tell them apart.
            const double adUv[2] = {0.1 + 0.2 * static_cast<double>(i), 0.7 - 0.1 * static_cast<double>(i)};
            // Vertex i gets the gap 0.5 + i, from 0.5 to 3.5, and its own (u, v): vertex 3 has
            // (0.7, 0.4). A mark that ended up on the wrong vertex would show in its gap.
            ASSERT_EQ(0, ax_MarkVtxSurfGap(vVertex[i], pFace, 0.5 + static_cast<double>(i), adUv, nullptr));
            // Worked out on the surface before the turn; afterwards the old (u, v) would name
            // another point.
            vPoint.push_back(SurfacePoint(pFace, adUv));
        }
        // The same vertex's mark with a neighbouring face stays as it is.
        AX_ELEMENT* pOther = m_zCube.vFace[0];
        const double adOtherUv[2] = {0.25, 0.5};
        ASSERT_EQ(0, ax_MarkVtxSurfGap(vVertex[0], pOther, 0.01, adOtherUv, nullptr));

        ASSERT_EQ(0, ax_ReverseSurface(iTurn, m_zCube.vTSur[iTurn + 2]));
        for (size_t i = 0; i < vVertex.size(); ++i) {
            SCOPED_TRACE(i);
            const GapMark z = MarkOf(vVertex[i], pFace);
            ASSERT_EQ(z.bFound, 1);
            EXPECT_DOUBLE_EQ(z.dGap, 0.5 + static_cast<double>(i));
            const std::array<double, 3> p = SurfacePoint(pFace, z.adUv);
            // Points in space are compared, not parameters, so the same check serves all three
            // turn types.
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(p[k], vPoint[i][k], 1e-12);
        }
        const GapMark zOther = MarkOf(vVertex[0], pOther);
        // Compared exactly, because this mark must not have been worked out anew at all.
        EXPECT_EQ(zOther.adUv[0], 0.25);
        EXPECT_EQ(zOther.adUv[1], 0.5);
        EXPECT_EQ(m_zLog.Count(), 0);
    }
}

// On a face over [0, 1] x [0, 1]: (0.2, 0.7) reads (0.8, 0.7) after a turn
// in u and (0.7, 0.2) after an exchange.
TEST_F(ReverseSurfaceTest, AGapMarkAtAHandWorkedPoint)
{
    // Over [0, 1] a turn in v takes 0.7 to 0 + 1 - 0.7 = 0.3 and leaves u at 0.2. The two numbers
    // differ and neither is 0.5, so an exchange, a turn and no change at all give different
    // results.
    const struct {
        int iTurn;
        double dU, dV;
    } azCases[] = {{AX_REVERSE_TURN_U, 0.8, 0.7}, {AX_REVERSE_EXCHANGE_UV, 0.7, 0.2}, {AX_REVERSE_TURN_V, 0.2, 0.3}};
    for (const auto& c : azCases) {
        SCOPED_TRACE("turn type " + std::to_string(c.iTurn));
        // Faces 4, 3 and 5 in the order of the rows, so each starts from a surface not yet turned.
        AX_ELEMENT* pFace = m_zCube.vFace[c.iTurn + 3];
        AX_ELEMENT* pVertex = VerticesOf(pFace).front();
        const double adUv[2] = {0.2, 0.7};
        ASSERT_EQ(0, ax_MarkVtxSurfGap(pVertex, pFace, 0.001, adUv, nullptr));
        ASSERT_EQ(0, ax_ReverseSurface(c.iTurn, m_zCube.vTSur[c.iTurn + 3]));
        const GapMark z = MarkOf(pVertex, pFace);
        ASSERT_EQ(z.bFound, 1);
        // The tolerance leaves room for the rounding in start + end - u; it is far too small to
        // hide a wrong formula.
        EXPECT_NEAR(z.adUv[0], c.dU, 1e-15);
        EXPECT_NEAR(z.adUv[1], c.dV, 1e-15);
        EXPECT_DOUBLE_EQ(z.dGap, 0.001);
    }
}

// A vertex that starts two uv-curves of the face (the loop passes through
// it twice) has one mark with the face: it moves once, not back again.
TEST_F(ReverseSurfaceTest, AVertexMetTwiceInALoopHasItsMarkMovedOnce)
{
    // The loop runs a, b, a, c, a: out and back along two edges between a and b, then the same
    // between a and c. So a starts the uv-curves of e1 and e3.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({10, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({11, 0, 0});
    AX_ELEMENT* c = zBuilder.AddVertex({10, 1, 0});
    AX_ELEMENT* e1 = zBuilder.AddLineEdge(a, b);
    AX_ELEMENT* e2 = zBuilder.AddLineEdge(a, b);
    AX_ELEMENT* e3 = zBuilder.AddLineEdge(a, c);
    AX_ELEMENT* e4 = zBuilder.AddLineEdge(a, c);
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(m_zCube.vShell[0], {{e1, 1}, {e2, -1}, {e3, 1}, {e4, -1}});
    // Off the middle in u on purpose: a mark at the centre of the range would be its own mirror
    // image, and moving it twice could not be told from moving it once.
    const double adUv[2] = {0.2, 0.7};
    ASSERT_EQ(0, ax_MarkVtxSurfGap(a, pFace, 0.0, adUv, nullptr));
    const std::array<double, 3> p = SurfacePoint(pFace, adUv);
    // The builder hands back the face, so the trimmed surface to reverse is reached through the
    // face's object.
    AX_ELEMENT* pTSur = axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface());
    ASSERT_EQ(0, ax_ReverseSurface(AX_REVERSE_TURN_U, pTSur));
    const GapMark z = MarkOf(a, pFace);
    ASSERT_EQ(z.bFound, 1);
    const std::array<double, 3> q = SurfacePoint(pFace, z.adUv);
    // A mark moved twice would be back at (0.2, 0.7), which on the turned surface is no longer the
    // point p.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(q[k], p[k], 1e-12);
}

} // namespace
