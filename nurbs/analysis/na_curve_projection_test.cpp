#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace evaltest;

namespace {

class CurveProjectionTest : public EvalTest {
protected:
    void SetUp() override
    {
        EvalTest::SetUp();
        const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        m_zSaved = {pz->zTol, pz->prmtol, pz->zerotol, pz->poletol, pz->seamtol};
        const double adPair[2] = {1e-6, 1e-12};
        ASSERT_EQ(0, nfSetTol(adPair, 1e-5));
        m_iMode = nwGetCvPrpMode();
    }
    void TearDown() override
    {
        ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        pz->zTol = m_zSaved.zTol;
        pz->prmtol = m_zSaved.prmtol, pz->zerotol = m_zSaved.zerotol;
        pz->poletol = m_zSaved.poletol, pz->seamtol = m_zSaved.seamtol;
        nwSetCvPrpMode(m_iMode);
        EvalTest::TearDown();
    }
    struct Saved {
        ZB_TOL zTol;
        double prmtol, zerotol, poletol, seamtol;
    } m_zSaved{};
    const double m_adTest[2] = {1e-6, 1e-12};
    int m_iMode = 1;
};

CurvePtr Arc(double dStart, double dEnd)
{
    const double c[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 2, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, c, u, v, dStart, dEnd, &pz));
    return CurvePtr(pz);
}

CurvePtr Line(const V3& a, const V3& b)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, a.data(), b.data(), &pz));
    return CurvePtr(pz);
}

// Rational cubic with 8 control points, weights in [0.5, 2], fixed seed.
CurvePtr RandomRational(unsigned uSeed)
{
    std::mt19937 g(uSeed);
    std::uniform_real_distribution<double> xyz(-3.0, 3.0), w(0.5, 2.0);
    std::vector<V4> v;
    for (int i = 0; i < 8; ++i)
        v.push_back({xyz(g), xyz(g), xyz(g), w(g)});
    return MakeCurve(4, v, {0, 0, 0, 0, 0.2, 0.4, 0.6, 0.8, 1, 1, 1, 1}, 3, 1);
}

double PointAt(const NW_CURVE* pz, double t, double* Q)
{
    EXPECT_EQ(0, nwGtPtVc(&kTol, 0, t, pz, Q, nullptr, nullptr));
    return t;
}

double Distance(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Brute force: dense samples, then golden sections round the best one.
double ReferenceDistance(const NW_CURVE* pz, const double* P, double* pdT)
{
    const double a = pz->knot[pz->mord - 1], b = pz->knot[pz->ncpnt];
    const int n = 20000;
    double dBest = HUGE_VAL, tBest = a;
    for (int i = 0; i <= n; ++i) {
        double Q[3];
        const double t = PointAt(pz, a + (b - a) * i / n, Q);
        if (Distance(P, Q) < dBest)
            dBest = Distance(P, Q), tBest = t;
    }
    double lo = std::max(a, tBest - (b - a) / n), hi = std::min(b, tBest + (b - a) / n);
    auto f = [&](double t) {
        double Q[3];
        PointAt(pz, t, Q);
        return Distance(P, Q);
    };
    for (int k = 0; k < 100; ++k) {
        const double m1 = lo + 0.382 * (hi - lo), m2 = lo + 0.618 * (hi - lo);
        if (f(m1) < f(m2))
            hi = m2;
        else
            lo = m1;
    }
    *pdT = 0.5 * (lo + hi);
    return std::min(dBest, f(*pdT));
}

} // namespace

// Radius-2 arc in the xy plane: the foot of (3 cos a, 3 sin a, 1) is
// (2 cos a, 2 sin a, 0) at distance sqrt(2), both by the walk and by the
// global search, and the foot is the curve point of the parameter returned.
// The searches stop at a dot-sine below 1e-4, so the foot may lie off by
// that fraction of the distance while the distance is good to second order.
TEST_F(CurveProjectionTest, FootOnACircularArcMatchesTheHandValue)
{
    CurvePtr c = Arc(0.0, M_PI);
    for (double a : {0.3, 1.1, 2.9}) {
        const double P[3] = {3 * std::cos(a), 3 * std::sin(a), 1.0};
        for (int iGlobal = 0; iGlobal < 2; ++iGlobal) {
            double F[3], t = 0, d = 0;
            int e = -7;
            ASSERT_EQ(0, iGlobal ? nwCvPrp0(c.get(), P, F, &t, &d, &e)
                                 : nwCvPrp1(c.get(), P, c->knot[c->mord - 1], F, &t, &d, &e));
            ExpectNear3({2 * std::cos(a), 2 * std::sin(a), 0.0}, F, 1e-4 * std::sqrt(2.0));
            EXPECT_NEAR(std::sqrt(2.0), d, 1e-8);
            EXPECT_EQ(0, e);
            double Q[3];
            PointAt(c.get(), t, Q);
            ExpectNear3({F[0], F[1], F[2]}, Q, 1e-9);
        }
    }
}

