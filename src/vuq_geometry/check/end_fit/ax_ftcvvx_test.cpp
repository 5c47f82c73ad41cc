// Curves made to end at new vertex positions keep their kind: lines,
// circles, ellipses and free-form curves.
#include "vuq_geometry/check/end_fit/ax_ft1end.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_forms.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using fittest::CurveFitFixture;
using fittest::Dist;
using fittest::Eval;
using fittest::kCalcTol;
using geotest::CurvePtr;

using EndFitTest = CurveFitFixture;

struct Ends {
    std::array<double, 3> s, e;
};

Ends EndsOf(const NW_CURVE* pz)
{
    // The curve is defined between these two knots. With order 4 and 4 control points they are
    // knot 3 and knot 4, for 0 0 0 0 1 1 1 1 the values 0 and 1.
    return {Eval(pz, pz->knot[pz->mord - 1]), Eval(pz, pz->knot[pz->ncpnt])};
}

// The check does not stop the test, since the function has to return a value; the pointer can be
// null, so callers test it before use.
CurvePtr Fit(NW_CURVE* pz, const double* adS, const double* adE)
{
    NW_CURVE* pzNew = nullptr;
    EXPECT_EQ(0, ax_ftcvvx(kCalcTol, pz, adS, adE, &pzNew));
    return CurvePtr(pzNew);
}

// Largest |distance from c - r| over samples of the curve.
double OffCircle(const NW_CURVE* pz, const std::array<double, 3>& c, double r)
{
    double d = 0.0;
    const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
    // The 51 samples include both ends, which matters when it is the ends that leave the circle.
    for (int i = 0; i <= 50; ++i) {
        const auto p = Eval(pz, t0 + (t1 - t0) * i / 50.0);
        // Measured in x and y alone, so it suits curves lying in a plane of constant z.
        d = std::max(d, std::fabs(std::hypot(p[0] - c[0], p[1] - c[1]) - r));
    }
    return d;
}

TEST_F(EndFitTest, NoTargetsGiveAnIdenticalCopyOfEveryKind)
{
    auto pLine = geotest::Line({0, 0, 0}, {2, 0, 0});
    // The type is set by hand because the fit dispatches on it.
    ac_SetNbcType(pLine.get(), NW_TYPE_LINE);
    auto pArc = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
    ac_SetNbcType(pArc.get(), NW_TYPE_CIRCLE);
    for (NW_CURVE* pz : {pLine.get(), pArc.get()}) {
        CurvePtr p = Fit(pz, nullptr, nullptr);
        ASSERT_TRUE(p);
        ASSERT_EQ(pz->ncpnt, p->ncpnt);
        ASSERT_EQ(pz->mord, p->mord);
        // Four values belong to a control point, so at most the first three points are compared; a
        // line with two points gives eight values. The comparison is exact, as a copy must not
        // recompute anything.
        for (int i = 0; i < pz->ncpnt * 4 && i < 12; ++i)
            EXPECT_EQ(pz->cpnt[i], p->cpnt[i]);
    }
}

// A line whose end moves by more than the fitting tolerance becomes a
// cubic through the targets; moves within the fitting tolerance, and
// targets that nearly coincide, leave it of order 2.
TEST_F(EndFitTest, ALineStaysStraightOnlyWhereItCan)
{
    struct Case {
        const char* acName;
        double adS[3], adE[3];
        int iOrder;
    };
    // The cases expect a fitting tolerance between 0.0005 and 0.01. In the last one both targets
    // are about 1 away from the old ends, but only 0.0005 apart, and that alone keeps order 2.
    const Case aCase[] = {
        {"moved off the line", {0, 0.01, 0}, {2, 0, 0}, 4},
        {"moved along the line", {-0.5, 0, 0}, {2.5, 0, 0}, 4},
        {"moved within fitting", {0, 0.0005, 0}, {2.0005, 0, 0}, 2},
        {"targets nearly one point", {1, 0.01, 0}, {1, 0.0105, 0}, 2},
    };
    for (const Case& c : aCase) {
        // Built anew for each case, as the fit may attach derived data to its input.
        auto pLine = geotest::Line({0, 0, 0}, {2, 0, 0});
        ac_SetNbcType(pLine.get(), NW_TYPE_LINE);
        CurvePtr p = Fit(pLine.get(), c.adS, c.adE);
        ASSERT_TRUE(p) << c.acName;
        EXPECT_EQ(c.iOrder, p->mord) << c.acName;
        const Ends z = EndsOf(p.get());
        // Checked for both orders: keeping order 2 must not mean that the targets are missed.
        EXPECT_LT(Dist(z.s.data(), c.adS), kCalcTol[0]) << c.acName;
        EXPECT_LT(Dist(z.e.data(), c.adE), kCalcTol[0]) << c.acName;
    }
}

