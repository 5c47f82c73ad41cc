/*
 * Checks the surface operations, derivatives and conversions against three kinds of reference: the
 * nf kernel, closed formulas and an untouched copy of the same surface. Most tests build a record
 * with MakeSurface, change or convert it, and compare points at parameters that include domain
 * ends and interior knots. Owned and Kernel release the records when a test ends, also when an
 * ASSERT leaves it early. Refused calls are tested as well, often together with the rule that the
 * input stays as it was.
 */
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfDerivs.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include "vuq_mosaic/Dravok/basis/fs_BasicFuncs.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};

// The destructor also runs for records that were never filled or whose filling was refused, so
// srfitFreeSurfData has to accept a default-constructed record.
struct Owned {
    FitSurfaceData d;
    ~Owned() { srfitFreeSurfData(&d); }
};

struct Kernel {
    // Starts as null because fs_ConvertSurfDataToNF refuses a target that is already in use.
    NF_SURFACE* p = nullptr;
    ~Kernel() { nfFreNbf(&p); }
};

// Mean of the p knots after knot i. Control points placed at these values make a polynomial spline
// reproduce its own parameter. For the cubic u knots they are 0, 1/3, 1, 5/3 and 2.
double Greville(const std::vector<double>& k, int i, int p)
{
    double s = 0.0;
    for (int r = 1; r <= p; ++r)
        s += k[i + r];
    return s / p;
}

// Cubic in u over [0, 2] (two spans, 5 points) by quadratic in v over [1, 4]
// (three spans, 5 points). With bBilinear the net reproduces (u, v, u v)
// exactly, also beyond the domain; otherwise z gets an irregular bump.
// Weights vary with bRational.
void MakeSurface(FitSurfaceData* pz, bool bRational, bool bBilinear = false)
{
    const std::vector<double> ku = {0, 0, 0, 0, 1, 2, 2, 2, 2}, kv = {1, 1, 1, 2, 3, 4, 4, 4};
    std::vector<double> ctrl, w;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) {
            const double gu = Greville(ku, i, 3), gv = Greville(kv, j, 2);
            // The integer pattern gives each run the same uneven heights: i = 1, j = 2 gives 0.3 *
            // 3 - 0.4 = 0.5.
            const double z = bBilinear ? gu * gv : 0.3 * ((i * 7 + j * 3) % 5) - 0.2 * j;
            ctrl.insert(ctrl.end(), {gu, gv, z});
            // The weights run from 1.0 to 1.45, so they are positive and unequal and the quotient
            // rule has a real effect.
            w.push_back(1.0 + 0.15 * ((i + 2 * j) % 4));
        }
    const int nW = bRational ? 5 : 0;
    // ASSERT macros return only from this helper, so a failure here marks the test as failed but
    // does not stop the caller. The knot counts follow points + degree + 1: 5 + 3 + 1 = 9 and 5 +
    // 2 + 1 = 8.
    ASSERT_EQ(0, srfitAllocSurfData(5, 5, nW, nW, 2, 3, 9, 8, pz));
    ASSERT_EQ(0, fs_SetSurfData(3, 2, 9, ku.data(), 8, kv.data(), 5, 5, ctrl.data(), nW, nW, w.data(), pz));
}

// The first argument is the reference and the second the value under test, in the order
// EXPECT_NEAR is used elsewhere here.
void ExpectNear3(const double* a, const double* b, double tol, const char* what)
{
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(a[c], b[c], tol) << what << " component " << c;
}

} // namespace

TEST(FsSurfOps, EvaluationAndDerivativesAgreeWithTheKernelForPolynomialAndRationalSurfaces)
{
    for (bool bRational : {false, true}) {
        Owned s;
        MakeSurface(&s.d, bRational);
        Kernel k;
        ASSERT_EQ(0, fs_ConvertSurfDataToNF(&s.d, &k.p));
        // The values include both domain ends and the interior knots u = 1 and v = 3. Those knots
        // are simple, so the first derivatives are continuous there and it does not matter which
        // neighbouring span either side picks.
        for (double u : {0.0, 0.3, 1.0, 1.55, 2.0})
            for (double v : {1.0, 1.7, 3.0, 3.9, 4.0}) {
                const double uv[2] = {u, v};
                double p[3], su[3], sv[3], ref[3], refU[3], refV[3];
                ASSERT_EQ(0, srfitEvalSurfData(&s.d, uv, p));
                ASSERT_EQ(0, fs_CalcSurfDerivU(&s.d, uv, su));
                ASSERT_EQ(0, fs_CalcSurfDerivV(&s.d, uv, sv));
                ASSERT_EQ(0, nfSfVect(k.p, u, v, 3, ref, refU, refV));
                ExpectNear3(ref, p, 1e-12, bRational ? "rational point" : "point");
                ExpectNear3(refU, su, 1e-10, "Su");
                ExpectNear3(refV, sv, 1e-10, "Sv");
            }
    }
}

