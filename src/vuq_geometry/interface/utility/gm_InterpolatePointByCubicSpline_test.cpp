// The cubic spline through points, checked against control points worked by
// hand (the blossom of a parabola) and against its interpolation conditions.
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using geotest::CurvePtr;

// Quadruples (x, y, z, 1) of f at the parameters.
template <class F>
std::vector<double> Row(const std::vector<double>& vT, F f)
{
    std::vector<double> v;
    for (double t : vT) {
        const auto p = f(t);
        v.insert(v.end(), {p[0], p[1], p[2], 1.0});
    }
    return v;
}

std::array<double, 3> Parabola(double t) { return {t, 2.0 * t - t * t, 0.5 * t * t}; }

// The blossom of Parabola: the control point of a cubic whose knots around
// it are (a, b, c).
std::array<double, 3> ParabolaBlossom(double a, double b, double c)
{
    const double s1 = (a + b + c) / 3.0, s2 = (a * b + b * c + c * a) / 3.0;
    return {s1, 2.0 * s1 - s2, 0.5 * s2};
}

CurvePtr Interpolate(const std::vector<double>& vT, const std::vector<double>& vQ, int* piRc)
{
    NW_CURVE* pz = nullptr;
    *piRc = gm_InterpolatePointByCubicSpline(static_cast<int>(vT.size()), vQ.data(), vT.data(), &pz);
    return CurvePtr(pz);
}

using CubicSplineTest = CurveFitFixture;

TEST_F(CubicSplineTest, TwoPointsGiveTheStraightSegmentAtThirdsWhateverTheParameters)
{
    const std::vector<double> vQ = {0, 0, 0, 1, 3, 6, 9, 1};
    for (const std::vector<double>& vT : {std::vector<double>{0, 1}, std::vector<double>{5, 7}}) {
        int iRc = -1;
        CurvePtr p = Interpolate(vT, vQ, &iRc);
        ASSERT_EQ(iRc, 0);
        ASSERT_EQ(p->mord, 4);
        ASSERT_EQ(p->ncpnt, 4);
        for (int i = 0; i < 4; ++i) {
            double ad[4];
            ASSERT_EQ(0, nwGetXYZW(p.get(), i, ad));
            EXPECT_NEAR(ad[0], i, 1e-12);
            EXPECT_NEAR(ad[1], 2 * i, 1e-12);
            EXPECT_NEAR(ad[2], 3 * i, 1e-12);
        }
        const double adKnot[8] = {vT[0], vT[0], vT[0], vT[0], vT[1], vT[1], vT[1], vT[1]};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(p->knot[i], adKnot[i]);
    }
}

// Bessel ends reproduce a parabola through the first and last three points,
// so the spline through any row of its points is that parabola: control
// point P(j) is the blossom of the knots around it.
TEST_F(CubicSplineTest, APointRowOfAParabolaGivesItsBlossomAsControlPoints)
{
    for (const std::vector<double>& vT :
         {std::vector<double>{0, 1, 2}, std::vector<double>{0, 0.5, 1.5, 2, 3.5}, std::vector<double>{-1, 2, 2.5, 4}}) {
        int iRc = -1;
        CurvePtr p = Interpolate(vT, Row(vT, Parabola), &iRc);
        ASSERT_EQ(iRc, 0);
        const int n = static_cast<int>(vT.size());
        ASSERT_EQ(p->ncpnt, n + 2);
        for (int j = 0; j < n + 2; ++j) {
            const double* u = p->knot + j + 1;
            const auto e = ParabolaBlossom(u[0], u[1], u[2]);
            double ad[4];
            ASSERT_EQ(0, nwGetXYZW(p.get(), j, ad));
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(ad[c], e[c], 1e-12) << "n " << n << " P" << j << " coordinate " << c;
        }
        for (double t = vT.front(); t <= vT.back(); t += 0.25) {
            const auto q = fittest::Eval(p.get(), t), e = Parabola(t);
            EXPECT_LT(fittest::Dist(q.data(), e.data()), 1e-12) << t;
        }
    }
}

