// Pairing the two sides of a sliver piece by piece, and breaking the edges
// where the pieces end.
#include "vuq_topology/illegal_face/ax_TempEdgeData.h"

#include "vuq_topology/illegal_face/ax_BreakEdgesByTempEdgeData.h"
#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using tjtest::P3;

constexpr double WIDTH = 0.05;

struct Side {
    int iEdge;
    int iDir;
};

// A piece as expected: its edge, division state and join vertices (-1 none).
struct Piece {
    int iEdge;
    uint32_t uDivision;
    int iStartVertex, iEndVertex;
};

// The x range of an edge after breaking, in its own direction.
using Span = std::pair<double, double>;

struct PairCase {
    const char* acName;
    std::vector<P3> vVertex;
    std::vector<std::pair<int, int>> vEdge;  // straight edges between vertices
    std::vector<Side> v1, v2;                // side two in loop order: walked from its last
    int bPaired;
    std::vector<Piece> vPiece1, vPiece2;
    std::vector<int> vRest;  // edges left over
    std::vector<Span> vSpan1, vSpan2;  // the edges of each pair after breaking
};

class TempEdgeDataTest : public tjtest::TangentJoinFixture {
protected:
    Span SpanOf(AX_ELEMENT* pzEdge)
    {
        const NW_CURVE* pz = CurveOf(pzEdge);
        if (pz == nullptr)
            return {1e9, 1e9};
        return {tjtest::PointAt(pz, pz->knot[0])[0], tjtest::PointAt(pz, pz->knot[pz->ncpnt + pz->mord - 1])[0]};
    }
};

