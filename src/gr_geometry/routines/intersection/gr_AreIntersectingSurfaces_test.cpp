/*
 * These tests build small patches whose contact is known from their formulas and check the answer
 * of gr_AreIntersectingSurfaces for them. Patch turns a formula into a control net, and the
 * resulting surface is passed both as reference and as piece. Beyond the 1 or 0 answer, the tests
 * cover the returned parameters, the restored thread tolerances, refused null arguments, a piece
 * collapsed to a point and the count of failed searches.
 */
#include "gr_geometry/routines/intersection/gr_AreIntersectingSurfaces.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace grtest;

namespace {

// A bicubic Bezier patch (or a 6 x 6 B-spline) over [0, 1]^2 through pfPoint(s, t).
SurfacePtr Patch(const std::function<V3(double, double)>& pf, int n = 4)
{
    // Order 4 in both directions: n = 4 gives a single Bezier patch, and n = 6 a surface that has
    // to be split first.
    return GridSurface(
        n, n,
        [&](int i, int j) {
            // The formula is sampled at evenly spaced nodes, for n = 4 at 0, 1/3, 2/3 and 1, and
            // supplies control points with weight 1.
            const V3 p = pf(double(i) / (n - 1), double(j) / (n - 1));
            return V4{p[0], p[1], p[2], 1.0};
        },
        4, 4);
}

V3 Eval(const NF_SURFACE* pz, double u, double v)
{
    V3 p{};
    nfSfVect(pz, u, v, 0, p.data(), nullptr, nullptr);
    return p;
}

struct Case {
    std::string name;
    std::function<V3(double, double)> a, b;
    int n;
    int want;
};

TEST(AreIntersectingSurfaces, CrossingPiecesMeetAndApartPiecesDoNot)
{
    const auto Base = [](double s, double t) { return V3{s, t, 0.1 * s * t}; };
    // The sheets that miss keep clear gaps: the base rises to 0.1 at most, so the parallel sheet
    // stays 0.4 above it, the last sheet at least 0.2, and the one beside it starts 0.5 further
    // along x.
    const Case aCase[] = {
        {"upright sheet through the base", Base, [](double s, double t) { return V3{0.5, t, s - 0.5}; }, 4, 1},
        {"tilted sheet through the base", Base, [](double s, double t) { return V3{0.2 + 0.5 * s, t, 0.4 - s}; }, 4, 1},
        {"B-spline sheets crossing", Base, [](double s, double t) { return V3{0.3 + 0.2 * t, s, 0.6 - 1.2 * s}; }, 6, 1},
        {"parallel sheet above", Base, [](double s, double t) { return V3{s, t, 0.5}; }, 4, 0},
        {"sheet beside the base", Base, [](double s, double t) { return V3{1.5 + s, t, s - 0.5}; }, 4, 0},
        {"overlapping boxes, no contact", Base,
         [](double s, double t) { return V3{s, t, 0.3 + 0.1 * std::sin(3 * s)}; }, 6, 0},
    };
    const double dTol = 1e-3;
    for (const Case& c : aCase) {
        SurfacePtr a = Patch(c.a, c.n), b = Patch(c.b, c.n);
        // Starting at -1 makes an answer that was never written fail the comparison.
        int bInt = -1;
        double ad[4] = {-1, -1, -1, -1};
        ASSERT_EQ(0, gr_AreIntersectingSurfaces(kTol3, dTol, a.get(), b.get(), a.get(), b.get(), &bInt, ad)) << c.name;
        EXPECT_EQ(c.want, bInt) << c.name;
        if (bInt == 1) {
            // The places handed back are a common point of both pieces.
            const V3 p = Eval(a.get(), ad[0], ad[1]), q = Eval(b.get(), ad[2], ad[3]);
            // The pieces only have to come within dTol of each other, so the two evaluated points
            // get twice that as slack.
            EXPECT_LT(Dist(p.data(), q.data()), 2 * dTol) << c.name;
        }
    }
}

TEST(AreIntersectingSurfaces, ThreadTolerancesAreRestored)
{
    double adPair[2], dFit;
    nfGetTol(adPair, &dFit);
    SurfacePtr a = Patch([](double s, double t) { return V3{s, t, 0}; });
    SurfacePtr b = Patch([](double s, double t) { return V3{0.5, t, s - 0.5}; });
    const double adTol[3] = {1e-4, 1e-10, 1e-3};
    int bInt = 0;
    ASSERT_EQ(0, gr_AreIntersectingSurfaces(adTol, 1e-3, a.get(), b.get(), a.get(), b.get(), &bInt, nullptr));
    EXPECT_EQ(1, bInt);
    double adAfter[2], dFitAfter;
    nfGetTol(adAfter, &dFitAfter);
    // Exact equality is intended: the old values must be put back, not recomputed.
    EXPECT_EQ(adPair[0], adAfter[0]);
    EXPECT_EQ(adPair[1], adAfter[1]);
    EXPECT_EQ(dFit, dFitAfter);
}

TEST(AreIntersectingSurfaces, NullArgumentsReturnOne)
{
    SurfacePtr a = Patch([](double s, double t) { return V3{s, t, 0}; });
    double ad[4];
    int bInt = 0;
    EXPECT_EQ(1, gr_AreIntersectingSurfaces(kTol3, 1e-3, a.get(), a.get(), a.get(), a.get(), nullptr, ad));
    EXPECT_EQ(1, gr_AreIntersectingSurfaces(kTol3, 1e-3, a.get(), a.get(), nullptr, a.get(), &bInt, ad));
    // Empties the error stack so that nothing from the refused calls reaches a later test.
    erClear();
}

// A piece shrunk to a point meets a sheet through it, and misses one away.
TEST(AreIntersectingSurfaces, CollapsedPieceIsMeasuredAsAPoint)
{
    SurfacePtr a = Patch([](double, double) { return V3{0.5, 0.5, 0.0}; });
    SurfacePtr b = Patch([](double s, double t) { return V3{s, t, 0.0}; });
    SurfacePtr c = Patch([](double s, double t) { return V3{s, t, 0.2}; });
    int bInt = -1;
    ASSERT_EQ(0, gr_AreIntersectingSurfaces(kTol3, 1e-3, a.get(), b.get(), a.get(), b.get(), &bInt, nullptr));
    EXPECT_EQ(1, bInt);
    ASSERT_EQ(0, gr_AreIntersectingSurfaces(kTol3, 1e-3, a.get(), c.get(), a.get(), c.get(), &bInt, nullptr));
    // bInt still held 1 from the first call, so a 0 here must have been written by the second.
    EXPECT_EQ(0, bInt);
}

} // namespace

