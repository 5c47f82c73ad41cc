/*
 * Tests the cone walk on polygons whose edge angles are known in advance. A table covers the curve
 * form with straight, fanned, backward and right-angled edges, each giving the in-range flag and
 * the angle in degrees. The other tests cover refusals and the surface form in both parameter
 * directions.
 */
#include "nurbs/analysis/nwGetRangeOfVector.h"

#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace natest;

class DirectionCone : public ProjectionTest {};

// Builds an order 2 curve, whose control points are the polygon itself, with unit weights. The end
// knots are doubled: four points give the knots 0, 0, 1, 2, 3, 3.
CurvePtr Polygon(const std::vector<V3>& v)
{
    std::vector<V4> vp;
    std::vector<double> vdKnot = {0};
    for (size_t i = 0; i < v.size(); ++i) {
        vp.push_back({v[i][0], v[i][1], v[i][2], 1});
        vdKnot.push_back(static_cast<double>(i));
    }
    vdKnot.push_back(static_cast<double>(v.size() - 1));
    return MakeCurve(2, vp, vdKnot);
}

const double kDeg = M_PI / 180.0;

struct ConeCase {
    const char* name;
    std::vector<V3> polygon;
    double halfAngle;  // degrees
    int use;
    int inRange;
    double angle;  // degrees
};

TEST_F(DirectionCone, CurvePolygonsTable)
{
    const double s10 = std::sin(10 * kDeg), c10 = std::cos(10 * kDeg);
    // Length of the second fan edge, chosen so that falling at 30 degrees it returns to y = 0. The
    // axis is then the x axis and the edges stand at 10 and 30 degrees to it.
    const double L2 = s10 / std::sin(30 * kDeg);
    const std::vector<V3> vFan = {{0, 0, 0}, {c10, s10, 0}, {c10 + L2 * std::cos(30 * kDeg), 0, 0}};
    // The edge (-1, 1) against the axis (4, 1): cos = -3 / sqrt(34), 120.96 degrees.
    const double dBack = std::acos(-3.0 / std::sqrt(34.0)) / kDeg;
    const std::vector<V3> vBack = {{0, 0, 0}, {3, 0, 0}, {2, 1, 0}, {4, 1, 0}};
    // The fan reports 10 degrees with either cone, because the angle comes from the forward edge
    // nearest the axis and not from the widest one.
    const ConeCase aCase[] = {
        {"straight, 1 degree", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 1, 1, 1, 0},
        {"straight, no cone", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0, 0, 1, 0},
        {"fan, 20 degrees", vFan, 20, 1, 0, 10},
        {"fan, 40 degrees", vFan, 40, 1, 1, 10},
        {"turning back, 89 degrees", vBack, 89, 1, 0, dBack},
        {"turning back, 150 degrees", vBack, 150, 1, 1, dBack},
        {"turning back, no cone", vBack, 0, 0, 0, dBack},
        // A half circle's polygon starts at right angles to its chord: the
        // walk stops on that edge, and the angle is 90 degrees.
        {"right angle first, 90 degrees", {{0, 0, -1}, {1, 0, -1}, {1, 0, 1}, {0, 0, 1}}, 90, 1, 0, 90},
    };
    for (const ConeCase& k : aCase) {
        SCOPED_TRACE(k.name);
        CurvePtr c = Polygon(k.polygon);
        int iIn = -1;
        double dAngle = -1, adAxis[3];
        ASSERT_EQ(0, nwGetRangeOfVector(&kTol, k.halfAngle * kDeg, k.use, c.get(), &iIn, &dAngle, adAxis));
        EXPECT_EQ(k.inRange, iIn);
        // The tolerance must admit the small angle that a straight polygon gives, as the squared
        // cosine is capped just below 1.
        EXPECT_NEAR(k.angle, dAngle / kDeg, 1e-3);
    }
}

TEST_F(DirectionCone, RefusalsTable)
{
    // Its last point repeats the first, so the axis has no length.
    CurvePtr closed = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}});
    CurvePtr line = Polygon({{0, 0, 0}, {1, 0, 0}});
    SurfacePtr s = Plane(false);
    int iIn = 0;
    double d = 0;
    EXPECT_EQ(-1, nwGetRangeOfVector(&kTol, 1.0, 1, closed.get(), &iIn, &d, nullptr));
    EXPECT_EQ("axis vector of cone is suspicious", TopError().comment);
    // 4.0 is above pi: refused with the cone in use, ignored in the next call without it.
    EXPECT_EQ(2, nwGetRangeOfVector(&kTol, 4.0, 1, line.get(), &iIn, &d, nullptr));
    EXPECT_EQ(0, nwGetRangeOfVector(&kTol, 4.0, 0, line.get(), &iIn, &d, nullptr));
    EXPECT_EQ(1, nwGetRangeOfVector(nullptr, 1.0, 1, line.get(), &iIn, &d, nullptr));
    EXPECT_EQ(3, nfGetRangeOfUvVector(&kTol, 1.0, 1, -1, s.get(), &iIn, &d, nullptr));
    EXPECT_EQ("specify uv direction", TopError().comment);
    EXPECT_EQ(1, nfGetRangeOfUvVector(&kTol, 1.0, 1, 0, nullptr, &iIn, &d, nullptr));
}

// The rectangle's rows along u run along x and its columns along y.
TEST_F(DirectionCone, SurfaceRowsGiveTheirAxis)
{
    SurfacePtr s = Plane(false);
    for (int iDir : {0, 1}) {
        SCOPED_TRACE(iDir);
        int iIn = -1;
        double d = -1, adAxis[3];
        ASSERT_EQ(0, nfGetRangeOfUvVector(&kTol, 5 * kDeg, 1, iDir, s.get(), &iIn, &d, adAxis));
        EXPECT_EQ(1, iIn);
        // Looser than the axis check, because acos near 1 turns the cap on the squared cosine into
        // an angle of about its square root.
        EXPECT_NEAR(0.0, d, 1e-5);
        ExpectNear3(iDir == 0 ? V3{1, 0, 0} : V3{0, 1, 0}, adAxis, 1e-15);
    }
    // The bowl's rows bend: the cone of one degree does not hold them.
    SurfacePtr b = Bicubic();
    int iIn = -1;
    double d = -1;
    ASSERT_EQ(0, nfGetRangeOfUvVector(&kTol, 1 * kDeg, 1, 0, b.get(), &iIn, &d, nullptr));
    EXPECT_EQ(0, iIn);
}

} // namespace
