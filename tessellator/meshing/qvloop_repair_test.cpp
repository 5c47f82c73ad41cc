// Self-intersection repair of hand-made loops: a clean loop is left alone,
// crossing segments that meet in 3D move their shared end by 201 zero
// tolerances, a crossing at a segment's end is left and reported, and the
// report switch decides whether the result means anything.
#include "tessellator/meshing/QvLoopTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
