// The trimming-edge walk on a plane: straight runs, branches taken by the
// trimming direction (and past an acute neighbour), spurs walked out and
// back becoming seam edges, a walk that never arrives, the piece of one
// sequence between two vertices, and the alignment of edge geometry.
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceTrimWalk.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;

// A directed edge in plain form, so that expected chains can be written as brace lists and a
// mismatch can be reported by edge and by direction.
struct Step {
    AX_ELEMENT* pzEdge;
    int iDir;
};

// Seq builds sequences from step lists and Steps turns results back into them, so tests state
// input and expectation in the same notation. Walk runs the full extraction on the fixture's
// plane.
class TrimWalkTest : public fetest::ExtendingFaceTrimFixture {
protected:
    static std::vector<Step> Steps(const KtpEdgeSequence& z)
    {
        std::vector<Step> v;
        for (int i = 0; i < z.CountEdge(); ++i)
            v.push_back({z.GetDirectedEdge(i).GetEdge(), z.GetDirectedEdge(i).IsReversed() ? -1 : 1});
        return v;
    }
    static void ExpectSteps(const KtpEdgeSequence& z, const std::vector<Step>& vExpected, const char* acName)
    {
        const std::vector<Step> v = Steps(z);
        // The sizes must agree before the loop indexes both lists. A fatal failure leaves only
        // this helper, and the calling test goes on.
        ASSERT_EQ(v.size(), vExpected.size()) << acName;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].pzEdge, vExpected[i].pzEdge) << acName << " step " << i;
            EXPECT_EQ(v[i].iDir, vExpected[i].iDir) << acName << " step " << i;
        }
    }
    static KtpEdgeSequence Seq(const std::vector<Step>& v)
    {
        KtpEdgeSequence z;
        for (const Step& s : v)
            z.AddEdge(KtpDirectedEdge(s.pzEdge, s.iDir));
        return z;
    }
    int Walk(const std::vector<KtpEdgeSequence>& vzSeq, int iTrimDir, AX_ELEMENT* pzArrival, AX_ELEMENT* pzFrom,
             AX_ELEMENT* pzTo, bool bAcute, KtpEdgeSequence* pzOut, std::vector<AX_ELEMENT*>* pvpzSeam)
    {
        // The walk reads only the edge it arrives over, entry 0, so the second one can stay null.
        AX_ELEMENT* const apzConnecting[2] = {pzArrival, nullptr};
        AX_ELEMENT* const apzTrim[2] = {pzFrom, pzTo};
        return vuq::st_ExtractRelatedTrimEdges(vzSeq, m_pzPlane.get(), iTrimDir, apzConnecting, apzTrim, bAcute, pzOut,
                                               pvpzSeam);
    }
};

TEST_F(TrimWalkTest, BranchesFollowTheTrimmingDirection)
{
    // Arriving at P from the west; leaving north, east and south, and one
    // edge leaving 1 degree off the way back west.
    AX_ELEMENT* w = Vertex({-2, 0, 0});
    AX_ELEMENT* p = Vertex({0, 0, 0});
    AX_ELEMENT* pzIn = Edge(w, p);
    AX_ELEMENT* pzNorth = Edge(p, Vertex({0, 1, 0}));
    AX_ELEMENT* pzEast = Edge(p, Vertex({1, 0, 0}));
    // Built towards P, unlike north and east, so leaving over it is direction -1 in the expected
    // steps.
    AX_ELEMENT* pzSouth = Edge(Vertex({0, -1, 0}), p);
    // The end point is about (-0.99985, 0.01745), 1 degree from the incoming edge and so inside
    // the 2 degree limit.
    const double a = 179.0 * M_PI / 180.0;
    AX_ELEMENT* pzAcute = Edge(p, Vertex({std::cos(a), std::sin(a), 0}));
    const double dTol0 = 0.01;
    // For direction 1 the order from the incoming edge is acute, north, east, south. The last two
    // rows differ only in the check: without it the acute edge comes first, with it the step goes
    // on to north.
    const struct {
        const char* acName;
        std::vector<AX_ELEMENT*> vpzOffered;
        int iTrimDir;
        bool bAcute;
        Step expected;
    } aCase[] = {
        {"one continuation", {pzEast}, 1, false, {pzEast, 1}},
        {"the way back and one other", {pzIn, pzSouth}, 1, false, {pzSouth, -1}},
        {"only the way back", {pzIn}, 1, false, {pzIn, -1}},
        {"left turn for direction 1", {pzNorth, pzEast, pzSouth}, 1, false, {pzNorth, 1}},
        {"right turn for direction -1", {pzNorth, pzEast, pzSouth}, -1, false, {pzSouth, -1}},
        {"an acute neighbour is taken without the check", {pzNorth, pzEast, pzAcute}, 1, false, {pzAcute, 1}},
        {"an acute neighbour is passed over with the check", {pzNorth, pzEast, pzAcute}, 1, true, {pzNorth, 1}},
    };
    for (const auto& tc : aCase) {
        vuq::st_DirectedEdgeSet sCandidate;
        // Offering both directions, as the walk does, leaves it to the function to find the one
        // that leaves P.
        for (AX_ELEMENT* pzEdge : tc.vpzOffered) {
            sCandidate.insert(KtpDirectedEdge(pzEdge, 1));
            sCandidate.insert(KtpDirectedEdge(pzEdge, -1));
        }
        KtpDirectedEdge zNext(nullptr, 1);
        ASSERT_EQ(0, vuq::st_GetNextTrimmingEdge(m_adTol, dTol0, p, pzIn, sCandidate, m_pzPlane.get(), tc.iTrimDir,
                                                 tc.bAcute, &zNext))
            << tc.acName;
        EXPECT_EQ(zNext.GetEdge(), tc.expected.pzEdge) << tc.acName;
        EXPECT_EQ(zNext.IsReversed() ? -1 : 1, tc.expected.iDir) << tc.acName;
    }
}

