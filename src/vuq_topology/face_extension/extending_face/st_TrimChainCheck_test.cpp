// Checks of new trimming chains on the unit square face (on a large plane):
// chains of directed edges, the gap from the surface, cusp pieces, joined
// curves, the arcs of the old loop a chain replaces, the probes of the new
// loop and the reversal test.
#include "vuq_topology/face_extension/extending_face/st_TrimChainCheck.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using axtest::BrepIdOf;
using axtest::BrepPoint3;
using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;

// An edge's id paired with its running direction, so that whole chains can be compared with one
// vector equality. Two entries match only when both agree: the same edge run backwards counts as a
// different entry.
struct DirectedId {
    int32_t iEdge;
    int iDir;
    bool operator==(const DirectedId& o) const { return iEdge == o.iEdge && iDir == o.iDir; }
};
// GoogleTest finds this operator when it prints a failed comparison, so a mismatch reads as a list
// such as 12/1, 13/-1 instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const DirectedId& z) { return os << z.iEdge << "/" << z.iDir; }

// Flattens a sequence into ids and directions in running order, so that comparing the result also
// checks the order of the edges.
std::vector<DirectedId> IdsOf(const KtpEdgeSequence& z)
{
    std::vector<DirectedId> v;
    for (int i = 0; i < z.CountEdge(); ++i)
        v.push_back({BrepIdOf(z.GetDirectedEdge(i).GetEdge()), z.GetDirectedEdge(i).m_iDirection});
    return v;
}

// Gives each test a fresh unit square with its corner 0 at the origin. Side i runs from corner i
// to corner i + 1, and side 3 returns to corner 0; the expected results below are worked out from
// this numbering.
class TrimChainCheckTest : public fetest::FaceExtensionFixture {
protected:
    static constexpr double kTol = 0.01;

    void SetUp() override
    {
        // The base fixture is set up first, because the square is built with its helpers.
        fetest::FaceExtensionFixture::SetUp();
        m_zSquare = Square({0, 0, 0}, 1.0, false);
    }
    // The square's edge i (along +x, +y, -x, -y from the origin) run along
    // (1) or against (-1) itself.
    KtpDirectedEdge Side(int i, int iDir = 1) const { return KtpDirectedEdge(m_zSquare.vEdge.at(i), iDir); }
    AX_ELEMENT* Corner(int i) const { return m_zSquare.vVertex.at(i); }
    // Directed edges along the polygon from a through the points to b.
    std::vector<KtpDirectedEdge> Chain(AX_ELEMENT* pA, const std::vector<BrepPoint3>& vp, AX_ELEMENT* pB)
    {
        // The two end vertices are taken as they are and only the points between get new vertices.
        // The chain therefore shares its ends with the old loop, which is what lets it be matched
        // to the loop's corners.
        std::vector<AX_ELEMENT*> vV{pA};
        for (const BrepPoint3& p : vp)
            vV.push_back(Vertex(p));
        vV.push_back(pB);
        std::vector<KtpDirectedEdge> vz;
        // Each edge joins neighbouring vertices and runs forward, so n points between give n + 1
        // edges; with no points the result is one straight edge from a to b.
        for (size_t i = 1; i < vV.size(); ++i)
            vz.emplace_back(Edge(vV[i - 1], vV[i]), 1);
        return vz;
    }
    AX_ELEMENT* Face() const { return m_zSquare.pFace; }

    SquareFace m_zSquare;
};

