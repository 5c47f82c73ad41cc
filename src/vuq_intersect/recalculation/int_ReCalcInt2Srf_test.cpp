// The recalculation of an edge's curve picks its method by the kinds of the
// two surfaces: the exact rebuild for a plane and a cylinder, the
// plane-spline iteration with the plane bounded anew for a plane and a
// free-form surface (either order), the spline-spline iteration otherwise.
#include "vuq_intersect/recalculation/int_ReCalcInt2Srf.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"
#include "vuq_intersect/analytic_plane/int_CrConic.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using aptest::P3;

// Owns one surface for the length of a test: &p goes to a builder as its output slot, and the
// destructor hands a non-null p to nfFreNbf. Pass it by pointer, since a copy would free the same
// surface a second time.
struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// S(u, v) = (u, v, h(u, v)), h a bicubic Bernstein sum: the plane x = 0.5
// cuts it in (0.5, y, h(0.5, y)).
const double kZ[4][4] = {{0, 0.1, -0.1, 0}, {0.2, 0.3, 0.1, 0.1}, {-0.1, 0, 0.2, -0.2}, {0.1, -0.1, 0, 0.1}};

// Evaluates h straight from the Bernstein sum, without the surface code under test, with i running
// along x and j along y. At a corner one term survives: H(1, 0) is kZ[3][0] = 0.1.
double H(double x, double y)
{
    // The binomial factors of the cubic Bernstein polynomials, used for both directions.
    static const double c[4] = {1, 3, 3, 1};
    double r = 0.0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r += kZ[i][j] * c[i] * std::pow(x, i) * std::pow(1 - x, 3 - i) * c[j] * std::pow(y, j) *
                 std::pow(1 - y, 3 - j);
    return r;
}

void Graph(SurfaceHolder* pH)
{
    std::vector<double> v;
    // The x and y of the control points sit at 0, 1/3, 2/3 and 1, which makes the cubic patch
    // reproduce x = u and y = v exactly. That is why the surface is the graph of H; uneven spacing
    // would break the match.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            v.insert(v.end(), {i / 3.0, j / 3.0, kZ[i][j], 1.0});
    // Four equal knots at either end and none between: a single Bezier patch over 0 to 1.
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    ASSERT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), adKnot, adKnot, &pH->p));
    geotest::SetFlags(pH->p, 0);
}

// The plane x = 0.5 with y in [y0, y1] and z in [-1, 1], as an analytic
// plane or as a free-form bilinear patch.
void PlaneX(double y0, double y1, bool bAnalytic, SurfaceHolder* pH)
{
    if (bAnalytic) {
        // The plane's u runs along y and its v along z, so the y range goes into ubgn and uend and
        // the z range into vbgn and vend.
        NF_PLANE z = aptest::Plane({0.5, 0, 0}, {1, 0, 0}, {0, 1, 0});
        z.ubgn = y0;
        z.uend = y1;
        z.vbgn = -1.0;
        z.vend = 1.0;
        ASSERT_EQ(0, gr_CnvPlaneToNURB(fittest::kCalcTol, &z, &pH->p));
        return;
    }
    // The four corners with weight 1, y running fastest. No analytic form is attached here, so the
    // same flat shape counts as a free-form surface.
    const double v[16] = {0.5, y0, -1, 1, 0.5, y1, -1, 1, 0.5, y0, 1, 1, 0.5, y1, 1, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, v, adKnot, adKnot, &pH->p));
    geotest::SetFlags(pH->p, 0);
}

// A cubic through the section at y = 0.1 ... 0.9, moved off it by dOff.
void OldSection(double dOff, aptest::CurveHolder* pH)
{
    std::vector<double> vPass, vPar;
    for (int k = 0; k <= 4; ++k) {
        const double y = 0.1 + 0.2 * k;
        // The offset goes into x and z together: with dOff = 0.01 a passing point is 0.01 off the
        // plane and about 0.014 from the section point it was made from.
        vPass.insert(vPass.end(), {0.5 + dOff, y, H(0.5, y) - dOff, 1.0});
        vPar.push_back(k / 4.0);
    }
    ASSERT_EQ(0, gm_InterpolatePointByCubicSpline(5, vPass.data(), vPar.data(), &pH->p));
}