TEST_F(CurveProjectionTest, PointsBeyondTheEndsLandOnTheEndsWithTheirFlags)
{
    CurvePtr c = Line({0, 0, 0}, {4, 0, 0});
    const double a = c->knot[c->mord - 1], b = c->knot[c->ncpnt];
    struct Case {
        const char* name;
        double P[3];
        double t0;
        double foot[3];
        double dist;
        int flag;
    } aCase[] = {
        {"before the start", {-1, 1, 0}, 0.5 * (a + b), {0, 0, 0}, std::sqrt(2.0), 1},
        {"beyond the end", {6, 0, 2}, a, {4, 0, 0}, std::sqrt(8.0), 2},
        {"beside the line", {1, 3, 0}, b, {1, 0, 0}, 3.0, 0},
        {"on the line", {3, 0, 0}, a, {3, 0, 0}, 0.0, 0},
        {"on the end point", {4, 0, 0}, a, {4, 0, 0}, 0.0, 2},
    };
    for (const Case& k : aCase) {
        for (int iGlobal = 0; iGlobal < 2; ++iGlobal) {
            double F[3], t, d;
            int e;
            ASSERT_EQ(0, iGlobal ? nwCvPrp0(c.get(), k.P, F, &t, &d, &e) : nwCvPrp1(c.get(), k.P, k.t0, F, &t, &d, &e))
                << k.name;
            ExpectNear3({k.foot[0], k.foot[1], k.foot[2]}, F, 1e-9, k.name);
            EXPECT_NEAR(k.dist, d, 1e-9) << k.name;
            EXPECT_EQ(k.flag, e) << k.name << (iGlobal ? " global" : " walk");
            if (k.flag != 0) {
                EXPECT_EQ(k.flag == 1 ? a : b, t) << k.name;
            }
        }
    }
}

// The walk heads the way the dot-sine at the start points and stops at the
// first foot, or at the end of the range when it meets none: a start that is
// itself a foot comes back unchanged, a foot several spans away is reached
// forwards and backwards, in both algorithms.
TEST_F(CurveProjectionTest, WalkFindsTheFootItHeadsForInBothModes)
{
    CurvePtr c = Arc(0.0, 1.5 * M_PI);
    const double a = c->knot[c->mord - 1], b = c->knot[c->ncpnt];
    struct Case {
        double angle;
        int start;  // 0 range start, 1 middle, 2 range end, 3 the foot itself
        int flag;   // 0 the foot at the angle, 1 the start point, 2 the end point
    } aCase[] = {
        {0.2, 0, 0}, {0.2, 1, 0}, {0.2, 2, 2}, {0.2, 3, 0}, {2.0, 0, 0}, {2.0, 1, 0},
        {2.0, 2, 0}, {2.0, 3, 0}, {4.5, 0, 1}, {4.5, 2, 0}, {4.5, 3, 0},
    };
    for (int iMode : {1, 0}) {
        nwSetCvPrpMode(iMode);
        for (const Case& k : aCase) {
            const double P[3] = {5 * std::cos(k.angle), 5 * std::sin(k.angle), 0.5};
            double F0[3], t0 = 0, d0 = 0;
            int e0 = 0;
            ASSERT_EQ(0, nwCvPrp0(c.get(), P, F0, &t0, &d0, &e0));
            const double s = k.start == 0 ? a : k.start == 1 ? 0.5 * (a + b) : k.start == 2 ? b : t0;
            double F[3], t = 0, d = 0;
            int e = -1;
            ASSERT_EQ(0, nwCvPrp1(c.get(), P, s, F, &t, &d, &e)) << "mode " << iMode << " start " << s;
            const std::string acWhat = "mode " + std::to_string(iMode) + " angle " + std::to_string(k.angle) +
                                       " start " + std::to_string(k.start);
            EXPECT_EQ(k.flag, e) << acWhat;
            if (k.flag == 0) {
                EXPECT_NEAR(d0, d, 1e-8) << acWhat;
                ExpectNear3({2 * std::cos(k.angle), 2 * std::sin(k.angle), 0.0}, F, 1e-4 * d0, acWhat.c_str());
            } else {
                ExpectNear3(k.flag == 1 ? V3{2, 0, 0} : V3{0, -2, 0}, F, 1e-9, acWhat.c_str());
                EXPECT_EQ(k.flag == 1 ? a : b, t) << acWhat;
            }
            if (k.start == 3) {
                EXPECT_EQ(t0, t) << acWhat;
            }
        }
    }
}