// Edges join where one ends and the next starts, with the direction taken into account, whatever
// order they are given in.
TEST_F(TrimChainCheckTest, DirectedEdgesAlignIntoChains)
{
    struct Case {
        const char* acName;
        std::vector<std::pair<int, int>> vIn;                  // side, direction
        std::vector<std::vector<std::pair<int, int>>> vvOut;   // chains
    };
    // Sides 3, 2 and 1 run backwards go from corner 0 to 3, 2 and 1, so they form one chain. Side
    // 0 forwards and side 1 backwards both end at corner 1, so neither can follow the other. A
    // closed loop has no natural first edge: the last case pins the cut before side 1, although
    // side 3 is given first.
    const std::vector<Case> vCase = {
        {"open chain in order", {{0, 1}, {1, 1}, {2, 1}}, {{{0, 1}, {1, 1}, {2, 1}}}},
        {"open chain shuffled", {{2, 1}, {0, 1}, {1, 1}}, {{{0, 1}, {1, 1}, {2, 1}}}},
        {"against the edges", {{1, -1}, {3, -1}, {2, -1}}, {{{3, -1}, {2, -1}, {1, -1}}}},
        {"two pieces", {{2, 1}, {0, 1}}, {{{0, 1}}, {{2, 1}}}},
        {"opposite senses do not join", {{0, 1}, {1, -1}}, {{{0, 1}}, {{1, -1}}}},
        {"closed loop", {{3, 1}, {1, 1}, {0, 1}, {2, 1}}, {{{1, 1}, {2, 1}, {3, 1}, {0, 1}}}},
    };
    for (const Case& c : vCase) {
        std::vector<KtpDirectedEdge> vzIn;
        for (const auto& e : c.vIn)
            vzIn.push_back(Side(e.first, e.second));
        std::vector<KtpEdgeSequence> vzSeq;
        ASSERT_EQ(0, vuq::st_AlignDirectedEdges(vzIn, &vzSeq)) << c.acName;
        // The count must stop the test when it differs, since the loop below uses the index of a
        // found chain to read the expected ones.
        ASSERT_EQ(c.vvOut.size(), vzSeq.size()) << c.acName;
        for (size_t k = 0; k < vzSeq.size(); ++k) {
            std::vector<DirectedId> vExpected;
            for (const auto& e : c.vvOut[k])
                vExpected.push_back({BrepIdOf(m_zSquare.vEdge.at(e.first)), e.second});
            EXPECT_EQ(vExpected, IdsOf(vzSeq[k])) << c.acName << " chain " << k;
            EXPECT_TRUE(vzSeq[k].Validate()) << c.acName;
        }
    }
}

TEST_F(TrimChainCheckTest, GapFromTheSurfaceCoversTheWholeCurve)
{
    AX_ELEMENT* pA = Corner(0);
    AX_ELEMENT* pB = Corner(1);
    // Both ends of this curve lie on the plane while its middle rises to 0.5, so a check of the
    // end points alone would miss the gap.
    AX_ELEMENT* pBulge = Edge(pA, pB, Polyline({{0, 0, 0}, {0.5, 0, 0.5}, {1, 0, 0}}));
    AX_ELEMENT* pAbove = Edge(Vertex({1, 0, 0.3}), Vertex({1, 1, 0.3}));
    struct Case {
        const char* acName;
        std::vector<KtpDirectedEdge> vz;
        double dTol;
        bool bLarge;
    };
    // The bulge of 0.5 exceeds 0.2 but stays below 1.0, so the same edge gives both answers. In
    // the last case the first edge lies on the surface and the second is 0.3 above it, which shows
    // that the check goes on past the first edge.
    const std::vector<Case> vCase = {
        {"edges of the face", {Side(0), Side(1)}, kTol, false},
        {"against the edges", {Side(1, -1), Side(0, -1)}, kTol, false},
        {"ends on the surface, middle above", {KtpDirectedEdge(pBulge, 1)}, 0.2, true},
        {"the bulge within a wide tolerance", {KtpDirectedEdge(pBulge, 1)}, 1.0, false},
        {"the second edge above the plane", {Side(0), KtpDirectedEdge(pAbove, 1)}, 0.2, true},
    };
    for (const Case& c : vCase) {
        // The flag starts as the opposite of the expected answer, so a call that returns 0 without
        // setting it fails the test.
        bool bLarge = !c.bLarge;
        EXPECT_EQ(0, vuq::st_CheckGapFromBaseSurface(m_adTol, c.dTol, Face(), KtpEdgeSequence(c.vz), &bLarge))
            << c.acName;
        EXPECT_EQ(c.bLarge, bLarge) << c.acName;
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, vuq::st_CheckGapFromBaseSurface(m_adTol, kTol, Face(), KtpEdgeSequence({Side(0)}), nullptr));
    // The condition text is matched as the header quotes it, spelling included; changing it in one
    // place alone breaks this expectation.
    EXPECT_TRUE(zLog.Has("st_CheckGapFromBaseSurface", "bLaregGap != 0"));
}

