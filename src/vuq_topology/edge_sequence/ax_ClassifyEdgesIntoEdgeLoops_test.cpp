#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/KtpEdgeLoopArrays.h"

#include "vuq_topology/edge_sequence/EdgeGraphTestSupport.h"
#include "vuq_topology/edge_sequence/st_LoopSearchData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using edgegraph::EdgeIndex;
using edgegraph::Point;
using Loops = std::vector<std::vector<int>>;

// The unit square 0-1-2-3 (edges 0 to 3, counter-clockwise).
const std::vector<Point> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<EdgeIndex> kSquareEdges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

template <class T>
std::vector<T> Concat(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class EdgeLoops : public edgegraph::EdgeGraphFixture {
protected:
    // Classifies the edges of the indices (all edges for none) and gives
    // the loops as edge indices in walking order.
    Loops Classify(int bClosedOnly, std::vector<int> vIndex = {})
    {
        if (vIndex.empty())
            for (size_t i = 0; i < m_vEdge.size(); ++i)
                vIndex.push_back(static_cast<int>(i));
        std::vector<AX_ELEMENT*> vEdge = EdgesOf(vIndex);
        const size_t nLoopBefore = LoopCount();
        int n = -1;
        int* an = nullptr;
        AX_ELEMENT*** aap = nullptr;
        EXPECT_EQ(0, ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vEdge.size()), vEdge.data(), bClosedOnly, &n,
                                                   &an, &aap));
        // The temporary loops are gone, and their uv-curves with them.
        EXPECT_EQ(nLoopBefore, LoopCount());
        for (AX_ELEMENT* pEdge : m_vEdge)
            EXPECT_EQ(0, UvcCount(pEdge));
        return Take(n, an, aap);
    }

    Loops Take(int n, int* an, AX_ELEMENT*** aap) const
    {
        Loops vv;
        if (n == 0) {
            EXPECT_EQ(nullptr, an);
            EXPECT_EQ(nullptr, aap);
        }
        KtpEdgeLoopArrays zOwned;  // freed on the way out
        zOwned.n = n;
        zOwned.an = an;
        zOwned.aap = aap;
        for (int i = 0; i < n && an != nullptr && aap != nullptr; ++i) {
            std::vector<int> v;
            for (int k = 0; k < an[i]; ++k)
                v.push_back(IndexOf(aap[i][k]));
            vv.push_back(v);
        }
        return vv;
    }

    // Consecutive edges of every loop share a vertex, and so do the last
    // and the first of a closed loop; no edge is in two loops.
    void ExpectWalkable(const Loops& vv, bool bClosed) const
    {
        std::set<int> setSeen;
        for (const std::vector<int>& v : vv) {
            for (size_t k = 0; k < v.size(); ++k) {
                EXPECT_TRUE(setSeen.insert(v[k]).second) << "edge " << v[k] << " twice";
                if (k + 1 < v.size() || (bClosed && v.size() > 1)) {
                    EXPECT_TRUE(Touch(v[k], v[(k + 1) % v.size()])) << v[k] << " " << v[(k + 1) % v.size()];
                }
            }
        }
    }

    bool Touch(int i, int j) const
    {
        AX_ELEMENT *a0 = nullptr, *a1 = nullptr, *b0 = nullptr, *b1 = nullptr;
        ax_GetEdgeVertices(m_vEdge.at(static_cast<size_t>(i)), &a0, &a1);
        ax_GetEdgeVertices(m_vEdge.at(static_cast<size_t>(j)), &b0, &b1);
        return a0 == b0 || a0 == b1 || a1 == b0 || a1 == b1;
    }

    // The loops as sets of edges, in a fixed order.
    static std::set<std::set<int>> AsSets(const Loops& vv)
    {
        std::set<std::set<int>> s;
        for (const std::vector<int>& v : vv)
            s.insert(std::set<int>(v.begin(), v.end()));
        return s;
    }
};

