// Degree reduction of curves: the blend weights against their least-squares
// rule, hand-worked steps, kept ends and tangents, and random NURBS curves
// reduced within the allowance at 1000 samples.
#include "vuq_apx/bezier_tools/ax_ReduceBezierCurveDegree.h"

#include "vuq_apx/bezier_tools/BezierToolsTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/nw/nw_insert.h"

namespace {

using namespace bztest;

// Two sources of weights are held against each other. The rule is recomputed by
// ax_CalcBezierBlendRow, and ax_BezierBlendWeight is what callers look up. Rows up to m = 25 are
// covered, which is why the buffers hold 26 values.
TEST(ReduceBezierCurveDegreeTest, BlendWeightsFollowTheLeastSquaresRule)
{
    // The short rows are given as fractions; the rule must reproduce them.
    const std::vector<std::vector<double>> aRow2 = {{0, 0, 0.5, 1, 1},
                                                    {0, 0, 5.0 / 22, 17.0 / 22, 1, 1},
                                                    {0, 0, 5.0 / 52, 0.5, 47.0 / 52, 1, 1},
                                                    {0, 0, 1.0 / 26, 37.0 / 130, 93.0 / 130, 25.0 / 26, 1, 1}};
    // The first row for iAlpha 3 has seven weights, so it belongs to a step that ends with seven
    // points. Three zeros in front keep the first three points from the forward recursion, three
    // ones behind keep the last three from the backward one, and only the middle point is a true
    // blend.
    const std::vector<std::vector<double>> aRow3 = {{0, 0, 0, 0.5, 1, 1, 1},
                                                    {0, 0, 0, 7.0 / 30, 23.0 / 30, 1, 1, 1},
                                                    {0, 0, 0, 7.0 / 68, 0.5, 61.0 / 68, 1, 1, 1}};
    for (int a : {2, 3})
        for (const auto& v : a == 2 ? aRow2 : aRow3) {
            // The row length is the number of points after the step, not before it.
            const int m = static_cast<int>(v.size());
            double ad[26];
            ASSERT_TRUE(ax_CalcBezierBlendRow(a, m, ad, nullptr));
            for (int j = 0; j < m; ++j) {
                EXPECT_NEAR(v[j], ad[j], 1e-12) << a << " " << m << " " << j;
                // The looked-up weight must equal the fraction to the last bit, while the computed
                // one may differ by rounding. Rewriting a fraction in another form can therefore
                // break this line alone.
                EXPECT_EQ(v[j], ax_BezierBlendWeight(a, m, j));
            }
        }
    // Longer rows: symmetric, kept ends, and the bound factors lie just above
    // the largest deviation of the step.
    for (int a : {2, 3})
        for (int m = 2 * a; m <= 25; ++m) {
            SCOPED_TRACE(testing::Message() << a << " " << m);
            double adDev = 0.0;
            double ad[26];
            ASSERT_TRUE(ax_CalcBezierBlendRow(a, m, ad, &adDev));
            for (int j = 0; j < m; ++j) {
                // Reversing the curve swaps the two recursions, so mirrored weights add up to 1.
                // For m = 6 and j = 2 that is 5/22 + 17/22, and for odd m the middle weight is
                // 1/2.
                EXPECT_NEAR(1.0, ax_BezierBlendWeight(a, m, j) + ax_BezierBlendWeight(a, m, m - 1 - j), 1e-9);
                // Only the leading zeros need a check, since the sum above then forces the last a
                // weights to 1.
                if (j < a) {
                    EXPECT_EQ(0.0, ax_BezierBlendWeight(a, m, j));
                }
            }
            // The factor is asked for by the point count before the step, hence m + 1. Below adDev
            // it would understate the deviation and allow too few pieces; the 2 percent ceiling
            // keeps it from asking for needless ones.
            EXPECT_GE(ax_BezierSplitFactor(a, m + 1), adDev);
            EXPECT_LE(ax_BezierSplitFactor(a, m + 1), 1.02 * adDev);
        }
    // Three points are fewer than 2 iAlpha = 4, and iAlpha 4 has no rule. Both calls must be
    // turned down before anything is written, as the row pointer is null.
    EXPECT_FALSE(ax_CalcBezierBlendRow(2, 3, nullptr, nullptr));
    EXPECT_FALSE(ax_CalcBezierBlendRow(4, 8, nullptr, nullptr));
}

// Builds a five-point segment with the given x values, y rising evenly from 0 to 0.4 and unit
// weights. Evenly spaced points describe a linear y, which loses a degree without any deviation,
// so x alone decides the outcome. The caller frees the segment.
AX_BEZIER_SEG* Quartic(const double (&adX)[5], double dAllowance)
{
    AX_BEZIER_SEG* pz = nullptr;
    EXPECT_EQ(0, ax_AllocateBezierSeg(5, 5, &pz));
    for (int i = 0; i < 5; ++i) {
        pz->adCpt[4 * i] = adX[i];
        pz->adCpt[4 * i + 1] = 0.1 * i;
        pz->adCpt[4 * i + 3] = 1.0;
    }
    pz->dEnd = 1.0;
    pz->dAllowance = dAllowance;
    return pz;
}

TEST(ReduceBezierCurveDegreeTest, OneStepByHand)
{
    // On a cubic: no split, the cubic itself, nothing charged.
    AX_BEZIER_SEG* pzCubic = Quartic({0, 0, 0, 0.25, 1}, 0.01);
    int n = 0;
    AX_BEZIER_SEG** ppz = nullptr;
    ASSERT_EQ(0, ax_ReduceBezierSegmentDegreeBy1(TOL, 4, pzCubic, 2, &n, &ppz));
    ASSERT_EQ(1, n);
    const double adCubic[4] = {0, 0, 0, 1};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(adCubic[j], ppz[0]->adCpt[4 * j], 1e-15);
        EXPECT_NEAR(0.4 * j / 3, ppz[0]->adCpt[4 * j + 1], 1e-15);
    }
    EXPECT_EQ(0.01, ppz[0]->dAllowance);
    ax_FreeBezierSegList(n, &ppz);