TEST_F(TrimChainCheckTest, ChainsSplitAtSharpCornersOnly)
{
    // A straight run of two edges from (1, 0) outwards, then a corner.
    AX_ELEMENT* pFar = Vertex({2, 0, 0});
    AX_ELEMENT* pCorner = Vertex({3, 0, 0});
    const KtpDirectedEdge zOut1(Edge(Corner(1), pFar), 1);
    const KtpDirectedEdge zOut2(Edge(pFar, pCorner), 1);
    const KtpDirectedEdge zUp(Edge(pCorner, Vertex({3, 1, 0})), 1);
    struct Case {
        const char* acName;
        std::vector<KtpDirectedEdge> vz;
        std::vector<size_t> vnPiece;
    };
    // The limit is 1 degree. The run from (0, 0) to (3, 0) is straight and stays whole, while the
    // turn at (3, 0) is 90 degrees and cuts two edges from one. The four sides have three joints
    // between neighbours in the list, which gives four pieces.
    const std::vector<Case> vCase = {
        {"one edge", {Side(0)}, {1}},
        {"tangent continuous", {Side(0), zOut1, zOut2}, {3}},
        {"one corner", {zOut1, zOut2, zUp}, {2, 1}},
        {"every joint a corner", {Side(0), Side(1), Side(2)}, {1, 1, 1}},
        {"closing joint not examined", {Side(0), Side(1), Side(2), Side(3)}, {1, 1, 1, 1}},
    };
    for (const Case& c : vCase) {
        std::vector<KtpEdgeSequence> vzPart;
        ASSERT_EQ(0, vuq::st_SeparateEdgeSequenceAtCusp(m_adTol, 1.0, KtpEdgeSequence(c.vz), &vzPart)) << c.acName;
        ASSERT_EQ(c.vnPiece.size(), vzPart.size()) << c.acName;
        // This index runs on across the pieces, so the pieces laid end to end must give back the
        // input edges in order, with none dropped or repeated.
        int iEdge = 0;
        for (size_t k = 0; k < vzPart.size(); ++k) {
            EXPECT_EQ(c.vnPiece[k], static_cast<size_t>(vzPart[k].CountEdge())) << c.acName << " piece " << k;
            for (int i = 0; i < vzPart[k].CountEdge(); ++i, ++iEdge)
                EXPECT_TRUE(vzPart[k].GetDirectedEdge(i) == c.vz.at(static_cast<size_t>(iEdge))) << c.acName;
        }
    }
}

