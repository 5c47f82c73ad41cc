// Feet marched along a curve against the exact feet on an open cylinder
// patch, the cases it leaves to the general sampling, and the local check
// of a trial cubic against the general one.
#include "gr_geometry/extension_vertex/gr_MarchProjectedPoints.h"
#include "gr_geometry/extension_vertex/gr_QuickCheckProjectedCurve.h"

#include "gr_geometry/extension_vertex/ProjectionTestSupport.h"
#include "gr_geometry/extension_vertex/gr_CheckProjectedCurve.h"
#include "gr_geometry/extension_vertex/gr_mcCrNbCv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace projtest;

namespace {

// The angle limit is in degrees. kR is both the radius of the cylinders and the radius used for
// the exact feet, so the two cannot drift apart.
const double kDistTol = 1e-3, kAngleTol = 5.0, kR = 2.0;

// Three spans round the outside, then in towards the axis and out again.
CurvePtr Wave()
{
    // Six control points of order 4 need ten knots, and the inner knots 0.3 and 0.7 make the three
    // spans the test counts. The control heights stay between -0.4 and 0.6 and the curve ends near
    // angle 2.51, so its feet keep clear of the patch's top, bottom and far edge at 2.8.
    return MakeCurve(4, {{2.6, 0.3, -0.4, 1}, {2.4, 1.4, 0.1, 1}, {1.2, 2.3, 0.5, 1}, {0.2, 1.5, 0.2, 1},
                         {-0.9, 2.1, -0.3, 1}, {-1.5, 1.1, 0.6, 1}},
                     {0, 0, 0, 0, 0.3, 0.7, 1, 1, 1, 1});
}

} // namespace

TEST(GrMarchProjectedPoints, FeetOnAnOpenCylinderAreTheExactFeet)
{
    ThreadTol zTol;
    SurfacePtr s = OpenCylinder(kR, 2.8);
    // The fixture: every point at radius r between heights -1 and 1.
    for (double u : {0.0, 0.3, 1.0})
        for (double v : {0.0, 0.5, 1.0}) {
            double S[3];
            ASSERT_EQ(0, nfSfVect(s.get(), u, v, 0, S, nullptr, nullptr));
            EXPECT_NEAR(kR, std::hypot(S[0], S[1]), 1e-12);
            EXPECT_LE(std::fabs(S[2]), 1.0 + 1e-12);
        }
    // An nSpan of 0 means that the span count is not checked for that curve.
    struct Case {
        const char* what;
        CurvePtr c;
        int nSpan;
    } aCase[] = {
        {"arc outside", Arc(2.6, 0.2, 0.4, 2.0), 0},
        {"arc inside", Arc(1.5, -0.3, 0.5, 2.2), 0},
        {"oblique line", Line({3, 0.3, -0.5}, {3, 2.5, 0.6}), 1},
        {"wave of three spans", Wave(), 3},
    };
    for (const Case& k : aCase) {
        GrMarchedPoints z;
        ASSERT_EQ(0, gr_MarchProjectedPoints(kTol3, kDistTol, kAngleTol, k.c.get(), s.get(), nullptr, &z)) << k.what;
        const int32_t n = z.Count();
        // Eight samples for a single span and the curve's end make nine, the least a successful
        // march can return; halving only adds to it.
        ASSERT_LE(9, n) << k.what;
        ASSERT_EQ(static_cast<size_t>(n), z.vSegment.size());
        ASSERT_EQ(static_cast<size_t>(3 * n), z.vPoint.size());
        ASSERT_EQ(static_cast<size_t>(2 * n), z.vUv.size());
        const double t0 = k.c->knot[k.c->mord - 1], t1 = k.c->knot[k.c->ncpnt];
        // Exact equality is right here: the march takes both end parameters straight from the
        // knots, without arithmetic on them.
        EXPECT_EQ(t0, z.vParam.front()) << k.what;
        EXPECT_EQ(t1, z.vParam.back()) << k.what;
        if (k.nSpan > 0) {
            // Segments count from 0 and the closing point carries the last span's number, so three
            // spans end with 2.
            EXPECT_EQ(k.nSpan - 1, z.vSegment.back()) << k.what;
        }
        for (int32_t j = 0; j < n; ++j) {
            double C[3], F[3], S[3];
            CurveAt(k.c.get(), z.vParam[j], C);
            CylinderFoot(kR, C, F);
            // The closed-form foot is the reference. The bound leaves room for what Newton's
            // method has not yet removed when it stops.
            EXPECT_LE(Dist(F, &z.vPoint[3 * j]), 1e-9) << k.what << " " << j;
            ASSERT_EQ(0, nfSfVect(s.get(), z.vUv[2 * j], z.vUv[2 * j + 1], 0, S, nullptr, nullptr));
            // Much tighter than the bound above, since the stored point is the surface evaluated
            // at the stored (u, v), whatever error the foot itself has.
            EXPECT_LE(Dist(S, &z.vPoint[3 * j]), 1e-12) << k.what << " " << j;
            if (j > 0) {
                EXPECT_LT(z.vParam[j - 1], z.vParam[j]) << k.what;
                EXPECT_LE(z.vSegment[j - 1], z.vSegment[j]) << k.what;
            }
        }
        // From a given start the same feet.
        GrMarchedPoints zFrom;
        // The start is read from the first two values of vUv, the (u, v) of the first foot, which
        // replaces the nearest point search.
        ASSERT_EQ(0, gr_MarchProjectedPoints(kTol3, kDistTol, kAngleTol, k.c.get(), s.get(), z.vUv.data(), &zFrom))
            << k.what;
        ASSERT_EQ(n, zFrom.Count()) << k.what;
        for (int32_t j = 0; j < 3 * n; ++j)
            EXPECT_NEAR(z.vPoint[j], zFrom.vPoint[j], 1e-9) << k.what;
    }
}

