// Segments between face points against the boundary of hand-made loops:
// chords that stay inside or leave the loop, and the meeting points listed
// in loop order, once for a point inside a uv edge and twice for a point
// where two uv edges join.
#include "tessellator/meshing/QvLoopTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qvtest::Polygon;

class QvLoopBoundaryTest : public qvtest::LoopFixture {
protected:
    // One call's answer. n goes in as the room the arrays offer and comes back as the number of
    // meeting points stored. Entry k of the four arrays describes one meeting point: its parameter
    // along the tested segment, the tess point starting the loop segment it lies on, its parameter
    // along that loop segment, and its uv position.
    struct Hits {
        bool bFull = false;
        int n = 0;
        double adSij[8] = {};
        QvTess::TessPoint* apStart[8] = {};
        double adSseg[8] = {};
        double aadUv[8][2] = {};
    };
    // nCapacity must not exceed 8, the length of the arrays in Hits, because the call takes it as
    // the number of entries it may fill.
    Hits Intersect(int32_t i, int32_t j, int nCapacity = 8)
    {
        Hits z;
        z.n = nCapacity;
        z.bFull = Loop(0).IntersectWithBoundary(i, j, &z.n, z.adSij, z.apStart, z.adSseg, z.aadUv);
        return z;
    }
};

TEST_F(QvLoopBoundaryTest, ChordsThatStayInsideMeetNothingAwayFromTheirEnds)
{
    MakeLoops(1);
    const Polygon kHexagon = {{0, 0}, {2, -1}, {4, 0}, {4, 2}, {2, 3}, {0, 2}};
    const std::vector<int32_t> vi = SetPolygon(Loop(0), kHexagon, {0, 3});
    // The hexagon is convex, so sides and diagonals alike must pass, and ordered pairs try both
    // directions.
    for (size_t a = 0; a < vi.size(); ++a) {
        for (size_t b = 0; b < vi.size(); ++b) {
            if (a != b) {
                EXPECT_FALSE(Loop(0).IntersectBoundaryNotAtEnds(vi[a], vi[b])) << a << " " << b;
            }
        }
    }
}

TEST_F(QvLoopBoundaryTest, AChordLeavingANonConvexLoopMeetsTheBoundary)
{
    MakeLoops(1);
    const Polygon kLShape = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    const std::vector<int32_t> vi = SetPolygon(Loop(0), kLShape, {0, 3});
    // The line from (4, 0) to (2, 4) reaches v = 2 at u = 3, in the middle of the side from (4, 2)
    // to (2, 2).
    EXPECT_TRUE(Loop(0).IntersectBoundaryNotAtEnds(vi[1], vi[4])) << "across the notch's floor";
    EXPECT_FALSE(Loop(0).IntersectBoundaryNotAtEnds(vi[0], vi[3])) << "to the inner corner";
    EXPECT_FALSE(Loop(0).IntersectBoundaryNotAtEnds(vi[2], vi[3])) << "a side";
    const int32_t iOut = AddUv({6, 2.5});
    EXPECT_FALSE(Loop(0).IntersectBoundaryNotAtEnds(vi[2], iOut)) << "out from a vertex";
    // The line from (0, 0) to (6, 2.5) passes u = 4 at about v = 1.67, within the right side's
    // range of 0 to 2.
    EXPECT_TRUE(Loop(0).IntersectBoundaryNotAtEnds(vi[0], iOut)) << "out through the foot's end";
}

TEST_F(QvLoopBoundaryTest, MeetingPointsOfSegmentsThroughTheSquaresBoundary)
{
    MakeLoops(1);
    const Polygon kSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // Uv edges f0 f1 f2 and f2 f3 f0.
    const std::vector<int32_t> f = SetPolygon(Loop(0), kSquare, {0, 2});
    QvTess::TessPoint* p0 = FindPoint(Loop(0), f[0]);
    QvTess::TessPoint* p1 = FindPoint(Loop(0), f[1]);
    // f[2] is stored twice, closing the first uv edge and opening the second, so this copy is
    // picked by its edge and not by its index.
    QvTess::TessPoint* p2 = &Loop(0).m_uvEdges.back().m_tessPoints.front();  // f2 in the second uv edge
    const int32_t iCentre = AddUv({2, 2});
    const int32_t iRight = AddUv({6, 2});
    const int32_t iLowRight = AddUv({6, -2});
    const int32_t iLowLeft = AddUv({-2, -2});

    Hits z = Intersect(iCentre, iRight);
    EXPECT_FALSE(z.bFull);
    ASSERT_EQ(1, z.n) << "out through the right side";
    EXPECT_NEAR(0.5, z.adSij[0], 1e-12);
    EXPECT_EQ(p1, z.apStart[0]);
    EXPECT_NEAR(0.5, z.adSseg[0], 1e-12);
    EXPECT_NEAR(4.0, z.aadUv[0][0], 1e-12);
    EXPECT_NEAR(2.0, z.aadUv[0][1], 1e-12);

    z = Intersect(iCentre, iRight, 0);
    EXPECT_TRUE(z.bFull) << "no room";
    EXPECT_EQ(0, z.n);

    z = Intersect(f[1], iLowRight);
    ASSERT_EQ(1, z.n) << "from a point inside a uv edge";
    EXPECT_EQ(0.0, z.adSij[0]);
    // The start (4, 0) is reported as the end of the segment from p0, not a second time as the
    // start of the one from p1.
    EXPECT_EQ(p0, z.apStart[0]);
    EXPECT_EQ(1.0, z.adSseg[0]);

    z = Intersect(f[0], iLowLeft);
    ASSERT_EQ(1, z.n) << "from the loop's first point";
    EXPECT_EQ(p0, z.apStart[0]);
    EXPECT_EQ(0.0, z.adSseg[0]);

    z = Intersect(f[0], iLowLeft, 1);
    EXPECT_FALSE(z.bFull) << "the first point met again at the loop's end is no further meeting point";
    EXPECT_EQ(1, z.n);

    z = Intersect(iLowRight, f[2]);
    ASSERT_EQ(2, z.n) << "to the point where the uv edges join";
    EXPECT_EQ(1.0, z.adSij[0]);
    EXPECT_EQ(p1, z.apStart[0]);
    EXPECT_EQ(1.0, z.adSseg[0]);
    EXPECT_EQ(1.0, z.adSij[1]);
    EXPECT_EQ(p2, z.apStart[1]);
    EXPECT_EQ(0.0, z.adSseg[1]);

    // Half-way from (2, 2) to (6, -2) lies (4, 0), the vertex f[1].
    z = Intersect(iCentre, iLowRight);
    ASSERT_EQ(1, z.n) << "through an inner vertex of a uv edge";
    EXPECT_EQ(p0, z.apStart[0]);
    EXPECT_NEAR(1.0, z.adSseg[0], 1e-12);
    EXPECT_NEAR(0.5, z.adSij[0], 1e-12);
}

}  // namespace
