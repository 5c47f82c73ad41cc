/*
 * Exercises the vector functions through GoogleTest with small cases whose answers can be worked
 * out by hand. The tests share no state: each builds its inputs as plain arrays, calls the
 * functions and compares result codes and written values. Within a test the output variables are
 * reused from call to call, so the order of the calls matters when one is added or moved. Several
 * outputs start at a value no correct call would give, which shows whether a call wrote them.
 * Tolerances near zero are passed on purpose, so that the functions' own floor decides.
 */
#include "vecmath/hx_vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double c_dPi = 3.14159265358979323846;

// Reads three components from both arrays, so two-element results must be checked one by one
// instead. The tolerance is absolute, which suits the small magnitudes used here, and a mismatch
// does not stop the loop, so one failure still shows the other components.
void ExpectVec(const double* adExpected, const double* adActual, double dTol = 1e-12)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(adExpected[k], adActual[k], dTol) << "component " << k;
}

} // namespace

TEST(HxVector, UnitVectorFlooredTolerance)
{
    // The two lengths lie on either side of the 1e-15 floor: with a tolerance of 0, 5e-16 still
    // counts as zero while 2e-15 is normalised to a full unit vector.
    const double adShort[3] = {5e-16, 0.0, 0.0};
    const double adLonger[3] = {0.0, 2e-15, 0.0};
    double adOut[3] = {7.0, 7.0, 7.0};
    EXPECT_EQ(1, hxVecUnt(0.0, adShort, adOut));
    EXPECT_EQ(7.0, adOut[0]); // untouched
    EXPECT_EQ(0, hxVecUnt(0.0, adLonger, adOut));
    const double adY[3] = {0.0, 1.0, 0.0};
    ExpectVec(adY, adOut);
    EXPECT_EQ(1, hxVecUnt(0.0, nullptr, adOut));

    const double adV[3] = {3.0, 0.0, 4.0};
    EXPECT_DOUBLE_EQ(5.0, hxVecNrm(1e-10, adV, adOut));
    const double adU[3] = {0.6, 0.0, 0.8};
    ExpectVec(adU, adOut);
    // The tolerance 10 exceeds the length 5, so the vector counts as zero. This function returns
    // the length and not a code, so 0.0 is its failure answer, also for the null output below.
    EXPECT_EQ(0.0, hxVecNrm(10.0, adV, adOut));
    EXPECT_EQ(0.0, hxVecNrm(0.0, adV, nullptr));

    const double ad2[2] = {0.0, -2.0};
    double adOut2[2];
    EXPECT_DOUBLE_EQ(2.0, hxVecNrm2D(0.0, ad2, adOut2));
    EXPECT_DOUBLE_EQ(-1.0, adOut2[1]);
    EXPECT_EQ(0, hxVecUnt2D(0.0, ad2, adOut2));
    // The null operand has to be noticed before any component is read: ad2 holds two elements, and
    // a three-component product would run past its end.
    EXPECT_DOUBLE_EQ(0.0, hxVecDot(nullptr, ad2));
    EXPECT_DOUBLE_EQ(25.0, hxVecDot(adV, adV));
    EXPECT_DOUBLE_EQ(25.0, hxVecIpr(123.0, adV, adV));
}

TEST(HxVector, AnglesBetweenVectors)
{
    const double adX[3] = {1.0, 0.0, 0.0};
    const double adMinusX[3] = {-1.0, 0.0, 0.0};
    const double adZero[3] = {0.0, 0.0, 0.0};
    const double adDiag[3] = {1.0, 1.0, 0.0};
    EXPECT_DOUBLE_EQ(c_dPi, hxVecAng(0.0, adX, adMinusX));
    // A zero vector gives 0 here, the same value as two parallel vectors. A caller that must tell
    // them apart needs hxVecRad, which returns 1 for this same pair further down.
    EXPECT_DOUBLE_EQ(0.0, hxVecAng(0.0, adX, adZero));
    EXPECT_NEAR(c_dPi / 4.0, hxVecAng(0.0, adX, adDiag), 1e-15);
    // the angle is symmetric and never negative
    EXPECT_NEAR(c_dPi / 4.0, hxVecAng(0.0, adDiag, adX), 1e-15);
    double d = -1.0;
    // The cosine is -1 / sqrt(2), which gives 135 degrees.
    EXPECT_EQ(0, hxVecRad(0.0, adDiag, adMinusX, &d));
    EXPECT_NEAR(3.0 * c_dPi / 4.0, d, 1e-15);
    EXPECT_EQ(1, hxVecRad(0.0, adX, adZero, &d));
    EXPECT_EQ(1, hxVecRad(0.0, nullptr, adX, &d));
}

