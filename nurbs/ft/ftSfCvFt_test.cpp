/*
 * Tests the boundary fit by its result: the parameterised test runs both entries over several
 * orders, flags and tolerances and measures how far the new boundary lies from the curve. The
 * other tests take the helpers one at a time, with shapes whose answers can be worked out by hand
 * or compared point by point, and end with the refusals. Each returned record goes into an owning
 * pointer soon after its call, so a later assertion that ends the test does not leak it.
 */
#include "nurbs/ft/ftSfCvFt.h"

#include "nurbs/ft/FitTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace fittest;

// The fit tolerances of the cases that must succeed, 1e-4 and 1e-5, stay above the point tolerance
// of 1e-6 given here.
const double kPair[2] = {1e-6, 1e-12};

// A curve near the v = 0 boundary of a random sheet (x from 0 to 5): a
// rational quintic with knots of its own.
CurvePtr NearVMin()
{
    // x rises evenly from 0 to 5 while y and z wander, and the weights cycle through 1, 1.2 and
    // 1.4. The parameter runs from 0 to 2 against 0 to 1 on the sheet, so the fit has to change
    // the parametrisation.
    std::vector<V4> vP;
    for (int i = 0; i < 7; ++i)
        vP.push_back({5.0 * i / 6, 0.1 * std::sin(i), 0.3 * std::cos(1.3 * i), 1.0 + 0.2 * (i % 3)});
    return MakeCurve(5, vP, Clamped(5, {0.3, 0.6}, 0.0, 2.0), 3, 1);
}

using Entry = int (*)(const NF_SURFACE*, const NW_CURVE*, double, const double*, int, NF_SURFACE**);

// ku and kv are the orders of the sheet. Flag 0 leaves the side to the search, which must then
// find v min.
struct BoundaryCase {
    const char* name;
    Entry entry;
    int32_t ku, kv;
    int flag;
    double tol;
};

class FtBoundaryFitTest : public FitTest, public ::testing::WithParamInterface<BoundaryCase> {};

// The v = 0 boundary of the result follows the curve within the tolerance
// both ways; the opposite boundary stays where it was.
TEST_P(FtBoundaryFitTest, BoundaryFollowsTheCurve)
{
    const BoundaryCase& c = GetParam();
    SurfacePtr s = RandomSheet(71, c.ku, c.kv, 6, 5, false);
    CurvePtr cv = NearVMin();
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, c.entry(s.get(), cv.get(), c.tol, kPair, c.flag, &pz)) << TopError().name << " " << TopError().comment;
    SurfacePtr out(pz);
    // No fallback was needed: nothing is left on the error stack.
    EXPECT_EQ(0, ErrorCount()) << TopError().name << " " << TopError().comment;
    EXPECT_GE(out->uord, c.entry == ftSfCvF5 ? 4 : c.ku);
    NW_CURVE* pzB = nullptr;
    // Side 3 is read even when the case passed flag 0, so a search that chose another side shows
    // up as a large deviation.
    ASSERT_EQ(0, ftBdCurv(out.get(), 3, &pzB));
    CurvePtr bnd(pzB);
    // Both directions are needed: a boundary that covers only part of the curve is close to it
    // everywhere, yet the curve is not close to the boundary.
    EXPECT_LT(Deviation(bnd.get(), cv.get()), 1.2 * c.tol);
    EXPECT_LT(Deviation(cv.get(), bnd.get()), 1.2 * c.tol);
    for (int i = 0; i <= 10; ++i) {
        const double u = i / 10.0;
        ExpectNear3(EvalSurface(s.get(), u, 1.0), EvalSurface(out.get(), u, 1.0).data(), 1e-9, "far boundary");
        ExpectNear3(Eval(bnd.get(), u), EvalSurface(out.get(), u, 0.0).data(), 1e-12, "boundary is the row");
    }
    // The call ran under c.tol and kPair, so the values of the fixture must be back.
    EXPECT_EQ(kTol.fittol, zbGetFitTol());
    EXPECT_EQ(kTol.pnttol, zbGetPntTol());
}

