// Hermite segments of curve pieces and feet of points on them, against
// the source curve and hand-worked feet.
#include "gr_geometry/extension_vertex/gr_mcCalcPolynomial1Seg.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using apxt::kTol;

// Coefficients of one segment, laid out so that each array can be passed straight to the functions
// under test.
struct Segment {
    double K3[3], K2[3], K1[3], K0[3];
};

// Uses EXPECT because the ASSERT macros return without a value and do not compile in a function
// that returns one.
Segment Hermite(const double P0[3], const double D0[3], const double P1[3], const double D1[3])
{
    Segment z{};
    EXPECT_EQ(0, gr_mcMkPoSg(P0, D0, P1, D1, z.K3, z.K2, z.K1, z.K0));
    return z;
}

// A single cubic span is its own Hermite interpolant over any sub-piece,
// so the segment must reproduce the curve there.
TEST(GrMcPolynomialSegTest, CubicPieceIsReproducedOnAnyRange)
{
    // t0 and t1 are the range of the curve, a and b the piece taken from it; a > b runs the piece
    // backwards.
    struct Case {
        const char* acName;
        double t0, t1, a, b;
    } const aCase[] = {
        {"whole [0,1]", 0.0, 1.0, 0.0, 1.0},
        {"whole [2,5]", 2.0, 5.0, 2.0, 5.0},
        {"inner piece of [2,5]", 2.0, 5.0, 2.6, 4.1},
        {"reversed piece", -3.0, -1.0, -1.2, -2.5},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        grh::CurveHolder zC;
        zC.p = apxt::MakeCurve(4, {0, 0, 0, 1, 2, 0, 3, -1, 1, 4, 1, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, c.t0, c.t1);
        Segment z{};
        ASSERT_EQ(0, mcCalcPolynomial1Seg(kTol, zC.p, c.a, c.b, z.K3, z.K2, z.K1, z.K0));
        for (int i = 0; i <= 10; ++i) {
            const double s = i / 10.0;
            double adX[3], adDX[3], adP[3], adD[3];
            ASSERT_EQ(0, gr_mcEvPoSg(s, z.K3, z.K2, z.K1, z.K0, adX, adDX));
            // The same point on the source: s = 0.5 of the reversed piece is -1.2 + 0.5 * (-1.3) =
            // -1.85.
            apxt::Eval(zC.p, c.a + s * (c.b - c.a), adP, adD);
            EXPECT_LT(apxt::Dist(adX, adP), 1e-12);
            // The segment's derivative is taken by s, the curve's by its own parameter; b - a
            // converts one to the other, -1.3 for the reversed piece.
            for (double& d : adD)
                d *= c.b - c.a;
            EXPECT_LT(apxt::Dist(adDX, adD), 1e-11);
        }
    }
}

TEST(GrMcPolynomialSegTest, PieceShorterThanTheToleranceLeavesTheOutputs)
{
    grh::CurveHolder zC;
    zC.p = apxt::MakeCurve(4, {0, 0, 0, 1, 2, 0, 3, -1, 1, 4, 1, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, 2.0, 5.0);
    Segment z{};
    // A marker value that shows whether the early return wrote to the outputs.
    z.K0[0] = 7.0;
    EXPECT_EQ(-1, mcCalcPolynomial1Seg(kTol, zC.p, 3.0, 3.0 + 1e-6, z.K3, z.K2, z.K1, z.K0));
    EXPECT_EQ(7.0, z.K0[0]);
    // The null check comes before the curve is evaluated, so the result is 1 and not 11.
    EXPECT_EQ(1, mcCalcPolynomial1Seg(kTol, nullptr, 3.0, 4.0, z.K3, z.K2, z.K1, z.K0));
}

TEST(GrMcPolynomialSegTest, FeetOfPoints)
{
    // End derivatives equal to the chord make K3 and K2 zero, so x = 10 s and the expected foot is
    // a tenth of Q's x.
    const double O[3] = {0, 0, 0}, E[3] = {10, 0, 0}, D[3] = {10, 0, 0};
    const Segment zLine = Hermite(O, D, E, D);
    // x(s) = 1 - (1 - s)^3: no tangent at s = 1.
    const double Ox[3] = {1, 0, 0}, D0[3] = {3, 0, 0}, Z[3] = {0, 0, 0};
    const Segment zFlat = Hermite(O, D0, Ox, Z);
    // dTolS is 0 where the foot is a sample itself: the search then returns that s unrefined, and
    // 4 / 9.0 equals the 4.0 / 9.0 of the table exactly. Bisected feet need a margin.
    struct Case {
        const char* acName;
        const Segment* pz;
        double Q[3];
        int iRc;
        double s;
        double dTolS;
    } const aCase[] = {
        {"line, inside", &zLine, {3.7, 2, 0}, 0, 0.37, 1e-6},
        {"line, on a sample", &zLine, {40.0 / 9.0, 0, 0}, 0, 4.0 / 9.0, 0.0},
        {"line, in the last interval", &zLine, {9.5, -1, 3}, 0, 0.95, 1e-6},
        {"line, beyond the end", &zLine, {12, 1, 0}, 1, 0, 0},
        {"line, before the start", &zLine, {-1, 1, 0}, 1, 0, 0},
        {"line, across the start", &zLine, {0, 5, 0}, 0, 0.0, 0.0},
        {"vanishing end tangent, inside", &zFlat, {0.5, 1, 0}, 0, 1.0 - std::cbrt(0.5), 1e-5},
        {"vanishing end tangent, at the end", &zFlat, {1, 1, 0}, 0, 1.0, 0.0},
        {"vanishing end tangent, beyond", &zFlat, {2, 1, 0}, 1, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // -5 lies outside [0, 1], so a write to s on a failed search would show.
        double s = -5.0, adF[3] = {0, 0, 0}, adDF[3] = {0, 0, 0};
        const Segment& z = *c.pz;
        ASSERT_EQ(c.iRc, gr_mcPrPtPo(kTol, c.Q, z.K3, z.K2, z.K1, z.K0, &s, adF, adDF));
        if (c.iRc != 0) {
            EXPECT_EQ(-5.0, s);
            continue;
        }
        EXPECT_NEAR(c.s, s, c.dTolS);
        double adX[3], adDX[3];
        gr_mcEvPoSg(s, z.K3, z.K2, z.K1, z.K0, adX, adDX);
        EXPECT_LT(apxt::Dist(adX, adF), 1e-15);
        EXPECT_LT(apxt::Dist(adDX, adDF), 1e-15);
    }
}

// A bent segment: the foot must be the nearest point found by dense
// sampling; a point nearest to an end has no foot inside.
TEST(GrMcPolynomialSegTest, FootOnABentSegmentIsTheNearestPoint)
{
    // For the last point below, Q - X(1) is (-0.2, -0.8, 0.5) and its product with D1 is 1.5, so
    // the distance is still falling at the end.
    const double P0[3] = {0, 0, 0}, D0[3] = {2, 3, 0}, P1[3] = {4, 1, 1}, D1[3] = {3, -2, 1};
    const Segment z = Hermite(P0, D0, P1, D1);
    const double aQ[][3] = {{1, 2, 0}, {2.5, 2.5, -1}, {3.0, 0.5, 1.0}, {3.8, 0.2, 1.5}};
    for (const auto& Q : aQ) {
        double dBest = 1e300, sBest = 0;
        // The step of 5e-6 stays below the 1e-5 allowed for s further down.
        for (int i = 0; i <= 200000; ++i) {
            double adX[3];
            gr_mcEvPoSg(i / 200000.0, z.K3, z.K2, z.K1, z.K0, adX, nullptr);
            const double d = apxt::Dist(adX, Q);
            if (d < dBest) {
                dBest = d;
                sBest = i / 200000.0;
            }
        }
        double s = -1, adF[3], adDF[3];
        const int iRc = gr_mcPrPtPo(kTol, Q, z.K3, z.K2, z.K1, z.K0, &s, adF, adDF);
        // The comparison is exact because 200000 / 200000.0 is exactly 1.
        if (sBest == 1.0) {
            EXPECT_EQ(1, iRc);
            continue;
        }
        ASSERT_EQ(0, iRc);
        EXPECT_NEAR(sBest, s, 1e-5);
        // At a minimum the distance changes with the square of the parameter error, so its bound
        // can be much tighter than the one for s.
        EXPECT_NEAR(dBest, apxt::Dist(adF, Q), 1e-9);
    }
}

} // namespace