// The quarter arc of radius 1 about the origin: targets on the circle give
// a circle of radius 1 over the new range; targets off it by 0.05 a
// free-form curve through them.
TEST_F(EndFitTest, ACircularArcStaysACircleWhenTheTargetsLieOnIt)
{
    struct Case {
        const char* acName;
        double a0, a1, r0, r1;
        bool bCircle;
    };
    // The longer arc runs past both old ends, 0 and pi/2, so its feet on the old arc are the two
    // different ends. In the last case one target lies outside the circle and the other inside.
    const Case aCase[] = {
        {"shorter arc", 0.1, 1.4, 1.0, 1.0, true},
        {"longer arc", -0.2, 1.8, 1.0, 1.0, true},
        {"targets off the circle", 0.1, 1.4, 1.05, 0.95, false},
    };
    for (const Case& c : aCase) {
        auto pArc = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
        ac_SetNbcType(pArc.get(), NW_TYPE_CIRCLE);
        const double adS[3] = {c.r0 * std::cos(c.a0), c.r0 * std::sin(c.a0), 0};
        const double adE[3] = {c.r1 * std::cos(c.a1), c.r1 * std::sin(c.a1), 0};
        CurvePtr p = Fit(pArc.get(), adS, adE);
        ASSERT_TRUE(p) << c.acName;
        const Ends z = EndsOf(p.get());
        EXPECT_LT(Dist(z.s.data(), adS), kCalcTol[0]) << c.acName;
        EXPECT_LT(Dist(z.e.data(), adE), kCalcTol[0]) << c.acName;
        // A value that is no expected type, so a failed read cannot pass for a match.
        int iType = -9;
        ac_GetNbcType(p.get(), &iType);
        if (c.bCircle) {
            EXPECT_EQ(NW_TYPE_CIRCLE, iType) << c.acName;
            EXPECT_LT(OffCircle(p.get(), {0, 0, 0}, 1.0), 1e-9) << c.acName;
            // Radius and ends would also be right for the arc the other way round. The middle at
            // angle 0.75 for the shorter and 0.8 for the longer arc shows that the proper one was
            // taken.
            const auto m = Eval(p.get(), 0.5 * (p->knot[p->mord - 1] + p->knot[p->ncpnt]));
            EXPECT_NEAR(std::atan2(m[1], m[0]), 0.5 * (c.a0 + c.a1), 1e-6) << c.acName << ": the arc between";
        } else {
            // The targets are off by 0.05 and the ends are among the samples, so 0.04 leaves some
            // slack.
            EXPECT_GT(OffCircle(p.get(), {0, 0, 0}, 1.0), 0.04) << c.acName;
        }
    }
}

TEST_F(EndFitTest, ACircleFlagKeepsTheCircleWhoseEndsMissTheTargets)
{
    auto pArc = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
    ac_SetNbcType(pArc.get(), NW_TYPE_CIRCLE);
    const double adS[3] = {1.05 * std::cos(0.1), 1.05 * std::sin(0.1), 0};
    NW_CURVE* pzNew = nullptr;
    // The last flag keeps the circle; without it the miss of 0.05 would lead to a free-form refit.
    // The end gets no target.
    ASSERT_EQ(0, ax_ftcvvx3(kCalcTol, pArc.get(), adS, nullptr, 1, 1, 0, 1, &pzNew));
    CurvePtr p(pzNew);
    EXPECT_LT(OffCircle(p.get(), {0, 0, 0}, 1.0), 1e-9);
    const Ends z = EndsOf(p.get());
    // The target lies on the ray at angle 0.1, so its foot has the same angle at radius 1.
    EXPECT_NEAR(std::atan2(z.s[1], z.s[0]), 0.1, 1e-9) << "the foot of the target on the circle";
    // The end without a target was projected as well, from its old place, and must come back
    // unchanged.
    EXPECT_NEAR(std::atan2(z.e[1], z.e[0]), M_PI / 2, 1e-9);
}

