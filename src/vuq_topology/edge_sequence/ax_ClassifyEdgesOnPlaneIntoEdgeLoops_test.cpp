#include "vuq_topology/edge_sequence/ax_ClassifyEdgesOnPlaneIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/KtpEdgeLoopArrays.h"

#include "vuq_topology/edge_sequence/EdgeGraphTestSupport.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using edgegraph::EdgeIndex;
using edgegraph::Point;
using Loop = std::vector<int>;
using Loops = std::vector<Loop>;

const double kUp[3] = {0, 0, 1};
const double kDown[3] = {0, 0, -1};

// The unit square 0-1-2-3 (edges 0 to 3, counter-clockwise seen from +z).
const std::vector<Point> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<EdgeIndex> kSquareEdges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

template <class T>
std::vector<T> Concat(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A loop in walking order, rotated to its smallest rotation, so that two
// walks of one cycle compare equal and opposite walks do not.
Loop Canonical(Loop v)
{
    Loop vBest = v;
    for (size_t i = 1; i < v.size(); ++i) {
        std::rotate(v.begin(), v.begin() + 1, v.end());
        vBest = std::min(vBest, v);
    }
    return vBest;
}

Loops CanonicalAll(Loops vv)
{
    for (Loop& v : vv)
        v = Canonical(v);
    std::sort(vv.begin(), vv.end());
    return vv;
}

class PlaneLoops : public edgegraph::EdgeGraphFixture {
protected:
    struct Result {
        Loops vPositive, vOther;
    };

    // Classifies all edges and gives both classes as edge indices in
    // walking order; the temporary loops must be gone.
    Result Classify(const double adNormal[3], int bKeepDangling)
    {
        const size_t nLoopBefore = LoopCount();
        int nPositive = -1, nOther = -1;
        int *anPositive = nullptr, *anOther = nullptr;
        AX_ELEMENT ***aapPositive = nullptr, ***aapOther = nullptr;
        EXPECT_EQ(0, ax_ClassifyEdgesOnPlaneIntoEdgeLoops(static_cast<int>(m_vEdge.size()), m_vEdge.data(), adNormal,
                                                          bKeepDangling, &nPositive, &anPositive, &aapPositive,
                                                          &nOther, &anOther, &aapOther));
        EXPECT_EQ(nLoopBefore, LoopCount());
        for (AX_ELEMENT* pEdge : m_vEdge)
            EXPECT_EQ(0, UvcCount(pEdge));
        return {Take(nPositive, anPositive, aapPositive), Take(nOther, anOther, aapOther)};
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
            Loop v;
            for (int k = 0; k < an[i]; ++k)
                v.push_back(IndexOf(aap[i][k]));
            vv.push_back(v);
        }
        return vv;
    }

    // A circle through the point as an edge closing on its vertex.
    void AddCircleEdge(int iVertex, const geotest::Point3& c, double r, double a0)
    {
        m_vEdge.push_back(axtest::BrepBodyBuilder(m_pzBody).AddLineEdge(m_vVertex.at(static_cast<size_t>(iVertex)),
                                                                         m_vVertex.at(static_cast<size_t>(iVertex))));
        fptest::SetEdgeCurve(m_vEdge.back(), geotest::Arc(c, r, a0, a0 + 2 * M_PI, 4));
    }
};