TEST_F(EdgeLoops, ClosedLoopsOfGraphs)
{
    struct Case {
        const char* acName;
        std::vector<Point> vPoint;
        std::vector<EdgeIndex> vEdge;
        std::vector<int> vInput; // input order (all edges when empty)
        std::set<std::set<int>> setLoops;
    };
    // A second square 2-4-5-6 on the first one's corner 2; a second square
    // 4-5-6-7 beside the first, bridged from 2 to 7.
    const std::vector<Point> vEight = Concat(kSquare, {{2, 1, 0}, {2, 2, 0}, {1, 2, 0}});
    const std::vector<EdgeIndex> vSecond = {{2, 4}, {4, 5}, {5, 6}, {6, 2}};
    const std::vector<Point> vBridged = Concat(kSquare, {{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}});
    const std::vector<Case> vCase = {
        {"square", kSquare, kSquareEdges, {2, 0, 3, 1}, {{0, 1, 2, 3}}},
        {"square with a spike", Concat(kSquare, {{2, 2, 0}}), Concat(kSquareEdges, {{2, 4}}), {},
         {{0, 1, 2, 3}}},
        {"spike given first", Concat(kSquare, {{2, 2, 0}}), Concat(kSquareEdges, {{2, 4}}), {4, 0, 1, 2, 3},
         {{0, 1, 2, 3}}},
        {"isolated open chain", kSquare, {{0, 1}, {1, 2}, {2, 3}}, {}, {}},
        {"triangle on a tail", kSquare, {{0, 1}, {1, 2}, {2, 3}, {3, 1}}, {}, {{1, 2, 3}}},
        {"single closed edge", {{0, 0, 0}}, {{0, 0}}, {}, {{0}}},
        // Each square closes on its own.
        {"squares on a corner, each closes", vEight, Concat(kSquareEdges, vSecond), {}, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
        // The walk from edge 4 (0 -> 1) meets the second square first at
        // the shared corner and runs round as a figure eight.
        {"squares on a corner, figure eight", vEight, Concat(vSecond, kSquareEdges), {4, 5, 6, 7, 0, 1, 2, 3},
         {{0, 1, 2, 3}, {4, 5, 6, 7}}},
        // The walk from edge 0 crosses the bridge (edge 2) into the second
        // square, finds no way back and closes the first square; the
        // second square is found afterwards.
        {"bridged squares",
         vBridged,
         {{0, 1}, {1, 2}, {2, 7}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}},
         {},
         {{0, 1, 3, 4}, {5, 6, 7, 8}}},
        {"nothing given", kSquare, kSquareEdges, {-1}, {}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        BuildGraph(c.vPoint, c.vEdge);
        Loops vv;
        if (c.vInput == std::vector<int>{-1}) {
            int n = -1;
            int* an = reinterpret_cast<int*>(8);
            AX_ELEMENT*** aap = reinterpret_cast<AX_ELEMENT***>(8);
            EXPECT_EQ(0, ax_ClassifyEdgesIntoEdgeLoops(0, nullptr, 1, &n, &an, &aap));
            vv = Take(n, an, aap);
        } else {
            vv = Classify(1, c.vInput);
        }
        EXPECT_EQ(c.setLoops, AsSets(vv));
        ExpectWalkable(vv, true);
        for (const std::vector<int>& v : vv)
            EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), v.size());
    }
}

TEST_F(EdgeLoops, DegenerateEdgesNeverEnterALoop)
{
    for (int bClosedOnly : {0, 1}) {
        BuildGraph({{0, 0, 0}}, {{0, 0}});
        shapetest::SetEdgeDegenFlag(m_vEdge[0], 1);
        EXPECT_TRUE(Classify(bClosedOnly).empty()) << bClosedOnly;
        // A degenerate side opens the square.
        BuildGraph(kSquare, kSquareEdges);
        shapetest::SetEdgeDegenFlag(m_vEdge[2], 1);
        const Loops vv = Classify(bClosedOnly);
        if (bClosedOnly != 0)
            EXPECT_TRUE(vv.empty());
        else
            EXPECT_EQ(AsSets(vv), (std::set<std::set<int>>{{0, 1, 3}}));
    }
}