// Random rational cubics against dense sampling with golden sections: the
// global search finds the nearest point, the walk from the reference
// parameter stays there.
TEST_F(CurveProjectionTest, RandomRationalCurvesMatchBruteForce)
{
    std::mt19937 g(20261228);
    std::uniform_real_distribution<double> xyz(-4.0, 4.0);
    for (unsigned uSeed = 1; uSeed <= 6; ++uSeed) {
        CurvePtr c = RandomRational(uSeed);
        for (int k = 0; k < 8; ++k) {
            const double P[3] = {xyz(g), xyz(g), xyz(g)};
            double tRef = 0.0;
            const double dRef = ReferenceDistance(c.get(), P, &tRef);
            double F[3], t = 0, d = 0;
            int e = 0;
            ASSERT_EQ(0, nwCvPrp0(c.get(), P, F, &t, &d, &e)) << uSeed;
            EXPECT_NEAR(dRef, d, 1e-7) << "seed " << uSeed << " point " << k;
            double Q[3];
            PointAt(c.get(), t, Q);
            EXPECT_NEAR(d, Distance(P, Q), 1e-9);
            ASSERT_EQ(0, nwCvPrp1(c.get(), P, tRef, F, &t, &d, &e)) << uSeed;
            EXPECT_NEAR(dRef, d, 1e-7) << "walk, seed " << uSeed << " point " << k;
        }
    }
}

// The near mode stops at the first curve point closer than the distance.
TEST_F(CurveProjectionTest, NearModeStopsAtAPointCloserThanTheNearDistance)
{
    CurvePtr c = Line({0, 0, 0}, {10, 0, 0});
    const double P[3] = {7, 0.5, 0};
    const double adPair[2] = {1e-6, 1e-12};
    double F[3], t = 0, d = 0;
    int e = 0;
    ASSERT_EQ(0, nwCvPrp0WithTol(adPair, 2.0, c.get(), P, F, &t, &d, &e));
    EXPECT_LT(d, 2.0);
    ASSERT_EQ(0, nwCvPrp0WithTol(adPair, -1.0, c.get(), P, F, &t, &d, &e));
    EXPECT_NEAR(0.5, d, 1e-9);
}

// A curve whose knots all coincide has no span to sample: the nearer end
// control point answers, with its end flag.
TEST_F(CurveProjectionTest, CurveWithoutSpansIsAnsweredByTheNearerEndPoint)
{
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {3, 0, 0, 1}}, {0, 0, 1, 1});
    for (int i = 0; i < 4; ++i)
        c->knot[i] = 0.5;
    const double P[3] = {2.5, 1, 0};
    double F[3], t = 0, d = 0;
    int e = 0;
    ASSERT_EQ(0, nwCvPrp0(c.get(), P, F, &t, &d, &e));
    ExpectNear3({3, 0, 0}, F, 0.0);
    EXPECT_EQ(2, e);
    EXPECT_DOUBLE_EQ(std::sqrt(1.25), d);
}