    // t^4: |forward difference| 1, estimate 0.0625..., two pieces.
    AX_BEZIER_SEG* pzQuartic = Quartic({0, 0, 0, 0, 1}, 0.01);
    int k = 0;
    double dEst = 0.0;
    // Cutting a quartic into k equal pieces divides its fourth difference by k^4. One piece misses
    // 0.01 with 0.0625, and two reach 0.0625 / 16 = 0.0039.
    ASSERT_EQ(0, ax_GetSplitNumOfBezierSegment(0.01, pzQuartic, 2, &k, &dEst));
    EXPECT_EQ(0.06250244298018925, dEst);
    EXPECT_EQ(2, k);
    ASSERT_EQ(0, ax_ReduceBezierSegmentDegreeBy1(TOL, 4, pzQuartic, 2, &n, &ppz));
    ASSERT_EQ(2, n);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(4, ppz[i]->iNumCpt);
        // Each piece is charged the estimate after the split and carries the rest, about 0.0061,
        // on to later steps.
        EXPECT_DOUBLE_EQ(0.01 - 0.06250244298018925 / 16, ppz[i]->dAllowance);
        EXPECT_EQ(0.5 * i, ppz[i]->dStart);
    }
    ax_FreeBezierSegList(n, &ppz);

    for (int a : {1, 4})
        EXPECT_EQ(2, ax_GetSplitNumOfBezierSegment(0.01, pzQuartic, a, &k, nullptr));
    // No share left, and a target that would move the ends of a true quartic.
    pzQuartic->dAllowance = 1e-13;
    EXPECT_EQ(2, ax_ReduceBezierSegmentDegreeBy1(TOL, 4, pzQuartic, 2, &n, &ppz));
    // Below four points only the forward recursion is left: refused for a
    // true cubic, exact for a cubic on a quadratic.
    AX_BEZIER_SEG* pzTrueCubic = nullptr;
    ASSERT_EQ(0, ax_DoReduceBezierSegmentDegree(pzQuartic, 2, &pzTrueCubic));
    // The unchecked step hands back an allowance of 0, which would be refused for that reason
    // alone. With 1.0 the refusal below can only come from the end points, since three points
    // would remain where 2 iAlpha = 4 are needed.
    pzTrueCubic->dAllowance = 1.0;
    EXPECT_EQ(2, ax_ReduceBezierSegmentDegreeBy1(TOL, 3, pzTrueCubic, 2, &n, &ppz));
    // This is the quadratic 0, 0, 1 raised to a cubic, with third point 2/3 * 0 + 1/3 * 1. Its
    // third difference 1 - 3 * 1/3 is zero, so the same target that was refused above is now
    // accepted.
    const double adQuad[4] = {0, 0, 1.0 / 3, 1};
    for (int j = 0; j < 4; ++j)
        pzTrueCubic->adCpt[4 * j] = adQuad[j];
    pzTrueCubic->adCpt[1] = pzTrueCubic->adCpt[5] = pzTrueCubic->adCpt[9] = pzTrueCubic->adCpt[13] = 0.0;
    ASSERT_EQ(0, ax_ReduceBezierSegmentDegreeBy1(TOL, 3, pzTrueCubic, 2, &n, &ppz));
    ASSERT_EQ(1, n);
    EXPECT_NEAR(0.0, ppz[0]->adCpt[4], 1e-15);
    EXPECT_NEAR(1.0, ppz[0]->adCpt[8], 1e-15);
    ax_FreeBezierSegList(n, &ppz);
    ax_FreeBezierSeg(&pzTrueCubic);
    ax_FreeBezierSeg(&pzQuartic);
    ax_FreeBezierSeg(&pzCubic);
}