TEST(FsSurfOps, KernelRoundTripKeepsDegreesKnotsPointsAndWeights)
{
    for (bool bRational : {false, true}) {
        Owned s, back;
        MakeSurface(&s.d, bRational);
        Kernel k;
        ASSERT_EQ(0, fs_ConvertSurfDataToNF(&s.d, &k.p));
        // Remembered to show that the refused second conversion neither replaces nor clears the
        // existing surface.
        NF_SURFACE* pzBefore = k.p;
        EXPECT_EQ(1, fs_ConvertSurfDataToNF(&s.d, &k.p)) << "target must be empty";
        EXPECT_EQ(pzBefore, k.p);
        ASSERT_EQ(0, fs_ConvertFromVUQSurf(k.p, &back.d));
        EXPECT_EQ(3, back.d.degreeU);
        EXPECT_EQ(2, back.d.degreeV);
        EXPECT_EQ(2, back.d.spanCountU);
        EXPECT_EQ(3, back.d.spanCountV);
        EXPECT_EQ(bRational ? 5 : 0, back.d.weightCountU);
        // Knots must come back bit for bit, while the points are allowed a rounding error.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(s.d.knotsU[i], back.d.knotsU[i]);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(s.d.knotsV[i], back.d.knotsV[i]);
        for (int i = 0; i < 75; ++i)
            EXPECT_NEAR(s.d.ctrl[i], back.d.ctrl[i], 1e-14) << i;
        for (int i = 0; i < 25 && bRational; ++i)
            EXPECT_DOUBLE_EQ(s.d.weights[i], back.d.weights[i]);
    }
}

TEST(FsSurfOps, EqualNonUnitWeightsAreDividedOutBeforeTheSurfaceBecomesPolynomial)
{
    // Bilinear patch stored homogeneously with w = 2 everywhere; v index fastest.
    const double net[16] = {0, 0, 0, 2, 0, 2, 0, 2, 2, 0, 2, 2, 2, 2, 4, 2};
    const double kn[4] = {0, 0, 1, 1};
    Kernel k;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, net, kn, kn, &k.p));
    Owned s;
    ASSERT_EQ(0, fs_ConvertFromVUQSurf(k.p, &s.d));
    // A product of 0 is how the record says it is polynomial, so the common weight 2 must not
    // survive as stored weights.
    EXPECT_EQ(0, s.d.weightCountU * s.d.weightCountV);
    // The net divided by 2 and reordered: the third net entry (2, 0, 2, 2) is the point at u = 1,
    // v = 0 and appears second here as (1, 0, 1).
    const double exp[12] = {0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 2}; // u index fastest
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(exp[i], s.d.ctrl[i]) << i;
    const double uv[2] = {0.5, 0.5};
    double p[3], ref[3];
    ASSERT_EQ(0, srfitEvalSurfData(&s.d, uv, p));
    ASSERT_EQ(0, nfGtPtVc(&kTol, 0, 0.5, 0.5, k.p, ref, nullptr, nullptr));
    ExpectNear3(ref, p, 1e-14, "equal weights");
}