TEST(HxVector, PolarAngles)
{
    const double adV[3] = {0.0, -1.0, 0.0};
    const double adX[3] = {1.0, 0.0, 0.0};
    const double adY[3] = {0.0, 1.0, 0.0};
    const double adMinusY[3] = {0.0, -1.0, 0.0};
    const double adZero[3] = {0.0, 0.0, 0.0};
    double d = -1.0;
    // In the (x, y) frame v has the components (0, -1), so atan2 gives -pi / 2 and the added full
    // turn makes it 3 pi / 2.
    EXPECT_EQ(0, hxVecRad2(0.0, adV, adX, adY, &d));
    EXPECT_NEAR(1.5 * c_dPi, d, 1e-15);
    // Reversing the second direction reverses the sense of turning, so the same v is now a quarter
    // turn from x.
    EXPECT_EQ(0, hxVecRad2(0.0, adV, adX, adMinusY, &d));
    EXPECT_NEAR(0.5 * c_dPi, d, 1e-15);
    // parallel directions answer 0 or pi whatever v is
    const double adMinusX[3] = {-1.0, 0.0, 0.0};
    EXPECT_EQ(0, hxVecRad2(0.0, adV, adX, adMinusX, &d));
    EXPECT_DOUBLE_EQ(c_dPi, d);
    // The codes tell which input failed: 11 for a zero first direction, 12 for a zero second
    // direction, 15 for a v without a usable part in their plane.
    EXPECT_EQ(11, hxVecRad2(0.0, adV, adZero, adY, &d));
    EXPECT_EQ(12, hxVecRad2(0.0, adV, adX, adZero, &d));
    // Not a zero vector, but perpendicular to both directions, so nothing of it is left in the
    // plane to measure an angle from.
    const double adZ[3] = {0.0, 0.0, 5.0};
    EXPECT_EQ(15, hxVecRad2(0.0, adZ, adX, adY, &d));
    // Just below the first direction atan2 is a tiny negative angle whose
    // full-turn form rounds to 2 pi: the answer is 0, never 2 pi.
    const double adBelow[3] = {1.0, -1e-17, 0.0};
    EXPECT_EQ(0, hxVecRad2(0.0, adBelow, adX, adY, &d));
    EXPECT_EQ(0.0, d);
    const double ad2Below[2] = {1.0, -1e-17};
    EXPECT_EQ(0, hxVecRad2_2D(0.0, ad2Below, adX, &d));
    EXPECT_EQ(0.0, d);
    // Still a full turn less a bit when that is representable.
    const double adLittleBelow[3] = {1.0, -1e-9, 0.0};
    // Doubles near 2 pi are about 9e-16 apart, so a step of 1e-9 survives the added full turn
    // while the 1e-17 above is lost in rounding.
    EXPECT_EQ(0, hxVecRad2(0.0, adLittleBelow, adX, adY, &d));
    EXPECT_LT(d, 2.0 * c_dPi);
    EXPECT_NEAR(2.0 * c_dPi - 1e-9, d, 1e-15);
    EXPECT_EQ(1, hxVecRad2(0.0, adV, adX, adY, nullptr));

    const double ad2V[2] = {0.0, -1.0};
    const double ad2R[2] = {1.0, 0.0};
    const double ad2Zero[2] = {0.0, 0.0};
    EXPECT_EQ(0, hxVecRad2_2D(0.0, ad2V, ad2R, &d));
    EXPECT_NEAR(1.5 * c_dPi, d, 1e-15);
    // The 2D form keeps the codes 11 and 15. It takes a single reference direction, so the case
    // behind 12 cannot arise.
    EXPECT_EQ(11, hxVecRad2_2D(0.0, ad2V, ad2Zero, &d));
    EXPECT_EQ(15, hxVecRad2_2D(0.0, ad2Zero, ad2R, &d));
}