// Compares end points and end derivatives of random segments before and after one unchecked step,
// for both supported iAlpha values. Starting at 2 iAlpha + 2 points leaves more than 2 iAlpha
// after the step, so both ends have their kept points.
TEST(ReduceBezierCurveDegreeTest, StepsKeepEndPointsAndEndTangents)
{
    std::mt19937 r(17);
    for (int a : {2, 3})
        for (int n = 2 * a + 2; n <= 25; n += 3) {
            SCOPED_TRACE(testing::Message() << a << " " << n);
            AX_BEZIER_SEG* pz = nullptr;
            ASSERT_EQ(0, ax_AllocateBezierSeg(n, n, &pz));
            const std::vector<P3> vP = RandomPoints(r, n);
            for (int i = 0; i < n; ++i) {
                std::copy(vP[i].begin(), vP[i].end(), pz->adCpt + 4 * i);
                pz->adCpt[4 * i + 3] = 1.0;
            }
            AX_BEZIER_SEG* pzOut = nullptr;
            ASSERT_EQ(0, ax_DoReduceBezierSegmentDegree(pz, a, &pzOut));
            const double* P = pz->adCpt;
            const double* Q = pzOut->adCpt;
            const int m = n - 1;
            // The recursions magnify rounding as the degree grows, so the tolerance grows too: for
            // n = 6 the end points may be off by 3.2e-11, for n = 24 by about 8.4e-6.
            const double dScale = std::pow(2.0, m);
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(P[c], Q[c], 1e-12 * dScale);
                EXPECT_NEAR(P[4 * m + c], Q[4 * (m - 1) + c], 1e-12 * dScale);
                // The end derivative of a Bezier segment is its degree times the first control
                // point difference. The degree falls from m to m - 1, so the differences
                // themselves must grow by m / (m - 1) for the tangent to stay.
                EXPECT_NEAR(m * (P[4 + c] - P[c]), (m - 1) * (Q[4 + c] - Q[c]), 1e-11 * dScale);
                EXPECT_NEAR(m * (P[4 * m + c] - P[4 * (m - 1) + c]), (m - 1) * (Q[4 * (m - 1) + c] - Q[4 * (m - 2) + c]),
                            1e-11 * dScale);
            }
            ax_FreeBezierSeg(&pzOut);
            ax_FreeBezierSeg(&pz);
        }
}

