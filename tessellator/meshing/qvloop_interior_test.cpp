// Interior points of hand-made loops: the centroid of a triangle, the
// midpoint of the first internal diagonal of convex and non-convex
// polygons, each checked inside by a winding number; loops of the wrong
// orientation and too few points fail with their codes.
#include "tessellator/meshing/QvLoopTestSupport.h"
#include "tessellator/meshing/qvloopdiagonal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using qvtest::Polygon;
using qvtest::Uv;

class QvLoopInteriorTest : public qvtest::LoopFixture {
protected:
    // The interior point of loop iLoop made of the polygon (reversed for a
    // hole when bReverse).
    Uv InteriorOf(int iLoop, const Polygon& poly, const std::vector<size_t>& vCuts = {0})
    {
        SetPolygon(Loop(iLoop), poly, vCuts);
        // Values far outside the test shapes, so a call that left adUv unset could not pass for an
        // interior point.
        double adUv[2] = {-1e300, -1e300};
        Loop(iLoop).GetInteriorPoint(adUv);
        return {adUv[0], adUv[1]};
    }
};

// Works on its own copy, so the caller's polygon keeps its order. Reversing turns a
// counter-clockwise outline into the clockwise one a hole needs.
Polygon Reversed(Polygon poly)
{
    std::reverse(poly.begin(), poly.end());
    return poly;
}

// Builds 2 * nTips vertices counter-clockwise about (cu, cv), with even ones at radius r1 and odd
// ones at r0. Seven tips give 14 vertices, pi / 7 apart. The offset of 0.1 turns the first vertex
// off the u axis.
Polygon Star(int nTips, double r0, double r1, double cu, double cv)
{
    Polygon poly;
    for (int k = 0; k < 2 * nTips; ++k) {
        const double a = 3.14159265358979323846 * k / nTips + 0.1;
        const double r = k % 2 == 0 ? r1 : r0;
        poly.push_back({cu + r * std::cos(a), cv + r * std::sin(a)});
    }
    return poly;
}

