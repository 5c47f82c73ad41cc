/*
 * Checks closure detection on revolved and flat surfaces, the distance test on both sides of its
 * tolerance, and the splitting of a surface in v. Revolved supplies the cylinders for the closure
 * test and the half cylinder that is split.
 */
#include "nurbs/construction/nfCkCycl.h"

#include "nurbs/construction/nfBrkNbf.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

namespace {

// Line from (2, 0, 0) to (2, 0, 3) revolved about z by dAngle: u along the
// profile line, v round the axis.
SurfacePtr Revolved(double dAngle)
{
    // The line lies 2 from the axis, so a full turn gives a cylinder of radius 2 and height 3.
    const double p0[3] = {2, 0, 0}, p1[3] = {2, 0, 3}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, dAngle, line.get(), &pz));
    return SurfacePtr(pz);
}

} // namespace

TEST(NfCkCycl, ClosedDirectionsOfCylindersAndPlanes)
{
    // The u flag compares the rims at z = 0 and z = 3, hence 0 for both cylinders. The v flag
    // compares the start and end of the turn: the same line after a full turn, but x = 2 against x
    // = -2 after half of one.
    struct Case {
        const char* name;
        SurfacePtr s;
        int bU, bV;
    } aCase[] = {
        {"full cylinder", Revolved(2 * M_PI), 0, 1},
        {"half cylinder", Revolved(M_PI), 0, 0},
        {"plane patch", MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1}, {0, 0, 1, 1}), 0, 0},
    };
    for (const Case& c : aCase) {
        // -1 is not a possible result, so a flag left unwritten fails the comparison.
        int bU = -1, bV = -1;
        ASSERT_EQ(0, nfCkCycl(&kTol, c.s.get(), &bU, &bV)) << c.name;
        EXPECT_EQ(c.bU, bU) << c.name;
        EXPECT_EQ(c.bV, bV) << c.name;
    }
    EXPECT_EQ(1, nfCkCycl(&kTol, nullptr, nullptr, nullptr));
}

TEST(NfCkCycl, PointsApartOnlyBeyondThePointTolerance)
{
    // The expected results need a pnttol between 0.9e-6 and 1.1e-6.
    const double a[3] = {0, 0, 0}, near[3] = {0.9e-6, 0, 0}, far[3] = {0, 1.1e-6, 0};
    int b = -1;
    EXPECT_EQ(0, apDstChk(&kTol, a, near, &b));
    EXPECT_EQ(0, b);
    EXPECT_EQ(0, apDstChk(&kTol, a, far, &b));
    EXPECT_EQ(1, b);
    // Reset, so that the 1 left by the far point cannot pass for the answer to the missing one.
    b = -1;
    EXPECT_EQ(0, apDstChk(&kTol, a, nullptr, &b));
    EXPECT_EQ(1, b);
    EXPECT_EQ(0, apDstChk(&kTol, a, near, nullptr));
}

// The split entry hands back what the general split gives: two parts that
// meet at the parameter and together cover the surface.
TEST(NfBrkNbf, PartsMeetAtTheParameter)
{
    SurfacePtr s = Revolved(M_PI);
    const double v0 = s->vknot[s->vord - 1], v1 = s->vknot[s->vcpnt], t = v0 + 0.3 * (v1 - v0);
    NF_SURFACE *pzA = nullptr, *pzB = nullptr;
    ASSERT_EQ(0, nfBrkNbf(&kTol, 1, t, s.get(), &pzA, &pzB));
    SurfacePtr a(pzA), b(pzB);
    // The first part's v range ends and the second's begins at t, while the outer ends keep their
    // old values.
    EXPECT_DOUBLE_EQ(t, a->vknot[a->vcpnt]);
    EXPECT_DOUBLE_EQ(t, b->vknot[b->vord - 1]);
    EXPECT_DOUBLE_EQ(v0, a->vknot[a->vord - 1]);
    EXPECT_DOUBLE_EQ(v1, b->vknot[b->vcpnt]);
}