// The sheets of orders 2 by 3 and 3 by 2 are raised in both directions, while the 4 by 4 one goes
// through the copying branch of ftDplSf2.
INSTANTIATE_TEST_SUITE_P(Surfaces, FtBoundaryFitTest,
                         ::testing::Values(BoundaryCase{"plain_cubic_by_quadratic", ftSfCvFt, 4, 3, 3, 1e-4},
                                           BoundaryCase{"plain_nearest", ftSfCvFt, 4, 3, 0, 1e-4},
                                           BoundaryCase{"raised_from_2_by_3", ftSfCvF5, 2, 3, 3, 1e-4},
                                           BoundaryCase{"raised_fine", ftSfCvF5, 3, 2, 3, 1e-5},
                                           BoundaryCase{"quartic_kept", ftSfCvF5, 4, 4, 0, 1e-4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FitTest, BoundaryCurveAndNearestBoundary)
{
    SurfacePtr s = RandomSheet(72, 3, 4, 5, 6, true);
    // Different flags in u and v reveal which direction each boundary curve took its own from.
    s->uclsflg = 0;
    s->vclsflg = 1;
    for (int iFlag = 1; iFlag <= 4; ++iFlag) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ftBdCurv(s.get(), iFlag, &pz));
        CurvePtr b(pz);
        EXPECT_EQ(iFlag <= 2 ? 1 : 0, b->clsflg) << iFlag;
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            const double u = iFlag == 1 ? 0 : iFlag == 2 ? 1 : t, v = iFlag == 3 ? 0 : iFlag == 4 ? 1 : t;
            ExpectNear3(EvalSurface(s.get(), u, v), Eval(b.get(), t).data(), 1e-12, "boundary");
        }
        // Each boundary is nearest to itself, whatever its closure flag.
        b->clsflg = 1;
        int iFound = 0;
        double d = -1;
        ASSERT_EQ(0, ftBdSrch(s.get(), b.get(), &iFound, &d));
        EXPECT_EQ(iFlag, iFound);
        EXPECT_LT(d, 1e-9);
    }
    NW_CURVE* pz = nullptr;
    // Flag 0 means a search only for the fitting entries; extraction needs a definite side.
    EXPECT_EQ(2, ftBdCurv(s.get(), 0, &pz));
    EXPECT_EQ(2, ftBdCurv(s.get(), 5, &pz));

    // A flat unit square and a point curve at its centre: all four sums tie
    // and the first boundary is chosen.
    SurfacePtr sq = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                                {0, 0, 1, 1});
    CurvePtr centre = Line({0.5, 0.5, 1}, {0.5, 0.5, 1});
    int iFound = 0;
    double d = 0;
    ASSERT_EQ(0, ftBdSrch(sq.get(), centre.get(), &iFound, &d));
    EXPECT_EQ(1, iFound);
    // The point lies 1 above the centre. A corner is sqrt(0.5 + 1), about 1.225, away and a side's
    // middle only sqrt(0.25 + 1), so the largest distance is that to a corner.
    EXPECT_NEAR(std::sqrt(0.5 + 1), d, 1e-12);
    // The u max and v max boundaries tie nearest: the lower flag.
    CurvePtr corner = Line({1.2, 1.2, 0}, {1.2, 1.2, 0});
    // Both sides have distances of about 1.217, 0.728 and 0.283, sum 2.227. v max is measured
    // later and is not smaller, so u max stays.
    ASSERT_EQ(0, ftBdSrch(sq.get(), corner.get(), &iFound, &d));
    EXPECT_EQ(2, iFound);
}

TEST_F(FitTest, ExactBoundaryAddsNoKnotAndKeepsFlags)
{
    SurfacePtr s = RandomSheet(73, 4, 3, 6, 5, false);
    s->type = NF_TYPE_GENERAL;
    s->uclsflg = 0;
    s->vclsflg = 0;
    NW_CURVE* pzB = nullptr;
    ASSERT_EQ(0, ftBdCurv(s.get(), 2, &pzB));
    CurvePtr b(pzB);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ftSfCvFt(s.get(), b.get(), 1e-4, kPair, 2, &pz));
    SurfacePtr out(pz);
    // The curve is the surface's own side, so the fit needs no further knot and the count along v
    // must not grow.
    EXPECT_EQ(s->vcpnt, out->vcpnt);
    EXPECT_EQ(NF_TYPE_GENERAL, out->type);
    EXPECT_EQ(0, out->vclsflg);
    // 6 by 5 control points of four doubles each. The row has passed through the fit, hence a
    // tolerance instead of equality.
    for (int i = 0; i < 4 * 30; ++i)
        EXPECT_NEAR(s->cpnt[i], out->cpnt[i], 1e-9) << i;
}