TEST(HxVector, AxesAndLocalFrame)
{
    // Filled with 9 so that the two zero components of the axis must be written as well as the
    // one.
    double ad[3] = {9.0, 9.0, 9.0};
    EXPECT_EQ(0, hxVecAxis(ad, 'y'));
    const double adY[3] = {0.0, 1.0, 0.0};
    ExpectVec(adY, ad);
    // An unknown letter is no failure: the result is 0 and the output a zero vector, so the code
    // alone does not reveal a wrong letter.
    EXPECT_EQ(0, hxVecAxis(ad, 'q'));
    const double adZero[3] = {0.0, 0.0, 0.0};
    ExpectVec(adZero, ad);
    EXPECT_EQ(1, hxVecAxis(nullptr, 'x'));

    // n = (0, 0, 2): x and y tie, x wins; second = n x e_x = (0, 2, 0),
    // first = second x n = (4, 0, 0).
    const double adN[3] = {0.0, 0.0, 2.0};
    double adF[3], adS[3];
    EXPECT_EQ(0, hxCalcLocalAxisSystemFromNormalVector(0.0, adN, adF, adS));
    const double adF0[3] = {4.0, 0.0, 0.0};
    const double adS0[3] = {0.0, 2.0, 0.0};
    ExpectVec(adF0, adF);
    ExpectVec(adS0, adS);
    // With a positive tolerance the axes come back with unit length. With 0, as above, they keep
    // the lengths of the cross products, 4 and 2 for this normal of length 2. Both pairs form a
    // right-handed frame with the normal.
    EXPECT_EQ(0, hxCalcLocalAxisSystemFromNormalVector(1e-10, adN, adF, adS));
    const double adF1[3] = {1.0, 0.0, 0.0};
    ExpectVec(adF1, adF);
    ExpectVec(adY, adS);
    EXPECT_EQ(1, hxCalcLocalAxisSystemFromNormalVector(0.0, nullptr, adF, adS));

    const double adNz[3] = {0.0, 0.0, 1.0};
    const double adV[3] = {1.0, 2.0, 3.0};
    // n . v is 3, so 3 n is taken away and (1, 2, 0) stays.
    hxProjectToPlane(adNz, adV, ad);
    const double adP[3] = {1.0, 2.0, 0.0};
    ExpectVec(adP, ad);
}