TEST(FsSurfOps, UnclampedKnotVectorsAreRefusedBeforeTheSpanSearchLeavesTheArrays)
{
    // Quadratic in u over uniform unclamped knots: the breakpoints run over
    // [0, 6] while only [2, 4] has a full set of basis functions, so a
    // parameter in the first breakpoint span would read knots and control
    // points before the arrays.
    const double ku[7] = {0, 1, 2, 3, 4, 5, 6}, kv[4] = {0, 0, 1, 1};
    std::vector<double> net; // v index fastest, homogeneous with w = 1
    std::vector<double> ctrl(3 * 8);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            net.insert(net.end(), {double(i), double(j), 0.1 * i * i, 1.0});
            ctrl[3 * (i + 4 * j)] = i;
            ctrl[3 * (i + 4 * j) + 1] = j;
            ctrl[3 * (i + 4 * j) + 2] = 0.1 * i * i;
        }
    Kernel k;
    ASSERT_EQ(0, nfStNURB(3, 2, 4, 2, net.data(), ku, kv, &k.p));
    Owned s;
    EXPECT_EQ(2, fs_ConvertFromVUQSurf(k.p, &s.d));
    // The refusal must come before anything is allocated in the target.
    EXPECT_EQ(nullptr, s.d.ctrl);
    // The same net filled directly: evaluation and derivatives refuse it.
    Owned r;
    // Seven distinct knots make six spans. Each end knot occurs once where a quadratic needs three
    // copies, and that is what fs_IsClampedSurfData detects.
    ASSERT_EQ(0, srfitAllocSurfData(4, 2, 0, 0, 6, 1, 7, 4, &r.d));
    ASSERT_EQ(0, fs_SetSurfData(2, 1, 7, ku, 4, kv, 4, 2, ctrl.data(), 0, 0, nullptr, &r.d));
    // The value 2.5 lies where a full set of basis functions exists and is still refused: the
    // decision depends on the record and not on the parameter.
    for (double u : {0.5, 2.5, 5.5}) {
        const double uv[2] = {u, 0.5};
        double p[3], d[3];
        EXPECT_EQ(3, srfitEvalSurfData(&r.d, uv, p)) << u;
        EXPECT_EQ(1, fs_CalcSurfDerivU(&r.d, uv, d)) << u;
        EXPECT_EQ(1, fs_CalcSurfDerivV(&r.d, uv, d)) << u;
    }
}

