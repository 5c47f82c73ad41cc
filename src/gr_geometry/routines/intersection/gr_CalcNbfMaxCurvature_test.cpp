/*
 * Checks the surface and curve curvature routines on shapes whose answers are known by hand. The
 * surface test sends a plane, a flat patch of general type, a cylinder and a sphere through the
 * largest-curvature search and uses the signed range on some of them; the curve test takes a
 * circle, a straight line and a cubic that stands still at its start. The fixture clears the error
 * stack before and after each test, so a call that is meant to fail leaves nothing for the next
 * one.
 */
#include "gr_geometry/routines/intersection/gr_CalcNbfMaxCurvature.h"

#include "gr_geometry/routines/intersection/GrRevolvedTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace grrevtest;

namespace {

class GrCurvature : public ::testing::Test {
protected:
    ToleranceScope m_zTol;
    void SetUp() override { erClear(); }
    void TearDown() override { erClear(); }
};

// The unit square in z = 0 as a bilinear patch, its type overwritten with iType. The geometry is
// the same for each type, so the test can tell the immediate answer for a plane (1) from the
// sampled one (0).
SurfacePtr FlatPatch(int iType)
{
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    EXPECT_EQ(0, ac_SetNbfType(s.get(), iType));
    return s;
}

} // namespace

TEST_F(GrCurvature, LargestCurvatureOfPlanesCylindersAndSpheres)
{
    // -7 lies outside the patch's 0 .. 1 range, so an untouched output can be told from a found
    // parameter.
    double k = -1, u = -7, v = -7;
    SurfacePtr plane = FlatPatch(1);
    ASSERT_EQ(0, gr_CalcNbfMaxCurvature(kTol3, plane.get(), 0.0, &k, &u, &v));
    EXPECT_EQ(0.0, k);
    EXPECT_EQ(-7.0, u) << "a plane answers at once";
    // a general flat patch is sampled and found not curved, rough or not
    SurfacePtr flat = FlatPatch(0);
    for (int iRough : {0, 1}) {
        k = -1;
        ASSERT_EQ(0, gr_CalcNbfMaxCurvatureWithRoughFlag(kTol3, flat.get(), 0.0, iRough, &k, &u, &v));
        EXPECT_EQ(0.0, k) << iRough;
    }
    // a cylinder of radius 2 bends by 1/2 everywhere
    SurfacePtr cyl = Revolve(LineProfile(2), true, 0);
    for (int iRough : {0, 1}) {
        ASSERT_EQ(0, gr_CalcNbfMaxCurvatureWithRoughFlag(kTol3, cyl.get(), 0.0, iRough, &k, &u, &v));
        EXPECT_NEAR(0.5, k, 1e-9) << iRough;
        double k1 = 0;
        ASSERT_EQ(0, gr_CalcNbfMaxCurvatureFor1Point(kTol3, cyl.get(), u, v, &k1));
        EXPECT_DOUBLE_EQ(k, k1) << "the point reported is where it was found";
    }
    // a sphere of radius 3: 1/3 in every direction, both signs equal
    SurfacePtr sph = Revolve(HalfCircle(3.0, 0.0), true, 0);
    ASSERT_EQ(0, gr_CalcNbfMaxCurvature2(kTol3, sph.get(), 0, 0.0, 0, &k, nullptr, nullptr));
    EXPECT_NEAR(1.0 / 3.0, k, 1e-7);
    double dMin = 0, dMax = 0, du = 0, dv = 0;
    ASSERT_EQ(0, gr_CalcNbfSignedCurvatureRange(kTol3, sph.get(), 0, &dMin, &du, &dv, &dMax, nullptr, nullptr));
    // The sign depends on which way the surface normal points, so only the size is checked here;
    // the next check compares the two ends with their signs.
    EXPECT_NEAR(1.0 / 3.0, std::fabs(dMin), 1e-7);
    EXPECT_NEAR(dMin, dMax, 1e-7);
    // on the cylinder the two principal curvatures are 0 and +-1/2
    ASSERT_EQ(0, gr_CalcNbfSignedCurvatureRange(kTol3, cyl.get(), 1, &dMin, nullptr, nullptr, &dMax, nullptr, nullptr));
    EXPECT_NEAR(0.5, std::max(std::fabs(dMin), std::fabs(dMax)), 1e-9);
    EXPECT_NEAR(0.0, std::min(std::fabs(dMin), std::fabs(dMax)), 1e-9);
    // only asked sides are searched; a plane answers 0 for what is asked
    dMax = 5;
    ASSERT_EQ(0, gr_CalcNbfSignedCurvatureRange(kTol3, plane.get(), 0, nullptr, nullptr, nullptr, &dMax, nullptr, nullptr));
    EXPECT_EQ(0.0, dMax);
    EXPECT_EQ(1, gr_CalcNbfMaxCurvature(kTol3, cyl.get(), 0.0, nullptr, &u, &v));
}

TEST_F(GrCurvature, CurveCurvatureNormalAndZeroTangent)
{
    CurvePtr c = Circle(2.0);
    double P[3], D1[3], N[3], k = 0;
    ASSERT_EQ(0, gr_CalcNbcCurvature(kTol3, c.get(), 0.1, P, D1, N, &k));
    EXPECT_NEAR(0.5, k, 1e-9);
    // the normal points to the centre
    const double r = std::hypot(P[0], P[1]);
    EXPECT_NEAR(-P[0] / r, N[0], 1e-9);
    EXPECT_NEAR(-P[1] / r, N[1], 1e-9);

    CurvePtr l = Line({0, 0, 0}, {3, 4, 0}, 3);
    k = -1;
    ASSERT_EQ(0, gr_CalcNbcCurvature(kTol3, l.get(), 0.5, P, D1, N, &k));
    EXPECT_NEAR(1.5, P[0], 1e-12);
    EXPECT_NEAR(5.0, std::hypot(D1[0], D1[1]), 1e-9);
    EXPECT_EQ(0.0, N[0]);
    EXPECT_EQ(0.0, N[1]);
    EXPECT_EQ(0.0, k);

    // a cubic whose first three control points coincide stops at its start
    CurvePtr z = MakeCurve(4, {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    // With P0 = P1 the first derivative at t = 0 is 3 * (P1 - P0) = 0. Curvature divides by the
    // cube of its length, so code 3 comes back.
    EXPECT_EQ(3, gr_CalcNbcCurvature(kTol3, z.get(), 0.0, P, D1, N, &k));
    EXPECT_EQ(0, gr_CalcNbcCurvature(kTol3, z.get(), 0.0, P, D1, N, nullptr)) << "no curvature asked";
    EXPECT_EQ(1, gr_CalcNbcCurvature(kTol3, nullptr, 0.0, P, D1, N, &k));
}