TEST(HxVector, PointToLines)
{
    const double adP[3] = {1.0, 2.0, 0.0};
    const double adO[3] = {0.0, 0.0, 0.0};
    const double adD[3] = {2.0, 0.0, 0.0};
    double adFoot[3];
    double dDist = -1.0;
    EXPECT_EQ(0, hxVecPtL(0.0, adP, adO, adD, adFoot, &dDist));
    const double adF[3] = {1.0, 0.0, 0.0};
    ExpectVec(adF, adFoot);
    EXPECT_DOUBLE_EQ(2.0, dDist);
    // The foot is optional; the distance is still delivered without it.
    EXPECT_EQ(0, hxVecPtL(0.0, adP, adO, adD, nullptr, &dDist));
    EXPECT_DOUBLE_EQ(2.0, dDist);
    const double adZero[3] = {0.0, 0.0, 0.0};
    // A zero direction is refused here, whereas hxVecPointToInfLine below accepts it and measures
    // to the line point. The two are not interchangeable for degenerate lines.
    EXPECT_EQ(1, hxVecPtL(0.0, adP, adO, adZero, adFoot, &dDist));

    // parameter in units of the direction: foot (1,0,0) is t = 0.5 of (2,0,0)
    double t = -1.0;
    EXPECT_EQ(0, hxVecPointToInfLine(0.0, adP, adO, adD, &t, &dDist, adFoot));
    EXPECT_DOUBLE_EQ(0.5, t);
    EXPECT_DOUBLE_EQ(2.0, dDist);
    // a zero direction is the line point itself
    EXPECT_EQ(0, hxVecPointToInfLine(0.0, adP, adO, adZero, &t, &dDist, adFoot));
    EXPECT_EQ(0.0, t);
    EXPECT_DOUBLE_EQ(std::sqrt(5.0), dDist);
    ExpectVec(adO, adFoot);
    EXPECT_EQ(1, hxVecPointToInfLine(0.0, nullptr, adO, adD, &t, &dDist, adFoot));

    const double ad2P[2] = {3.0, 4.0};
    const double ad2O[2] = {0.0, 0.0};
    const double ad2D[2] = {0.0, 2.0};
    double ad2F[2];
    EXPECT_EQ(0, hxPntLineDist2D(0.0, ad2P, ad2O, ad2D, ad2F, &dDist));
    EXPECT_DOUBLE_EQ(3.0, dDist);
    EXPECT_DOUBLE_EQ(4.0, ad2F[1]);
    // t = (3, 4) . (0, 2) / 4 = 2, in units of the direction, so the foot is (0, 4).
    EXPECT_EQ(0, hxVecPointToInfLine2D(0.0, ad2P, ad2O, ad2D, &t, &dDist, ad2F));
    EXPECT_DOUBLE_EQ(2.0, t);
}

TEST(HxVector, PointToSegmentClampsToEnds)
{
    const double adA[3] = {0.0, 0.0, 0.0};
    const double adB[3] = {4.0, 0.0, 0.0};
    struct Case {
        double p[3];
        double t;
        double dist;
        double nearest[3];
    };
    // The unclamped parameter is p.x / 4. It gives 0.25 for the first point, -0.75 for the second,
    // clamped to 0, and 1.75 for the third, clamped to 1. After clamping the distance is taken to
    // the end point, so both outer cases are 3-4-5 triangles.
    const Case aCase[] = {
        {{1.0, 3.0, 0.0}, 0.25, 3.0, {1.0, 0.0, 0.0}},
        {{-3.0, 4.0, 0.0}, 0.0, 5.0, {0.0, 0.0, 0.0}},
        {{7.0, 0.0, 4.0}, 1.0, 5.0, {4.0, 0.0, 0.0}},
    };
    for (const Case& c : aCase) {
        double t = -9.0, d = -9.0, adN[3];
        ASSERT_EQ(0, hxVecPointToLineSegment(0.0, c.p, adA, adB, &t, &d, adN));
        EXPECT_DOUBLE_EQ(c.t, t);
        EXPECT_DOUBLE_EQ(c.dist, d);
        ExpectVec(c.nearest, adN);
    }
    const double ad2A[2] = {0.0, 0.0}, ad2B[2] = {0.0, 2.0}, ad2P[2] = {1.0, 3.0};
    double t = 0.0, d = 0.0, ad2N[2];
    // The unclamped parameter is 1.5; clamped to 1 it gives the end (0, 2), which is sqrt(2) from
    // (1, 3).
    EXPECT_EQ(0, hxVecPointToLineSegment2D(0.0, ad2P, ad2A, ad2B, &t, &d, ad2N));
    EXPECT_DOUBLE_EQ(1.0, t);
    EXPECT_DOUBLE_EQ(std::sqrt(2.0), d);
    EXPECT_EQ(1, hxVecPointToLineSegment(0.0, nullptr, adA, adB, &t, &d, nullptr));
}

