// The opposite-side search on cubes whose top lost a strip: the two long
// sides of the gap face each other across it and become one bridge, cut to
// the section where they overlap; the loop marker, the edge filter and the
// tangent-plane test steer what is paired.
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"

#include "vuq_simplify/free_edge_filling/FreeEdgeFillingTestSupport.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

namespace {

using fefilltest::Ends;

class SearchOppositeSideEdgesTest : public fefilltest::FreeEdgeFillingFixture {
protected:
    void SetUp() override
    {
        fefilltest::FreeEdgeFillingFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // The bridges the search finds in bridge mode.
    std::vector<AX_ELEMENT*> Bridges(AX_ELEMENT* pzLoop)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_SearchOppositeSideEdgesInLoops(m_adTol, 1, &pzLoop, SP_OPPOSITE_SEARCH_BRIDGE, 0, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + std::max(n, 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // The (start, end) of the one edge of each side, in +x order.
    std::pair<Ends, Ends> SideEnds(AX_ELEMENT* pzBridge)
    {
        AX_ELEMENT *pzSide0 = nullptr, *pzSide1 = nullptr;
        EXPECT_EQ(0, sp_GetInfoBridgeFaceAttr(pzBridge, &pzSide0, &pzSide1));
        Ends az[2];
        AX_ELEMENT* apz[2] = {pzSide0, pzSide1};
        for (int s = 0; s < 2; ++s) {
            const bridgetest::Chain v = bridgetest::SideOf(apz[s]);
            EXPECT_EQ(1u, v.size());
            if (v.empty())
                continue;
            az[s] = EndsOf(v[0].first);
            if (az[s].first[0] > az[s].second[0])
                std::swap(az[s].first, az[s].second);
        }
        if (az[0].first[1] > az[1].first[1])
            std::swap(az[0], az[1]);
        return {az[0], az[1]};
    }
    double m_adTol[3] = {0.0, 0.0, 0.0};
};

void ExpectPoint(const degentest::P3& p, double x, double y)
{
    EXPECT_NEAR(x, p[0], 1e-9);
    EXPECT_NEAR(y, p[1], 1e-9);
    EXPECT_NEAR(1.0, p[2], 1e-9);
}

// The strip's long sides (coplanar neighbours) pair at distance 0.2; the
// short sides (parallel walls facing each other) do not. Their terminals
// face each other squarely, so nothing is cut.
TEST_F(SearchOppositeSideEdgesTest, StripSidesBecomeOneBridge)
{
    AX_ELEMENT* pzLoop = GapLoop(fefilltest::StripTop(), 1);
    const int nEdge = Count(AX_LIST_BODY_EDGE);
    const std::vector<AX_ELEMENT*> v = Bridges(pzLoop);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(0, TakeErrors());
    double d = 0.0;
    EXPECT_EQ(0, sp_GetBridgeFaceDistance(v[0], &d));
    EXPECT_NEAR(0.2, d, 1e-9);
    const std::pair<Ends, Ends> z = SideEnds(v[0]);
    ExpectPoint(z.first.first, 0, 0.4);
    ExpectPoint(z.first.second, 1, 0.4);
    ExpectPoint(z.second.first, 0, 0.6);
    ExpectPoint(z.second.second, 1, 0.6);
    EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
    // The loop now starts at a longest edge.
    AX_ELEMENT *pzUvc = nullptr, *pzEdge = nullptr;
    ASSERT_EQ(0, ax_GetLoopFirstUvc(pzLoop, &pzUvc));
    ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
    const Ends e = EndsOf(pzEdge);
    EXPECT_NEAR(1.0, std::fabs(e.first[0] - e.second[0]), 1e-9);
}

// The parallelogram's long sides overlap over x in [0.2, 0.8]: each side is
// broken where the other's inner terminal projects, and the bridge runs
// between the two middle pieces.
TEST_F(SearchOppositeSideEdgesTest, SlantedStripSidesAreCutToTheirOverlap)
{
    AX_ELEMENT* pzLoop = GapLoop(fefilltest::SlantedStripTop(), 1);
    const int nEdge = Count(AX_LIST_BODY_EDGE);
    const std::vector<AX_ELEMENT*> v = Bridges(pzLoop);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(0, TakeErrors());
    double d = 0.0;
    EXPECT_EQ(0, sp_GetBridgeFaceDistance(v[0], &d));
    EXPECT_NEAR(0.2, d, 1e-9);
    const std::pair<Ends, Ends> z = SideEnds(v[0]);
    ExpectPoint(z.first.first, 0.2, 0.4);
    ExpectPoint(z.first.second, 0.8, 0.4);
    ExpectPoint(z.second.first, 0.2, 0.6);
    ExpectPoint(z.second.second, 0.8, 0.6);
    EXPECT_EQ(nEdge + 2, Count(AX_LIST_BODY_EDGE));
}

// Around a marked island each island edge faces the frame's edge beyond
// the ring: four bridges at distance 0.2, the island's sides whole and the
// frame's sides cut to the island's extent (the shorter curve inside the
// longer one's span). The frame's loop, an inner loop of one face, looks
// only outward and pairs nothing of its own.
TEST_F(SearchOppositeSideEdgesTest, MarkedIslandBridgesToTheFrame)
{
    std::vector<AX_ELEMENT*> vLoop = GapLoops(fefilltest::RingTop(), 1);
    ASSERT_EQ(2u, vLoop.size());
    ASSERT_EQ(0, sp_MarkEdgeLoopNot2DetectOppositeEdgeInside(vLoop[1]));
    const int nEdge = Count(AX_LIST_BODY_EDGE);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_SearchOppositeSideEdgesInLoops(m_adTol, 2, vLoop.data(), SP_OPPOSITE_SEARCH_BRIDGE, 0, &n, &apz));
    const std::vector<AX_ELEMENT*> v(apz, apz + std::max(n, 0));
    void* pv = apz;
    ax_free(&pv);
    EXPECT_EQ(0, TakeErrors());
    ASSERT_EQ(4u, v.size());
    EXPECT_EQ(nEdge + 8, Count(AX_LIST_BODY_EDGE));
    // The side midpoints, island side first, as (x, y) pairs.
    std::set<std::array<double, 4>> zMid;
    for (AX_ELEMENT* pzBridge : v) {
        double d = 0.0;
        EXPECT_EQ(0, sp_GetBridgeFaceDistance(pzBridge, &d));
        EXPECT_NEAR(0.2, d, 1e-9);
        AX_ELEMENT *pzSide0 = nullptr, *pzSide1 = nullptr;
        ASSERT_EQ(0, sp_GetInfoBridgeFaceAttr(pzBridge, &pzSide0, &pzSide1));
        std::array<double, 2> am[2];
        AX_ELEMENT* apzSide[2] = {pzSide0, pzSide1};
        for (int s = 0; s < 2; ++s) {
            const bridgetest::Chain c = bridgetest::SideOf(apzSide[s]);
            ASSERT_EQ(1u, c.size());
            const Ends e = EndsOf(c[0].first);
            EXPECT_NEAR(0.2, std::hypot(e.first[0] - e.second[0], e.first[1] - e.second[1]), 1e-9);
            am[s] = {std::round(50 * (e.first[0] + e.second[0])) / 100, std::round(50 * (e.first[1] + e.second[1])) / 100};
        }
        const bool bIslandFirst = std::fabs(am[0][0] - 0.5) + std::fabs(am[0][1] - 0.5) < 0.15;
        const std::array<double, 2>& a = bIslandFirst ? am[0] : am[1];
        const std::array<double, 2>& b = bIslandFirst ? am[1] : am[0];
        zMid.insert({a[0], a[1], b[0], b[1]});
    }
    const std::set<std::array<double, 4>> zExpect = {
        {0.5, 0.4, 0.5, 0.2}, {0.6, 0.5, 0.8, 0.5}, {0.5, 0.6, 0.5, 0.8}, {0.4, 0.5, 0.2, 0.5}};
    EXPECT_EQ(zExpect, zMid);
}

// Two holes side by side in the top, their near sides 0.2 apart across
// the top's own material: a bridge there would lie on the top, so the
// search pairs nothing and makes no edge.
TEST_F(SearchOppositeSideEdgesTest, HolesSideBySideInOneFaceAreNoBridge)
{
    const std::vector<fefilltest::P2> vA = {{0.1, 0.2}, {0.4, 0.2}, {0.4, 0.8}, {0.1, 0.8}};
    const std::vector<fefilltest::P2> vB = {{0.6, 0.2}, {0.9, 0.2}, {0.9, 0.8}, {0.6, 0.8}};
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const degentest::TiledTopBox z =
        degentest::AddTiledTopBox(b, {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {vA, vB}}, {vA, {}}, {vB, {}}});
    std::vector<AX_ELEMENT*> vLoop;
    for (size_t iTile : {1u, 2u}) {
        const std::vector<AX_ELEMENT*> vFaceLoop = axtest::BrepListOf(z.vTile.at(iTile), AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vFaceLoop.size());
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetLoopAllEdge(vFaceLoop[0], &n, &apz));
        std::vector<AX_ELEMENT*> vEdge(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        ASSERT_EQ(0, ax_delfac(0, z.vTile.at(iTile)));
        AX_ELEMENT* pzLoop = nullptr;
        int bOpen = 1;
        ASSERT_EQ(0, ax_CreateTemporaryLoop(static_cast<int>(vEdge.size()), vEdge.data(), &pzLoop, &bOpen));
        ASSERT_EQ(0, bOpen);
        vLoop.push_back(pzLoop);
    }
    const int nEdge = Count(AX_LIST_BODY_EDGE);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_SearchOppositeSideEdgesInLoops(m_adTol, 2, vLoop.data(), SP_OPPOSITE_SEARCH_BRIDGE, 0, &n, &apz));
    void* pv = apz;
    ax_free(&pv);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
}

// A marked loop looks for partners only in other loops: alone it pairs
// nothing. The marker reads back; a null output is refused.
TEST_F(SearchOppositeSideEdgesTest, MarkedLoopDoesNotSearchInside)
{
    AX_ELEMENT* pzLoop = GapLoop(fefilltest::StripTop(), 1);
    int b = -1;
    EXPECT_EQ(0, sp_IsEdgeLoopNot2DetectOppositeEdgeInside(pzLoop, &b));
    EXPECT_EQ(0, b);
    EXPECT_EQ(0, sp_MarkEdgeLoopNot2DetectOppositeEdgeInside(pzLoop));
    EXPECT_EQ(0, sp_IsEdgeLoopNot2DetectOppositeEdgeInside(pzLoop, &b));
    EXPECT_EQ(1, b);
    EXPECT_TRUE(Bridges(pzLoop).empty());
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_IsEdgeLoopNot2DetectOppositeEdgeInside(pzLoop, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("sp_IsEdgeLoopNot2DetectOppositeEdgeInside", "pbIsNoDectInside"));
}

// The x of the edge curve of the uv-curve at a parameter.
double XAt(const double adTol[3], AX_ELEMENT* pzUvc, double t)
{
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
    double p[3] = {0, 0, 0};
    EXPECT_EQ(0, ax_gtptvc(adTol, 0, t, pzCurve, p, nullptr, nullptr));
    return p[0];
}

// In opposite-pair mode the parallelogram's long sides become one pair
// whose terminal parameters bound the overlap x in [0.2, 0.8] on both
// sides (side 0 with its start not above its end); the two slanted sides,
// left alone in the single loop, get a pair of their own, without terminal
// parameters since each lies beside the other's end only. Nothing is cut.
TEST_F(SearchOppositeSideEdgesTest, OppositePairsCarryTheirFacingSections)
{
    AX_ELEMENT* pzLoop = GapLoop(fefilltest::SlantedStripTop(), 1);
    const int nEdge = Count(AX_LIST_BODY_EDGE);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_SearchOppositeSideEdgesInLoops(m_adTol, 1, &pzLoop, SP_OPPOSITE_SEARCH_PAIR, 0, &n, &apz));
    const std::vector<AX_ELEMENT*> v(apz, apz + std::max(n, 0));
    void* pv = apz;
    ax_free(&pv);
    EXPECT_EQ(0, TakeErrors());
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    ASSERT_EQ(0, sp_GetInfoOppositeUvcPairAttr(v[0], &apzUvc[0], &apzUvc[1]));
    const double ayExpect[2] = {0.4, 0.6};
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(apzUvc[s], &pzEdge));
        EXPECT_NEAR(ayExpect[s], EndsOf(pzEdge).first[1], 1e-9);
        double dS = 0, dE = 0;
        ASSERT_EQ(0, sp_GetOppositeUvcPairTerminalParam(v[0], s, SP_OUP_TERMINAL_START, &dS));
        ASSERT_EQ(0, sp_GetOppositeUvcPairTerminalParam(v[0], s, SP_OUP_TERMINAL_END, &dE));
        if (s == 0) {
            EXPECT_LE(dS, dE);
        }
        const double x0 = XAt(m_adTol, apzUvc[s], dS), x1 = XAt(m_adTol, apzUvc[s], dE);
        EXPECT_NEAR(0.2, std::min(x0, x1), 1e-6);
        EXPECT_NEAR(0.8, std::max(x0, x1), 1e-6);
    }
    double d = 0;
    EXPECT_EQ(-1, sp_GetOppositeUvcPairTerminalParam(v[1], 0, SP_OUP_TERMINAL_START, &d));
    EXPECT_EQ(-1.0, d);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_SetOppositeUvcPairTerminalParam(v[1], 2, SP_OUP_TERMINAL_START, 0.0));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("sp_SetOppositeUvcPairTerminalParam", "iId == 0 || iId == 1"));
}