TEST_F(TrimChainCheckTest, JoinedCurveRunsAlongTheChain)
{
    struct Case {
        const char* acName;
        std::vector<KtpDirectedEdge> vz;
        BrepPoint3 start, mid, end;
    };
    // The middle point is the shared corner for the chains of two sides, and the middle of the
    // side for the single edge. Running backwards must swap the start and end points.
    const std::vector<Case> vCase = {
        {"one edge", {Side(1)}, {1, 0, 0}, {1, 0.5, 0}, {1, 1, 0}},
        {"along", {Side(0), Side(1)}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
        {"against", {Side(1, -1), Side(0, -1)}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : vCase) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, vuq::st_CalcConnectedTrimNbc(m_adTol, KtpEdgeSequence(c.vz), &pz)) << c.acName;
        // The holder takes over the curve at once, so that an assertion leaving the test early
        // still frees it; the plain pointer stays usable for the calls below.
        geotest::CurvePtr zCurve(pz);
        double adStart[3], adEnd[3];
        ASSERT_EQ(0, gm_GetNbcTerminals(m_adTol, pz, 0, adStart, adEnd, nullptr, nullptr));
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.start[k], adStart[k], 1e-6) << c.acName;
            EXPECT_NEAR(c.end[k], adEnd[k], 1e-6) << c.acName;
        }
        // The curve passes the middle point: some sample lies on it.
        double dNearest = 1e9;
        // A spline of order mord with ncpnt control points is defined between these two knots.
        // With order 2, two points and knots 0, 0, 1, 1 they are knot[1] = 0 and knot[2] = 1.
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        // The parameter of the middle point is not known beforehand, so the curve is sampled and
        // the nearest sample taken. If two joined sides have equal parameter spans, i = 100 falls
        // on the corner itself.
        for (int i = 0; i <= 200; ++i) {
            double p[3];
            ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, t0 + (t1 - t0) * i / 200.0, pz, p, nullptr, nullptr));
            dNearest = std::min(dNearest, std::hypot(p[0] - c.mid[0], p[1] - c.mid[1], p[2] - c.mid[2]));
        }
        EXPECT_LT(dNearest, 1e-3) << c.acName;
    }
    QrvErrorLogScope zLog;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(99, vuq::st_CalcConnectedTrimNbc(m_adTol, KtpEdgeSequence(), &pz));
    // A failed call must leave the caller's pointer null, so there is nothing to free here.
    EXPECT_EQ(nullptr, pz);
    EXPECT_TRUE(zLog.Has("st_CalcConnectedTrimNbc", "nEdge > 0"));
}

// The ends of the new chain cut the old loop into two arcs, and an arc goes as a whole as soon as
// it holds one of the old edges.
TEST_F(TrimChainCheckTest, ReplacedEdgesAreTheArcsBetweenTheChainEnds)
{
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstOuterLoop(Face(), &pzLoop));
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    ASSERT_EQ(0, ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc));
    ASSERT_EQ(4, nUvc);
    struct Case {
        const char* acName;
        int iFrom, iTo;           // corners the new chain joins
        std::vector<int> viOld;   // sides to be replaced
        std::vector<int> viRemoved;
    };
    // Corners 1 and 3 split the square into the arcs {1, 2} and {3, 0}. Naming side 1 therefore
    // also removes side 2, naming side 0 also removes side 3, and naming sides 0 and 2 touches
    // both arcs and removes all four.
    const std::vector<Case> vCase = {
        {"one side", 1, 2, {1}, {1}},
        {"two sides past a corner", 1, 3, {1}, {1, 2}},
        {"the other arc", 1, 3, {0}, {0, 3}},
        {"both arcs", 1, 3, {0, 2}, {0, 1, 2, 3}},
    };
    for (const Case& c : vCase) {
        const std::vector<KtpDirectedEdge> vzNew = Chain(Corner(c.iFrom), {{3, 3, 0}}, Corner(c.iTo));
        std::vector<AX_ELEMENT*> vpzOld;
        for (const int i : c.viOld)
            vpzOld.push_back(m_zSquare.vEdge.at(i));
        st_ElementIdSet zRemoved;
        vuq::st_CollectEdgesToBeRemoved(nUvc, apzUvc, static_cast<int>(vpzOld.size()), vpzOld.data(), vzNew,
                                        &zRemoved);
        std::vector<int32_t> viGot, viWant;
        for (AX_ELEMENT* pz : zRemoved)
            viGot.push_back(BrepIdOf(pz));
        for (const int i : c.viRemoved)
            viWant.push_back(BrepIdOf(m_zSquare.vEdge.at(i)));
        // The found ids are read in the set's own order, so the expected ones are sorted to match;
        // the cases list sides, not ids.
        std::sort(viWant.begin(), viWant.end());
        EXPECT_EQ(viWant, viGot) << c.acName;
    }
    // The array of curves handed out by the loop query is released here, through a void pointer
    // because ax_free takes the address of one.
    void* pv = apzUvc;
    ax_free(&pv);
}