TEST(GrMarchProjectedPoints, LeavesBordersSeamsAndBadInputToTheGeneralSampling)
{
    ThreadTol zTol;
    SurfacePtr open = OpenCylinder(kR, 2.0);
    GrMarchedPoints z;
    struct Case {
        const char* what;
        NF_SURFACE* s;
        CurvePtr c;
    } aCase[] = {
        // Round past the patch's end at angle 2: the foot stops at the border.
        {"past the border", open.get(), Arc(2.6, 0.2, 0.4, 2.5)},
        // Above the top edge z = 1.
        {"above the top", open.get(), Line({2.5, 0.5, 0.5}, {2.5, 1.0, 1.4})},
        // Across the seam of the full cylinder: the foot reaches v = 0.
        {"across a seam", nullptr, Arc(2.6, 0.2, -0.8, 0.8)},
    };
    SurfacePtr full = FullCylinder(kR);
    // The table only borrows its surfaces, so full has to outlive the loop; its pointer is filled
    // in here because it is created after the table.
    aCase[2].s = full.get();
    // Each refusal returns the same 1, so this shows that the march gave up, not for which reason.
    for (const Case& k : aCase)
        EXPECT_EQ(1, gr_MarchProjectedPoints(kTol3, kDistTol, kAngleTol, k.c.get(), k.s, nullptr, &z)) << k.what;
    // An arc that ends at angle 1.5, inside the patch's 2.0, so that the null argument alone is
    // under test in each call below.
    CurvePtr c = Arc(2.6, 0.2, 0.4, 1.5);
    EXPECT_EQ(1, gr_MarchProjectedPoints(nullptr, kDistTol, kAngleTol, c.get(), open.get(), nullptr, &z));
    EXPECT_EQ(1, gr_MarchProjectedPoints(kTol3, kDistTol, kAngleTol, nullptr, open.get(), nullptr, &z));
    EXPECT_EQ(1, gr_MarchProjectedPoints(kTol3, kDistTol, kAngleTol, c.get(), nullptr, nullptr, &z));
    EXPECT_EQ(1, gr_MarchProjectedPoints(kTol3, kDistTol, kAngleTol, c.get(), open.get(), nullptr, nullptr));
}

