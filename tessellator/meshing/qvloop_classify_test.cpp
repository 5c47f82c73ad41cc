// Point and rectangle classification against hand-made loops: squares, an
// L-shape, a diamond whose vertices lie on the test rays, a loop with a
// hole; with and without the segment R-tree, and against a winding number.
#include "tessellator/meshing/QvLoopTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qvtest::Polygon;
using qvtest::Uv;

const Polygon kSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
// The notch is the quarter with u and v above 2. A ray from (1, 2) runs along its floor: the right
// side ends on that line from below and counts once, the floor and the side going up from (2, 2)
// add nothing, so the point is inside.
const Polygon kLShape = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
// From (-0.5, 2) the line runs through both side tips, and the crossing rule counts one side at
// each. Two crossings leave the point outside even without the box test.
const Polygon kDiamond = {{2, 0}, {4, 2}, {2, 4}, {0, 2}};

class QvLoopClassifyTest : public qvtest::LoopFixture {};

// bInside is false for points on the boundary too, because InAreaCk counts them as outside.
struct PointCase {
    const char* acName;
    const Polygon* pzPoly;
    Uv p;
    bool bInside;
};

TEST_F(QvLoopClassifyTest, PointsInsideOutsideAndOnTheBoundaryWithAndWithoutTree)
{
    const PointCase aCases[] = {
        {"square centre", &kSquare, {2, 2}, true},
        {"square beyond the box", &kSquare, {5, 2}, false},
        {"square below the box", &kSquare, {2, -1}, false},
        {"square vertex", &kSquare, {4, 4}, false},
        {"square first vertex", &kSquare, {0, 0}, false},
        {"square on the bottom side", &kSquare, {2, 0}, false},
        {"square on the right side", &kSquare, {4, 1}, false},
        {"L in the foot", &kLShape, {3, 1}, true},
        {"L in the notch", &kLShape, {3, 3}, false},
        {"L on the notch's inner corner", &kLShape, {2, 2}, false},
        {"L ray along the notch's floor", &kLShape, {1, 2}, true},
        {"L on the notch's floor", &kLShape, {3, 2}, false},
        {"diamond ray through the right tip", &kDiamond, {1, 2}, true},
        {"diamond ray touching the top", &kDiamond, {-1, 4}, false},
        {"diamond ray touching the bottom", &kDiamond, {-1, 0}, false},
        {"diamond left of the tip on its line", &kDiamond, {-0.5, 2}, false},
        {"diamond on a slanted side", &kDiamond, {3, 1}, false},
    };
    for (const PointCase& c : aCases) {
        MakeLoops(1);
        SetPolygon(Loop(0), *c.pzPoly, {0, 2});
        EXPECT_EQ(c.bInside, Loop(0).InAreaCk(c.p[0], c.p[1])) << c.acName << " without tree";
        // The same point is asked again through the tree, whose answer has to match the walk over
        // the uv edges.
        Loop(0).CreateSegmentRtree();
        EXPECT_FALSE(Loop(0).m_segmentRtree.empty());
        EXPECT_EQ(c.bInside, Loop(0).InAreaCk(c.p[0], c.p[1])) << c.acName << " with tree";
        Loop(0).ClearSegmentRtree();
        EXPECT_TRUE(Loop(0).m_segmentRtree.empty());
    }
}

TEST_F(QvLoopClassifyTest, AGridOfPointsAgreesWithTheWindingNumber)
{
    const Polygon kComb = {{0, 0}, {10, 0}, {10, 6}, {8, 6}, {8, 2}, {6, 2}, {6, 6},
                           {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
    MakeLoops(1);
    SetPolygon(Loop(0), kComb, {0, 3, 5, 9});
    int nInside = 0;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            Loop(0).CreateSegmentRtree();
        }
        // The steps keep the grid off the comb's sides: no u hits 0, 2, 4, 6, 8 or 10 and no v
        // hits 0, 2 or 6. On a side the two methods need not agree.
        for (double u = -0.7; u < 11.0; u += 0.37) {
            for (double v = -0.3; v < 7.0; v += 0.29) {
                const bool bWinding = qvtest::WindingNumber(kComb, {u, v}) != 0;
                ASSERT_EQ(bWinding, Loop(0).InAreaCk(u, v)) << u << " " << v << " pass " << pass;
                nInside += bWinding ? 1 : 0;
            }
        }
    }
    // Guards against a grid that samples too little of the inside to prove anything. The count
    // runs over both passes.
    EXPECT_GT(nInside, 100);
}

// The bounds stand in the order ClassifyRect takes them, both u values before both v values, and
// iClass is the code it returns.
struct RectCase {
    const char* acName;
    double u0, u1, v0, v1;
    int iClass;
};