// A 2D segment in the parameter plane of the square's surface.
geotest::CurvePtr Segment2D(double u0, double v0, double u1, double v1)
{
    // Each control point takes four values: u, v, a zero and a one. With order 2 and the knots
    // below, the segment runs straight from the first point at 0 to the second at 1, so its middle
    // is at 0.5.
    const double adCpnt[8] = {u0, v0, 0.0, 1.0, u1, v1, 0.0, 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pz = nullptr;
    // EXPECT is used because ASSERT can only leave functions that return void, and this one
    // returns the curve.
    EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pz));
    return geotest::CurvePtr(pz);
}

TEST_F(TrimChainCheckTest, ProbesCountCrossingsAwayFromTheirStart)
{
    NF_SURFACE* pzSurf = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(Face(), &pzSurf));
    // Curve 0 runs along +u at v = 0.5: its right side is -v.
    struct Case {
        const char* acName;
        std::vector<std::array<double, 4>> vOther;
        int iSide;
        int nCross;
        bool bAmbiguous;
    };
    // The probe starts at (0.5, 0.5). To the right it meets the line v = 0.3 once, to the left it
    // misses it, and the lines at 0.7 and 0.9 count as two although they run opposite ways. The
    // diagonal passes through the start itself, so it only sets the ambiguous flag, while the line
    // at v = 0.2 is still counted.
    const std::vector<Case> vCase = {
        {"one below, right", {{0.1, 0.3, 0.9, 0.3}}, 1, 1, false},
        {"one below, left", {{0.1, 0.3, 0.9, 0.3}}, 0, 0, false},
        {"two above, left", {{0.1, 0.7, 0.9, 0.7}, {0.9, 0.9, 0.1, 0.9}}, 0, 2, false},
        {"through the probe's start", {{0.4, 0.4, 0.6, 0.6}}, 1, 0, true},
        {"start touched, one more", {{0.4, 0.4, 0.6, 0.6}, {0.1, 0.2, 0.9, 0.2}}, 1, 1, true},
    };
    for (const Case& c : vCase) {
        std::vector<geotest::CurvePtr> vzCurve;
        // The probing curve must go in first, since the call below passes 0 as its index.
        vzCurve.push_back(Segment2D(0.2, 0.5, 0.8, 0.5));
        for (const auto& s : c.vOther)
            vzCurve.push_back(Segment2D(s[0], s[1], s[2], s[3]));
        // These plain pointers only borrow the curves; vzCurve owns them and has to outlive the
        // call.
        std::vector<NW_CURVE*> vpz;
        for (const auto& p : vzCurve)
            vpz.push_back(p.get());
        bool bAmbiguous = !c.bAmbiguous;
        // No count can be -1, so a result that was never written shows up as a mismatch.
        int nCross = -1;
        ASSERT_EQ(0, vuq::st_CheckIntersectionWithNewLoop(m_adTol, kTol, static_cast<int>(vpz.size()), vpz.data(),
                                                          pzSurf, 0, c.iSide, &bAmbiguous, &nCross))
            << c.acName;
        EXPECT_EQ(c.nCross, nCross) << c.acName;
        EXPECT_EQ(c.bAmbiguous, bAmbiguous) << c.acName;
    }
}