// Side one runs on y = 0, side two on y = 0.02, both from x = 0 on, within
// the width 0.05. Relation 1: both curves end at one place; 2: side one
// ends inside side two's curve, which is cut at the projection (x = 1 is
// parameter 0.25 of a curve over [0, 4]); 3 the other way round; 4 and 5: a
// curve shorter than the width at the other's start is passed over; 0:
// curves that diverge pair nothing. A piece's join vertex sits in its end
// field when it runs along the walk, else in its start field; in relation
// 2 the cut side-two piece takes side one's end vertex, as relations 1
// and 3 give both pieces the vertex where they meet.
TEST_F(TempEdgeDataTest, PairingTable)
{
    const std::vector<P3> vStrip = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {0, 0.02, 0}, {1, 0.02, 0}, {4, 0.02, 0}};
    const std::vector<PairCase> vCase = {
        {"1 whole pairs", vStrip, {{0, 2}, {3, 5}}, {{0, 1}}, {{1, -1}},
         1, {{0, 0, -1, 2}}, {{1, 0, -1, 2}}, {}, {{0, 4}}, {{0, 4}}},
        {"1 at a shared vertex", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 0.02, 0}, {4, 0.02, 0}},
         {{0, 1}, {1, 2}, {3, 1}, {1, 4}}, {{0, 1}, {1, 1}}, {{3, -1}, {2, -1}},
         1, {{0, 0, -1, 1}, {1, 0, -1, 2}}, {{2, 0, -1, 1}, {3, 0, -1, 2}}, {}, {{0, 2}, {2, 4}}, {{0, 2}, {2, 4}}},
        {"2 cuts side two", vStrip, {{0, 1}, {1, 2}, {3, 5}}, {{0, 1}, {1, 1}}, {{2, -1}},
         1, {{0, 0, -1, 1}, {1, 0, -1, 2}}, {{2, 1, -1, 1}, {2, 2, -1, 2}}, {}, {{0, 1}, {1, 4}}, {{0, 1}, {1, 4}}},
        {"2 cuts side two against the walk", vStrip, {{0, 1}, {1, 2}, {5, 3}}, {{0, 1}, {1, 1}}, {{2, 1}},
         1, {{0, 0, -1, 1}, {1, 0, -1, 2}}, {{2, 1, 1, -1}, {2, 2, 2, -1}}, {}, {{0, 1}, {1, 4}}, {{1, 0}, {4, 1}}},
        {"3 cuts side one", vStrip, {{0, 2}, {4, 5}, {3, 4}}, {{0, 1}}, {{1, -1}, {2, -1}},
         1, {{0, 1, -1, 4}, {0, 2, -1, 2}}, {{2, 0, -1, 4}, {1, 0, -1, 2}}, {}, {{0, 1}, {1, 4}}, {{0, 1}, {1, 4}}},
        {"3 cuts side one against the walk", vStrip, {{2, 0}, {4, 5}, {3, 4}}, {{0, -1}}, {{1, -1}, {2, -1}},
         1, {{0, 1, 4, -1}, {0, 2, 2, -1}}, {{2, 0, -1, 4}, {1, 0, -1, 2}}, {}, {{1, 0}, {4, 1}}, {{0, 1}, {1, 4}}},
        {"4 passes a short side-one curve", {{0, 0, 0}, {0.01, 0, 0}, {4, 0, 0}, {0, 0.02, 0}, {4, 0.02, 0}},
         {{0, 1}, {1, 2}, {3, 4}}, {{0, 1}, {1, 1}}, {{2, -1}},
         1, {{1, 0, -1, 2}}, {{2, 0, -1, 2}}, {0}, {{0.01, 4}}, {{0, 4}}},
        {"5 passes a short side-two curve", {{0, 0, 0}, {4, 0, 0}, {0, 0.02, 0}, {0.01, 0.02, 0}, {4, 0.02, 0}},
         {{0, 1}, {2, 3}, {3, 4}}, {{0, 1}}, {{2, -1}, {1, -1}},
         1, {{0, 0, -1, 1}}, {{2, 0, -1, 1}}, {1}, {{0, 4}}, {{0.01, 4}}},
        {"0 diverging sides", {{0, 0, 0}, {1, 0, 0}, {0, 0.02, 0}, {4, 1, 0}}, {{0, 1}, {2, 3}}, {{0, 1}}, {{1, -1}},
         0, {}, {}, {}, {}, {}},
    };
    for (const PairCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        std::vector<uvtest::EdgeDef> vDef;
        for (const auto& e : c.vEdge)
            vDef.push_back({e.first, e.second, uvtest::Line(c.vVertex[static_cast<size_t>(e.first)],
                                                            c.vVertex[static_cast<size_t>(e.second)])});
        NewBody(c.vVertex, vDef, {});
        auto Chain = [&](const std::vector<Side>& v) {
            std::vector<AX_SIDE_ENTRY> vz;
            for (const Side& s : v)
                vz.push_back({m_vEdge[static_cast<size_t>(s.iEdge)], s.iDir, CurveOf(m_vEdge[static_cast<size_t>(s.iEdge)])});
            return vz;
        };
        const std::vector<AX_SIDE_ENTRY> v1 = Chain(c.v1), v2 = Chain(c.v2);
        int bPaired = -1, nPair = -1, nRest = -1;
        TempEdgeData* pz1 = nullptr;
        TempEdgeData* pz2 = nullptr;
        AX_ELEMENT** ppzRest = nullptr;
        ASSERT_EQ(0, ax_SetBreakData(WIDTH, 1, static_cast<int>(v1.size()), v1.data(), static_cast<int>(v2.size()),
                                     v2.data(), 1, &bPaired, &nPair, &pz1, &pz2, &nRest, &ppzRest));
        EXPECT_EQ(c.bPaired, bPaired);
        if (bPaired == 0) {
            EXPECT_EQ(nullptr, pz1);
            EXPECT_EQ(nullptr, ppzRest);
            continue;
        }
        ASSERT_EQ(static_cast<int>(c.vPiece1.size()), nPair);
        auto VertexOf = [&](int i) { return i < 0 ? nullptr : m_vVertex[static_cast<size_t>(i)]; };
        for (int iSide = 1; iSide <= 2; ++iSide) {
            const std::vector<Piece>& vExp = iSide == 1 ? c.vPiece1 : c.vPiece2;
            const TempEdgeData* pz = iSide == 1 ? pz1 : pz2;
            for (int k = 0; k < nPair; ++k) {
                SCOPED_TRACE(testing::Message() << "side " << iSide << " piece " << k);
                const Piece& e = vExp[static_cast<size_t>(k)];
                EXPECT_EQ(m_vEdge[static_cast<size_t>(e.iEdge)], pz[k].pzElement);
                EXPECT_EQ(e.uDivision, pz[k].uDivision);
                EXPECT_EQ(VertexOf(e.iStartVertex), pz[k].pzStartVertex);
                EXPECT_EQ(VertexOf(e.iEndVertex), pz[k].pzEndVertex);
                EXPECT_EQ(-1.0, pz[k].dDistance);
                EXPECT_NE(nullptr, pz[k].pzCurve);
            }
        }
        ASSERT_EQ(static_cast<int>(c.vRest.size()), nRest);
        for (int i = 0; i < nRest; ++i)
            EXPECT_EQ(m_vEdge[static_cast<size_t>(c.vRest[static_cast<size_t>(i)])], ppzRest[i]);

        // The edges broken where the pieces end, pair by pair.
        for (int k = 0; k < nPair; ++k)
            pz1[k].dDistance = 0.02 + k;
        AX_ELEMENT** ppzE1 = nullptr;
        AX_ELEMENT** ppzE2 = nullptr;
        double* pdGap = nullptr;
        ASSERT_EQ(0, ax_BreakEdgesByTempEdgeData(WIDTH, nPair, pz1, pz2, &ppzE1, &ppzE2, &pdGap));
        for (int k = 0; k < nPair; ++k) {
            SCOPED_TRACE(testing::Message() << "pair " << k);
            for (int iSide = 1; iSide <= 2; ++iSide) {
                const Span zExp = (iSide == 1 ? c.vSpan1 : c.vSpan2)[static_cast<size_t>(k)];
                const Span z = SpanOf((iSide == 1 ? ppzE1 : ppzE2)[k]);
                EXPECT_NEAR(zExp.first, z.first, 1e-9) << "side " << iSide;
                EXPECT_NEAR(zExp.second, z.second, 1e-9) << "side " << iSide;
            }
            EXPECT_EQ(0.02 + k, pdGap[k]);
        }
        ax_free(reinterpret_cast<void**>(&ppzE1));
        ax_free(reinterpret_cast<void**>(&ppzE2));
        ax_free(reinterpret_cast<void**>(&pdGap));
        EXPECT_EQ(0, ax_FreeTempEdgeData(nPair, &pz1));
        EXPECT_EQ(0, ax_FreeTempEdgeData(nPair, &pz2));
        EXPECT_EQ(nullptr, pz1);
        ax_free(reinterpret_cast<void**>(&ppzRest));
    }
}

