// Self-intersection repair of hand-made loops: a clean loop is left alone,
// crossing segments that meet in 3D move their shared end by 201 zero
// tolerances, a crossing at a segment's end is left and reported, the
// report switch decides whether the result means anything, and a cube
// face made into a bow-tie gets points on both crossing sides.
#include "tessellator/meshing/QvLoopTestSupport.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using qvtest::Polygon;

class QvLoopRepairTest : public qvtest::LoopFixture {
protected:
    void SetUp() override
    {
        qvtest::LoopFixture::SetUp();
        m_pBody->m_dTolZero = 1e-6;  // moves large enough to see
        m_zReport.bSelfIntersectReport = 1;
    }
    std::vector<QvTess::UvPair> Snapshot() const { return m_pFace->m_uvPoints; }
    size_t PointCount(QvTess::CQvLoop& loop) const
    {
        size_t n = 0;
        for (const QvTess::CQvUvEdge& e : loop.m_uvEdges) {
            n += e.m_tessPoints.size();
        }
        return n;
    }

    QvTessOption m_zReport{};
    QvTessOption m_zQuiet{};
};

TEST_F(QvLoopRepairTest, ALoopThatDoesNotCrossItselfIsLeftAlone)
{
    MakeLoops(1);
    SetPolygon(Loop(0), {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, {0, 2, 4});
    const auto vBefore = Snapshot();
    const size_t nBefore = PointCount(Loop(0));
    EXPECT_FALSE(Loop(0).SelfIntersect(&m_zReport));
    EXPECT_EQ(vBefore, Snapshot());
    EXPECT_EQ(nBefore, PointCount(Loop(0)));
}

TEST_F(QvLoopRepairTest, CrossingSegmentsThatShareA3dPointMoveTheSharedEndInsteadOfGettingPoints)
{
    MakeLoops(1);
    // The leg from (2, 4) down to (2, -1) crosses the first side; its lower
    // end is the first point in 3D (a pole, say).
    const std::vector<int32_t> f =
        SetPolygon(Loop(0), {{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, -1}, {1, -1}}, {0, 3});
    m_pFace->m_uvXyzIndex[static_cast<size_t>(f[4])] = m_pFace->m_uvXyzIndex[static_cast<size_t>(f[0])];
    const size_t nBefore = PointCount(Loop(0));
    auto vExpected = Snapshot();
    const double d = 201e-6 / std::sqrt(2.0);  // towards the predecessor (1, -1)
    vExpected[static_cast<size_t>(f[0])] = {d, -d};
    Loop(0).SelfIntersect(&m_zReport);
    EXPECT_EQ(nBefore, PointCount(Loop(0)));
    const auto vAfter = Snapshot();
    ASSERT_EQ(vExpected.size(), vAfter.size());
    for (size_t i = 0; i < vAfter.size(); ++i) {
        EXPECT_NEAR(vExpected[i][0], vAfter[i][0], 1e-15) << i;
        EXPECT_NEAR(vExpected[i][1], vAfter[i][1], 1e-15) << i;
    }
}

TEST_F(QvLoopRepairTest, ASharedEndCloserToItsNeighbourThanAStepMovesHalfWay)
{
    MakeLoops(1);
    // As above, with the first point's predecessor 1.4e-4 away (a step is
    // 2.01e-4): a full step would carry the point past it.
    const std::vector<int32_t> f =
        SetPolygon(Loop(0), {{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, -1}, {1e-4, -1e-4}}, {0, 3});
    m_pFace->m_uvXyzIndex[static_cast<size_t>(f[4])] = m_pFace->m_uvXyzIndex[static_cast<size_t>(f[0])];
    Loop(0).SelfIntersect(&m_zReport);
    EXPECT_NEAR(0.5e-4, m_pFace->m_uvPoints[static_cast<size_t>(f[0])][0], 1e-15);
    EXPECT_NEAR(-0.5e-4, m_pFace->m_uvPoints[static_cast<size_t>(f[0])][1], 1e-15);
}

TEST_F(QvLoopRepairTest, ACrossingAtASegmentsEndIsLeftAndReportedOnlyWhenAsked)
{
    const Polygon kNearEnd = {{0, 0}, {4, 0}, {4, 4}, {3.99995, 4}, {3.99995, -1}, {0, -1}};
    MakeLoops(1);
    SetPolygon(Loop(0), kNearEnd, {0, 3});
    const auto vBefore = Snapshot();
    const size_t nBefore = PointCount(Loop(0));
    EXPECT_TRUE(Loop(0).SelfIntersect(&m_zReport));
    EXPECT_EQ(vBefore, Snapshot());
    EXPECT_EQ(nBefore, PointCount(Loop(0)));
    EXPECT_FALSE(Loop(0).SelfIntersect(&m_zQuiet)) << "the switch off answers false";
    EXPECT_FALSE(Loop(0).SelfIntersect(nullptr));
}

// Dense loops, whose segments the repair must not compare pairwise: a
// circle of 200,000 points in three uv edges is left alone, and a bow tie
// of two diagonals of 50,000 segments each, far apart in the loop, has its
// crossing found. Both take well under a second; comparing all pairs of
// segments would take minutes.
TEST_F(QvLoopRepairTest, DenseLoopsAreRepairedWithoutComparingAllPairs)
{
    // Tolerances well below the segments' lengths.
    const auto fine = [&] {
        m_pBody->m_dTolZero = 1e-10;
        m_pBody->m_dTolCoinc = 1e-9;
    };
    {
        fine();
        MakeLoops(1);
        Polygon vCircle;
        const int n = 200000;
        for (int k = 0; k < n; ++k)
            vCircle.push_back({std::cos(2 * M_PI * k / n), std::sin(2 * M_PI * k / n)});
        SetPolygon(Loop(0), vCircle, {0, n / 3, 2 * n / 3});
        const auto vBefore = Snapshot();
        const size_t nBefore = PointCount(Loop(0));
        const auto tStart = std::chrono::steady_clock::now();
        EXPECT_FALSE(Loop(0).SelfIntersect(&m_zReport));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count(), 10.0);
        EXPECT_EQ(vBefore, Snapshot());
        EXPECT_EQ(nBefore, PointCount(Loop(0)));
    }
    TearDown();
    SetUp();
    {
        fine();
        MakeLoops(1);
        // (0, 0) -> (4, 4) in 50,000 steps, one of its points at the
        // crossing (2, 2); then (0, 4) -> (4, 0) in 50,001 steps, the
        // crossing in the middle of one. The crossing lies at a segment's
        // end: it is found, left and reported.
        Polygon vTie;
        const int n1 = 50000, n2 = 50001;
        for (int k = 0; k <= n1; ++k)
            vTie.push_back({4.0 * k / n1, 4.0 * k / n1});
        for (int k = 0; k <= n2; ++k)
            vTie.push_back({4.0 * k / n2, 4.0 - 4.0 * k / n2});
        SetPolygon(Loop(0), vTie, {0, static_cast<size_t>(n1) + 1});
        const auto vBefore = Snapshot();
        const size_t nBefore = PointCount(Loop(0));
        const auto tStart = std::chrono::steady_clock::now();
        EXPECT_TRUE(Loop(0).SelfIntersect(&m_zReport));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count(), 10.0);
        EXPECT_EQ(vBefore, Snapshot());
        EXPECT_EQ(nBefore, PointCount(Loop(0)));
        EXPECT_FALSE(Loop(0).SelfIntersect(&m_zQuiet));
    }
}

}  // namespace