int st_RejectAll(AX_ELEMENT*)
{
    return 0;
}

// An edge filter that lets no edge take part leaves nothing to pair; with
// the filter removed again the search pairs as before.
TEST_F(SearchOppositeSideEdgesTest, EdgeFilterSteersTheSearch)
{
    AX_ELEMENT* pzLoop = GapLoop(fefilltest::StripTop(), 1);
    {
        KspAutoRestoreOppositeEdgeFilter zFilter(st_RejectAll);
        EXPECT_TRUE(Bridges(pzLoop).empty());
    }
    EXPECT_EQ(nullptr, sp_GetOppositeEdgeFilterFunction());
    EXPECT_EQ(1u, Bridges(pzLoop).size());
}

int g_nValidaterCalls = 0;
int st_RefuseEveryPair(AX_ELEMENT**, int* pbValid)
{
    ++g_nValidaterCalls;
    *pbValid = 0;
    return 0;
}

// A pair validater that refuses every pair keeps the first pass from
// pairing; the second pass runs without it and pairs the strip's sides as
// before; afterwards the validater is installed again.
TEST_F(SearchOppositeSideEdgesTest, SecondPassRunsWithoutThePairValidater)
{
    AX_ELEMENT* pzLoop = GapLoop(fefilltest::StripTop(), 1);
    KspAutoRestoreOppositeEdgePairValidater zValidater(st_RefuseEveryPair);
    g_nValidaterCalls = 0;
    const std::vector<AX_ELEMENT*> v = Bridges(pzLoop);
    EXPECT_GT(g_nValidaterCalls, 0);
    ASSERT_EQ(1u, v.size());
    const std::pair<Ends, Ends> z = SideEnds(v[0]);
    ExpectPoint(z.first.first, 0, 0.4);
    ExpectPoint(z.second.second, 1, 0.6);
    EXPECT_EQ(st_RefuseEveryPair, sp_GetOppositeEdgePairValidater());
}

