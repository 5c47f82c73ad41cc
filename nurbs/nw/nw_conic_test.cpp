/*
 * Checks the line, circle and ellipse builders against points, knots and weights that can be
 * worked out by hand, and samples the curves to measure their distance from the true shape. The
 * fixture owns one curve and a copy of the circle settings, so a test may change the settings
 * freely. The builders refuse a pointer that already holds a curve, and a test that builds a
 * second one must free the first.
 */
#include "nurbs/nw/nw_conic.h"

#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

const double c_dPi = 3.14159265358979323846;

// The circle settings live in the thread's context: each test gives them
// back as it found them.
class NwConic : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        m_zSaved = *zbGetCircleSettings();
    }
    void TearDown() override
    {
        *zbGetCircleSettings() = m_zSaved;
        nwFreNbs(&m_pzCurve);
        erClear();
    }
    // Largest deviation of the curve from the circle of radius r about c in
    // the plane of u and v, and the angle range swept.
    double RadiusError(const Pnt& c, double r, int n = 200) const
    {
        double d = 0.0;
        // The valid parameter range runs from knot mord - 1 to knot ncpnt; outside it the basis
        // functions no longer sum to one.
        const double a = m_pzCurve->knot[m_pzCurve->mord - 1];
        const double b = m_pzCurve->knot[m_pzCurve->ncpnt];
        for (int i = 0; i <= n; ++i)
            d = std::fmax(d, std::fabs(Dist(Eval(m_pzCurve, a + (b - a) * i / n), c) - r));
        return d;
    }
    ZB_CIRCLE_SETTINGS m_zSaved{};
    NW_CURVE* m_pzCurve = nullptr;
};

const double c_adO[3] = {0, 0, 0};
const double c_adX[3] = {1, 0, 0};
const double c_adY[3] = {0, 1, 0};