class ReduceBezierCurveDegreeModelTest : public axtest::BrepBodyFixture {};

// The first derivatives of the two segments at every junction agree, and
// at the input's own knots they are the input's (new breaks of a later step
// lie inside pieces that are already approximations).
void ExpectTangentsKept(const NW_CURVE* pzIn, const NW_CURVE* pzOut)
{
    int n = 0;
    AX_BEZIER_SEG** ppz = nullptr;
    ASSERT_EQ(0, ax_GetBezierSegment(TOL, pzOut, &n, &ppz));
    const int k = pzOut->mord;
    for (int i = 1; i < n; ++i) {
        const AX_BEZIER_SEG* pzL = ppz[i - 1];
        const AX_BEZIER_SEG* pzR = ppz[i];
        P3 dIn{};
        At(pzIn, pzR->dStart, &dIn);
        for (int c = 0; c < 3; ++c) {
            // The pieces have their own parameter intervals, so the difference is divided by the
            // interval length to get a derivative that can be compared across the junction and
            // with the input.
            const double dLeft = (k - 1) * (pzL->adCpt[4 * (k - 1) + c] - pzL->adCpt[4 * (k - 2) + c]) /
                                 (pzL->dEnd - pzL->dStart);
            const double dRight = (k - 1) * (pzR->adCpt[4 + c] - pzR->adCpt[c]) / (pzR->dEnd - pzR->dStart);
            EXPECT_NEAR(dLeft, dRight, 1e-7 * (1 + std::fabs(dIn[c])));
            // The match is exact, so a break counts as an input knot only if its value came
            // through unchanged. Other breaks are checked for left and right agreement alone.
            if (std::find(pzIn->knot, pzIn->knot + pzIn->ncpnt, pzR->dStart) != pzIn->knot + pzIn->ncpnt) {
                EXPECT_NEAR(dIn[c], dRight, 1e-7 * (1 + std::fabs(dIn[c])));
            }
        }
    }
    ax_FreeBezierSegList(n, &ppz);
}

TEST_F(ReduceBezierCurveDegreeModelTest, RandomCurvesStayWithinTheAllowance)
{
    std::mt19937 r(2024);
    for (int iCase = 0; iCase < 24; ++iCase) {
        // Orders run from 5 to 9 and targets are 4 or 5. Where both are 5 there is no degree to
        // lose, and the expected done flag of 1 then rests on the knots not being in Bezier form
        // yet.
        const int k = 5 + iCase % 5;
        const int n = k + static_cast<int>(r() % 6);
        const int target = 4 + static_cast<int>(r() % 2);
        const double dTol = iCase % 2 ? 1e-3 : 1e-5;
        SCOPED_TRACE(testing::Message() << "order " << k << " points " << n << " target " << target);
        NW_CURVE* pz = MakeCurve(k, RandomPoints(r, n), RandomKnots(r, k, n));
        const double adTol[3] = {1e-6, 1e-12, dTol};
        int bDone = 0;
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, ax_ReduceBezierCurveDegree(adTol, pz, target, 2, &bDone, &pzOut));
        ASSERT_EQ(1, bDone);
        EXPECT_EQ(target, pzOut->mord);
        EXPECT_EQ(NW_TYPE_GENERAL, pzOut->type);
        EXPECT_TRUE(IsBezierLayout(target, pzOut->ncpnt, pzOut->knot));
        EXPECT_LE(Deviation(pz, pzOut), dTol);
        // The ends are held far more tightly than dTol because the steps keep them instead of
        // approximating them.
        EXPECT_LT(Dist(At(pz, 0.0), At(pzOut, 0.0)), 1e-12);
        EXPECT_LT(Dist(At(pz, 1.0), At(pzOut, 1.0)), 1e-12);
        ExpectTangentsKept(pz, pzOut);
        nwFreNbs(&pzOut);
        nwFreNbs(&pz);
    }
}