// With left turns the walk runs t0, P, s, P, t1. At s the way back is the only candidate, and at
// P, coming from the north, the next edge on that side leads east to t1.
TEST_F(TrimWalkTest, ASpurWalkedOutAndBackIsASeamEdge)
{
    AX_ELEMENT* t0 = Vertex({-1, 0, 0});
    AX_ELEMENT* p = Vertex({0, 0, 0});
    AX_ELEMENT* t1 = Vertex({1, 0, 0});
    AX_ELEMENT* s = Vertex({0, 1, 0});
    AX_ELEMENT* pzArrival = Edge(Vertex({-2, 0, 0}), t0);
    AX_ELEMENT* pzT0P = Edge(t0, p);
    AX_ELEMENT* pzPS = Edge(p, s);
    AX_ELEMENT* pzPT1 = Edge(p, t1);
    const std::vector<KtpEdgeSequence> vzSeq = {Seq({{pzT0P, 1}, {pzPT1, 1}}), Seq({{pzPS, 1}})};

    KtpEdgeSequence zTrim;
    // Filled beforehand to show that seam edges are appended and earlier entries kept.
    std::vector<AX_ELEMENT*> vpzSeam{pzArrival};
    ASSERT_EQ(0, Walk(vzSeq, 1, pzArrival, t0, t1, false, &zTrim, &vpzSeam));
    ExpectSteps(zTrim, {{pzT0P, 1}, {pzPT1, 1}}, "left turns");
    EXPECT_EQ(vpzSeam, (std::vector<AX_ELEMENT*>{pzArrival, pzPS}));

    // Turning right at P never enters the spur.
    vpzSeam.clear();
    // zTrim still holds the first result, so this run also shows that the sequence is replaced and
    // not extended.
    ASSERT_EQ(0, Walk(vzSeq, -1, pzArrival, t0, t1, false, &zTrim, &vpzSeam));
    ExpectSteps(zTrim, {{pzT0P, 1}, {pzPT1, 1}}, "right turns");
    EXPECT_TRUE(vpzSeam.empty());
}

TEST_F(TrimWalkTest, AWalkThatNeverArrivesFailsAndLeavesTheOutputs)
{
    // A triangle from trim vertex 0; trim vertex 1 is elsewhere.
    AX_ELEMENT* t0 = Vertex({0, 0, 0});
    AX_ELEMENT* a = Vertex({1, 0, 0});
    AX_ELEMENT* b = Vertex({0, 1, 0});
    AX_ELEMENT* t1 = Vertex({5, 5, 0});
    AX_ELEMENT* pzArrival = Edge(Vertex({-1, -1, 0}), t0);
    // Three edges make six directed edges. The walk goes round the triangle once, turns back at
    // trim vertex 0 and goes round the other way, which uses up all six steps without meeting trim
    // vertex 1.
    const std::vector<KtpEdgeSequence> vzSeq = {Seq({{Edge(t0, a), 1}, {Edge(a, b), 1}, {Edge(b, t0), 1}})};
    // Both outputs start with a recognisable entry, so that any write by the failed walk would
    // show.
    KtpEdgeSequence zTrim = Seq({{pzArrival, 1}});
    std::vector<AX_ELEMENT*> vpzSeam{pzArrival};
    QrvErrorLogScope zLog;
    // 99 is the failure code that the guard returns in place of the raised error.
    EXPECT_EQ(99, Walk(vzSeq, 1, pzArrival, t0, t1, false, &zTrim, &vpzSeam));
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_ExtractRelatedTrimEdges"));
    ExpectSteps(zTrim, {{pzArrival, 1}}, "untouched");
    EXPECT_EQ(vpzSeam, (std::vector<AX_ELEMENT*>{pzArrival}));
}

