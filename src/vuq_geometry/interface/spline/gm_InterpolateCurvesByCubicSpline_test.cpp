// Surfaces through section curves: every section is the iso-curve at its
// parameter, whatever its order, knots or weights.
#include "vuq_geometry/interface/spline/gm_InterpolateCurvesByCubicSpline.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using geotest::CurvePtr;

// Every point gets weight 1 in fourth place, so curves built here are non-rational. vdKnot must
// hold vP.size() + iOrder values. A refused record is only reported by EXPECT, and the test goes
// on with whatever pointer came back, now owned by the holder.
CurvePtr Curve(int iOrder, const std::vector<double>& vdKnot, const std::vector<std::array<double, 3>>& vP)
{
    std::vector<double> v;
    for (const auto& p : vP)
        v.insert(v.end(), {p[0], p[1], p[2], 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(iOrder, static_cast<int>(vP.size()), v.data(), vdKnot.data(), 3, 0, &pz));
    return CurvePtr(pz);
}

// Position only: the last two arguments are null because no further output is wanted. A failed
// evaluation is reported without ending the test, and p is zeroed first so that it still has a
// defined value.
std::array<double, 3> SurfacePoint(const NF_SURFACE* pz, double u, double v)
{
    const ZB_TOL zTol{fittest::kCalcTol[0], fittest::kCalcTol[1], fittest::kCalcTol[2]};
    std::array<double, 3> p{};
    EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

class InterpolateCurvesByCubicSpline : public CurveFitFixture {};

TEST_F(InterpolateCurvesByCubicSpline, SectionsOfMixedOrderAndKnotsAreTheIsoCurves)
{
    // A line (order 2), a quadratic Bezier and a cubic with a knot at 0.4,
    // at heights 0, 1 and 3.
    CurvePtr pA = Curve(2, {0, 0, 1, 1}, {{0, 0, 0}, {2, 0, 0}});
    CurvePtr pB = Curve(3, {0, 0, 0, 1, 1, 1}, {{0, 0.5, 1}, {1, 1.5, 1}, {2, 0.5, 1}});
    // Five control points and order 4 need nine knots: two runs of four and the single 0.4 between
    // them.
    CurvePtr pC = Curve(4, {0, 0, 0, 0, 0.4, 1, 1, 1, 1}, {{0, 0, 3}, {0.5, -1, 3}, {1, 1, 3}, {1.5, -1, 3}, {2, 0, 3}});
    NW_CURVE* const apz[3] = {pA.get(), pB.get(), pC.get()};
    // Uneven spacing, so a surface that assumed equal steps between sections would miss the middle
    // curve at 0.25.
    const double adParam[3] = {0.0, 0.25, 1.0};
    NF_SURFACE* pzSrf = nullptr;
    ASSERT_EQ(0, gm_InterpolateCurvesByCubicSpline(3, apz, adParam, &pzSrf));
    ASSERT_NE(nullptr, pzSrf);
    EXPECT_EQ(4, pzSrf->uord);
    EXPECT_EQ(4, pzSrf->vord);
    EXPECT_EQ(5, pzSrf->vcpnt) << "n sections give n + 2 control points";
    EXPECT_EQ(5, pzSrf->ucpnt) << "cubic with the one interior knot 0.4";
    // Raising the order and inserting knots change neither shape nor parametrization, so each
    // input can be compared with the surface at the same u. The value 0.4 hits the knot that only
    // the third section had at first.
    for (int j = 0; j < 3; ++j)
        for (double u : {0.0, 0.1, 0.4, 0.55, 0.9, 1.0}) {
            const auto p = SurfacePoint(pzSrf, u, adParam[j]);
            const auto q = fittest::Eval(apz[j], u);
            EXPECT_LT(fittest::Dist(p.data(), q.data()), 1e-10) << "section " << j << " at " << u;
        }
    // The inputs are read only.
    EXPECT_EQ(2, pA->mord);
    EXPECT_EQ(3, pB->ncpnt);
    nfFreNbf(&pzSrf);
}

TEST_F(InterpolateCurvesByCubicSpline, RationalSectionsGiveARationalSurface)
{
    // Quarter circles of radius 1, 2 and 1.5 at heights 0, 1, 2: every
    // section of the surface stays a circle of its radius.
    const double adR[3] = {1.0, 2.0, 1.5};
    CurvePtr ap[3];
    NW_CURVE* apz[3];
    for (int j = 0; j < 3; ++j) {
        // The holder in ap keeps the arc alive while apz lends the raw pointer to the call.
        ap[j] = geotest::Arc({0, 0, double(j)}, adR[j], 0.0, 0.5 * M_PI, 1);
        apz[j] = ap[j].get();
    }
    const double adParam[3] = {0.0, 0.5, 1.0};
    NF_SURFACE* pzSrf = nullptr;
    ASSERT_EQ(0, gm_InterpolateCurvesByCubicSpline(3, apz, adParam, &pzSrf));
    for (int j = 0; j < 3; ++j)
        for (double u : {0.0, 0.3, 0.5, 0.8, 1.0}) {
            // Only radius and height are checked, and only at the section parameters; between them
            // the radius is free to vary.
            const auto p = SurfacePoint(pzSrf, u, adParam[j]);
            EXPECT_NEAR(adR[j], std::hypot(p[0], p[1]), 1e-10) << "section " << j << " at " << u;
            EXPECT_NEAR(double(j), p[2], 1e-10);
        }
    nfFreNbf(&pzSrf);
}

TEST_F(InterpolateCurvesByCubicSpline, RefusalsLeaveNoSurface)
{
    CurvePtr pA = Curve(2, {0, 0, 1, 1}, {{0, 0, 0}, {2, 0, 0}});
    NW_CURVE* const apz[1] = {pA.get()};
    const double adParam[1] = {0.0};
    NF_SURFACE* pzSrf = nullptr;
    // The arrays are valid here, so the call gets past the null checks and fails on the count of
    // zero while adjusting the sections.
    EXPECT_EQ(12, gm_InterpolateCurvesByCubicSpline(0, apz, adParam, &pzSrf));
    EXPECT_EQ(12, fittest::PushedCode("st_AdjustBspline"));
    EXPECT_EQ(nullptr, pzSrf);
    EXPECT_EQ(1, gm_InterpolateCurvesByCubicSpline(1, apz, adParam, nullptr));
    EXPECT_EQ(1, gm_InterpolateAdjustedCurves(1, apz, nullptr, &pzSrf));
    EXPECT_EQ(nullptr, pzSrf);
}

} // namespace
