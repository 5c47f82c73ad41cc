// Breaking graph edges at the vertices lying on them: hand-worked cases,
// and the grid search checked against testing every vertex on every edge
// for graphs of many vertices (steep, nearly vertical and long edges, all
// vertices on one line of constant u).
#include "vuq_intersect/surface_surface/st_BreakEdgesByVertices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace vuq;

const double g_dTol = 1e-3;

KitSsi2VertexPtr Vtx(double u, double v)
{
    const double adDiv[2] = {u, v};
    const double adRef[2] = {0.0, 0.0};
    return KitSsi2Vertex::Create(KitSsi2Vertex::PC_ON, adDiv, adRef, 0);
}

using Pairs = std::vector<std::pair<int, int>>;

// The edges as pairs of vertex indices of vpzVtx.
Pairs Ends(const KitSsi2EdgeList& vpzEdge, const std::vector<KitSsi2VertexPtr>& vpzVtx)
{
    auto Index = [&](const KitSsi2VertexPtr& pz) {
        return static_cast<int>(std::find(vpzVtx.begin(), vpzVtx.end(), pz) - vpzVtx.begin());
    };
    Pairs v;
    for (const KitSsi2EdgePtr& pzEdge : vpzEdge)
        v.emplace_back(Index(pzEdge->GetVertex(0)), Index(pzEdge->GetVertex(1)));
    return v;
}