TEST_F(PlaneLoops, RegionsAndOuterBoundaries)
{
    struct Case {
        const char* acName;
        std::vector<Point> vPoint;
        std::vector<EdgeIndex> vEdge;
        bool bCircleOnCorner; // a circle closing on vertex 2, outside the square
        const double* adNormal;
        int bKeepDangling;
        Loops vPositive, vOther; // in walking order
    };
    // A second square 1-4-5-2 on the first one's side 1-2; a second square
    // 2-4-5-6 on its corner 2; a spike from corner 2 to the middle.
    const std::vector<Point> vTwo = Concat(kSquare, {{2, 0, 0}, {2, 1, 0}});
    const std::vector<EdgeIndex> vTwoEdges = Concat(kSquareEdges, {{1, 4}, {4, 5}, {5, 2}});
    const std::vector<Point> vCorner = Concat(kSquare, {{2, 1, 0}, {2, 2, 0}, {1, 2, 0}});
    const std::vector<EdgeIndex> vCornerEdges = Concat(kSquareEdges, {{2, 4}, {4, 5}, {5, 6}, {6, 2}});
    const std::vector<Point> vBridged = Concat(kSquare, {{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}});
    const std::vector<EdgeIndex> vBridgedEdges = Concat(kSquareEdges, {{4, 5}, {5, 6}, {6, 7}, {7, 4}, {2, 7}});
    const std::vector<Point> vSpike = Concat(kSquare, {{0.5, 0.5, 0}});
    const std::vector<EdgeIndex> vSpikeEdges = Concat(kSquareEdges, {{2, 4}});
    const std::vector<Case> vCase = {
        {"square", kSquare, kSquareEdges, false, kUp, 0, {{0, 1, 2, 3}}, {{0, 3, 2, 1}}},
        {"square seen from below", kSquare, kSquareEdges, false, kDown, 0, {{0, 3, 2, 1}}, {{0, 1, 2, 3}}},
        // The shared side 1 runs in both regions, once each way.
        {"squares on a side", vTwo, vTwoEdges, false, kUp, 0, {{0, 1, 2, 3}, {4, 5, 6, 1}}, {{0, 3, 2, 6, 5, 4}}},
        // The outer walk passes corner 2 twice and is split there: both
        // pieces run clockwise and belong to the other class.
        {"squares on a corner", vCorner, vCornerEdges, false, kUp, 0, {{0, 1, 2, 3}, {4, 5, 6, 7}},
         {{0, 3, 2, 1}, {4, 7, 6, 5}}},
        // The outer walk crosses the bridge 8 there and back; split at both
        // ends, the bridge alone encloses nothing.
        {"bridged squares", vBridged, vBridgedEdges, false, kUp, 0, {{0, 1, 2, 3}, {4, 5, 6, 7}},
         {{0, 3, 2, 1}, {4, 7, 6, 5}, {8, 8}}},
        // The outer walk takes the circle backwards between sides 2 and 1;
        // the circle split off it encloses a negative area.
        {"circle on a corner", kSquare, kSquareEdges, true, kUp, 0, {{0, 1, 2, 3}, {4}}, {{0, 3, 2, 1}, {4}}},
        {"spike culled", vSpike, vSpikeEdges, false, kUp, 0, {{0, 1, 2, 3}}, {{0, 3, 2, 1}}},
        // Walked there and back inside the region, which it does not change.
        {"spike kept", vSpike, vSpikeEdges, false, kUp, 1, {{0, 1, 4, 4, 2, 3}}, {{0, 3, 2, 1}}},
        // Two straight edges on top of each other enclose nothing.
        {"coincident edges", {{0, 0, 0}, {1, 0, 0}}, {{0, 1}, {0, 1}}, false, kUp, 0, {}, {{0, 1}, {0, 1}}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        BuildGraph(c.vPoint, c.vEdge);
        if (c.bCircleOnCorner)
            AddCircleEdge(2, {1.5, 1.5, 0}, std::sqrt(0.5), 1.25 * M_PI);
        const Result r = Classify(c.adNormal, c.bKeepDangling);
        EXPECT_EQ(CanonicalAll(c.vPositive), CanonicalAll(r.vPositive));
        EXPECT_EQ(CanonicalAll(c.vOther), CanonicalAll(r.vOther));
    }
}

TEST_F(PlaneLoops, ClosedEdgeAloneIsDecidedByItsTurn)
{
    // Counter-clockwise seen from +z: positive about +z, the other way
    // about -z; its reverse walk lands in the other class.
    BuildGraph({{1, 0, 0}}, {});
    AddCircleEdge(0, {0, 0, 0}, 1, 0);
    for (const double* adNormal : {kUp, kDown}) {
        const Result r = Classify(adNormal, 0);
        EXPECT_EQ((Loops{{0}}), r.vPositive);
        EXPECT_EQ((Loops{{0}}), r.vOther);
    }
}

TEST_F(PlaneLoops, EmptyInputAndRefusedArguments)
{
    BuildGraph(kSquare, kSquareEdges);
    int nPositive = -1, nOther = -1;
    int* an = reinterpret_cast<int*>(8);
    AX_ELEMENT*** aap = reinterpret_cast<AX_ELEMENT***>(8);
    EXPECT_EQ(0, ax_ClassifyEdgesOnPlaneIntoEdgeLoops(0, nullptr, kUp, 0, &nPositive, &an, &aap, &nOther, nullptr,
                                                      nullptr));
    EXPECT_EQ(0, nPositive);
    EXPECT_EQ(0, nOther);
    EXPECT_EQ(nullptr, an);
    EXPECT_EQ(nullptr, aap);

    const double adZero[3] = {0, 0, 0};
    AX_ELEMENT** ap = m_vEdge.data();
    EXPECT_EQ(1, ax_ClassifyEdgesOnPlaneIntoEdgeLoops(4, ap, kUp, 0, nullptr, nullptr, nullptr, &nOther, nullptr,
                                                      nullptr));
    EXPECT_EQ(1, ax_ClassifyEdgesOnPlaneIntoEdgeLoops(4, ap, kUp, 0, &nPositive, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr));
    EXPECT_EQ(1, ax_ClassifyEdgesOnPlaneIntoEdgeLoops(4, ap, nullptr, 0, &nPositive, nullptr, nullptr, &nOther,
                                                      nullptr, nullptr));
    EXPECT_EQ(1, ax_ClassifyEdgesOnPlaneIntoEdgeLoops(4, ap, adZero, 0, &nPositive, nullptr, nullptr, &nOther, nullptr,
                                                      nullptr));
    EXPECT_EQ(1, ax_ClassifyEdgesOnPlaneIntoEdgeLoops(4, nullptr, kUp, 0, &nPositive, nullptr, nullptr, &nOther,
                                                      nullptr, nullptr));
    EXPECT_EQ(0, nPositive);
    EXPECT_EQ(0, nOther);
    EXPECT_EQ(0u, static_cast<size_t>(LoopCount()));
}

TEST_F(PlaneLoops, CountsAloneLeaveNothingBehind)
{
    // Only the counts asked: the loops are freed inside (the sanitizer tree
    // sees a leak otherwise).
    BuildGraph(Concat(kSquare, {{2, 0, 0}, {2, 1, 0}}), Concat(kSquareEdges, {{1, 4}, {4, 5}, {5, 2}}));
    int nPositive = -1, nOther = -1;
    EXPECT_EQ(0, ax_ClassifyEdgesOnPlaneIntoEdgeLoops(7, m_vEdge.data(), kUp, 0, &nPositive, nullptr, nullptr, &nOther,
                                                      nullptr, nullptr));
    EXPECT_EQ(2, nPositive);
    EXPECT_EQ(1, nOther);
}

} // namespace