TEST(FsSurfOps, KnotScalingMapsTheUnitRangeAndRefusesCollapsedRanges)
{
    struct Case {
        const char* name;
        double u[2], v[2];
        int iRc;
        double u1, v2; // expected second u knot, third v knot
    };
    // The unit range maps linearly, so the u knot 0.5 goes to 2 + 0.5 * 3 = 3.5 and the first v
    // knot to -1. In the two refused cases only one direction is bad, and the knots checked below
    // must keep their old values.
    const Case cases[] = {
        {"mapped", {2, 5}, {-1, 1}, 0, 3.5, 0.0},
        {"zero-length u", {2, 2}, {-1, 1}, 2, 0.5, 0.5},
        {"reversed v", {0, 1}, {1, -1}, 2, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        // 3 x 3 points (v fastest): what orders 2 x 3 on these knots need.
        const double net[36] = {0, 0, 0, 1, 0, 1, 0, 1, 0, 2, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 2, 0, 1,
                                2, 0, 0, 1, 2, 1, 0, 1, 2, 2, 0, 1};
        const double ku[5] = {0, 0, 0.5, 1, 1}, kv[6] = {0, 0, 0, 1, 1, 1};
        Kernel k;
        ASSERT_EQ(0, nfStNURB(2, 3, 3, 3, net, ku, kv, &k.p));
        EXPECT_EQ(c.iRc, fs_ScaleSurfKnotsToRange(c.u, c.v, k.p)) << c.name;
        double gu[5], gv[6];
        ASSERT_EQ(0, nfGetDbl(k.p, nullptr, gu, gv));
        EXPECT_DOUBLE_EQ(c.u1, gu[2]) << c.name;
        EXPECT_DOUBLE_EQ(c.iRc == 0 ? -1.0 : 0.0, gv[0]) << c.name;
    }
}

TEST(FsSurfOps, PlanePatchFollowsItsFrameAndMovesBackExactly)
{
    const double s2 = std::sqrt(0.5);
    LocalFrame f;
    // The frame is turned by 45 degrees about z, with each axis stored as three consecutive
    // numbers. Local (x, y) therefore lies at the origin plus x (s2, s2, 0) plus y (-s2, s2, 0).
    const double origin[3] = {1, 2, 3}, axes[9] = {s2, s2, 0, -s2, s2, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i)
        f.axes[i] = axes[i];
    const double rx[2] = {-1, 3}, ry[2] = {0.5, 2};
    Owned s;
    int32_t bFound = 0;
    ASSERT_EQ(0, fs_CreatePlaneSurfData(origin, axes, rx, ry, &bFound, &s.d));
    EXPECT_EQ(1, bFound);
    for (double x : {-1.0, 0.0, 2.5})
        for (double y : {0.5, 1.25}) {
            // The patch is parametrised by its local coordinates, so u and v can be used directly
            // as x and y.
            const double uv[2] = {x, y};
            double p[3], n[3];
            ASSERT_EQ(0, srfitEvalSurfData(&s.d, uv, p));
            const double exp[3] = {1 + s2 * (x - y), 2 + s2 * (x + y), 3};
            ExpectNear3(exp, p, 1e-14, "plane point");
            ASSERT_EQ(0, fs_CalcSurfNormal(&s.d, uv, n));
            const double z[3] = {0, 0, 1};
            ExpectNear3(z, n, 1e-14, "plane normal");
        }
    ASSERT_EQ(0, fs_GlobalToLocalSurfData(origin, &f, &s.d));
    // In the local frame the four control points are the corners of the rx by ry rectangle at
    // height 0, with u running fastest.
    const double local[12] = {-1, 0.5, 0, 3, 0.5, 0, -1, 2, 0, 3, 2, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(local[i], s.d.ctrl[i], 1e-14);
    bFound = 0;
    Owned t;
    // A range of zero length spans no patch, so the call must fail and leave the found flag at 0.
    const double flat[2] = {1, 1};
    EXPECT_EQ(1, fs_CreatePlaneSurfData(origin, axes, flat, ry, &bFound, &t.d));
    EXPECT_EQ(0, bFound);
}

TEST(FsSurfOps, KnotInsertionKeepsTheShape)
{
    for (bool bRational : {false, true}) {
        Owned s, ref;
        MakeSurface(&s.d, bRational);
        // The copy is taken first because inserting knots rebuilds the record's arrays.
        ASSERT_EQ(0, srfitCopySurfData(&s.d, &ref.d));
        // One value is new and the other already a knot, so both effects of an insertion are
        // covered: the u breakpoints become 0, 0.5, 1, 2, with 1 occurring twice.
        const double nu[2] = {0.5, 1.0}, nv[1] = {2.5};
        ASSERT_EQ(0, srfitInsertKnots(2, nu, 1, nv, &s.d));
        EXPECT_EQ(7, s.d.ctrlCountU);
        EXPECT_EQ(6, s.d.ctrlCountV);
        EXPECT_EQ(3, s.d.spanCountU) << "1.0 raises a multiplicity, 0.5 adds a span";
        EXPECT_EQ(4, s.d.spanCountV);
        EXPECT_EQ(2, s.d.multiplicityU[2]);
        // The parameters lie on both sides of the new knots and also on the knots 1.0 and 2.5
        // themselves, where a wrong span or blend would show.
        for (double u : {0.0, 0.25, 0.75, 1.0, 1.8})
            for (double v : {1.0, 2.2, 2.5, 3.7}) {
                const double uv[2] = {u, v};
                double a[3], b[3];
                ASSERT_EQ(0, srfitEvalSurfData(&ref.d, uv, a));
                ASSERT_EQ(0, srfitEvalSurfData(&s.d, uv, b));
                ExpectNear3(a, b, 1e-13, bRational ? "rational" : "polynomial");
            }
        {
            // The clamped start already has full multiplicity: one more copy
            // would leave a record whose free releases nothing.
            Owned t;
            ASSERT_EQ(0, srfitCopySurfData(&ref.d, &t.d));
            const double start[1] = {0.0};
            EXPECT_NE(0, srfitInsertKnots(1, start, 0, nullptr, &t.d));
            // The refusal happens on work copies, so the record keeps its five points and its
            // start multiplicity of 4.
            EXPECT_EQ(5, t.d.ctrlCountU);
            EXPECT_EQ(4, t.d.multiplicityU[0]);
        }
        // Non-positive counts insert nothing.
        const double bogus[1] = {0.5};
        // The pointers are valid here, so it is the counts alone that make the call return before
        // rebuilding anything.
        ASSERT_EQ(0, srfitInsertKnots(-3, bogus, 0, bogus, &s.d));
        EXPECT_EQ(7, s.d.ctrlCountU);
    }
}

TEST(FsSurfOps, SingleInsertionRefusesTheLastKnotAndRangesOutside)
{
    struct Case {
        const char* name;
        double x;
        int iRc;
    };
    // The last knot lies in no half-open span and is refused by the span test. The first knot does
    // lie in a valid span and is refused because it already occurs three times, the full order of
    // a quadratic.
    const Case cases[] = {{"last knot", 3.0, 2},     {"below", -0.1, 1},        {"above", 3.1, 1},
                          {"interior knot", 1.0, 0}, {"first knot", 0.0, 2}};
    for (const Case& c : cases) {
        // Both arrays carry one spare entry at the end, which the insertion needs for the shift.
        std::vector<double> knots = {0, 0, 0, 1, 2, 3, 3, 3, 0};
        std::vector<double> ctrl = {0, 0, 0, 1, 1, 0, 2, 0, 1, 3, 2, 0, 4, 0, 0, 0, 0, 0};
        int32_t n = 5, m = 8;
        EXPECT_EQ(c.iRc, fs_InsertKnotInPolygon(c.x, 3, &n, ctrl.data(), &m, knots.data())) << c.name;
        // The count may change only on success.
        EXPECT_EQ(c.iRc == 0 ? 6 : 5, n) << c.name;
        if (c.iRc == 0) {
            EXPECT_EQ(1.0, knots[3]);
            EXPECT_EQ(1.0, knots[4]);
            // Quadratic, knot 1 doubled: the new point at index 2 is the curve point at 1.
            EXPECT_DOUBLE_EQ(1.5, ctrl[6]);
            EXPECT_DOUBLE_EQ(0.5, ctrl[7]);
            EXPECT_DOUBLE_EQ(0.5, ctrl[8]);
        }
    }
    {
        // An interior knot of full multiplicity takes no further copy.
        std::vector<double> knots = {0, 0, 0, 1, 1, 1, 3, 3, 3, 0};
        std::vector<double> ctrl(3 * 7, 0.0);
        int32_t n = 6, m = 9;
        // The span test alone would accept this knot, with j = 5 and six points; it is the count
        // of three equal knots that stops it.
        EXPECT_EQ(2, fs_InsertKnotInPolygon(1.0, 3, &n, ctrl.data(), &m, knots.data()));
        EXPECT_EQ(6, n);
        EXPECT_EQ(9, m);
    }
    // The counts satisfy m = n + order, so only the order limit of 64 can cause the refusal.
    int32_t n = 70, m = 140;
    std::vector<double> big(3 * 71, 0.0), kb(141, 0.0);
    EXPECT_EQ(3, fs_InsertKnotInPolygon(0.5, 70, &n, big.data(), &m, kb.data())) << "order beyond the buffer";
}

TEST(FsSurfOps, DomainExtensionKeepsTheOldRectangleAndContinuesThePolynomial)
{
    Owned s, ref;
    MakeSurface(&s.d, false, true);
    ASSERT_EQ(0, srfitCopySurfData(&s.d, &ref.d));
    // Both ranges lie inside the domain, so no side needs widening. The record is still rebuilt,
    // and the points must come back exactly.
    const double inner[2] = {0.5, 1.5}, innerV[2] = {2, 3};
    ASSERT_EQ(0, fs_ExtendSurfDataDomain(inner, innerV, &s.d));
    for (int i = 0; i < 75; ++i)
        EXPECT_EQ(ref.d.ctrl[i], s.d.ctrl[i]) << "a range inside changes nothing";
    // The widths are 2 and 3, so every side moves by 0.1 in u and by 0.15 in v.
    ASSERT_EQ(0, srfitExtendDomain(0.05, 1, &s.d));
    EXPECT_DOUBLE_EQ(-0.1, s.d.breakpointsU[0]);
    EXPECT_DOUBLE_EQ(2.1, s.d.breakpointsU[2]);
    EXPECT_DOUBLE_EQ(0.85, s.d.breakpointsV[0]);
    EXPECT_DOUBLE_EQ(4.15, s.d.breakpointsV[3]);
    for (double u : {-0.1, 0.0, 0.7, 2.0, 2.1})
        for (double v : {0.85, 1.0, 2.6, 4.15}) {
            // The bilinear net equals u v everywhere, so the same formula checks the old rectangle
            // and the added margin.
            const double uv[2] = {u, v}, exp[3] = {u, v, u * v};
            double p[3];
            ASSERT_EQ(0, srfitEvalSurfData(&s.d, uv, p));
            ExpectNear3(exp, p, 1e-12, "u v");
        }
    Owned r;
    MakeSurface(&r.d, true);
    const double wide[2] = {-1, 3}, wideV[2] = {0, 5};
    // Rational records get different answers from the two calls: the wrapper skips them with 0,
    // the direct call refuses them with 1.
    EXPECT_EQ(0, srfitExtendDomain(0.05, 1, &r.d)) << "rational records are left alone";
    EXPECT_DOUBLE_EQ(0.0, r.d.breakpointsU[0]);
    EXPECT_EQ(1, fs_ExtendSurfDataDomain(wide, wideV, &r.d));
    const double flat[2] = {1, 1};
    EXPECT_EQ(2, fs_ExtendSurfDataDomain(flat, wideV, &s.d));
}

TEST(FsSurfOps, BoxSamplingWidensOnlyTheSidesThatDoNotCoverTheBox)
{
    Owned s;
    MakeSurface(&s.d, false, true);
    // x(u) = u, y(v) = v: steps are 0.04 in u and 0.06 in v.
    struct Case {
        const char* name;
        double x[2], y[2];
        double first[2], last[2];
    };
    // For the box starting at -0.1 the side moves to -0.04, -0.08 and -0.12, the first value
    // beyond the edge. The side above 4.1 ends at 4.12 after two steps. The box starting at -5 is
    // never reached, and the side stops after 25 steps at -1.
    const Case cases[] = {
        {"covered", {0.5, 1.5}, {2, 3}, {0, 1}, {2, 4}},
        {"wider in x below", {-0.1, 1.5}, {2, 3}, {-0.12, 1}, {2, 4}},
        {"wider in y above", {0.5, 1.5}, {2, 4.1}, {0, 1}, {2, 4.12}},
        {"beyond 25 steps", {-5, 1.5}, {2, 3}, {-1.0, 1}, {2, 4}},
    };
    for (const Case& c : cases) {
        // Four by three points; the last one starts at index 3 * 11 = 33.
        std::vector<double> pts(3 * 12);
        int32_t n = 0;
        ASSERT_EQ(0, fs_SampleSurfDataOverBox(s.d, c.x, c.y, 4, 3, &n, pts.data())) << c.name;
        EXPECT_EQ(12, n);
        EXPECT_NEAR(c.first[0], pts[0], 1e-12) << c.name;
        EXPECT_NEAR(c.first[1], pts[1], 1e-12) << c.name;
        EXPECT_NEAR(c.last[0], pts[33], 1e-12) << c.name;
        EXPECT_NEAR(c.last[1], pts[34], 1e-12) << c.name;
    }
    int32_t n = 0;
    double one[3];
    const double bx[2] = {0, 1};
    // A single sample in u is refused before anything is written, so the small buffer is enough.
    EXPECT_EQ(1, fs_SampleSurfDataOverBox(s.d, bx, bx, 1, 3, &n, one));
}

TEST(FsSurfOps, BasisDerivativesMatchTheFullBasisAndExtrapolateOutside)
{
    const std::vector<double> k = {0, 0, 0, 0, 1, 2, 2, 2, 2};
    const double bp[3] = {0, 1, 2};
    const int32_t mult[3] = {4, 1, 4};
    for (double t : {0.0, 0.4, 1.0, 1.7, 2.0}) {
        // Two rows of four: the values come first and the first derivatives from index 4 on.
        double tab[8];
        int32_t iSpan = 0;
        ASSERT_EQ(0, fs_CalcBasisDerivs(3, 2, 0, k.data(), bp, mult, t, 1, tab, &iSpan));
        EXPECT_EQ(t < 1.0 ? 4 : 5, iSpan) << "right span at an interior breakpoint";
        double full[5], fullD[5];
        ASSERT_EQ(0, fs_CalcBasisFuncs(4, 5, 0, k.data(), t, full));
        ASSERT_EQ(0, fs_CalcBasisFuncs(4, 5, 1, k.data(), t, fullD));
        for (int r = 0; r < 4; ++r) {
            // Function r of the table is function iSpan - 4 + r of the full basis, so in the
            // second span the table covers functions 1 to 4.
            EXPECT_NEAR(full[iSpan - 4 + r], tab[r], 1e-14) << t;
            // The full basis takes the left span at an interior knot, where
            // the first derivative is still continuous (simple knot).
            EXPECT_NEAR(fullD[iSpan - 4 + r], tab[4 + r], 1e-13) << t;
        }
    }
    // Below the domain: the first span's polynomials, (1 - t)^3 at t = -0.5.
    double tab[4];
    int32_t iSpan = 0;
    ASSERT_EQ(0, fs_CalcBasisDerivs(3, 2, 0, k.data(), bp, mult, -0.5, 0, tab, &iSpan));
    EXPECT_EQ(4, iSpan);
    EXPECT_NEAR(3.375, tab[0], 1e-14);
    // The functions still add up to 1 outside the domain. The negative second one shows that the
    // polynomial is continued; holding t at 0 would give exactly 1, 0, 0, 0.
    EXPECT_NEAR(1.0, tab[0] + tab[1] + tab[2] + tab[3], 1e-14);
    EXPECT_LT(tab[1], 0.0);
}

TEST(FsSurfOps, NormalFallsBackTowardTheFarthestCornerAtAPole)
{
    // Quadratic x linear: the row v = 0 collapses into one point.
    const std::vector<double> ku = {0, 0, 0, 1, 1, 1}, kv = {0, 0, 1, 1};
    // The surface is v (2u, 1, 1), so Su = (2v, 0, 0) vanishes along v = 0 while Sv = (2u, 1, 1)
    // does not.
    const std::vector<double> ctrl = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 1, 1};
    Owned s;
    ASSERT_EQ(0, srfitAllocSurfData(3, 2, 0, 0, 1, 1, 6, 4, &s.d));
    ASSERT_EQ(0, fs_SetSurfData(2, 1, 6, ku.data(), 4, kv.data(), 3, 2, ctrl.data(), 0, 0, nullptr, &s.d));
    const double uv[2] = {0.25, 0.0};
    double su[3], n[3];
    ASSERT_EQ(0, fs_CalcSurfDerivU(&s.d, uv, su));
    EXPECT_EQ(0.0, srfitDot(su, su));
    ASSERT_EQ(0, fs_CalcSurfNormal(&s.d, uv, n));
    // The farthest corner is (1, 1); the normal is that of the first
    // usable step on the way, well inside the v > 0 side.
    double ref[3], rsu[3], rsv[3];
    // From (0.25, 0) the first of 16 steps is already usable: Su is (0.125, 0, 0), and its cosine
    // with Sv is about 0.39, well below the limit for near-parallel tangents.
    const double step[2] = {0.25 + 0.75 / 16, 1.0 / 16};
    ASSERT_EQ(0, fs_CalcSurfDerivU(&s.d, step, rsu));
    ASSERT_EQ(0, fs_CalcSurfDerivV(&s.d, step, rsv));
    srfitNormalizeVector(rsu);
    srfitNormalizeVector(rsv);
    srfitCross(rsu, rsv, ref);
    srfitNormalizeVector(ref);
    ExpectNear3(ref, n, 1e-14, "fallback normal");
    EXPECT_NEAR(1.0, srfitDot(n, n), 1e-14);
    FitSurfaceData bare;
    double r[2];
    // A default record has no breakpoint arrays, so the range must be refused before they are
    // read.
    EXPECT_EQ(1, fs_GetParamRange(&bare, r, r));
}

TEST(FsSurfOps, RationalEvaluationWithAVanishingDenominatorGivesTheNumerator)
{
    Owned s;
    MakeSurface(&s.d, true);
    for (int i = 0; i < 25; ++i)
        s.d.weights[i] = 1e-12;
    const double uv[2] = {0.6, 2.2};
    double p[3];
    ASSERT_EQ(0, srfitEvalSurfData(&s.d, uv, p));
    for (int i = 0; i < 25; ++i)
        s.d.weights[i] = 1.0;
    double q[3];
    ASSERT_EQ(0, srfitEvalSurfData(&s.d, uv, q));
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(1e-12 * q[c], p[c], 1e-24);
    // The pointer is set aside and put back so that Owned still frees the array. In between, the
    // record claims weights it does not have.
    double* w = s.d.weights;
    s.d.weights = nullptr;
    EXPECT_EQ(2, srfitEvalSurfData(&s.d, uv, p));
    s.d.weights = w;
}

TEST(FsSurfOps, DistancesInTheParameterPlaneAndFromALine)
{
    const double a[2] = {1, 2}, b[2] = {4, 6};
    EXPECT_DOUBLE_EQ(5.0, fs_ParamDistance(a, b));
    EXPECT_EQ(0.0, fs_ParamDistance(a, a));
    // The offset from the line's origin is (3, 4, 6); removing the 6 along the axis leaves (3, 4,
    // 0), whose length is 5.
    const double p[3] = {3, 4, 7}, o[3] = {0, 0, 1}, d[3] = {0, 0, 1};
    EXPECT_DOUBLE_EQ(5.0, fs_PointLineDistance(p, o, d));
}
