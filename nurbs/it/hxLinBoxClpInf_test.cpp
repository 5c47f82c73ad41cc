/*
 * Checks the clipping of lines and rays against axis-aligned boxes, in space and in the plane,
 * using entry and exit values worked out by hand. One table drives the general form, where the
 * start value s0 selects the whole line or a ray; the other two tests cover the ray, infinite-line
 * and plane variants. Expected parameters are lengths along the direction, whatever the length of
 * the vector passed in.
 */
#include "nurbs/it/hxLinBoxClpInf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Minimum x, y, z come first, then maximum x, y, z: the box is 2 long in x and 1 in y and z.
const double kBox[6] = {0, 0, 0, 2, 1, 1};
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(HxLinBoxClp, CasesAgainstHandValues)
{
    struct Case {
        const char* name;
        double p[3], d[3], s0;
        int hit;
        double entry, exit;
    };
    const double r2 = std::sqrt(2.0);
    // An s0 of -kInf takes the whole line, 0 the part from p onward. In the first row the line
    // from x = -1 meets x = 0 after length 1 and x = 2 after length 3, although d itself is 3
    // long.
    const Case aCase[] = {
        {"whole line along x", {-1, 0.5, 0.5}, {3, 0, 0}, -kInf, 1, 1.0, 3.0},
        {"ray starting inside", {1, 0.5, 0.5}, {1, 0, 0}, 0.0, 1, 0.0, 1.0},
        {"ray pointing away", {3, 0.5, 0.5}, {1, 0, 0}, 0.0, 0, 0, 0},
        {"on the minimum y face", {-1, 0.0, 0.5}, {1, 0, 0}, -kInf, 1, 1.0, 3.0},
        {"parallel outside", {-1, -0.1, 0.5}, {1, 0, 0}, -kInf, 0, 0, 0},
        {"diagonal", {0, 0, 0.5}, {1, 1, 0}, -kInf, 1, 0.0, r2},
        // Passes beyond the corner (2, 0): x slab t in [-1.5, 0.5], y slab [1, 2].
        {"misses beyond a corner", {1.5, -1, 0.5}, {1, 1, 0}, -kInf, 0, 0, 0},
        {"zero direction", {1, 0.5, 0.5}, {0, 0, 0}, -kInf, 0, 0, 0},
        {"on a face with no tolerance", {-1, 0.0, 0.5}, {1, 0, 0}, -kInf, 1, 1.0, 3.0},
    };
    for (const Case& c : aCase) {
        // 99 differs from all expected values, so a miss that wrote its outputs would show up
        // below.
        double s = 99, e[3] = {99, 99, 99}, t = 99, x[3] = {99, 99, 99};
        const double dTol = std::string(c.name) == "on a face with no tolerance" ? 0.0 : 1e-12;
        ASSERT_EQ(c.hit, hxLinBoxClp(dTol, kBox, c.p, c.d, c.s0, &s, e, &t, x)) << c.name;
        if (c.hit == 0) {
            EXPECT_EQ(99, s) << c.name; // nothing written
            EXPECT_EQ(99, x[0]) << c.name;
            continue;
        }
        EXPECT_NEAR(c.entry, s, 1e-12) << c.name;
        EXPECT_NEAR(c.exit, t, 1e-12) << c.name;
        // s and t are lengths while c.d is not normalised, hence the division by l.
        const double l = std::sqrt(c.d[0] * c.d[0] + c.d[1] * c.d[1] + c.d[2] * c.d[2]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.p[k] + s * c.d[k] / l, e[k], 1e-12) << c.name;
            EXPECT_NEAR(c.p[k] + t * c.d[k] / l, x[k], 1e-12) << c.name;
        }
    }
}

TEST(HxLinBoxClp, RayStartInsideReturnsItsStart)
{
    const double p[3] = {0.5, 0.25, 0.75}, d[3] = {0, 0, -2};
    double s = 9, e[3];
    ASSERT_EQ(1, hxLinBoxClpRay(1e-12, kBox, p, d, &s, e));
    // The start has to come back exactly here, not within a tolerance.
    EXPECT_EQ(0.0, s);
    EXPECT_EQ(p[0], e[0]);
    EXPECT_EQ(p[2], e[2]);
    double t = 0;
    // On the whole line, z = 1 lies 0.25 behind the start and z = 0 lies 0.75 ahead, so the entry
    // is negative.
    ASSERT_EQ(1, hxLinBoxClpInf(1e-12, kBox, p, d, &s, e, &t, nullptr));
    EXPECT_NEAR(-0.25, s, 1e-12);
    EXPECT_NEAR(0.75, t, 1e-12);
}

TEST(HxLinBoxClp, PlaneForms)
{
    const double box[4] = {0, 0, 4, 2};
    const double p[2] = {-2, 1}, d[2] = {1, 0};
    double s, e[2], t, x[2];
    ASSERT_EQ(1, hxLinBoxClpInf2D(1e-12, box, p, d, &s, e, &t, x));
    EXPECT_NEAR(2, s, 1e-12);
    EXPECT_NEAR(6, t, 1e-12);
    EXPECT_NEAR(4, x[0], 1e-12);
    EXPECT_NEAR(1, x[1], 1e-12);
    // Ray from beyond the box pointing away: the interval starts past the exit.
    const double q[2] = {5, 1};
    EXPECT_EQ(0, hxLinBoxClpRay2D(1e-12, box, q, d, &s, e));
    const double dBack[2] = {-3, 0};
    ASSERT_EQ(1, hxLinBoxClpRay2D(1e-12, box, q, dBack, &s, e));
    EXPECT_NEAR(1, s, 1e-12);
    EXPECT_NEAR(4, e[0], 1e-12);
    const double up[2] = {0, 1}, above[2] = {1, 3};
    // Both crossings lie behind the start at y = 3: y = 0 at -3 and y = 2 at -1.
    EXPECT_EQ(1, hxLinBoxClp2D(1e-12, box, above, up, -kInf, &s, nullptr, &t, nullptr));
    EXPECT_NEAR(-3, s, 1e-12);
    EXPECT_NEAR(-1, t, 1e-12);
}