// Three points of y = 2x - x^2 at 0, 1, 2: B = (1, 2), P1 = (1/3, 2/3),
// P3 = (5/3, 2/3), and the 1 x 1 system 1/4 P1 + 1/2 P2 + 1/4 P3 = Q1
// gives P2 = (1, 4/3).
TEST_F(CubicSplineTest, ThreePointsSolveOneRowWorkedByHand)
{
    const std::vector<double> vT = {0, 1, 2};
    const std::vector<double> vQ = {0, 0, 0, 1, 1, 1, 0, 1, 2, 0, 0, 1};
    int iRc = -1;
    CurvePtr p = Interpolate(vT, vQ, &iRc);
    ASSERT_EQ(iRc, 0);
    const double adExpect[5][2] = {{0, 0}, {1.0 / 3, 2.0 / 3}, {1, 4.0 / 3}, {5.0 / 3, 2.0 / 3}, {2, 0}};
    for (int j = 0; j < 5; ++j) {
        double ad[4];
        ASSERT_EQ(0, nwGetXYZW(p.get(), j, ad));
        EXPECT_NEAR(ad[0], adExpect[j][0], 1e-12) << j;
        EXPECT_NEAR(ad[1], adExpect[j][1], 1e-12) << j;
    }
    double adStart[3], adEnd[3];
    const double adPoints[9] = {0, 0, 0, 1, 1, 0, 2, 0, 0};
    ASSERT_EQ(0, gm_CalcBesselTangentsFromPassingPoints(3, adPoints, vT.data(), adStart, adEnd));
    EXPECT_NEAR(adStart[0], 1.0, 1e-12);
    EXPECT_NEAR(adStart[1], 2.0, 1e-12);
    EXPECT_NEAR(adEnd[0], 1.0, 1e-12);
    EXPECT_NEAR(adEnd[1], -2.0, 1e-12);
}

TEST_F(CubicSplineTest, TheCurvePassesEveryPointAndStartsAlongTheBesselTangent)
{
    const std::vector<double> vT = {0, 0.3, 1.1, 1.4, 2.6, 3.0};
    const auto f = [](double t) { return std::array<double, 3>{std::cos(t), std::sin(2 * t), t * t * t}; };
    int iRc = -1;
    const std::vector<double> vQ = Row(vT, f);
    CurvePtr p = Interpolate(vT, vQ, &iRc);
    ASSERT_EQ(iRc, 0);
    for (double t : vT) {
        const auto q = fittest::Eval(p.get(), t), e = f(t);
        EXPECT_LT(fittest::Dist(q.data(), e.data()), 1e-12) << t;
    }
    std::vector<double> v3;
    for (size_t i = 0; i < vT.size(); ++i)
        v3.insert(v3.end(), {vQ[4 * i], vQ[4 * i + 1], vQ[4 * i + 2]});
    double adStart[3], adEnd[3];
    ASSERT_EQ(0, gm_CalcBesselTangentsFromPassingPoints(6, v3.data(), vT.data(), adStart, adEnd));
    std::array<double, 3> d0{}, d1{};
    fittest::Eval(p.get(), vT.front(), &d0);
    fittest::Eval(p.get(), vT.back(), &d1);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(d0[c], adStart[c] / (vT[1] - vT[0]), 1e-9) << c;
        EXPECT_NEAR(d1[c], adEnd[c] / (vT[5] - vT[4]), 1e-9) << c;
    }
}

