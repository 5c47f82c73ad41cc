#include "nurbs/analysis/itCCbisrch.h"

#include "nurbs/analysis/ExtensionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace exttest;

class CurveCurveIntersection : public ProjectionTest {};

CurvePtr Line(const V3& a, const V3& b)
{
    return MakeCurve(2, {{a[0], a[1], a[2], 1}, {b[0], b[1], b[2], 1}}, {0, 0, 1, 1});
}

// A cubic through (0, 0, 0) and (3, 0, 0) bending up and down.
CurvePtr Wave()
{
    return MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, -2, 0, 1}, {3, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
}

// Lines crossing at (1, 0, 0), each at its parameter 0.5.
TEST_F(CurveCurveIntersection, CrossingLinesMeetAtHandValues)
{
    CurvePtr a = Line({0, 0, 0}, {2, 0, 0}), b = Line({1, -1, 0}, {1, 1, 0});
    IT_CC_RESULT r;
    ASSERT_EQ(0, itCrvCrvNoLimit(&kTol, a.get(), b.get(), &r)) << TopError().name << " " << TopError().comment;
    EXPECT_NEAR(0.5, r.t1, 1e-9);
    EXPECT_NEAR(0.5, r.t2, 1e-9);
    EXPECT_LT(r.dist, kTol.pnttol);
    ExpectNear3({1, 0, 0}, r.pnt1, 1e-9);
    EXPECT_EQ(0, r.end1);
    EXPECT_EQ(0, r.end2);
}

// The wave crosses the x axis at t = 0.5 (x = 1.5) by symmetry.
TEST_F(CurveCurveIntersection, WaveCrossesAxisFromAStart)
{
    CurvePtr w = Wave(), axis = Line({-1, 0, 0}, {4, 0, 0});
    IT_CC_RESULT r;
    ASSERT_EQ(0, itCCbisrch(&kTol, w.get(), axis.get(), 0.45, 0.5, &r));
    EXPECT_NEAR(0.5, r.t1, 1e-5);
    ExpectNear3({1.5, 0, 0}, r.pnt2, 1e-5);
    EXPECT_LT(r.dist, kTol.pnttol);
}

// Skew lines end at their common perpendicular: distance 1 between
// (1, 0, 0) and (1, 0, 1); with a limit above 1 the limit ends the walk.
TEST_F(CurveCurveIntersection, SkewLinesGiveCommonPerpendicular)
{
    CurvePtr a = Line({0, 0, 0}, {2, 0, 0}), b = Line({1, -1, 1}, {1, 3, 1});
    for (int iUseLimit : {0, 1}) {
        SCOPED_TRACE(iUseLimit);
        IT_CC_RESULT r;
        ASSERT_EQ(0, itCCbisrch3(&kTol, 2.0, iUseLimit, a.get(), b.get(), 0.1, 0.9, 0, &r));
        EXPECT_NEAR(1.0, r.dist, 1e-9);
        ExpectNear3({1, 0, 0}, r.pnt1, 1e-9, "on a");
        ExpectNear3({1, 0, 1}, r.pnt2, 1e-9, "on b");
        EXPECT_NEAR(0.25, r.t2, 1e-9);
    }
}

// A crossing under a shallow angle with a coarse pnttol: the alternating
// walk stagnates once its moves drop below pnttol, still farther apart than
// pnttol; the answer must meet the curves all the same.
TEST_F(CurveCurveIntersection, ShallowCrossingMeetsWithinTolerance)
{
    const ZB_TOL zCoarse = {1e-4, 1e-12, 2e-4};
    CurvePtr a = Line({0, 0, 0}, {2, 0, 0}), b = Line({0, -0.3, 0}, {2, 0.3, 0});
    IT_CC_RESULT r;
    ASSERT_EQ(0, itCCbisrch(&zCoarse, a.get(), b.get(), 0.1, 0.1, &r));
    EXPECT_LT(r.dist, zCoarse.pnttol);
    ExpectNear3({1, 0, 0}, r.pnt1, 1e-6);
}