// The ellipse (2 cos t, sin t) over [0, pi / 2] with targets on it.
TEST_F(EndFitTest, AnEllipticArcStaysAnEllipseWhenTheTargetsLieOnIt)
{
    const double adO[3] = {0, 0, 0}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0};
    NW_ELLIPSE* pzForm = nullptr;
    ASSERT_EQ(0, ac_CreateEllipse(adO, adU, adV, 2.0, 1.0, 0.0, M_PI / 2, &pzForm));
    NW_CURVE* pzEll = nullptr;
    ASSERT_EQ(0, gm_nwCvAnalNb(kCalcTol, pzForm, &pzEll));
    void* pv = pzForm;
    // The curve is used further without the form it was built from.
    nwFreGeo(&pv);
    CurvePtr pEll(pzEll);
    // The values 0.2 and 1.3 are parameters of the ellipse, not polar angles, so both targets
    // satisfy its equation.
    const double adS[3] = {2 * std::cos(0.2), std::sin(0.2), 0}, adE[3] = {2 * std::cos(1.3), std::sin(1.3), 0};
    // No type is set by hand here; the fit relies on the one the curve received when it was made
    // from the ellipse.
    CurvePtr p = Fit(pEll.get(), adS, adE);
    ASSERT_TRUE(p);
    int iType = -9;
    ac_GetNbcType(p.get(), &iType);
    EXPECT_EQ(NW_TYPE_ELLIPSE, iType);
    const Ends z = EndsOf(p.get());
    EXPECT_LT(Dist(z.s.data(), adS), kCalcTol[0]);
    EXPECT_LT(Dist(z.e.data(), adE), kCalcTol[0]);
    for (int i = 0; i <= 20; ++i) {
        const auto q = Eval(p.get(), p->knot[p->mord - 1] + (p->knot[p->ncpnt] - p->knot[p->mord - 1]) * i / 20.0);
        // The equation x^2/4 + y^2 = 1 is tested along the arc, which shows that the ellipse
        // itself was kept and not just its ends.
        EXPECT_NEAR(q[0] * q[0] / 4 + q[1] * q[1], 1.0, 1e-9) << i;
    }
}

// A cubic Bezier with its ends moved by 0.01: the ends go exactly to the
// targets, the middle moves less than the ends did.
// Targets 0.05 outside the same ellipse: the ellipse over the new range is
// refitted through them, and the arc between stays close to the ellipse.
TEST_F(EndFitTest, AnEllipticArcIsRefittedThroughTargetsOffIt)
{
    const double adO[3] = {0, 0, 0}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0};
    NW_ELLIPSE* pzForm = nullptr;
    ASSERT_EQ(0, ac_CreateEllipse(adO, adU, adV, 2.0, 1.0, 0.0, M_PI / 2, &pzForm));
    NW_CURVE* pzEll = nullptr;
    ASSERT_EQ(0, gm_nwCvAnalNb(kCalcTol, pzForm, &pzEll));
    void* pv = pzForm;
    nwFreGeo(&pv);
    CurvePtr pEll(pzEll);
    // Each half-axis grows by 0.05 while the parameters stay, so the targets lie just outside the
    // ellipse facing 0.2 and 1.3.
    const double adS[3] = {2.05 * std::cos(0.2), 1.05 * std::sin(0.2), 0};
    const double adE[3] = {2.05 * std::cos(1.3), 1.05 * std::sin(1.3), 0};
    CurvePtr p = Fit(pEll.get(), adS, adE);
    ASSERT_TRUE(p);
    const Ends z = EndsOf(p.get());
    EXPECT_LT(Dist(z.s.data(), adS), kCalcTol[0]);
    EXPECT_LT(Dist(z.e.data(), adE), kCalcTol[0]);
    const auto m = Eval(p.get(), 0.5 * (p->knot[p->mord - 1] + p->knot[p->ncpnt]));
    // At the targets the expression is off by about 0.05 and 0.10, so the middle may stray no more
    // than the farther target does.
    EXPECT_LT(std::fabs(m[0] * m[0] / 4 + m[1] * m[1] - 1.0), 0.1);
}