TEST_F(EdgeLoops, ChainsTakeEveryEdgeOnce)
{
    struct Case {
        const char* acName;
        std::vector<Point> vPoint;
        std::vector<EdgeIndex> vEdge;
        std::vector<int> vInput;
        std::set<std::set<int>> setLoops;
    };
    const std::vector<Case> vCase = {
        {"chain given from the middle", kSquare, {{0, 1}, {1, 2}, {2, 3}}, {1, 0, 2}, {{0, 1, 2}}},
        {"T-junction", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {{0, 1}, {2, 1}, {3, 1}}, {}, {{0, 1}, {2}}},
        {"closed square", kSquare, kSquareEdges, {}, {{0, 1, 2, 3}}},
        {"single closed edge", {{0, 0, 0}}, {{0, 0}}, {}, {{0}}},
        {"square with a spike", Concat(kSquare, {{2, 2, 0}}), Concat(kSquareEdges, {{2, 4}}), {},
         {{0, 1, 2, 3}, {4}}},
        // The chain from the tail runs round the triangle back to where it
        // entered; the pass through that vertex splits off the tail.
        {"triangle on a tail", kSquare, {{0, 1}, {1, 2}, {2, 3}, {3, 1}}, {}, {{0}, {1, 2, 3}}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        BuildGraph(c.vPoint, c.vEdge);
        const Loops vv = Classify(0, c.vInput);
        EXPECT_EQ(c.setLoops, AsSets(vv));
        ExpectWalkable(vv, false);
        size_t nEdge = 0;
        for (const std::vector<int>& v : vv)
            nEdge += v.size();
        EXPECT_EQ(m_vEdge.size(), nEdge);
    }
    // The chain given from its middle comes back in walking order.
    BuildGraph(kSquare, {{0, 1}, {1, 2}, {2, 3}});
    const Loops vv = Classify(0, {1, 0, 2});
    ASSERT_EQ(1u, vv.size());
    EXPECT_TRUE(vv[0] == (std::vector<int>{2, 1, 0}) || vv[0] == (std::vector<int>{0, 1, 2}));
}

TEST_F(EdgeLoops, NullCountIsRefused)
{
    BuildGraph(kSquare, kSquareEdges);
    EXPECT_EQ(1, ax_ClassifyEdgesIntoEdgeLoops(4, m_vEdge.data(), 1, nullptr, nullptr, nullptr));
    int n = -1;
    EXPECT_EQ(1, ax_ClassifyEdgesIntoEdgeLoops(4, nullptr, 1, &n, nullptr, nullptr));
    EXPECT_EQ(0, n);
}

// Storing a path: every vertex passed twice splits the loop there, unless
// self-touching loops are kept; the temporary loops never outlive storing.
class StoredLoops : public EdgeLoops {
protected:
    // Three triangles round the centre 0, walked one after the other.
    void BuildClover()
    {
        BuildGraph({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 0, 0}, {-1, 1, 0}, {0, -1, 0}, {1, -1, 0}},
                   {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}, {0, 5}, {5, 6}, {6, 0}});
    }
    int Store(const std::vector<int>& vPath, int nCapacity, int bKeep, Loops* pvv)
    {
        AX_LOOP_SEARCH_DATA zSearch(nCapacity, 1);
        zSearch.vPath = EdgesOf(vPath);
        const int iRc = st_StoreResultLoop(&zSearch, bKeep);
        EXPECT_TRUE(zSearch.vPath.empty() || iRc != 0);
        int n = 0;
        int* an = nullptr;
        AX_ELEMENT*** aap = nullptr;
        zSearch.HandOut(&n, &an, &aap);
        *pvv = Take(n, an, aap);
        return iRc;
    }
};

TEST_F(StoredLoops, SelfTouchingPathsSplitAtEachPass)
{
    struct Case {
        const char* acName;
        std::vector<int> vPath;
        int bKeep;
        std::set<std::set<int>> setLoops;
    };
    const std::vector<Case> vCase = {
        {"figure eight", {0, 1, 2, 3, 4, 5}, 0, {{0, 1, 2}, {3, 4, 5}}},
        {"centre passed three times", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}},
        {"kept whole", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 1, {{0, 1, 2, 3, 4, 5, 6, 7, 8}}},
        {"simple triangle", {3, 4, 5}, 0, {{3, 4, 5}}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        BuildClover();
        const size_t nLoopBefore = LoopCount();
        Loops vv;
        EXPECT_EQ(0, Store(c.vPath, 9, c.bKeep, &vv));
        EXPECT_EQ(c.setLoops, AsSets(vv));
        ExpectWalkable(vv, true);
        EXPECT_EQ(nLoopBefore, LoopCount());
        for (AX_ELEMENT* pEdge : m_vEdge)
            EXPECT_EQ(0, UvcCount(pEdge));
    }
}

TEST_F(StoredLoops, OverfullStoreFailsWithoutLeavingLoops)
{
    BuildClover();
    const size_t nLoopBefore = LoopCount();
    Loops vv;
    EXPECT_EQ(12, Store({0, 1, 2, 3, 4, 5, 6, 7, 8}, 1, 0, &vv));
    EXPECT_EQ(1u, vv.size());
    EXPECT_EQ(nLoopBefore, LoopCount());
    for (AX_ELEMENT* pEdge : m_vEdge)
        EXPECT_EQ(0, UvcCount(pEdge));
    EXPECT_EQ(1, st_StoreResultLoop(nullptr, 0));
}

} // namespace