TEST_F(QvLoopInteriorTest, ATriangularHoleGivesItsCentroid)
{
    MakeLoops(2);
    SetPolygon(Loop(0), {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The vertices run clockwise, as befits a hole, and the centroid is (1 + 1 + 4) / 3 = 2 in
    // both coordinates.
    const Uv p = InteriorOf(1, {{1, 1}, {1, 4}, {4, 1}}, {0, 1});
    EXPECT_NEAR(2.0, p[0], 1e-15);
    EXPECT_NEAR(2.0, p[1], 1e-15);
}

TEST_F(QvLoopInteriorTest, AConvexQuadrilateralGivesTheMidpointOfTheDiagonalFromItsFirstVertex)
{
    MakeLoops(1);
    // With four vertices the search starts at vertex 0 with candidate 2, and half-way from (0, 0)
    // to (5, 3) is (2.5, 1.5).
    const Uv p = InteriorOf(0, {{0, 0}, {6, 0}, {5, 3}, {1, 4}}, {0, 2});
    EXPECT_DOUBLE_EQ(2.5, p[0]);
    EXPECT_DOUBLE_EQ(1.5, p[1]);
}

TEST_F(QvLoopInteriorTest, ANotchedPolygonTakesTheNextCandidateWhenTheFirstDiagonalLeavesIt)
{
    MakeLoops(1);
    // The diagonal from (0, 0) to (4, 4) passes above the notch at (2, 1).
    const Uv p = InteriorOf(0, {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});
    // That diagonal is refused because it meets the side from (2, 1) to (0, 4) at (1.6, 1.6). The
    // next candidate is (2, 1) itself, whose midpoint with (0, 0) is (1, 0.5).
    EXPECT_DOUBLE_EQ(1.0, p[0]);
    EXPECT_DOUBLE_EQ(0.5, p[1]);
}

// vCuts gives the positions in the polygon where a new uv edge begins.
struct ShapeCase {
    const char* acName;
    Polygon poly;
    std::vector<size_t> vCuts;
};

TEST_F(QvLoopInteriorTest, InteriorPointsOfOuterLoopsAndHolesLieInsideByTheWindingNumber)
{
    const ShapeCase aCases[] = {
        {"L-shape", {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, {0, 3}},
        {"comb",
         {{0, 0}, {10, 0}, {10, 6}, {8, 6}, {8, 2}, {6, 2}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}},
         {0, 4, 7}},
        {"seven-pointed star", Star(7, 1.0, 3.0, 5.0, 5.0), {0, 5}},
        {"thin star", Star(5, 0.2, 4.0, 5.0, 5.0), {0}},
        {"spiral arm",
         {{0, 0}, {8, 0}, {8, 8}, {2, 8}, {2, 4}, {5, 4}, {5, 5}, {3, 5}, {3, 7}, {7, 7}, {7, 1}, {0, 1}},
         {0, 6}},
    };
    for (const ShapeCase& c : aCases) {
        MakeLoops(1);
        const Uv p = InteriorOf(0, c.poly, c.vCuts);
        EXPECT_EQ(1, qvtest::WindingNumber(c.poly, p)) << c.acName << " outer at " << p[0] << " " << p[1];
        EXPECT_TRUE(Loop(0).InAreaCk(p[0], p[1])) << c.acName;

        MakeLoops(2);
        // The outer loop encloses the shapes placed in it, which stay between 0 and 10. It is
        // there so that the shape becomes loop 1 and is treated as a hole.
        SetPolygon(Loop(0), {{-20, -20}, {30, -20}, {30, 30}, {-20, 30}});
        const Polygon hole = Reversed(c.poly);
        const Uv q = InteriorOf(1, hole, c.vCuts);
        // The expected sign differs from the outer case because the reversed outline winds
        // clockwise. The same cut positions now fall on other vertices.
        EXPECT_EQ(-1, qvtest::WindingNumber(hole, q)) << c.acName << " hole at " << q[0] << " " << q[1];
    }
}

TEST_F(QvLoopInteriorTest, TheWrongOrientationHasNoInternalDiagonalAndTwoPointsNoInteriorPoint)
{
    const Polygon kSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    MakeLoops(1);
    // Both parts of a split clockwise square have negative area, which an outer loop refuses, so
    // the search runs out of pairs.
    SetPolygon(Loop(0), Reversed(kSquare));
    double adUv[2] = {0, 0};
    EXPECT_EQ(QV_ERR_NO_DIAGONAL, ErrorOf([&] { Loop(0).GetInteriorPoint(adUv); })) << "clockwise outer loop";

    MakeLoops(2);
    SetPolygon(Loop(0), {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    SetPolygon(Loop(1), kSquare, {0, 2});
    EXPECT_EQ(QV_ERR_NO_DIAGONAL, ErrorOf([&] { Loop(1).GetInteriorPoint(adUv); })) << "counter-clockwise hole";

    MakeLoops(1);
    const int32_t a = AddUv({0, 0});
    const int32_t b = AddUv({1, 0});
    // Two uv edges there and back share both their ends, so the loop counts two points, below the
    // minimum of three, and fails before a search starts.
    AddEdge(Loop(0), {a, b});
    AddEdge(Loop(0), {b, a});
    EXPECT_EQ(2, Loop(0).GetLoopTessPointNum());
    EXPECT_EQ(QV_ERR_INTERIOR_POINT, ErrorOf([&] { Loop(0).GetInteriorPoint(adUv); }));
}

TEST_F(QvLoopInteriorTest, TheDiagonalSearchRefusesAMissingIndexArrayAndTooFewVertices)
{
    const double aadUv[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const int32_t aiIdx[4] = {0, 1, 2, 3};
    double adP1[2] = {0, 0};
    double adP2[2] = {0, 0};
    using namespace QvTess::LoopDiagonal;
    EXPECT_EQ(QV_ERR_CRITERIA, ErrorOf([&] { st_IsDiagonal(4, aadUv, 0, 2, false, 4, nullptr, 1e-10); }));
    // Four vertices satisfy the count check, so the error comes from st_IsDiagonal on the first
    // candidate pair.
    EXPECT_EQ(QV_ERR_CRITERIA, ErrorOf([&] { st_GetDiagonal(4, aadUv, 4, nullptr, false, adP1, adP2); }));
    // The count is checked before the index array is used, so three vertices fail although the
    // array is valid.
    EXPECT_EQ(QV_ERR_NO_DIAGONAL, ErrorOf([&] { st_GetDiagonal(4, aadUv, 3, aiIdx, false, adP1, adP2); }));
    st_GetDiagonal(4, aadUv, 4, aiIdx, false, adP1, adP2);
    EXPECT_EQ(0.0, adP1[0]);
    EXPECT_EQ(4.0, adP2[1]);
    // The diagonal splits the square into two counter-clockwise halves, which fits an outer loop
    // and, in the next check, not a hole.
    EXPECT_TRUE(st_IsInternalDiagonal(aadUv, 1, 3, false, 4, aiIdx));
    EXPECT_FALSE(st_IsInternalDiagonal(aadUv, 1, 3, true, 4, aiIdx));
}

}  // namespace