TEST(HxVector, LineToLineClosestPoints)
{
    // x axis and the line through (1, 2, 3) along (0, 0, 2): closest points
    // (1,0,0) and (1,2,0), distance 2; parameters in units of the directions.
    const double adP1[3] = {0.0, 0.0, 0.0}, adD1[3] = {2.0, 0.0, 0.0};
    const double adP2[3] = {1.0, 2.0, 3.0}, adD2[3] = {0.0, 0.0, 2.0};
    int iPar = -1;
    double t1, t2, adQ1[3], adQ2[3], d;
    ASSERT_EQ(0, hxVecInfLineToInfLine(1e-12, adP1, adD1, adP2, adD2, &iPar, &t1, &t2, adQ1, adQ2, &d));
    EXPECT_EQ(0, iPar);
    EXPECT_DOUBLE_EQ(0.5, t1);
    EXPECT_DOUBLE_EQ(-1.5, t2);
    const double adE1[3] = {1.0, 0.0, 0.0}, adE2[3] = {1.0, 2.0, 0.0};
    ExpectVec(adE1, adQ1);
    ExpectVec(adE2, adQ2);
    EXPECT_DOUBLE_EQ(2.0, d);

    // Opposite to adD1 and of another length, yet still parallel. No closest pair is unique then,
    // so the first parameter is fixed at 0 and the distance is the offset across x, sqrt(2 * 2 + 3
    // * 3).
    const double adD3[3] = {-1.0, 0.0, 0.0};
    ASSERT_EQ(0, hxVecInfLineToInfLine(1e-12, adP1, adD1, adP2, adD3, &iPar, &t1, &t2, adQ1, adQ2, &d));
    EXPECT_EQ(1, iPar);
    EXPECT_DOUBLE_EQ(0.0, t1);
    EXPECT_DOUBLE_EQ(std::sqrt(13.0), d);
    const double adZero[3] = {0.0, 0.0, 0.0};
    // The code names the line with the zero direction, 1 for the first and 2 for the second.
    EXPECT_EQ(1, hxVecInfLineToInfLine(1e-12, adP1, adZero, adP2, adD2, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr));
    EXPECT_EQ(2, hxVecInfLineToInfLine(1e-12, adP1, adD1, adP2, adZero, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr));

    // line against a segment that ends before the crossing: clamped to b
    const double adA[3] = {1.0, 2.0, 3.0}, adB[3] = {1.0, 2.0, 1.0};
    double tl, ts;
    // The segment runs from z = 3 down to z = 1 and would meet z = 0 at 1.5, so its parameter is
    // clamped to 1. The line point must belong to the clamped end: (1, 0, 0), sqrt(4 + 1) away.
    ASSERT_EQ(0, hxVecInfLineToLineSegment(1e-12, adP1, adD1, adA, adB, &tl, &ts, adQ1, adQ2, &d));
    EXPECT_DOUBLE_EQ(1.0, ts);
    ExpectVec(adB, adQ2);
    ExpectVec(adE1, adQ1);
    EXPECT_DOUBLE_EQ(0.5, tl);
    EXPECT_DOUBLE_EQ(std::sqrt(5.0), d);
    EXPECT_EQ(1, hxVecInfLineToLineSegment(1e-12, adP1, adZero, adA, adB, &tl, &ts, adQ1, adQ2, &d));
    // a zero-length segment with a zero tolerance is its start point
    ASSERT_EQ(0, hxVecInfLineToLineSegment(0.0, adP1, adD1, adA, adA, &tl, &ts, adQ1, adQ2, &d));
    EXPECT_DOUBLE_EQ(0.0, ts);
    EXPECT_DOUBLE_EQ(std::sqrt(13.0), d);
}