TEST(BreakEdgesByVerticesTest, HandWorkedCases)
{
    struct Case {
        const char* acName;
        std::vector<std::pair<double, double>> vUv;
        Pairs vEdge;
        Pairs vExpected;
    };
    const double t = g_dTol;
    const std::vector<Case> vCase = {
        {"one edge alone", {{0, 0}, {1, 0}}, {{0, 1}}, {{0, 1}}},
        // Vertex 2 in the middle of edge 0-1 (it ends the edge 2-3).
        {"vertex in the middle", {{0, 0}, {1, 0}, {0.5, 0}, {0.5, 1}}, {{0, 1}, {2, 3}}, {{0, 2}, {2, 1}, {2, 3}}},
        // Listed far one first: the pieces still run from vertex 0.
        {"two vertices on one edge",
         {{0, 0}, {1, 1}, {0.75, 0.75}, {0.75, 2}, {0.25, 0.25}, {0.25, 2}},
         {{0, 1}, {2, 3}, {4, 5}},
         {{0, 4}, {4, 2}, {2, 1}, {2, 3}, {4, 5}}},
        {"vertex near an end is no break point",
         {{0, 0}, {1, 0}, {1 - 0.5 * t, 0.5 * t}, {1, 1}},
         {{0, 1}, {2, 3}},
         {{0, 1}, {2, 3}}},
        {"vertex off the segment", {{0, 0}, {1, 0}, {0.5, 1.5 * t}, {0.5, 1}}, {{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}},
        {"vertex just within the tolerance", {{0, 0}, {1, 0}, {0.5, 0.9 * t}, {0.5, 1}}, {{0, 1}, {2, 3}},
         {{0, 2}, {2, 1}, {2, 3}}},
        // u extent below t: the cells cover the whole v range.
        {"vertical edge", {{0, 0}, {0.2 * t, 1}, {0.1 * t, 0.6}, {1, 0.6}}, {{1, 0}, {2, 3}}, {{1, 2}, {2, 0}, {2, 3}}},
        // Beyond the segment's end along its line: no break.
        {"vertex beyond the end", {{0, 0}, {1, 0}, {1.5, 0}, {2, 1}}, {{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        std::vector<KitSsi2VertexPtr> vpzVtx;
        for (const auto& uv : c.vUv)
            vpzVtx.push_back(Vtx(uv.first, uv.second));
        KitSsi2EdgeList vpzEdge;
        for (const auto& e : c.vEdge)
            vpzEdge.push_back(KitSsi2Edge::Create(vpzVtx[static_cast<size_t>(e.first)],
                                                  vpzVtx[static_cast<size_t>(e.second)], false));
        const KitSsi2EdgeList vpzResult = st_BreakEdgesByVertices(t, vpzEdge);
        EXPECT_EQ(c.vExpected, Ends(vpzResult, vpzVtx));
    }
    EXPECT_TRUE(st_BreakEdgesByVertices(t, KitSsi2EdgeList()).empty());
}

TEST(BreakEdgesByVerticesTest, PiecesKeepTheCountAndTheBrokenEdgeLetsGo)
{
    const KitSsi2VertexPtr a = Vtx(0, 0), b = Vtx(2, 0), m = Vtx(1, 0), z = Vtx(1, 1);
    KitSsi2EdgeList vpzEdge = {KitSsi2Edge::Create(a, b, true), KitSsi2Edge::Create(m, z, false)};
    vpzEdge[0]->m_nPatchBoundary = 3;
    const KitSsi2EdgeList vpzResult = st_BreakEdgesByVertices(g_dTol, vpzEdge);
    ASSERT_EQ(3u, vpzResult.size());
    EXPECT_EQ(3, vpzResult[0]->m_nPatchBoundary);
    EXPECT_EQ(3, vpzResult[1]->m_nPatchBoundary);
    EXPECT_EQ(0, vpzResult[2]->m_nPatchBoundary);
    EXPECT_TRUE(vpzEdge[0]->GetVertex(0).IsNull());
    // m now ends three edges: both pieces and its own.
    EXPECT_EQ(3u, m->m_vpzRelatedEdge.size());
    EXPECT_EQ(1u, a->m_vpzRelatedEdge.size());
}

TEST(BreakEdgesByVerticesTest, GridCellsOfAnEdgeAreDistinctAndInRange)
{
    const int nGrid = 8;
    const double adLow[2] = {-0.1, -0.1};
    const double adCell[2] = {0.15, 0.15};
    std::mt19937 zRandom(7);
    std::uniform_real_distribution<double> zUv(0.0, 1.0);
    for (int i = 0; i < 200; ++i) {
        const KitSsi2VertexPtr a = Vtx(zUv(zRandom), zUv(zRandom));
        const KitSsi2VertexPtr b = i % 5 == 0 ? Vtx(a->m_adUvDiv[0] + 1e-4, zUv(zRandom)) : Vtx(zUv(zRandom), zUv(zRandom));
        const KitSsi2EdgePtr e = KitSsi2Edge::Create(a, b, false);
        std::vector<int> viCell;
        st_CollectGridNearEdge(0.01, e, nGrid, adLow, adCell, &viCell);
        const std::set<int> zCell(viCell.begin(), viCell.end());
        EXPECT_EQ(zCell.size(), viCell.size());
        ASSERT_FALSE(viCell.empty());
        EXPECT_GE(*zCell.begin(), 0);
        EXPECT_LT(*zCell.rbegin(), nGrid * nGrid);
    }
}

// A graph of short edges from random vertices, some vertices put within t
// of other edges' insides, and every edge broken as testing all vertices
// against it would break it.
void CheckAgainstAllPairs(const std::vector<std::pair<double, double>>& vUv, const Pairs& vEdge, double t)
{
    std::vector<KitSsi2VertexPtr> vpzVtx;
    for (const auto& uv : vUv)
        vpzVtx.push_back(Vtx(uv.first, uv.second));
    KitSsi2EdgeList vpzEdge;
    for (const auto& e : vEdge)
        vpzEdge.push_back(
            KitSsi2Edge::Create(vpzVtx[static_cast<size_t>(e.first)], vpzVtx[static_cast<size_t>(e.second)], false));
    // Only the vertices that end an edge take part.
    std::set<int> zUsed;
    for (const auto& e : vEdge) {
        zUsed.insert(e.first);
        zUsed.insert(e.second);
    }
    Pairs vExpected;
    size_t nBreak = 0;
    for (size_t k = 0; k < vEdge.size(); ++k) {
        std::vector<std::pair<double, int>> vHit;
        for (int i : zUsed) {
            if (i == vEdge[k].first || i == vEdge[k].second)
                continue;
            double dParam = 0.0;
            if (st_IsUvOnEdge(t, vpzVtx[static_cast<size_t>(i)]->m_adUvDiv, vpzEdge[k], &dParam))
                vHit.emplace_back(dParam, i);
        }
        std::sort(vHit.begin(), vHit.end());
        nBreak += vHit.size();
        int iFrom = vEdge[k].first;
        for (const auto& h : vHit) {
            vExpected.emplace_back(iFrom, h.second);
            iFrom = h.second;
        }
        vExpected.emplace_back(iFrom, vEdge[k].second);
    }
    EXPECT_GT(nBreak, 0u);
    const KitSsi2EdgeList vpzResult = st_BreakEdgesByVertices(t, vpzEdge);
    EXPECT_EQ(vExpected, Ends(vpzResult, vpzVtx));
}

TEST(BreakEdgesByVerticesTest, GridFindsWhatTestingAllVerticesFinds)
{
    std::mt19937 zRandom(11);
    std::uniform_real_distribution<double> zUnit(0.0, 1.0);
    for (int iRound = 0; iRound < 6; ++iRound) {
        SCOPED_TRACE(iRound);
        // The larger tolerance makes cells about t wide, where the band of a
        // steep edge spans several rows beyond t.
        const double t = iRound % 2 == 0 ? 0.01 : 0.05;
        std::vector<std::pair<double, double>> vUv;
        Pairs vEdge;
        const int nEdge = 150 + 150 * iRound;
        for (int k = 0; k < nEdge; ++k) {
            const double u = zUnit(zRandom) * 4.0;
            const double v = zUnit(zRandom) * 2.0;
            double du = (zUnit(zRandom) - 0.5) * 0.6;
            const double dv = (zUnit(zRandom) - 0.5) * 1.2;
            if (k % 7 == 0)
                du = 0.3 * t; // nearly vertical
            if (k % 11 == 0)
                du *= 6.0; // across many columns
            if (k % 5 == 0)
                du *= 0.1; // steep
            vUv.emplace_back(u, v);
            vUv.emplace_back(u + du, v + dv);
            vEdge.emplace_back(2 * k, 2 * k + 1);
        }
        // Vertices on other edges' insides, off the line by less than t.
        for (int k = 0; k < nEdge; k += 3) {
            const auto& p = vUv[static_cast<size_t>(vEdge[static_cast<size_t>(k)].first)];
            const auto& q = vUv[static_cast<size_t>(vEdge[static_cast<size_t>(k)].second)];
            const double s = 0.2 + 0.6 * zUnit(zRandom);
            const double len = std::hypot(q.first - p.first, q.second - p.second);
            const double off = (zUnit(zRandom) - 0.5) * 1.8 * t / len;
            const double u = p.first + s * (q.first - p.first) - off * (q.second - p.second);
            const double v = p.second + s * (q.second - p.second) + off * (q.first - p.first);
            vUv.emplace_back(u, v);
            vUv.emplace_back(u + 0.05, v + 0.3);
            vEdge.emplace_back(static_cast<int>(vUv.size()) - 2, static_cast<int>(vUv.size()) - 1);
        }
        CheckAgainstAllPairs(vUv, vEdge, t);
    }
}

TEST(BreakEdgesByVerticesTest, AllVerticesOnOneLineOfConstantU)
{
    // The box has no width in u before widening; 40 vertices give a 8 x 8
    // grid of cells at least t wide.
    const double t = 1e-3;
    std::vector<std::pair<double, double>> vUv;
    Pairs vEdge;
    for (int k = 0; k < 20; ++k) {
        vUv.emplace_back(0.5, 0.1 * k);
        vUv.emplace_back(0.5, 0.1 * k + 0.35);
        vEdge.emplace_back(2 * k, 2 * k + 1);
    }
    CheckAgainstAllPairs(vUv, vEdge, t);
}

} // namespace