TEST_F(ReduceBezierCurveDegreeModelTest, WhatIsLeftAloneCopiedOrApproximated)
{
    std::mt19937 r(9);
    // Already within the order and in Bezier form: nothing.
    NW_CURVE* pzBezier = MakeCurve(4, RandomPoints(r, 7), {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1});
    int bDone = -1;
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_ReduceBezierCurveDegree(TOL, pzBezier, 4, 2, &bDone, &pzOut));
    EXPECT_EQ(0, bDone);
    EXPECT_EQ(nullptr, pzOut);
    // A simple knot: the copy in Bezier form of the same order and shape.
    NW_CURVE* pzSimple = MakeCurve(4, RandomPoints(r, 5), {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    ASSERT_EQ(0, ax_ReduceBezierCurveDegree(TOL, pzSimple, 4, 2, &bDone, &pzOut));
    EXPECT_EQ(1, bDone);
    EXPECT_EQ(4, pzOut->mord);
    EXPECT_TRUE(IsBezierLayout(4, pzOut->ncpnt, pzOut->knot));
    EXPECT_LT(Deviation(pzSimple, pzOut), 1e-12);
    nwFreNbs(&pzOut);
    // Rational: approximated, whatever the target, within the tolerance.
    NW_CURVE* pzArc = MakeCurve(3, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 0, 1, 1, 1}, {1, std::sqrt(0.5), 1});
    ASSERT_EQ(0, ax_ReduceBezierCurveDegree(TOL, pzArc, 6, 2, &bDone, &pzOut));
    EXPECT_EQ(1, bDone);
    ASSERT_NE(nullptr, pzOut);
    EXPECT_TRUE(IsBezierLayout(pzOut->mord, pzOut->ncpnt, pzOut->knot));
    for (int i = 0; i <= 1000; ++i) {
        // Sampling follows the result's own knot range, and the radius is checked instead of
        // matching points, so the two parametrizations need not agree.
        const P3 p = At(pzOut, pzOut->knot[0] + (pzOut->knot[pzOut->ncpnt] - pzOut->knot[0]) * i / 1000.0);
        EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), TOL[2]);
    }
    nwFreNbs(&pzOut);
    // Unsupported blends and targets that move the ends fail upward; a cubic
    // on a quadratic loses its degree without moving.
    NW_CURVE* pzQuintic = MakeCurve(6, RandomPoints(r, 6), {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(32, ax_ReduceBezierCurveDegree(TOL, pzQuintic, 4, 1, &bDone, &pzOut));
    EXPECT_EQ(32, ax_ReduceBezierCurveDegree(TOL, pzQuintic, 4, 4, &bDone, &pzOut));
    // Order 3 would leave three points on a segment, fewer than 2 iAlpha = 4. The result must stay
    // null even though earlier steps may have succeeded.
    EXPECT_EQ(32, ax_ReduceBezierCurveDegree(TOL, pzQuintic, 3, 2, &bDone, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(1, ax_ReduceBezierCurveDegree(TOL, pzQuintic, 4, 2, nullptr, &pzOut));
    // Both coordinates have a zero third difference, for y 0 - 3 * 1 + 3 * 1 - 0, so this cubic is
    // really a quadratic.
    NW_CURVE* pzFlat = MakeCurve(4, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}}, {0, 0, 0, 0, 1, 1, 1, 1});
    ASSERT_EQ(0, ax_ReduceBezierCurveDegree(TOL, pzFlat, 3, 2, &bDone, &pzOut));
    EXPECT_EQ(3, pzOut->mord);
    EXPECT_LT(Deviation(pzFlat, pzOut), 1e-14);
    nwFreNbs(&pzOut);
    nwFreNbs(&pzFlat);
    // Two orders off: the second step works with what the first left.
    ASSERT_EQ(0, ax_ReduceBezierCurveDegree(TOL, pzQuintic, 4, 2, &bDone, &pzOut));
    EXPECT_EQ(4, pzOut->mord);
    EXPECT_LE(Deviation(pzQuintic, pzOut), TOL[2]);
    nwFreNbs(&pzOut);
    nwFreNbs(&pzQuintic);
    nwFreNbs(&pzArc);
    nwFreNbs(&pzSimple);
    nwFreNbs(&pzBezier);
}

} // namespace