TEST(HxVector, SegmentToSegment)
{
    struct Case {
        double a1[3], b1[3], a2[3], b2[3];
        double s1, s2, dist;
    };
    // In the second case the lines meet at s1 = 3, which is clamped to 1. In the third, s1 is
    // clamped to 0 and the second segment is nearest at its own start, since z = 0 lies before it,
    // giving sqrt(4 + 1). A zero-length segment reports the parameter 0.
    const Case aCase[] = {
        // crossing in the middle, 1 apart in z
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, 0.5, 0.5, 1.0},
        // first segment ends before the second: its end b1 is the closest
        {{0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, 1.0, 0.5, 2.0},
        // the second lies behind the start of the first
        {{0, 0, 0}, {1, 0, 0}, {-2, 0, 1}, {-2, 0, 3}, 0.0, 0.0, std::sqrt(5.0)},
        // degenerate first segment
        {{0, 3, 0}, {0, 3, 0}, {-1, 0, 0}, {1, 0, 0}, 0.0, 0.5, 3.0},
    };
    for (const Case& c : aCase) {
        double s1 = -9, s2 = -9, d = -9, q1[3], q2[3];
        ASSERT_EQ(0, hxVecLineSegmentToLineSegment(1e-12, c.a1, c.b1, c.a2, c.b2, &s1, &s2, q1, q2, &d));
        EXPECT_NEAR(c.s1, s1, 1e-12);
        EXPECT_NEAR(c.s2, s2, 1e-12);
        EXPECT_NEAR(c.dist, d, 1e-12);
        // The distance is computed again from the returned points, so that points, parameters and
        // reported distance have to agree with each other.
        double dq = 0.0;
        for (int k = 0; k < 3; ++k)
            dq += (q1[k] - q2[k]) * (q1[k] - q2[k]);
        EXPECT_NEAR(c.dist, std::sqrt(dq), 1e-12);
    }
}

TEST(HxVector, ClosestPointOnTriangleRegions)
{
    // A right triangle with legs of 4 in the plane z = 0, so inside it the weights are simply x /
    // 4 for b, y / 4 for c and the remainder for a.
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, c[3] = {0, 4, 0};
    struct Case {
        double p[3];
        double closest[3];
        double bary[3];
    };
    // There is a point for each region: the face, three vertices and three edges. For (3, 3, 0)
    // the plane weights would be (-0.5, 0.75, 0.75); the negative one for a puts the point beyond
    // edge bc, where the nearest point is the middle.
    const Case aCase[] = {
        {{1, 1, 5}, {1, 1, 0}, {0.5, 0.25, 0.25}},   // inside, foot of the perpendicular
        {{-1, -1, 0}, {0, 0, 0}, {1, 0, 0}},         // vertex a
        {{6, -1, 0}, {4, 0, 0}, {0, 1, 0}},          // vertex b
        {{-1, 6, 2}, {0, 4, 0}, {0, 0, 1}},          // vertex c
        {{1, -3, 0}, {1, 0, 0}, {0.75, 0.25, 0}},    // edge ab
        {{-2, 1, 0}, {0, 1, 0}, {0.75, 0, 0.25}},    // edge ac
        {{3, 3, 0}, {2, 2, 0}, {0, 0.5, 0.5}},       // edge bc
    };
    for (const Case& t : aCase) {
        double q[3], w[3];
        ASSERT_EQ(0, hxCalcClosestPointOnTriangle(t.p, a, b, c, q, w));
        ExpectVec(t.closest, q);
        ExpectVec(t.bary, w);
        EXPECT_NEAR(1.0, w[0] + w[1] + w[2], 1e-15);
    }
    double q[3], w[3];
    EXPECT_EQ(1, hxCalcClosestPointOnTriangle(nullptr, a, b, c, q, w));
}