// A two-point line whose points coincide is a point: the wrappers answer
// with it (gn_cvprp0 at the second knot, gn_cvprp1 at the start) and leave
// the thread's tolerances as they were.
TEST_F(CurveProjectionTest, WrappersAnswerADegenerateLineAndRestoreTheTolerances)
{
    CurvePtr c = MakeCurve(2, {{1, 2, 3, 1}, {1, 2, 3, 1}}, {0, 0, 1, 1});
    const double P[3] = {1, 2, 7};
    const double adPair[2] = {1e-3, 1e-8};
    double t = -1, F[3], d = 0;
    ASSERT_EQ(0, gn_cvprp0(adPair, 1e-2, c.get(), P, &t, F, &d));
    EXPECT_EQ(0.0, t);
    ExpectNear3({1, 2, 3}, F, 0.0);
    EXPECT_EQ(4.0, d);
    ASSERT_EQ(0, gn_cvprp1(adPair, 1e-2, c.get(), P, 0.25, &t, F, &d));
    EXPECT_EQ(0.25, t);
    double adNow[2], dFit = 0;
    nfGetTol(adNow, &dFit);
    EXPECT_EQ(1e-6, adNow[0]);
    EXPECT_EQ(1e-12, adNow[1]);
    EXPECT_EQ(1e-5, dFit);

    // A pair the thread cannot take (undflw above pnttol squared) fails
    // and leaves the tolerances as they were.
    const double adBad[2] = {1e-6, 1e-3};
    EXPECT_EQ(2, gn_cvprp1(adBad, 1e-2, c.get(), P, 0.25, &t, F, &d));
    EXPECT_EQ("err in nfSetTol\n", TopError().comment);
    EXPECT_EQ(2, gn_cvprp0(adBad, 1e-2, c.get(), P, &t, F, &d));
    nfGetTol(adNow, &dFit);
    EXPECT_EQ(1e-6, adNow[0]);
    EXPECT_EQ(1e-12, adNow[1]);
    EXPECT_EQ(1e-5, dFit);

    // A thread whose tolerances were never set (all 0) gets them back as
    // they were, though nfSetTol would refuse them.
    ZB_THREAD_CONTEXT* pzContext = zbGetThreadContext();
    pzContext->zTol = ZB_TOL{0.0, 0.0, 0.0};
    pzContext->prmtol = pzContext->zerotol = pzContext->poletol = pzContext->seamtol = 0.0;
    ASSERT_EQ(0, gn_cvprp1(adPair, 1e-2, c.get(), P, 0.25, &t, F, &d));
    ASSERT_EQ(0, gn_cvprp0(adPair, 1e-2, c.get(), P, &t, F, &d));
    EXPECT_EQ(0.0, pzContext->zTol.pnttol);
    EXPECT_EQ(0.0, pzContext->zTol.undflw);
    EXPECT_EQ(0.0, pzContext->prmtol);
    EXPECT_EQ(0.0, pzContext->seamtol);
    ASSERT_EQ(0, nfSetTol(m_adTest, 1e-5));

    // On an ordinary curve they give the searches' answers.
    CurvePtr a = Arc(0.0, M_PI);
    const double Q[3] = {0, 3, 0};
    ASSERT_EQ(0, gn_cvprp1(adPair, 1e-2, a.get(), Q, 0.0, &t, F, &d));
    EXPECT_NEAR(1.0, d, 1e-6);
    ASSERT_EQ(0, gn_cvprp0(adPair, 1e-2, a.get(), Q, &t, F, &d));
    EXPECT_NEAR(1.0, d, 1e-6);
}

// The dot-sine is the cosine between the tangent and the way to P: +1
// ahead, -1 behind, 0 beside, with the on-curve flag on the curve.
TEST_F(CurveProjectionTest, DotSineSignsAndTheBisectionAgreeWithTheGeometry)
{
    CurvePtr c = Line({0, 0, 0}, {4, 0, 0});
    const double a = c->knot[c->mord - 1], b = c->knot[c->ncpnt];
    struct Case {
        const char* name;
        double P[3];
        double ds;
        int on;
    } aCase[] = {
        {"ahead", {9, 0, 0}, 1.0, 0},
        {"behind", {-9, 0, 0}, -1.0, 0},
        {"beside", {2, 5, 0}, 0.0, 0},
        {"on it", {2, 0, 0}, 0.0, 1},
    };
    for (const Case& k : aCase) {
        double Q[3], ds = 7;
        int on = 7;
        ASSERT_EQ(0, nwDotSin(c.get(), k.P, 0.5 * (a + b), Q, &ds, &on)) << k.name;
        EXPECT_NEAR(k.ds, ds, 1e-12) << k.name;
        EXPECT_EQ(k.on, on) << k.name;
    }
    const double P[3] = {1, 1, 0};
    double ds0 = 0, ds1 = 0, Q[3];
    int on = 0;
    ASSERT_EQ(0, nwDotSin(c.get(), P, a, Q, &ds0, &on));
    ASSERT_EQ(0, nwDotSin(c.get(), P, b, Q, &ds1, &on));
    double F[3], t = 0, d = 0;
    ASSERT_EQ(0, nwBisrch(c.get(), P, a, b, ds0, ds1, F, &t, &d));
    ExpectNear3({1, 0, 0}, F, 1e-4);
    EXPECT_EQ(3, nwBisrch(c.get(), P, b, a, ds1, ds0, F, &t, &d));
    EXPECT_EQ("illegal inputs ( t0 >= t1 )      ", TopError().comment);
    int iNear = -1;
    ASSERT_EQ(0, nwBisrch2(1.5, c.get(), P, a, b, ds0, ds1, &iNear));
    EXPECT_EQ(1, iNear);
    const double adPair[2] = {1e-6, 1e-12};
    ASSERT_EQ(0, nwPrpSrch(adPair, c.get(), P, a, b, F, &t, &d));
    ExpectNear3({1, 0, 0}, F, 1e-9);
    erClear();
    EXPECT_NE(0, nwPrpSrch(adPair, c.get(), P, b, a, F, &t, &d));
    EXPECT_EQ("Illegal Range", ErrorAt(0).comment);
}