// y = k (x - 1) + 0.05 (x - 1)^3 over x in [0, 2] as a cubic Bezier: it
// crosses the x axis once, at (1, 0, 0), under the angle atan(k).
CurvePtr Bend(double k)
{
    const double c = 0.05;
    return MakeCurve(4, {{0, -k - c, 0, 1}, {2.0 / 3.0, c - k / 3, 0, 1}, {4.0 / 3.0, k / 3 - c, 0, 1}, {2, k + c, 0, 1}},
                     {0, 0, 0, 0, 1, 1, 1, 1});
}

// Crossings down to 0.1 degree, from starts near and far along both curves
// and with either curve first: the walk closes its gap there by the factor
// cos^2 of the angle a round, hardly anything, and must still meet the
// curves at the crossing.
TEST_F(CurveCurveIntersection, ShallowCrossingsConvergeToTheCrossing)
{
    const double aStart[][2] = {{0.1, 0.1}, {0.3, 0.25}, {0.45, 0.5}, {0.9, 0.8}};
    for (const double dDeg : {5.0, 1.0, 0.5, 0.2, 0.1}) {
        const double a = dDeg * M_PI / 180.0;
        CurvePtr line = Line({0, 0, 0}, {2, 0, 0}), bend = Bend(std::tan(a));
        CurvePtr lineAtAngle = Line({1 - std::cos(a), -std::sin(a), 0}, {1 + std::cos(a), std::sin(a), 0});
        for (const auto& st : aStart)
            for (const auto& pr : {std::make_pair(line.get(), bend.get()), std::make_pair(bend.get(), line.get()),
                                   std::make_pair(line.get(), lineAtAngle.get())}) {
                SCOPED_TRACE(testing::Message() << dDeg << " degrees from " << st[0] << ", " << st[1]);
                IT_CC_RESULT r;
                ASSERT_EQ(0, itCCbisrch(&kTol, pr.first, pr.second, st[0], st[1], &r)) << TopError().comment;
                EXPECT_LT(r.dist, kTol.pnttol);
                ExpectNear3({1, 0, 0}, r.pnt1, kTol.pnttol);
                ExpectNear3({1, 0, 0}, r.pnt2, kTol.pnttol);
            }
    }
}

// The seed is the closest sample pair whatever the distance: curves two
// million apart still have one.
TEST_F(CurveCurveIntersection, FarCurvesStillGiveSeed)
{
    CurvePtr a = Line({0, 0, 0}, {1, 0, 0}), b = Line({0, 0, 2e6}, {1, 0, 2e6});
    double adP1[3], adP2[3], t1 = -1, t2 = -1, d = -1;
    ASSERT_EQ(0, itCCstatpt(&kTol, a.get(), b.get(), adP1, adP2, &t1, &t2, &d));
    EXPECT_DOUBLE_EQ(2e6, d);
    IT_CC_RESULT r;
    EXPECT_EQ(0, itCrvCrvNoLimit(&kTol, a.get(), b.get(), &r));
    EXPECT_NEAR(2e6, r.dist, 1e-6);
}

TEST_F(CurveCurveIntersection, StartPointSeeds)
{
    CurvePtr a = Line({0, 0, 0}, {2, 0, 0}), b = Line({1, -1, 0}, {1, 1, 0});
    const double adStart[3] = {1.2, 0.3, 0.5};
    IT_CC_RESULT r;
    ASSERT_EQ(0, itCrvCr2(&kTol, adStart, a.get(), b.get(), &r));
    EXPECT_NEAR(0.5, r.t1, 1e-9);
    EXPECT_NEAR(0.5, r.t2, 1e-9);
}

// A line tangent to the unit circle at (0, 1): the contact point is poorly
// determined along the line (the gap grows with its square); the walk ends
// near it, either stagnating or at its limit with the last state and the
// entry.
TEST_F(CurveCurveIntersection, TangentialContactClosesInOrStops)
{
    const double w = std::sqrt(0.5);
    CurvePtr arc = MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, w}, {0, 1, 0, 1}, {-1, 1, 0, w}, {-1, 0, 0, 1}},
                             {0, 0, 0, 1, 1, 2, 2, 2}, 3, 1);
    CurvePtr line = Line({-2, 1, 0}, {2, 1, 0});
    IT_CC_RESULT r;
    const int iRet = itCCbisrch(&kTol, arc.get(), line.get(), 0.7, 0.6, &r);
    ASSERT_TRUE(iRet == 0 || iRet == -1) << iRet << " " << TopError().comment;
    if (iRet == -1) {
        EXPECT_EQ("can't find closest points.", TopError().comment);
    }
    EXPECT_LT(r.dist, 1e-3);
    EXPECT_NEAR(0.0, r.pnt2[0], 0.05);
    EXPECT_NEAR(1.0, r.pnt2[1], 1e-12);
}