TEST_F(CubicSplineTest, CollinearEvenlySpacedPointsReproduceTheLine)
{
    const std::vector<double> vT = {0, 1, 2, 3, 4};
    int iRc = -1;
    CurvePtr p = Interpolate(vT, Row(vT, [](double t) { return std::array<double, 3>{1 + t, 2 - t, 3 * t}; }), &iRc);
    ASSERT_EQ(iRc, 0);
    for (int j = 0; j < p->ncpnt; ++j) {
        double ad[4];
        ASSERT_EQ(0, nwGetXYZW(p.get(), j, ad));
        EXPECT_NEAR(ad[0] + ad[1], 3.0, 1e-12) << j;
        EXPECT_NEAR(ad[2], 3.0 * (ad[0] - 1.0), 1e-12) << j;
    }
}

struct FailureCase {
    const char* acName;
    std::vector<double> vT;
    int iRc;             // of the interpolation
    const char* acStep;  // the file-local step that failed
    int iStepRc;
};

TEST_F(CubicSplineTest, ParametersCloserThanModelToleranceOneFail)
{
    const FailureCase aCase[] = {
        {"one point", {0}, 21, "st_CalcSecondControlsByBessel", 11},
        {"three, all equal", {0, 0, 0}, 21, "st_CalcSecondControlsByBessel", 12},
        {"three, first two within tolerance", {0, 1e-11, 1}, 21, "st_CalcSecondControlsByBessel", 13},
        {"three, last two equal", {0, 1, 1}, 21, "st_CalcSecondControlsByBessel", 13},
        {"five, first three equal", {0, 0, 0, 1, 2}, 21, "st_CalcSecondControlsByBessel", 14},
        {"five, first two equal", {0, 0, 1, 2, 3}, 21, "st_CalcSecondControlsByBessel", 15},
        {"five, last three equal", {0, 1, 2, 2, 2}, 21, "st_CalcSecondControlsByBessel", 16},
        {"five, last two equal", {0, 1, 2, 3, 3}, 21, "st_CalcSecondControlsByBessel", 17},
        {"eight, three inner equal", {0, 1, 2, 2, 2, 3, 4, 5}, 22, "st_CalcMiddleControls", 21},
    };
    for (const FailureCase& c : aCase) {
        QrvErrorLogScope::Clear();
        std::vector<double> vQ;
        for (size_t i = 0; i < c.vT.size(); ++i)
            vQ.insert(vQ.end(), {double(i), double(i * i), 0.0, 1.0});
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(c.iRc, gm_InterpolatePointByCubicSpline(static_cast<int>(c.vT.size()), vQ.data(), c.vT.data(), &pz))
            << c.acName;
        EXPECT_EQ(pz, nullptr) << c.acName;
        EXPECT_EQ(fittest::PushedCode(c.acStep), c.iStepRc) << c.acName;
        nwFreNbs(&pz);
    }
}

TEST_F(CubicSplineTest, MissingArgumentsAreRefused)
{
    const double adQ[8] = {0, 0, 0, 1, 1, 0, 0, 1}, adT[2] = {0, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(1, gm_InterpolatePointByCubicSpline(2, nullptr, adT, &pz));
    EXPECT_EQ(1, gm_InterpolatePointByCubicSpline(2, adQ, nullptr, &pz));
    EXPECT_EQ(2, gm_InterpolatePointByCubicSpline(2, adQ, adT, nullptr));
    double adS[3], adE[3];
    EXPECT_EQ(1, gm_CalcBesselTangentsFromPassingPoints(2, adQ, adT, nullptr, adE));
    EXPECT_EQ(21, gm_CalcBesselTangentsFromPassingPoints(1, adQ, adT, adS, adE));
}

TEST(CubicSplineNoModelTest, WithoutAModelTheToleranceCannotBeRead)
{
    const double adQ[8] = {0, 0, 0, 1, 1, 0, 0, 1}, adT[2] = {0, 1};
    NW_CURVE* pz = nullptr;
    if (ax_GetModel() != nullptr)
        GTEST_SKIP() << "a model is current";
    EXPECT_EQ(21, gm_InterpolatePointByCubicSpline(2, adQ, adT, &pz));
    EXPECT_EQ(pz, nullptr);
}

} // namespace