TEST_F(TrimWalkTest, AClosedEdgeOffTheSeamIsNoCandidate)
{
    AX_ELEMENT* t0 = Vertex({0, 0, 0});
    AX_ELEMENT* t1 = Vertex({2, 0, 0});
    AX_ELEMENT* pzArrival = Edge(Vertex({-1, 0, 0}), t0);
    // A full circle about (0,1,0) from -90 to 270 degrees, so it starts and ends at the origin,
    // where t0 lies.
    AX_ELEMENT* pzLoop = Edge(t0, t0, geotest::Arc({0, 1, 0}, 1.0, -M_PI / 2, 3 * M_PI / 2, 4));
    AX_ELEMENT* pzRun = Edge(t0, t1);
    const std::vector<KtpEdgeSequence> vzSeq = {Seq({{pzLoop, 1}}), Seq({{pzRun, 1}})};
    KtpEdgeSequence zTrim;
    std::vector<AX_ELEMENT*> vpzSeam;
    // A plane has no seam, so no arrival side is found and the loop is dropped. That leaves pzRun
    // as the single candidate, and one step reaches t1.
    ASSERT_EQ(0, Walk(vzSeq, 1, pzArrival, t0, t1, false, &zTrim, &vpzSeam));
    ExpectSteps(zTrim, {{pzRun, 1}}, "closed edge skipped");
}

TEST_F(TrimWalkTest, PieceOfOneSequenceBetweenTwoVertices)
{
    std::vector<AX_ELEMENT*> v;
    // Five vertices for four edges: v[i] starts e[i], while v[4] is found only as the end vertex
    // of the sequence.
    for (int i = 0; i <= 4; ++i)
        v.push_back(Vertex({static_cast<double>(i), 0, 0}));
    std::vector<AX_ELEMENT*> e;
    for (int i = 0; i < 4; ++i)
        e.push_back(Edge(v[i], v[i + 1]));
    const KtpEdgeSequence zSeq = Seq({{e[0], 1}, {e[1], 1}, {e[2], 1}, {e[3], 1}});
    // The cases cover both orders of the vertices, the end vertex that starts no edge, the full
    // range and an empty piece.
    const struct {
        const char* acName;
        AX_ELEMENT* pzFrom;
        AX_ELEMENT* pzTo;
        std::vector<Step> expected;
    } aCase[] = {
        {"forward", v[1], v[3], {{e[1], 1}, {e[2], 1}}},
        {"backward", v[3], v[1], {{e[2], -1}, {e[1], -1}}},
        {"to the end", v[2], v[4], {{e[2], 1}, {e[3], 1}}},
        {"the whole", v[0], v[4], {{e[0], 1}, {e[1], 1}, {e[2], 1}, {e[3], 1}}},
        {"one vertex", v[2], v[2], {}},
    };
    for (const auto& tc : aCase) {
        AX_ELEMENT* const apzTrim[2] = {tc.pzFrom, tc.pzTo};
        // Fresh for each case, because the function appends to its output.
        KtpEdgeSequence zOut;
        ASSERT_EQ(0, vuq::st_ExtractRelatedTrimEdgesFromOneSequence(zSeq, apzTrim, &zOut)) << tc.acName;
        ExpectSteps(zOut, tc.expected, tc.acName);
    }
    QrvErrorLogScope zLog;
    // The second vertex belongs to no edge of the sequence, so its position stays unset and the
    // call fails although the first one is found.
    AX_ELEMENT* const apzMissing[2] = {v[1], Vertex({9, 9, 0})};
    KtpEdgeSequence zOut;
    EXPECT_EQ(99, vuq::st_ExtractRelatedTrimEdgesFromOneSequence(zSeq, apzMissing, &zOut));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_ExtractRelatedTrimEdgesFromOneSequence", "Vertex is not found"));
}

TEST_F(TrimWalkTest, AligningReversesTheEdgesRunAgainstTheChain)
{
    AX_ELEMENT* a = Vertex({0, 0, 0});
    AX_ELEMENT* b = Vertex({1, 0, 0});
    AX_ELEMENT* c = Vertex({2, 0, 0});
    AX_ELEMENT* pzAB = Edge(a, b);
    // Drawn from c to b, so the chain a, b, c runs it backward and it is the one edge that has to
    // be reversed.
    AX_ELEMENT* pzCB = Edge(c, b);
    KtpEdgeSequence zSeq = Seq({{pzAB, 1}, {pzCB, -1}});
    vuq::st_AlignEdgeGeometry(1, &zSeq);
    ExpectSteps(zSeq, {{pzAB, 1}, {pzCB, 1}}, "aligned");
    // pzAB already ran with the chain and keeps its ends; those of pzCB are swapped.
    EXPECT_EQ(Ends(pzAB), std::make_pair(a, b));
    EXPECT_EQ(Ends(pzCB), std::make_pair(b, c));
    // The curve turned with the edge.
    NW_CURVE* pzCurve = nullptr;
    // Fetched after the alignment. The curve ran from x = 2 to x = 1 before and must now run from
    // 1 to 2.
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzCB, &pzCurve));
    double adS[3], adE[3];
    // Only the end points are wanted here, so the derivative arrays are null.
    ASSERT_EQ(0, gm_GetNbcTerminals(m_adTol, pzCurve, 0, adS, adE, nullptr, nullptr));
    EXPECT_NEAR(adS[0], 1.0, 1e-12);
    EXPECT_NEAR(adE[0], 2.0, 1e-12);
}

} // namespace