namespace {

// A pair that cannot be tested (a piece whose parameter range is too short
// to evaluate) answers "not intersecting", and is counted so that the caller
// knows the pair was not fully checked.
TEST(AreIntersectingSurfaces, FailedSearchIsCountedNotHidden)
{
    // The u knots run from 0 to 1e-13 while v keeps its normal range, so only u is too short.
    const double d = 1e-13;
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({i / 3.0, j / 3.0, 0.0, 1.0});
    SurfacePtr a = MakeSurface(4, 4, 4, 4, v, {0, 0, 0, 0, d, d, d, d}, {0, 0, 0, 0, 1, 1, 1, 1});
    ASSERT_NE(nullptr, a.get());
    // This sheet stands at x = 0.9 and runs from z = -0.05 to 0.05, so it does cross the flat
    // piece; the 0 expected below comes from the failed search, not from the geometry.
    SurfacePtr b = Patch([](double s, double t) { return V3{0.9, 0.4 + 0.2 * t, 0.1 * s - 0.05}; });
    int bInt = -1, nFailed = 0;
    ASSERT_EQ(0, gr_AreIntersectingSurfaces(kTol3, 1e-3, a.get(), b.get(), a.get(), b.get(), &bInt, nullptr,
                                            &nFailed));
    EXPECT_EQ(0, bInt);
    // Only a lower bound is checked, because splitting can make more than one search fail.
    EXPECT_GE(nFailed, 1);
    erClear();
}

} // namespace