struct RefusalCase {
    const char* name;
    std::function<int(const ZB_TOL*, const NW_CURVE*, const NW_CURVE*)> call;
    const char* acName;
};

// A pair with undflw above pnttol^2, missing curves, curves without spans
// and point curves are refused by every entry.
TEST_F(CurveCurveIntersection, RefusalsTable)
{
    IT_CC_RESULT r;
    double adP[3], t = 0, d = 0;
    const double adStart[3] = {0, 0, 0};
    const RefusalCase aCase[] = {
        {"seed", [&](auto p, auto a, auto b) { return itCCstatpt(p, a, b, adP, adP, &t, &t, &d); }, "itCCstatpt"},
        {"search", [&](auto p, auto a, auto b) { return itCCbisrch(p, a, b, 0.5, 0.5, &r); }, "itCCbisrch"},
        {"driver", [&](auto p, auto a, auto b) { return itCrvCrvNoLimit(p, a, b, &r); }, "itCrvCrv"},
        {"start point", [&](auto p, auto a, auto b) { return itCrvCr2(p, adStart, a, b, &r); }, "itCrvCr2"},
    };
    CurvePtr a = Line({0, 0, 0}, {2, 0, 0});
    const ZB_TOL zBad = {0.001, 0.01, 0.002};
    for (const RefusalCase& k : aCase) {
        SCOPED_TRACE(k.name);
        erClear();
        EXPECT_EQ(1, k.call(&zBad, a.get(), a.get()));
        EXPECT_EQ("pnttol not agree with undflw.", TopError().comment);
        EXPECT_EQ(k.acName, TopError().name);
        erClear();
        EXPECT_EQ(2, k.call(&kTol, nullptr, a.get()));
        EXPECT_EQ(3, k.call(&kTol, a.get(), nullptr));
    }
    CurvePtr flat = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, {0, 0, 0, 0});
    EXPECT_EQ(5, itCCstatpt(&kTol, flat.get(), a.get(), adP, adP, &t, &t, &d));
    EXPECT_EQ(6, itCCstatpt(&kTol, a.get(), flat.get(), adP, adP, &t, &t, &d));
    EXPECT_EQ(4, itCrvCrvNoLimit(&kTol, flat.get(), a.get(), &r));
    CurvePtr point = Line({1, 1, 1}, {1, 1, 1});
    EXPECT_EQ(23, itCCbisrch(&kTol, point.get(), a.get(), 0.5, 0.5, &r));
    EXPECT_EQ(26, itCCbisrch(&kTol, a.get(), point.get(), 0.5, 0.5, &r));
    EXPECT_EQ("given curve 2 degenerated ??", TopError().comment);
}

TEST_F(CurveCurveIntersection, ThreadTolerancesAreRestored)
{
    const ZB_THREAD_CONTEXT zBefore = *zbGetThreadContext();
    CurvePtr a = Line({0, 0, 0}, {2, 0, 0}), b = Line({1, -1, 0}, {1, 1, 0});
    const ZB_TOL zOwn = {1e-4, 1e-10, 0};
    IT_CC_RESULT r;
    ASSERT_EQ(0, itCrvCrvNoLimit(&zOwn, a.get(), b.get(), &r));
    const double adStart[3] = {1, 0, 0};
    ASSERT_EQ(0, itCrvCr2(&zOwn, adStart, a.get(), b.get(), &r));
    const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    EXPECT_EQ(zBefore.zTol.pnttol, pz->zTol.pnttol);
    EXPECT_EQ(zBefore.zTol.undflw, pz->zTol.undflw);
    EXPECT_EQ(zBefore.zTol.fittol, pz->zTol.fittol);
    EXPECT_EQ(zBefore.poletol, pz->poletol);
}

} // namespace
