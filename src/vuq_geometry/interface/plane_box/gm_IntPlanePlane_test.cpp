// Bounded plane-plane intersection against segments worked out by hand.
#include "vuq_geometry/interface/plane_box/gm_IntPlanePlane.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using fittest::CurveFitFixture;
using V3 = std::array<double, 3>;

constexpr double kTol[3] = {1e-4, 1e-10, 1e-3};

NF_PLANE Plane(const V3& o, const V3& u, const V3& v, double u0, double u1, double v0, double v1)
{
    NF_PLANE z{};
    z.type = NF_TYPE_PLANE;
    for (int k = 0; k < 3; ++k) {
        z.origin[k] = o[k];
        z.u_vec[k] = u[k];
        z.v_vec[k] = v[k];
    }
    z.n_vec[0] = u[1] * v[2] - u[2] * v[1];
    z.n_vec[1] = u[2] * v[0] - u[0] * v[2];
    z.n_vec[2] = u[0] * v[1] - u[1] * v[0];
    z.ubgn = u0;
    z.uend = u1;
    z.vbgn = v0;
    z.vend = v1;
    return z;
}

// z = 0 over [0, 2]^2.
const NF_PLANE kBase = Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 2, 0, 2);

// x = 1 + c (tilted by a degrees about the y axis through (1, 0, 0)),
// u along y over [y0, y1], v over [-1, 1].
NF_PLANE Wall(double dX, double a, double y0, double y1)
{
    const double r = a * M_PI / 180.0;
    return Plane({dX, 0, 0}, {0, 1, 0}, {-std::sin(r), 0, std::cos(r)}, y0, y1, -1, 1);
}

class IntPlanePlane : public CurveFitFixture {};

TEST_F(IntPlanePlane, SegmentsInsideBothRectangles)
{
    struct Case {
        NF_PLANE zOther;
        int iAnswer;
        double t0, t1;
    };
    const Case aCase[] = {
        {Wall(1, 0, 0, 2), 1, 0.0, 2.0},       // the wall spans the base's whole width
        {Wall(1, 0, 0.5, 3), 1, 0.5, 2.0},     // clipped by the wall's rectangle
        {Wall(1, 30, -1, 1.25), 1, 0.0, 1.25}, // tilted, still meeting along x = 1
        {Wall(1, 0, 3, 4), 0, 0, 0},           // the line misses the wall's rectangle
        {Wall(5, 0, 0, 2), 0, 0, 0},           // the base lies on one side of the wall
        {Wall(1.5, 0, 0, 2), 1, 0.0, 2.0},
    };
    for (const Case& c : aCase) {
        NW_LINE* pzLine = nullptr;
        int iAnswer = 7;
        ASSERT_EQ(0, gm_IntPlanePlane2(kTol, 1.0, &kBase, &c.zOther, &pzLine, &iAnswer));
        EXPECT_EQ(c.iAnswer, iAnswer);
        if (c.iAnswer != 1) {
            EXPECT_EQ(nullptr, pzLine);
            continue;
        }
        ASSERT_NE(nullptr, pzLine);
        // Start and end of the segment: x = wall position, z = 0, y = t.
        for (const double t : {pzLine->tbgn, pzLine->tend}) {
            EXPECT_NEAR(c.zOther.origin[0], pzLine->origin[0] + t * pzLine->dirvec[0], 1e-12);
            EXPECT_NEAR(0.0, pzLine->origin[2] + t * pzLine->dirvec[2], 1e-12);
        }
        EXPECT_NEAR(c.t0, pzLine->origin[1] + pzLine->tbgn * pzLine->dirvec[1], 1e-12);
        EXPECT_NEAR(c.t1, pzLine->origin[1] + pzLine->tend * pzLine->dirvec[1], 1e-12);
        nwFreGeo(reinterpret_cast<void**>(&pzLine));
    }
}

TEST_F(IntPlanePlane, NearlyParallelEitherWayIsParallel)
{
    // A plane through the base's middle at 0.5 degrees to it, facing up and
    // facing down: both are parallel under a 1 degree limit.
    const double r = 0.5 * M_PI / 180.0;
    const NF_PLANE zUp = Plane({1, 1, 0}, {std::cos(r), 0, std::sin(r)}, {0, 1, 0}, -5, 5, -5, 5);
    const NF_PLANE zDown = Plane({1, 1, 0}, {0, 1, 0}, {std::cos(r), 0, std::sin(r)}, -5, 5, -5, 5);
    ASSERT_LT(zDown.n_vec[2], -0.99);
    for (const NF_PLANE* pz : {&zUp, &zDown}) {
        int iAnswer = 7;
        NW_LINE* pzLine = nullptr;
        ASSERT_EQ(0, gm_IntPlanePlane2(kTol, 1.0, &kBase, pz, &pzLine, &iAnswer));
        EXPECT_EQ(-1, iAnswer);
        EXPECT_EQ(nullptr, pzLine);
        // The cross-product test alone sees them cross along x = 1.
        ASSERT_EQ(0, gm_IntPlanePlane2(kTol, -1.0, &kBase, pz, &pzLine, &iAnswer));
        EXPECT_EQ(1, iAnswer);
        ASSERT_NE(nullptr, pzLine);
        EXPECT_NEAR(1.0, pzLine->origin[0] + pzLine->tbgn * pzLine->dirvec[0], 1e-9);
        EXPECT_NEAR(2.0, std::fabs(pzLine->tend - pzLine->tbgn), 1e-9);
        nwFreGeo(reinterpret_cast<void**>(&pzLine));
    }
    // Coincident, also with the normal reversed.
    const NF_PLANE zFlip = Plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 0, 2, 0, 2);
    int iAnswer = 7;
    ASSERT_EQ(0, gm_IntPlanePlane(kTol, &kBase, &zFlip, nullptr, &iAnswer));
    EXPECT_EQ(-1, iAnswer);
}

TEST_F(IntPlanePlane, FailuresLeaveTheAnswerAlone)
{
    // Normals 1e-16 apart on a huge rectangle: the corners are 0.01 off the
    // other plane, but with a zero underflow tolerance the line direction is
    // too short to be made unit.
    const double adZeroUnder[3] = {1e-4, 0.0, 1e-3};
    const NF_PLANE zHuge = Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, -1e14, 1e14, -1, 1);
    NF_PLANE zTilt = Plane({0, 0, 0}, {1, 0, -1e-16}, {0, 1, 0}, -1e14, 1e14, -1, 1);
    int iAnswer = 7;
    NW_LINE* pzLine = reinterpret_cast<NW_LINE*>(&iAnswer);
    EXPECT_EQ(41, gm_IntPlanePlane2(adZeroUnder, -1.0, &zHuge, &zTilt, &pzLine, &iAnswer));
    EXPECT_EQ(7, iAnswer);
    EXPECT_EQ(nullptr, pzLine);
    EXPECT_EQ(11, gm_IntPlanePlane2(kTol, 1.0, &kBase, nullptr, nullptr, &iAnswer));
    EXPECT_EQ(11, gm_IntPlanePlane2(kTol, 1.0, &kBase, &kBase, nullptr, nullptr));
    EXPECT_EQ(7, iAnswer);
}

} // namespace