TEST_F(NwConic, LineFromPointsOrDirection)
{
    const double adP0[3] = {1, 1, 1};
    const double adD[3] = {1, 0, 0};
    ASSERT_EQ(nwCvLnNb(&kTol, 1, adP0, adD, &m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->mord, 2);
    EXPECT_EQ(Knots(m_pzCurve), (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(Point3(m_pzCurve, 1), (Pnt{2, 1, 1}));
    EXPECT_EQ(m_pzCurve->type, -1);
    // The pointer still holds the first line, so the call is refused before the points matter.
    EXPECT_EQ(nwCvLnNb(&kTol, 0, adP0, adD, &m_pzCurve), 1);
}

TEST_F(NwConic, QuarterAndFullCircles)
{
    ASSERT_EQ(nwCvCrNb(&kTol, c_adO, c_adX, c_adY, 0, c_dPi / 2, &m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->mord, 3);
    EXPECT_EQ(m_pzCurve->ncpnt, 3);
    EXPECT_EQ(Knots(m_pzCurve), (std::vector<double>{0, 0, 0, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(Point(m_pzCurve, 0)[3], 1.0);
    EXPECT_NEAR(Point(m_pzCurve, 1)[3], std::sqrt(0.5), 1e-15);
    EXPECT_DOUBLE_EQ(Point(m_pzCurve, 2)[3], 1.0);
    // The tangents at (1, 0) and (0, 1) cross at (1, 1), where the middle point must lie once its
    // weight is divided out.
    EXPECT_LT(Dist(Point3(m_pzCurve, 1), {1, 1, 0}), 1e-15);
    EXPECT_LT(RadiusError({0, 0, 0}, 1), 1e-14);
    nwFreNbs(&m_pzCurve);

    const double adC[3] = {1, 2, 3};
    const double adU[3] = {0, 2, 0};
    const double adV[3] = {0, 0, 2};
    // The sweep of 3 pi is cut to one full turn, which takes three segments of 120 degrees and so
    // 7 points, the last on top of the first.
    ASSERT_EQ(nwCvCrNb(&kTol, adC, adU, adV, 0, 3 * c_dPi, &m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->ncpnt, 7);
    const std::vector<double> vdKnot = Knots(m_pzCurve);
    EXPECT_NEAR(vdKnot[3], 1.0 / 3, 1e-15);
    EXPECT_NEAR(vdKnot[6], 2.0 / 3, 1e-15);
    EXPECT_LT(Dist(Point3(m_pzCurve, 0), Point3(m_pzCurve, 6)), 1e-14);
    EXPECT_LT(RadiusError({1, 2, 3}, 2), 1e-14);
    // From u towards v: the first segment ends at 120 degrees.
    EXPECT_LT(Dist(Eval(m_pzCurve, 1.0 / 3), {1, 1, 3 + std::sqrt(3.0)}), 1e-12);
}

TEST_F(NwConic, ArcRefusals)
{
    const double adShort[3] = {0, 0.5, 0};
    EXPECT_EQ(nwCvCrNb(&kTol, c_adO, c_adX, adShort, 0, 1, &m_pzCurve), 4);
    EXPECT_EQ(Top().strComment, "first vector is same with second");
    // The zero length test comes before the comparison of the lengths, so the code is 2 and not 4.
    EXPECT_EQ(nwCvCrNb(&kTol, c_adO, c_adO, c_adY, 0, 1, &m_pzCurve), 2);
    EXPECT_EQ(nwCvCrNb(&kTol, c_adO, c_adX, c_adY, 1, 1, &m_pzCurve), 5);
    EXPECT_EQ(m_pzCurve, nullptr);
}

TEST_F(NwConic, SegmentSettings)
{
    int n = 0;
    ASSERT_EQ(nwGetCirMaxNumSeg(&n), 0);
    EXPECT_EQ(n, 3);
    ASSERT_EQ(nwSetCirMaxNumSeg(4), 0);
    ASSERT_EQ(nwGetCirMaxNumSeg(&n), 0);
    EXPECT_EQ(n, 4);
    // Steps of 90 degrees cannot cover 100 degrees with one segment, so there are two, with 2 * 2
    // + 1 points.
    ASSERT_EQ(nwCvCrNb(&kTol, c_adO, c_adX, c_adY, 0, 100 * c_dPi / 180, &m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->ncpnt, 5);
    EXPECT_EQ(nwSetCirMaxNumSeg(1), 1);
    EXPECT_EQ(Top().strComment, "too large angle");
    // 99 segments fill 100 table entries and are the most that fit.
    EXPECT_EQ(nwSetCirMaxNumSeg(100), 2);
    EXPECT_EQ(nwSetCirMaxNumSeg(99), 0);
    EXPECT_EQ(nwSetCirCptType(3), 1);
    EXPECT_EQ(nwGetCirCptType(nullptr), 1);
}

TEST_F(NwConic, DegreeFiveApproximation)
{
    ASSERT_EQ(nwSetCirCptType(5), 0);
    const double adU[3] = {10, 0, 0};
    const double adV[3] = {0, 10, 0};
    // A quarter circle needs one segment, which the quintic form splits in two: 2 * 5 + 1 points
    // and the middle knot five times.
    ASSERT_EQ(nwCvCrNb(&kTol, c_adO, adU, adV, 0, c_dPi / 2, &m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->mord, 6);
    EXPECT_EQ(m_pzCurve->ncpnt, 11);
    EXPECT_EQ(Knots(m_pzCurve),
              (std::vector<double>{0, 0, 0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1, 1, 1}));
    // Quintic Hermite error: about r h^6 / (2^6 6!) for pieces of angle h.
    EXPECT_LT(RadiusError({0, 0, 0}, 10), 1.1 * 10 * std::pow(c_dPi / 4, 6) / 46080);
    EXPECT_LT(Dist(Eval(m_pzCurve, 1), {0, 10, 0}), 1e-12);
    nwFreNbs(&m_pzCurve);

    const double adBigU[3] = {60, 0, 0};
    const double adBigV[3] = {0, 60, 0};
    // 200 degrees takes two segments, and the radius above 50 doubles them to four pieces of 50
    // degrees.
    ASSERT_EQ(nwCvCrNb(&kTol, c_adO, adBigU, adBigV, 0, 200 * c_dPi / 180, &m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->ncpnt, 4 * 5 + 1);
    EXPECT_LT(RadiusError({0, 0, 0}, 60), 1.1 * 60 * std::pow(50 * c_dPi / 180, 6) / 46080);
}

TEST_F(NwConic, EllipticArcAndAngles)
{
    const double adU[3] = {2, 0, 0};
    const double adV[3] = {0, 1, 0};
    const double adC[3] = {1, 1, 0};
    ASSERT_EQ(nwCvElNb(&kTol, adC, adU, adV, 0, c_dPi, &m_pzCurve), 0);
    for (int i = 0; i <= 50; ++i) {
        const Pnt p = Eval(m_pzCurve, i / 50.0);
        // Undoing the centre and the semi-axis 2 maps the ellipse to the unit circle. The sign of
        // y shows that the upper half was swept.
        const double x = (p[0] - 1) / 2, y = p[1] - 1;
        EXPECT_NEAR(x * x + y * y, 1.0, 1e-12);
        EXPECT_GE(y, -1e-12);
    }
    // m_pzCurve is still occupied, so code 1 comes before the zero vector is looked at; the null
    // pointer below reaches code 2.
    EXPECT_EQ(nwCvElNb(&kTol, adC, c_adO, adV, 0, 1, &m_pzCurve), 1);
    NW_CURVE* pzNone = nullptr;
    EXPECT_EQ(nwCvElNb(&kTol, adC, c_adO, adV, 0, 1, &pzNone), 2);
    EXPECT_EQ(Top().strComment, "fist vector length is zero");

    double d = 0;
    ASSERT_EQ(nwCvElag(&kTol, 1, 2, 1, c_dPi / 4, &d), 0);
    EXPECT_NEAR(d, std::atan(2.0), 1e-12);
    double e = 0;
    ASSERT_EQ(nwCvElag(&kTol, 0, 2, 1, d, &e), 0);
    EXPECT_NEAR(e, c_dPi / 4, 1e-12);
    for (int iFlag : {0, 1}) {
        // 5 pi / 2 is one turn plus a quarter. The quarter maps to itself both ways and the turn
        // must be kept.
        ASSERT_EQ(nwCvElag(&kTol, iFlag, 2, 1, 5 * c_dPi / 2, &d), 0);
        EXPECT_DOUBLE_EQ(d, 2 * c_dPi + c_dPi / 2);
    }
}

} // namespace