TEST_F(TrimChainCheckTest, LoopReversalFollowsTheWayTheChainRuns)
{
    AX_ELEMENT* apzSide1[1] = {m_zSquare.vEdge.at(1)};
    struct Case {
        const char* acName;
        std::vector<BrepPoint3> vp; // from corner 1 through these to corner 2
        bool bReversed;
    };
    // The new chain replaces side 1 and is closed by sides 2, 3 and 0. Bulging out gives a
    // counterclockwise loop of area 1.5, and cutting in still gives 0.75. The far way round
    // encloses the 2 by 3 rectangle less the square, area 5, but clockwise, so it is the reversed
    // one.
    const std::vector<Case> vCase = {
        {"bulging outwards", {{2, 0.5, 0}}, false},
        {"cutting into the face", {{0.5, 0.5, 0}}, false},
        // Round the square the other way: the kept sides end up inside.
        {"round the far side", {{1, -1, 0}, {-1, -1, 0}, {-1, 2, 0}, {1, 2, 0}}, true},
    };
    for (const Case& c : vCase) {
        const std::vector<KtpDirectedEdge> vzNew = Chain(Corner(1), c.vp, Corner(2));
        bool bReversed = !c.bReversed;
        ASSERT_EQ(0, vuq::st_CheckTrimmedLoopIsReversed(m_adTol, kTol, Face(), 1, apzSide1, vzNew, &bReversed))
            << c.acName;
        EXPECT_EQ(c.bReversed, bReversed) << c.acName;
    }
    QrvErrorLogScope zLog;
    const std::vector<KtpDirectedEdge> vzNew = Chain(Corner(1), {{2, 0.5, 0}}, Corner(2));
    EXPECT_EQ(99, vuq::st_CheckTrimmedLoopIsReversed(m_adTol, kTol, Face(), 1, apzSide1, vzNew, nullptr));
    EXPECT_TRUE(zLog.Has("st_CheckTrimmedLoopIsReversed", "pbReversed != 0"));
    // An edge of the new chain does not belong to the old face, so naming it as the edge to be
    // replaced must fail when its curve on the face is looked up.
    AX_ELEMENT* apzForeign[1] = {vzNew[0].GetEdge()};
    bool bReversed = true;
    EXPECT_EQ(99, vuq::st_CheckTrimmedLoopIsReversed(m_adTol, kTol, Face(), 1, apzForeign, vzNew, &bReversed));
    EXPECT_TRUE(zLog.Has("st_CheckTrimmedLoopIsReversed", "pzUvcOrg != 0"));
}

TEST_F(TrimChainCheckTest, InnerLoopsAreNeverReversed)
{
    SquareFace zHoled = Square({5, 0, 0}, 1.0, true);
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzUvc = nullptr;
    // A loop is reached from an edge in two steps: first the edge's curve on this face, then the
    // loop that holds that curve. Edge 5 belongs to the hole.
    ASSERT_EQ(0, ax_GetEdgeUvcCorresponding2Face(zHoled.vEdge.at(5), zHoled.pFace, &pzUvc));
    ASSERT_EQ(0, ax_GetUvcLoop(pzUvc, &pzLoop));
    // -2 is none of the loop types, so the type must really have been written. The second query
    // starts from the inner type left by the first and has to change it.
    int iType = -2;
    ASSERT_EQ(0, vuq::st_GetLoopType(pzLoop, zHoled.pFace, &iType));
    EXPECT_EQ(vuq::ST_LOOP_TYPE_INNER, iType);
    AX_ELEMENT* pzOuter = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstOuterLoop(zHoled.pFace, &pzOuter));
    ASSERT_EQ(0, vuq::st_GetLoopType(pzOuter, zHoled.pFace, &iType));
    EXPECT_EQ(vuq::ST_LOOP_TYPE_OUTER, iType);

    // The hole's corners 1 and 2 (at x = 5.75) joined the wrong way round
    // for an outer loop: an inner loop is left alone.
    AX_ELEMENT* apzOld[1] = {zHoled.vEdge.at(5)};
    const std::vector<KtpDirectedEdge> vzNew =
        Chain(zHoled.vVertex.at(5), {{5.75, -5, 0}, {3, -5, 0}, {3, 6, 0}, {5.75, 6, 0}}, zHoled.vVertex.at(6));
    // Starting from true makes the expected false a real answer and not a leftover value.
    bool bReversed = true;
    ASSERT_EQ(0, vuq::st_CheckTrimmedLoopIsReversed(m_adTol, kTol, zHoled.pFace, 1, apzOld, vzNew, &bReversed));
    EXPECT_FALSE(bReversed);
}

} // namespace