// No loops: nothing, no array; bad arguments are refused.
TEST_F(SearchOppositeSideEdgesTest, NothingToSearchAndBadArguments)
{
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, sp_SearchOppositeSideEdgesInLoops(m_adTol, 0, nullptr, SP_OPPOSITE_SEARCH_BRIDGE, 0, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_SearchOppositeSideEdgesInLoops(m_adTol, 0, nullptr, 2, 0, &n, &apz));
    EXPECT_EQ(99, sp_SearchOppositeSideEdgesInLoops(m_adTol, 0, nullptr, 0, 0, nullptr, &apz));
}

struct PlaneCase {
    const char* acName;
    degentest::P3 p0, n0, p1, n1;
    bool bMeet;
};

TEST_F(SearchOppositeSideEdgesTest, TangentPlanePairs)
{
    const PlaneCase aCase[] = {
        {"coplanar across a slot", {0, 0, 1}, {0, 0, 1}, {0, 0.2, 1}, {0, 0, 1}, true},
        {"a step: parallel at two heights", {0, 0, 1}, {0, 0, 1}, {0, 0.2, 0.9}, {0, 0, 1}, false},
        {"walls facing each other", {0, 0, 0.5}, {0, 1, 0}, {0, 1, 0.5}, {0, -1, 0}, false},
        {"perpendicular", {0, 0, 1}, {0, 0, 1}, {0, 0.2, 0.9}, {0, 1, 0}, true},
    };
    for (const PlaneCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        bool b = !c.bMeet;
        EXPECT_EQ(0, sp_IsPlanePairWithIntersection(m_adTol, c.p0.data(), c.n0.data(), c.p1.data(), c.n1.data(), &b));
        EXPECT_EQ(c.bMeet, b);
    }
}

} // namespace