TEST_F(CurveProjectionTest, NullAndEmptyInputsAreRefusedWithTheirCodes)
{
    const double P[3] = {0, 0, 0};
    EXPECT_EQ(1, nwCvPrp1(nullptr, P, 0.0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ("nwCvPrp1", TopError().name);
    EXPECT_EQ("NULL_Input", TopError().comment);
    EXPECT_EQ(1, nwCvPrp0(nullptr, P, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ("illegal inputs ( crvp == NULL )  ", TopError().comment);
    EXPECT_EQ(1, nwDotSin(nullptr, P, 0.0, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, gn_cvprp1(nullptr, 1e-5, nullptr, P, 0.0, nullptr, nullptr, nullptr));
    EXPECT_EQ("No input NURBS curve ??\n", TopError().comment);
    EXPECT_EQ(1, gn_cvprp0(nullptr, 1e-5, nullptr, P, nullptr, nullptr, nullptr));
}

TEST_F(CurveProjectionTest, AlgorithmSwitchDefaultsToTheCurrentWalk)
{
    EXPECT_EQ(1, m_iMode);
    nwSetCvPrpMode(0);
    EXPECT_EQ(0, nwGetCvPrpMode());
}

// The foot at a corner of a polyline: the dot-sine jumps there and never
// gets small, so the bracket shrinks onto the corner. Under a parameter
// tolerance far below what 50 halvings reach, the corner still answers.
TEST_F(CurveProjectionTest, FootAtACornerIsFoundUnderATinyParameterTolerance)
{
    CurvePtr c = MakeCurve(2, {{-0.5, 2, 0, 1}, {0.5, 0.2, 0, 1}, {1.5, 2, 0, 1}}, {0, 0, 0.5, 1, 1});
    const double adTiny[2] = {1e-6, 1e-30};
    ASSERT_EQ(0, nfSetTol(adTiny, 1e-5));
    ASSERT_LT(zbGetPrmTol(), 1e-20);
    const double P[3] = {0.5, 0, 0};
    double ds0 = 0, ds1 = 0, Q[3];
    int on = 0;
    ASSERT_EQ(0, nwDotSin(c.get(), P, 0.25, Q, &ds0, &on));
    ASSERT_EQ(0, nwDotSin(c.get(), P, 0.75, Q, &ds1, &on));
    ASSERT_LT(ds0 * ds1, 0.0);
    double F[3], t = 0, d = 0;
    ASSERT_EQ(0, nwBisrch(c.get(), P, 0.25, 0.75, ds0, ds1, F, &t, &d));
    ExpectNear3({0.5, 0.2, 0}, F, 1e-9);
    EXPECT_NEAR(0.5, t, 1e-9);
    // The searches stop once the point moves less than pnttol.
    int e = -1;
    ASSERT_EQ(0, nwCvPrp0(c.get(), P, F, &t, &d, &e));
    ExpectNear3({0.5, 0.2, 0}, F, 2e-6);
    EXPECT_EQ(0, e);
    ASSERT_EQ(0, nwCvPrp1(c.get(), P, 0.2, F, &t, &d, &e));
    ExpectNear3({0.5, 0.2, 0}, F, 2e-6);
}

// A narrow bracket under a parameter tolerance of 0 round a place where the
// dot-sine jumps (the curve passes 1e-13 from the point, or has a corner
// there): the halving ends at the resolution of the doubles with the foot,
// not after its fifty rounds with "can not converge".
TEST_F(CurveProjectionTest, BisectionOfANarrowBracketEndsAtTheResolutionOfTheDoubles)
{
    struct Case {
        const char* name;
        CurvePtr c;
        double P[3];
        double t0, t1, t;
    } aCase[] = {
        {"line passing by", Line({0, 0, 0}, {2, 0, 0}), {1 + 3e-7, 1e-13, 0}, 0.5 - 1e-6, 0.5 + 1e-6, 0.5 + 1.5e-7},
        {"corner", MakeCurve(2, {{-0.5, 2, 0, 1}, {0.5, 0.2, 0, 1}, {1.5, 2, 0, 1}}, {0, 0, 0.5, 1, 1}),
         {0.5, 0, 0}, 0.5 - 3e-6, 0.5 + 1e-6, 0.5},
    };
    zbGetThreadContext()->prmtol = 0.0;
    for (const Case& k : aCase) {
        double ds0 = 0, ds1 = 0, Q[3];
        int on = 0;
        ASSERT_EQ(0, nwDotSin(k.c.get(), k.P, k.t0, Q, &ds0, &on));
        ASSERT_EQ(0, nwDotSin(k.c.get(), k.P, k.t1, Q, &ds1, &on));
        ASSERT_LT(ds0 * ds1, 0.0) << k.name;
        double F[3], t = 0, d = 0;
        ASSERT_EQ(0, nwBisrch(k.c.get(), k.P, k.t0, k.t1, ds0, ds1, F, &t, &d)) << k.name << ": " << TopError().comment;
        EXPECT_NEAR(k.t, t, 1e-14) << k.name;
    }
}

// A cubic whose tangent turns back within one sample interval of the walk:
// the dot-sine has the same sign at both samples, with a foot between them.
// The current walk looks there and stops at that foot (the nearest point of
// [0, 0.25], brute-forced); the older walk passes it for a later one.
TEST_F(CurveProjectionTest, CurrentWalkFindsAFootWhereTheTangentTurnsBack)
{
    CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {2.759, -0.897, 0, 1}, {-1.923, 0.664, 0, 1}, {1.075, 0.230, 0, 1}},
                           {0, 0, 0, 0, 1, 1, 1, 1});
    const double P[3] = {0.75, -0.298, 0};
    double dNear = HUGE_VAL;
    for (int i = 0; i <= 25000; ++i) {
        double Q[3];
        PointAt(c.get(), i / 100000.0, Q);
        dNear = std::min(dNear, Distance(P, Q));
    }
    double F[3], t = 0, d = 0;
    int e = -1;
    nwSetCvPrpMode(1);
    ASSERT_EQ(0, nwCvPrp1(c.get(), P, 0.0, F, &t, &d, &e));
    EXPECT_NEAR(dNear, d, 1e-8);
    EXPECT_LT(t, 0.25);
    nwSetCvPrpMode(0);
    ASSERT_EQ(0, nwCvPrp1(c.get(), P, 0.0, F, &t, &d, &e));
    EXPECT_GT(t, 0.25);
    EXPECT_GT(d, dNear + 0.01);
}

// A walk from beside the curve ends at the foot by the start, never at a
// farther one: not where the curve wiggles between the start and the start
// of its sub-interval, nor where the sub-interval it steps over holds
// three feet. Random planar cubics with many turns, points a little off
// the curve point of the start parameter, in every direction.
TEST_F(CurveProjectionTest, WalkFromBesideTheCurveEndsNoFartherThanItStarted)
{
    std::mt19937 g(4711);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    nwSetCvPrpMode(1);
    for (int iCurve = 0; iCurve < 100; ++iCurve) {
        const int n = 8 + iCurve % 5;
        std::vector<V4> v;
        for (int i = 0; i < n; ++i)
            v.push_back({u(g), u(g), 0.0, 1.0});
        std::vector<double> k(4, 0.0);
        for (int i = 1; i <= n - 4; ++i)
            k.push_back(double(i) / (n - 3));
        k.insert(k.end(), 4, 1.0);
        CurvePtr c = MakeCurve(4, v, k);
        for (int j = 0; j < 100; ++j) {
            const double t0 = u(g), a = 2.0 * M_PI * u(g), r = std::pow(10.0, -5.0 + 2.0 * u(g));
            double Q[3];
            PointAt(c.get(), t0, Q);
            const double P[3] = {Q[0] + r * std::cos(a), Q[1] + r * std::sin(a), 0.0};
            double F[3], t = 0, d = 0;
            int e = -1;
            ASSERT_EQ(0, nwCvPrp1(c.get(), P, t0, F, &t, &d, &e)) << "curve " << iCurve << " start " << t0;
            EXPECT_LE(d, Distance(P, Q) + 1e-12) << "curve " << iCurve << " start " << t0 << " ended at " << t;
        }
    }
}