// Samples 201 points and compares z with H at the point's own y. A curve that slides along the
// section or stops short of its ends is therefore not counted as off; that needs a separate check.
double WorstOffSection(const NW_CURVE* pz)
{
    double ts = 0, te = 0, dWorst = 0.0;
    EXPECT_EQ(0, gm_GetCurveParamRange(pz, &ts, &te));
    for (int i = 0; i <= 200; ++i) {
        const P3 p = aptest::At(pz, ts + (te - ts) * i / 200.0);
        dWorst = std::max(dWorst, std::max(std::fabs(p[0] - 0.5), std::fabs(p[2] - H(0.5, p[1]))));
    }
    return dWorst;
}

using ReCalcInt2Srf = fittest::CurveFitFixture;

TEST_F(ReCalcInt2Srf, PlaneAndCylinderAreRebuiltExactlyInEitherOrder)
{
    // A circle of radius 2 about (1, 2) on z = 0, the old arc slightly off.
    const NF_PLANE pl = aptest::Plane({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    NF_CYLINDER cyl{};
    cyl.type = NF_TYPE_CYLINDER;
    // The cylinder starts at z = -1 and is 3 high, so the plane z = 0 cuts it between its two
    // rims.
    aptest::Frame({1, 2, -1}, {0, 0, 1}, {1, 0, 0}, cyl.origin, cyl.u_vec, cyl.v_vec, cyl.n_vec);
    cyl.rad = 2.0;
    cyl.bgnang = 0.0;
    cyl.endang = 2 * M_PI;
    cyl.botheight = 0.0;
    cyl.topheight = 3.0;
    SurfaceHolder plane, cylinder;
    ASSERT_EQ(0, gr_CnvPlaneToNURB(fittest::kCalcTol, &pl, &plane.p));
    ASSERT_EQ(0, gr_CnvCylinderToNURB(fittest::kCalcTol, fittest::kCalcTol[0], 0, 0, &cyl, &cylinder.p));
    aptest::CurveHolder ref;
    int iStatus = 0;
    // The old arc is 5e-4 above the plane and, with radius 2.0005, 5e-4 outside the cylinder.
    // Handing back the old arc would thus fail the 1e-9 comparison below.
    const P3 c = {1, 2, 5e-4}, x = {1, 0, 0}, y = {0, 1, 0};
    ASSERT_EQ(0, int_CrCir(fittest::kCalcTol, c.data(), x.data(), y.data(), 2.0005, 0.3, 2.0, -1, &ref.p, &iStatus));
    for (const bool bPlaneFirst : {true, false}) {
        SCOPED_TRACE(bPlaneFirst);
        aptest::CurveHolder out;
        SurfaceHolder s1, s2;
        ASSERT_EQ(0, int_ReCalcInt2Srf2(fittest::kCalcTol, 0.5, ref.p, bPlaneFirst ? plane.p : cylinder.p,
                                        bPlaneFirst ? cylinder.p : plane.p, nullptr, nullptr, 0, &out.p, &s1.p,
                                        &s2.p));
        // Exact to rounding: the circle was built, not iterated.
        aptest::ExpectNear({1 + 2 * std::cos(0.3), 2 + 2 * std::sin(0.3), 0}, aptest::At(out.p, 0.0), 1e-9,
                           "start");
        // The new arc has to keep the old end angles 0.3 and 2.0, at its parameters 0 and 1.
        aptest::ExpectNear({1 + 2 * std::cos(2.0), 2 + 2 * std::sin(2.0), 0}, aptest::At(out.p, 1.0), 1e-9, "end");
    }
}

TEST_F(ReCalcInt2Srf, PlaneAndFreeFormBoundTheirPlaneAnewInEitherOrder)
{
    SurfaceHolder graph, plane;
    Graph(&graph);
    // The plane covers y from 0.3 to 0.7 while the old curve runs from 0.1 to 0.9, which forces a
    // new bounding.
    PlaneX(0.3, 0.7, true, &plane);
    aptest::CurveHolder ref;
    OldSection(0.01, &ref);
    for (const bool bPlaneFirst : {true, false}) {
        SCOPED_TRACE(bPlaneFirst);
        aptest::CurveHolder out;
        SurfaceHolder s1, s2;
        ASSERT_EQ(0, int_ReCalcInt2Srf(fittest::kCalcTol, ref.p, bPlaneFirst ? plane.p : graph.p,
                                       bPlaneFirst ? graph.p : plane.p, nullptr, nullptr, &out.p, &s1.p, &s2.p));
        EXPECT_LE(WorstOffSection(out.p), fittest::kCalcTol[2]);
        // The bounded plane comes back in the slot of the argument that was the plane, so the slot
        // to look at changes with the order.
        NF_SURFACE* pzBounded = bPlaneFirst ? s1.p : s2.p;
        EXPECT_EQ(nullptr, bPlaneFirst ? s2.p : s1.p) << "the free-form surface is not rebuilt";
        ASSERT_NE(nullptr, pzBounded) << "the curve runs past the plane's y range";
        int iType = 0;
        ASSERT_EQ(0, ac_GetNbfType(pzBounded, &iType));
        EXPECT_EQ(NF_TYPE_PLANE, iType);
        // The new plane holds both ends of the curve.
        double ts = 0, te = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(out.p, &ts, &te));
        void* pForm = nullptr;
        ASSERT_EQ(0, ac_GetNbfAnalytic(pzBounded, &pForm));
        // The cast relies on the type check above. Reading ubgn and uend as y values relies on the
        // new plane keeping the origin and u direction given in PlaneX.
        const NF_PLANE* pzPl = static_cast<const NF_PLANE*>(pForm);
        for (const double t : {ts, te}) {
            const P3 p = aptest::At(out.p, t);
            EXPECT_GE(p[1], pzPl->ubgn - fittest::kCalcTol[2]);
            EXPECT_LE(p[1], pzPl->uend + fittest::kCalcTol[2]);
        }
    }
}

TEST_F(ReCalcInt2Srf, TwoFreeFormSurfacesGiveOnlyTheCurve)
{
    SurfaceHolder graph, sheet;
    Graph(&graph);
    PlaneX(0.0, 1.0, false, &sheet);
    aptest::CurveHolder ref, out;
    OldSection(0.01, &ref);
    // Both slots start non-null to show that the call nulls them. They are plain pointers, not
    // holders, because graph alone owns the surface.
    NF_SURFACE* pzS1 = graph.p;
    NF_SURFACE* pzS2 = graph.p;
    ASSERT_EQ(0, int_ReCalcInt2Srf(fittest::kCalcTol, ref.p, graph.p, sheet.p, nullptr, nullptr, &out.p, &pzS1,
                                   &pzS2));
    EXPECT_EQ(nullptr, pzS1);
    EXPECT_EQ(nullptr, pzS2);
    EXPECT_LE(WorstOffSection(out.p), fittest::kCalcTol[2]);
}

TEST_F(ReCalcInt2Srf, NullSurfaceSlotIsRefusedBeforeAnything)
{
    SurfaceHolder graph, sheet;
    Graph(&graph);
    PlaneX(0.0, 1.0, false, &sheet);
    aptest::CurveHolder ref;
    OldSection(0.0, &ref);
    // Starts as the old curve so that an early nulling of the slot would show. The refusal has to
    // come before an output is written.
    NW_CURVE* pzCurve = ref.p;
    NF_SURFACE* pzS1 = graph.p;
    EXPECT_EQ(1, int_ReCalcInt2Srf(fittest::kCalcTol, ref.p, graph.p, sheet.p, nullptr, nullptr, &pzCurve, &pzS1,
                                   nullptr));
    EXPECT_EQ(ref.p, pzCurve) << "the curve slot is untouched";
}

} // namespace