TEST(GrQuickCheckProjectedCurve, AgreesWithTheGeneralCheck)
{
    ThreadTol zTol;
    SurfacePtr s = OpenCylinder(kR, 2.8);
    CurvePtr c = Wave();
    GrMarchedPoints z;
    ASSERT_EQ(0, gr_MarchProjectedPoints(kTol3, kDistTol, kAngleTol, c.get(), s.get(), nullptr, &z));
    const int32_t n = z.Count();
    const double* P = z.vPoint.data();
    // Pass points every m-th projected point and the last.
    for (int32_t m : {1, 3, 8, 40, n - 1}) {
        std::vector<int32_t> vIndex;
        std::vector<double> vPass;
        for (int32_t j = 0; j < n; j += m)
            vIndex.push_back(j);
        // The last point must be a pass point, but only once: with 25 points, stride 8 already
        // ends on index 24, while stride 40 yields index 0 alone and needs 24 added.
        if (vIndex.back() != n - 1)
            vIndex.push_back(n - 1);
        for (int32_t j : vIndex)
            vPass.insert(vPass.end(), P + 3 * j, P + 3 * j + 3);
        const int32_t nPass = static_cast<int32_t>(vIndex.size());
        double Ts[3], Te[3];
        for (int k = 0; k < 3; ++k) {
            // The end tangents are the first and last chords of the pass points. At least two pass
            // points exist because n is above 1; with exactly two, both tangents are the same
            // chord.
            Ts[k] = vPass[3 + k] - vPass[k];
            Te[k] = vPass[3 * (nPass - 1) + k] - vPass[3 * (nPass - 2) + k];
        }
        CurvePtr cubic;
        {
            NW_CURVE* p = nullptr;
            ASSERT_EQ(0, gr_mcCrNbCv(kTol3, nPass, vPass.data(), Ts, Te, &p)) << m;
            cubic.reset(p);
        }
        // Starting at -1 makes an output that a check leaves unset show up in the comparison.
        int32_t iQuick = -1, iQuickWorst = -1, iFull = -1, iFullWorst = -1;
        ASSERT_EQ(0, gr_QuickCheckProjectedCurve(kTol3, n, P, cubic.get(), nPass, vIndex.data(), &iQuick,
                                                 &iQuickWorst))
            << m;
        // Gets the same cubic and index table as the quick check, and the pass points' coordinates
        // besides.
        ASSERT_EQ(0, gr_CheckProjectedCurve(kTol3, n, P, 0, cubic.get(), nPass, vPass.data(), vIndex.data(), &iFull,
                                            &iFullWorst))
            << m;
        EXPECT_EQ(iFull, iQuick) << m;
        // The worst point is compared only when the general check's verdict is 0; for other
        // verdicts the two need not name the same one.
        if (iFull == 0) {
            EXPECT_EQ(iFullWorst, iQuickWorst) << m;
        }
    }
    // A pass-point table that does not fit the cubic is refused, not guessed.
    const int32_t aiIndex[3] = {0, n / 2, n - 1};
    const double T[3] = {1, 0, 0};
    NW_CURVE* p = nullptr;
    const double adTwo[6] = {P[0], P[1], P[2], P[3 * (n - 1)], P[3 * (n - 1) + 1], P[3 * (n - 1) + 2]};
    // This cubic passes through two points while the table lists three, which is the mismatch to
    // be refused; iAccepted has to keep its -1.
    ASSERT_EQ(0, gr_mcCrNbCv(kTol3, 2, adTwo, T, T, &p));
    CurvePtr two(p);
    int32_t iAccepted = -1, iWorst = -1;
    EXPECT_EQ(1, gr_QuickCheckProjectedCurve(kTol3, n, P, two.get(), 3, aiIndex, &iAccepted, &iWorst));
    EXPECT_EQ(-1, iAccepted);
    EXPECT_EQ(1, gr_QuickCheckProjectedCurve(kTol3, n, P, nullptr, 3, aiIndex, &iAccepted, &iWorst));
}