TEST_F(EndFitTest, AFreeFormCurveKeepsItsShapeAwayFromTheMovedEnds)
{
    // Control points as x, y, z and weight, an S-shaped cubic in the plane z = 0. Its order of 4
    // keeps the order-3 step out of play.
    const double adCpnt[16] = {0, 0, 0, 1, 1, 1, 0, 1, 2, -1, 0, 1, 3, 0, 0, 1};
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 4, adCpnt, adKnot, 3, 0, &pzCurve));
    CurvePtr pCurve(pzCurve);
    ac_SetNbcType(pCurve.get(), NW_TYPE_GENERAL);
    const double adS[3] = {0, 0.01, 0}, adE[3] = {3.01, 0, 0};
    CurvePtr p = Fit(pCurve.get(), adS, adE);
    ASSERT_TRUE(p);
    const Ends z = EndsOf(p.get());
    EXPECT_LT(Dist(z.s.data(), adS), kCalcTol[0]);
    EXPECT_LT(Dist(z.e.data(), adE), kCalcTol[0]);
    const auto mOld = Eval(pCurve.get(), 0.5);
    // The new curve's middle is found from its own knots, since the result is normalised and need
    // not run from 0 to 1 like the input.
    const auto mNew = Eval(p.get(), 0.5 * (p->knot[p->mord - 1] + p->knot[p->ncpnt]));
    // Each end moves by 0.01, so a smaller shift in the middle shows that the curve was not
    // carried along as a whole.
    EXPECT_LT(Dist(mOld.data(), mNew.data()), 0.01);
    int iType = -9;
    ac_GetNbcType(p.get(), &iType);
    EXPECT_EQ(NW_TYPE_GENERAL, iType);
}

TEST_F(EndFitTest, ACurveShorterThanUnderflowBecomesTheLineBetweenTheTargets)
{
    auto pTiny = geotest::Line({1, 1, 1}, {1, 1, 1 + 1e-12});
    // The wrong type is set on purpose: had the type been asked first, the circle fit would have
    // got a curve without extent.
    ac_SetNbcType(pTiny.get(), NW_TYPE_CIRCLE);
    const double adE[3] = {1, 2, 1};
    CurvePtr p = Fit(pTiny.get(), nullptr, adE);
    ASSERT_TRUE(p);
    EXPECT_EQ(2, p->mord);
    const Ends z = EndsOf(p.get());
    // The start has no target and stays at the old point, while the end is taken over from the
    // target as given.
    EXPECT_LT(Dist(z.s.data(), std::array<double, 3>{1, 1, 1}.data()), 1e-9);
    EXPECT_LT(Dist(z.e.data(), adE), 1e-12);
}

TEST_F(EndFitTest, OneEndMovesAndTheOtherStays)
{
    const double adCpnt[16] = {0, 0, 0, 1, 1, 1, 0, 1, 2, -1, 0, 1, 3, 0, 0, 1};
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 4, adCpnt, adKnot, 3, 0, &pzCurve));
    CurvePtr pCurve(pzCurve);
    const double adT[3] = {3.0, 0.02, 0.0};
    NW_CURVE* pzNew = nullptr;
    // End 2 selects the end of the curve, and the target is 0.02 away from the old one at (3,0,0).
    ASSERT_EQ(0, ax_ft1end(kCalcTol, 2, adT, pCurve.get(), &pzNew));
    CurvePtr p(pzNew);
    const Ends z = EndsOf(p.get());
    EXPECT_LT(Dist(z.e.data(), adT), kCalcTol[0]);
    // A squared distance from the origin, where the curve starts: 1e-18 corresponds to a distance
    // of 1e-9.
    EXPECT_LT(z.s[0] * z.s[0] + z.s[1] * z.s[1] + z.s[2] * z.s[2], 1e-18);
}

TEST_F(EndFitTest, ANullCurveIsRefusedAndNothingHandedOut)
{
    // An address that is neither null nor usable, so the test sees whether the output was really
    // cleared. It must not be read or freed on the way.
    NW_CURVE* pzNew = reinterpret_cast<NW_CURVE*>(0x1);
    EXPECT_EQ(1, ax_ftcvvx(kCalcTol, nullptr, nullptr, nullptr, &pzNew));
    EXPECT_EQ(nullptr, pzNew);
}

} // namespace