TEST_F(FitTest, OrderRaisingAndRowReplacement)
{
    struct Case {
        const char* name;
        int32_t ku, kv;
    };
    // In this order the cases raise both orders, v alone, u alone and neither, one for each path
    // through ftDplSf2.
    const Case aCase[] = {{"2_by_3", 2, 3}, {"4_by_2", 4, 2}, {"3_by_4", 3, 4}, {"4_by_4", 4, 4}};
    for (const Case& c : aCase) {
        SurfacePtr s = RandomSheet(74, c.ku, c.kv, 5, 5, true);
        NW_CURVE* pzB = nullptr;
        ASSERT_EQ(0, ftBdCurv(s.get(), 4, &pzB));
        CurvePtr b(pzB);
        NF_SURFACE* pz = nullptr;
        NW_CURVE* pzB4 = nullptr;
        ASSERT_EQ(0, ftDplSf2(s.get(), b.get(), 4, kPair, &pz, &pzB4)) << c.name;
        SurfacePtr s4(pz);
        CurvePtr b4(pzB4);
        EXPECT_EQ(4, s4->uord) << c.name;
        EXPECT_EQ(4, s4->vord) << c.name;
        EXPECT_EQ(4, b4->mord) << c.name;
        // Raising an order must not change the shape or the parametrisation, so both surfaces are
        // compared at the same 81 parameter pairs.
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j)
                ExpectNear3(EvalSurface(s.get(), i / 8.0, j / 8.0), EvalSurface(s4.get(), i / 8.0, j / 8.0).data(),
                            1e-10, c.name);
        for (int i = 0; i <= 8; ++i)
            ExpectNear3(EvalSurface(s4.get(), i / 8.0, 1.0), Eval(b4.get(), i / 8.0).data(), 1e-10, c.name);
    }
    SurfacePtr s = RandomSheet(75, 3, 3, 4, 4, false);
    // The order 3 agrees with the sheet and only the count is wrong, 5 against 4. Sides along v
    // report 4 and sides along u report 5.
    CurvePtr wrong = RandomCurve(76, 3, 5, false);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(4, ftMvCptF(s.get(), 1, wrong.get(), &pz));
    EXPECT_EQ(5, ftMvCptF(s.get(), 3, wrong.get(), &pz));
    EXPECT_EQ(nullptr, pz);
    CurvePtr right = RandomCurve(77, 3, 4, false);
    ASSERT_EQ(0, ftMvCptF(s.get(), 1, right.get(), &pz));
    SurfacePtr moved(pz);
    for (int i = 0; i <= 8; ++i)
        ExpectNear3(Eval(right.get(), i / 8.0), EvalSurface(moved.get(), 0.0, i / 8.0).data(), 1e-12, "u min row");
}

TEST_F(FitTest, BoundaryFitRefusalsRestoreTolerances)
{
    SurfacePtr s = RandomSheet(78, 4, 3, 6, 5, false);
    CurvePtr cv = NearVMin();
    const double adBad[2] = {1e-9, 1e-20};
    NF_SURFACE* pz = nullptr;
    // Both entries refuse through Prepare, so one set of codes holds for the two.
    for (Entry e : {ftSfCvFt, ftSfCvF5}) {
        EXPECT_EQ(1, e(nullptr, cv.get(), 1e-4, kPair, 3, &pz));
        EXPECT_EQ(2, e(s.get(), nullptr, 1e-4, kPair, 3, &pz));
        EXPECT_EQ(3, e(s.get(), cv.get(), 1e-4, kPair, 5, &pz));
        EXPECT_EQ(3, e(s.get(), cv.get(), 1e-4, kPair, -1, &pz));
        EXPECT_EQ(4, e(s.get(), cv.get(), 1e-4, adBad, 3, &pz));
        // Only the fit tolerance differs from an accepted call: 1e-7 is finer than the point
        // tolerance of 1e-6.
        EXPECT_EQ(4, e(s.get(), cv.get(), 1e-7, kPair, 3, &pz));
        EXPECT_EQ(nullptr, pz);
        EXPECT_EQ(kTol.pnttol, zbGetPntTol());
        EXPECT_EQ(kTol.undflw, zbGetUflTol());
        EXPECT_EQ(kTol.fittol, zbGetFitTol());
    }
}

} // namespace