// ---- A kernel face whose loop is made to cross itself ----

namespace {

class QvLoopRepairRunTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        m_pRun.reset();
        QvTess::BodySlot() = nullptr;
        shapetest::ElementShapesFixture::TearDown();
    }
    std::unique_ptr<QvTess::CQvBody> m_pRun;
};

TEST_F(QvLoopRepairRunTest, ABowTieGetsPointsOnBothDiagonalsAtTheCrossingAndStaysJoined)
{
    BuildCube();
    m_pRun = std::make_unique<QvTess::CQvBody>(reinterpret_cast<AX_ELEMENT*>(m_pzBody), nullptr, nullptr);
    const QvTessOption zOption{};
    const QvTessCrit zCrit{0.01, 15.0, 0.0, 0.0};
    m_pRun->Tessellate(&zOption, &zCrit);
    QvTess::CQvFace& f = m_pRun->m_pFaces[0];
    QvTess::CQvLoop& l = f.m_pLoops[0];
    ASSERT_EQ(4, l.GetLoopTessPointNum());
    std::vector<int32_t> vi;
    for (QvTess::CQvUvEdge& e : l.m_uvEdges) {
        vi.push_back(e.m_tessPoints.front().iFaceUv);
    }
    // Swapping the third and fourth corner in uv crosses the two sides
    // that meet them in their middles.
    std::swap(f.m_uvPoints[static_cast<size_t>(vi[2])], f.m_uvPoints[static_cast<size_t>(vi[3])]);
    l.UpdateUvBox();
    QvTessOption zReport{};
    zReport.bSelfIntersectReport = 1;
    const bool bLeft = l.SelfIntersect(&zReport);  // every crossing handled
    const int n = l.GetLoopTessPointNum();
    EXPECT_GT(n, 4);
    // Still one closed polygon under the joining rule.
    const std::vector<QvTess::CQvUvEdge*> v = l.GetUvEdgeArray();
    for (size_t k = 0; k < v.size(); ++k) {
        EXPECT_EQ(v[k]->m_tessPoints.back().iFaceUv, v[(k + 1) % v.size()]->m_tessPoints.front().iFaceUv) << k;
    }
    for (QvTess::CQvUvEdge* e : v) {
        for (const QvTess::TessPoint& p : e->m_tessPoints) {
            EXPECT_LT(p.iFaceUv, f.m_nUvPoints);
            EXPECT_EQ(e, p.pOwner);
        }
    }
    // Three points on each diagonal, the middle ones at the crossing.
    EXPECT_EQ(4 + 6, n);
    EXPECT_FALSE(bLeft);
    for (size_t k : {size_t(1), size_t(3)}) {
        bool bAtCrossing = false;
        for (const QvTess::TessPoint& p : v[k]->m_tessPoints) {
            const QvTess::QvUvPair& uv = f.m_uvPoints[static_cast<size_t>(p.iFaceUv)];
            bAtCrossing = bAtCrossing || (std::fabs(uv[0] - 0.5) < 1e-9 && std::fabs(uv[1] - 0.5) < 1e-9);
        }
        EXPECT_TRUE(bAtCrossing) << k;
    }
}

}  // namespace