// The polyline a -> b -> c over [0, 0.5, 1].
NW_CURVE* Corner(const P3& a, const P3& b, const P3& c)
{
    const double ad[12] = {a[0], a[1], a[2], 1, b[0], b[1], b[2], 1, c[0], c[1], c[2], 1};
    const double adKnot[5] = {0, 0, 0.5, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 3, ad, adKnot, 3, 0, &pz));
    return pz;
}

// Two closed loops round the rectangle [0, 4] x [0, 2], 0.02 apart in z.
// Side one (edges 0 to 3) has its corners as vertices and starts at
// (0,0); side two's vertices 4 to 7 sit at (2,0), (4,0), (4,2), (0,1), so
// its edges 4 and 7 turn round the corners (0,0) and (0,2). Side one's
// start lies inside edge 4, whose part from (0,0) on is walked first and
// whose part before it last. Worked by hand: edge 0 is cut at 0.5 where
// edge 4 ends, edge 7 at 0.5 where edge 2 ends, edge 3 at 0.5 where edge 7
// ends, edge 4 at 0.5 where edge 3 ends; edge 4's two pieces land at the
// first and the last pair.
TEST_F(TempEdgeDataTest, TwoLoopsStartingInsideAnElement)
{
    using uvtest::Line;
    const double z = 0.02;
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0},
                               {2, 0, z}, {4, 0, z}, {4, 2, z}, {0, 1, z}};
    _AX_BODY* pzBody = NewBody(v,
            {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])}, {3, 0, Line(v[3], v[0])},
             {7, 4, Corner(v[7], {0, 0, z}, v[4])}, {4, 5, Line(v[4], v[5])}, {5, 6, Line(v[5], v[6])},
             {6, 7, Corner(v[6], {0, 2, z}, v[7])}},
            {});
    std::vector<AX_SIDE_ENTRY> v1, v2;
    for (int i = 0; i < 4; ++i)
        v1.push_back({m_vEdge[static_cast<size_t>(i)], 1, CurveOf(m_vEdge[static_cast<size_t>(i)])});
    for (int i : {7, 6, 5, 4})
        v2.push_back({m_vEdge[static_cast<size_t>(i)], -1, CurveOf(m_vEdge[static_cast<size_t>(i)])});
    int bPaired = 0, nPair = 0, nRest = -1;
    TempEdgeData* pz1 = nullptr;
    TempEdgeData* pz2 = nullptr;
    ASSERT_EQ(0, ax_SetBreakData(WIDTH, 2, 4, v1.data(), 4, v2.data(), 1, &bPaired, &nPair, &pz1, &pz2, &nRest,
                                 nullptr));
    ASSERT_EQ(1, bPaired);
    ASSERT_EQ(6, nPair);
    EXPECT_EQ(0, nRest);
    const std::vector<Piece> vExp1 = {{0, 1, -1, 4}, {0, 2, -1, 1}, {1, 0, -1, 2},
                                      {2, 0, -1, 3}, {3, 1, -1, 7}, {3, 2, -1, 0}};
    const std::vector<Piece> vExp2 = {{4, 2, -1, 4}, {5, 0, -1, 1}, {6, 0, -1, 2},
                                      {7, 1, -1, 3}, {7, 2, -1, 7}, {4, 1, -1, 0}};
    for (int k = 0; k < nPair; ++k) {
        SCOPED_TRACE(testing::Message() << "piece " << k);
        for (int iSide = 1; iSide <= 2; ++iSide) {
            const Piece& e = (iSide == 1 ? vExp1 : vExp2)[static_cast<size_t>(k)];
            const TempEdgeData& r = (iSide == 1 ? pz1 : pz2)[k];
            EXPECT_EQ(m_vEdge[static_cast<size_t>(e.iEdge)], r.pzElement) << "side " << iSide;
            EXPECT_EQ(e.uDivision, r.uDivision) << "side " << iSide;
            EXPECT_EQ(nullptr, r.pzStartVertex) << "side " << iSide;
            EXPECT_EQ(m_vVertex[static_cast<size_t>(e.iEndVertex)], r.pzEndVertex) << "side " << iSide;
        }
    }
    AX_ELEMENT** ppzE1 = nullptr;
    AX_ELEMENT** ppzE2 = nullptr;
    ASSERT_EQ(0, ax_BreakEdgesByTempEdgeData(WIDTH, nPair, pz1, pz2, &ppzE1, &ppzE2, nullptr));
    // Every pair: the two edges run between the same (x, y) points.
    const std::vector<std::pair<P3, P3>> vEnds = {{{0, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {4, 0, 0}},
                                                  {{4, 0, 0}, {4, 2, 0}}, {{4, 2, 0}, {0, 2, 0}},
                                                  {{0, 2, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 0}}};
    for (int k = 0; k < nPair; ++k) {
        SCOPED_TRACE(testing::Message() << "pair " << k);
        for (AX_ELEMENT* pzEdge : {ppzE1[k], ppzE2[k]}) {
            const NW_CURVE* pz = CurveOf(pzEdge);
            ASSERT_NE(nullptr, pz);
            P3 a = tjtest::PointAt(pz, pz->knot[0]), b = tjtest::PointAt(pz, pz->knot[pz->ncpnt + pz->mord - 1]);
            a[2] = b[2] = 0;
            EXPECT_LT(tjtest::Distance(a, vEnds[static_cast<size_t>(k)].first), 1e-9);
            EXPECT_LT(tjtest::Distance(b, vEnds[static_cast<size_t>(k)].second), 1e-9);
        }
    }
    EXPECT_EQ(12, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    ax_free(reinterpret_cast<void**>(&ppzE1));
    ax_free(reinterpret_cast<void**>(&ppzE2));
    ax_FreeTempEdgeData(nPair, &pz1);
    ax_FreeTempEdgeData(nPair, &pz2);
}

// Three pieces of one edge whose cuts fall on one parameter give two edges
// where three were asked for: an internal error, not a silent mismatch.
TEST_F(TempEdgeDataTest, BreakGivingTooFewEdgesIsAnInternalError)
{
    QrvErrorLogScope zLog;
    const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {0, 0.02, 0}, {4, 0.02, 0}};
    NewBody(v, {{0, 1, uvtest::Line(v[0], v[1])}, {2, 3, uvtest::Line(v[2], v[3])}}, {});
    TempEdgeData az1[3] = {}, az2[3] = {};
    const uint32_t auState[3] = {AX_TEMP_EDGE_FIRST, AX_TEMP_EDGE_MIDDLE, AX_TEMP_EDGE_LAST};
    for (int k = 0; k < 3; ++k) {
        const double ad[8] = {0, 0, 0, 1, 1, 0, 0, 1};
        const double adKnot[4] = {0, 0, 0.5, 0.5};
        ASSERT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 3, 0, &az1[k].pzCurve));
        az1[k].pzElement = m_vEdge[0];
        az1[k].iSign = 1;
        az1[k].uDivision = auState[k];
        az2[k].pzElement = m_vEdge[1];
        az2[k].iSign = -1;
    }
    AX_ELEMENT** ppzE1 = nullptr;
    AX_ELEMENT** ppzE2 = nullptr;
    EXPECT_EQ(24, ax_BreakEdgesByTempEdgeData(WIDTH, 3, az1, az2, &ppzE1, &ppzE2, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_BreakEdgesByTempEdgeData", "Internal error"));
    EXPECT_EQ(nullptr, ppzE1);
    EXPECT_EQ(nullptr, ppzE2);
    for (TempEdgeData& z : az1)
        nwFreNbs(&z.pzCurve);
}

TEST_F(TempEdgeDataTest, BadArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}};
    NewBody(v, {{0, 1, uvtest::Line(v[0], v[1])}}, {});
    const AX_SIDE_ENTRY z = {m_vEdge[0], 1, CurveOf(m_vEdge[0])};
    int bPaired = 0, nPair = 0;
    TempEdgeData* pz1 = nullptr;
    TempEdgeData* pz2 = nullptr;
    EXPECT_EQ(1, ax_SetBreakData(WIDTH, 1, 1, &z, 1, &z, 1, nullptr, &nPair, &pz1, &pz2, nullptr, nullptr));
    EXPECT_EQ(2, ax_SetBreakData(WIDTH, 1, 1, &z, 1, &z, 1, &bPaired, &nPair, nullptr, &pz2, nullptr, nullptr));
    EXPECT_EQ(3, ax_SetBreakDataUvc(WIDTH, 1, 1, &z, 1, &z, 1, &bPaired, &nPair, &pz1, nullptr, nullptr, nullptr));
    EXPECT_EQ(2, ax_SetBreakData(WIDTH, 3, 1, &z, 1, &z, 1, &bPaired, &nPair, &pz1, &pz2, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetBreakData", "Error Number of Loops"));
    EXPECT_EQ(1, ax_FreeTempEdgeData(0, nullptr));
    // A negative count frees the array alone: the curve stays the caller's.
    void* pv = nullptr;
    ASSERT_EQ(0, ax_calloc(1, sizeof(TempEdgeData), &pv));
    pz1 = static_cast<TempEdgeData*>(pv);
    pz1->pzCurve = CurveOf(m_vEdge[0]);
    EXPECT_EQ(0, ax_FreeTempEdgeData(-1, &pz1));
    EXPECT_EQ(nullptr, pz1);
    EXPECT_EQ(2, CurveOf(m_vEdge[0])->ncpnt);
    AX_ELEMENT** ppz = nullptr;
    EXPECT_EQ(1, ax_BreakEdgesByTempEdgeData(WIDTH, 1, nullptr, nullptr, nullptr, &ppz, nullptr));
    EXPECT_EQ(0, ax_BreakEdgesByTempEdgeData(WIDTH, 0, nullptr, nullptr, &ppz, &ppz, nullptr));
    EXPECT_EQ(nullptr, ppz);
}

} // namespace