TEST(HxVector, CylindricalCoordinatesAndPeriodicReduction)
{
    // The frame is moved off the origin and turned, with its axis along x and angles running from
    // y towards z, so a mix-up of axes or a forgotten origin changes the results.
    const double o[3] = {1, 1, 1}, u[3] = {0, 1, 0}, v[3] = {0, 0, 1}, n[3] = {1, 0, 0};
    // d = (2, 0, -3): a = 0, b = -3, h = 2; angle = atan2(-3, 0) + 2 pi = 3 pi / 2
    const double p[3] = {3, 1, -2};
    double h = 0, r = 0, ang = 0;
    ASSERT_EQ(0, hxVecCyl(1e-9, o, u, v, n, p, &h, &r, &ang));
    EXPECT_DOUBLE_EQ(2.0, h);
    EXPECT_DOUBLE_EQ(3.0, r);
    EXPECT_DOUBLE_EQ(1.5 * c_dPi, ang);
    // on the axis: radius 0, angle not written, result 1
    const double q[3] = {5, 1, 1};
    ang = -7.0;
    EXPECT_EQ(1, hxVecCyl(1e-9, o, u, v, n, q, &h, &r, &ang));
    EXPECT_EQ(0.0, r);
    EXPECT_EQ(-7.0, ang);
    // The same point on the axis now gives 0: the 1 reports just that a requested angle does not
    // exist.
    EXPECT_EQ(0, hxVecCyl(1e-9, o, u, v, n, q, &h, &r, nullptr));
    // a missing axis contributes nothing
    ASSERT_EQ(0, hxVecCyl(1e-9, o, u, nullptr, nullptr, p, &h, &r, nullptr));
    EXPECT_EQ(0.0, h);
    EXPECT_EQ(0.0, r);

    struct Case { double value, start, end, want; };
    // The last case needs more than one period: -7.25 plus four times 2 is 0.75.
    const Case aCases[] = {
        {7.0, 0.0, 2.0 * c_dPi, 7.0 - 2.0 * c_dPi},
        {-0.5, 0.0, 2.0, 1.5},
        {2.0, 0.0, 2.0, 0.0},     // the end belongs to the next period
        {1.0, 0.0, 2.0, 1.0},     // inside: unchanged
        {9.0, 3.0, 3.0, 9.0},     // empty range: unchanged
        {9.0, 3.0, 1.0, 9.0},     // negative range: unchanged
        {-7.25, -1.0, 1.0, 0.75},
    };
    for (const Case& c : aCases)
        EXPECT_NEAR(c.want, hxPrdPrm(c.value, c.start, c.end), 1e-14) << c.value;
    // reduction never leaves [start, end)
    for (int i = -50; i <= 50; ++i) {
        // 0.1 has no exact binary form, so these values fall on or just beside multiples of the
        // period, where rounding could give the end itself or a tiny negative number. The bounds
        // are therefore checked without a tolerance.
        const double x = hxPrdPrm(i * 0.1, 0.0, 0.1);
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 0.1);
    }
}

TEST(HxVector, MeshNamesGiveTheSameAnswers)
{
    // hxVecPtL2: (1, 5) against the line through (0, 1) along (2, 2):
    // t = ((1, 4) . (2, 2)) / 8 = 1.25, foot (2.5, 3.5), distance sqrt(4.5).
    const double p[2] = {1, 5}, o[2] = {0, 1}, d[2] = {2, 2}, z[2] = {0, 0};
    double f[2] = {0, 0}, dist = -1;
    ASSERT_EQ(0, hxVecPtL2(1e-12, p, o, d, f, &dist));
    EXPECT_DOUBLE_EQ(2.5, f[0]);
    EXPECT_DOUBLE_EQ(3.5, f[1]);
    EXPECT_DOUBLE_EQ(std::sqrt(4.5), dist);
    EXPECT_EQ(1, hxVecPtL2(1e-12, p, o, z, f, &dist));

    const double v[2] = {3, -4};
    double u[2];
    EXPECT_DOUBLE_EQ(5.0, hxVecNrm2(1e-12, v, u));
    EXPECT_DOUBLE_EQ(-0.8, u[1]);

    // q lies above the plane and beyond edge bc, so its nearest point is (2, 2, 0) with the
    // weights (0, 0.5, 0.5). Here w receives the point and bary the weights, unlike the triangle
    // test above, where w holds the weights.
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, c[3] = {0, 4, 0}, q[3] = {3, 3, 1};
    double w[3], bary[3];
    ASSERT_EQ(0, hxVecPointToTriangle(q, a, b, c, w, bary));
    EXPECT_DOUBLE_EQ(2.0, w[0]);
    EXPECT_DOUBLE_EQ(2.0, w[1]);
    EXPECT_DOUBLE_EQ(0.5, bary[2]);
    // The closest point is a required output; asking for the weights alone is refused with 1.
    EXPECT_EQ(1, hxVecPointToTriangle(q, a, b, c, nullptr, bary));
}