TEST_F(QvLoopClassifyTest, RectanglesAgainstAnLShape)
{
    MakeLoops(1);
    SetPolygon(Loop(0), kLShape, {0, 3});
    // A rectangle ending at the box's top is not strictly larger than the box, so this case goes
    // on to the side tests. The 4 then comes from the first point (0, 0) lying in the rectangle.
    // This needs the box to reach above the loop's top side at v = 4, since a touching side would
    // give 3.
    const double dTop = Loop(0).m_uvBox[3];
    const RectCase aCases[] = {
        {"far away", 10, 11, 10, 11, 1},
        {"strictly containing", -1, 5, -1, 5, 4},
        {"inside the foot", 0.5, 3.5, 0.5, 1.5, 2},
        {"inside the notch", 2.5, 3.5, 2.5, 3.5, 1},
        {"cut by the right side", 3, 5, 0.5, 1, 3},
        {"cut by the notch's corner", 1, 3, 1, 3, 3},
        {"over the box without touching, first point inside", -1, 5, -1, dTop, 4},
    };
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            Loop(0).CreateSegmentRtree();
        }
        for (const RectCase& c : aCases) {
            EXPECT_EQ(c.iClass, Loop(0).ClassifyRect(c.u0, c.u1, c.v0, c.v1)) << c.acName << " pass " << pass;
        }
    }
}

// InAreaCk ignores orientation: a point within the clockwise hole is inside the hole's own loop,
// as (5, 5) shows for both loops. Combining the loops of a face is left to the caller.
TEST_F(QvLoopClassifyTest, AHoleClassifiesRectanglesAndPointsOfItsOwn)
{
    MakeLoops(2);
    SetPolygon(Loop(0), {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    SetPolygon(Loop(1), {{3, 3}, {3, 7}, {7, 7}, {7, 3}}, {0, 2});
    EXPECT_FALSE(Loop(0).IsInner());
    EXPECT_TRUE(Loop(1).IsInner());
    EXPECT_TRUE(Loop(0).InAreaCk(5, 5));
    EXPECT_TRUE(Loop(1).InAreaCk(5, 5));
    EXPECT_FALSE(Loop(1).InAreaCk(1, 5));
    EXPECT_EQ(2, Loop(0).ClassifyRect(1, 2, 1, 2));
    EXPECT_EQ(1, Loop(1).ClassifyRect(1, 2, 1, 2));
    EXPECT_EQ(4, Loop(1).ClassifyRect(2, 8, 2, 8));
    EXPECT_EQ(2, Loop(1).ClassifyRect(4, 6, 4, 6));
    // The hole's right side at u = 7 cuts the rectangle's lower and upper sides, which run from u
    // = 6 to 8.
    EXPECT_EQ(3, Loop(1).ClassifyRect(6, 8, 4, 6));
}

TEST_F(QvLoopClassifyTest, AxisSegmentsMeetTheBoundaryAlsoWhenTheyOverlapASide)
{
    MakeLoops(1);
    SetPolygon(Loop(0), kSquare, {0, 2});
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            Loop(0).CreateSegmentRtree();
        }
        // The arguments are the first u, the fixed v and the second u, whereas IntVsegCk takes the
        // fixed u first.
        EXPECT_TRUE(Loop(0).IntHsegCk(1, 0, 3)) << "along the bottom side";
        EXPECT_TRUE(Loop(0).IntHsegCk(3, 2, 5)) << "out through the right side";
        EXPECT_FALSE(Loop(0).IntHsegCk(1, 2, 3)) << "inside";
        EXPECT_TRUE(Loop(0).IntVsegCk(0, 3, 1)) << "along the left side, reversed";
        EXPECT_TRUE(Loop(0).IntVsegCk(2, -1, 1)) << "in through the bottom";
        EXPECT_FALSE(Loop(0).IntVsegCk(5, -1, 5)) << "beyond the box";
    }
}

TEST_F(QvLoopClassifyTest, SegmentsNearAPointAreListedByTheirStartPoints)
{
    MakeLoops(1);
    const std::vector<int32_t> vi = SetPolygon(Loop(0), kSquare, {0, 2});
    // Starting at -1 shows that the call sets the count itself, also when it finds nothing.
    int n = -1;
    Loop(0).OnLoopCk(2, 0.0005, 1e-3, &n, nullptr);
    EXPECT_EQ(1, n);
    // The square has four segments, so four entries are enough for whatever the call may list.
    QvTess::TessPoint* apHits[4] = {};
    Loop(0).OnLoopCk(2, 0.0005, 1e-3, &n, apHits);
    ASSERT_EQ(1, n);
    EXPECT_EQ(vi[0], apHits[0]->iFaceUv);
    // The point is 0.0004 from the right side and 0.0005 from the top side, both within the
    // tolerance of 0.001.
    Loop(0).OnLoopCk(3.9996, 3.9995, 1e-3, &n, apHits);
    EXPECT_EQ(2, n) << "near a corner both sides count";
    Loop(0).OnLoopCk(2, 2, 1e-3, &n, apHits);
    EXPECT_EQ(0, n);
    // The box test rejects this point, but the count has been set to 0 before that.
    Loop(0).OnLoopCk(20, 2, 1e-3, &n, apHits);
    EXPECT_EQ(0, n);
}

TEST_F(QvLoopClassifyTest, ALoopWithoutPointsHasNoFirstPointToPlace)
{
    MakeLoops(1);
    // The uv edge exists but holds no points, so the search for a first point passes over it and
    // finds none.
    AddEdge(Loop(0), {});
    const double adRect[4] = {0, 0, 1, 1};
    EXPECT_EQ(0, ErrorOf([&] { Loop(0).InOutOverBoxCk(adRect); }));
}

}  // namespace
