// Fitting to constraint points: a bicubic target sampled into C0, G1 and G2
// points is reproduced from a flat start on [0, 1] and on ranges that do not
// start at 0; the rules of the equation builder (policies, half-weight curve
// ends, skipped duplicate corners, untouched control points, closed seams).
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToConstraintPoints.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using geotest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// The ends are stored as u0, u1, v0, v1, while adBox wants u-min, v-min, u-max, v-max, so a Range
// must be reordered before it can serve as a box.
struct Range {
    double u0, u1, v0, v1;
};

// Order 4 in both directions over the range, nu x nv control points with
// uniform interior knots, heights from h(i, j).
template <typename H>
SurfacePtr st_Bicubic(const Range& r, int nu, int nv, H h)
{
    // Clamped knot vector of n + 4 values: each end four times with n - 4 interior knots between.
    // On [0, 1], n = 4 gives no interior knot and n = 5 the single knot 0.5.
    const auto Knots = [](double a, double b, int n) {
        std::vector<double> v(4, a);
        for (int k = 1; k < n - 3; ++k)
            v.push_back(a + (b - a) * k / (n - 3));
        v.insert(v.end(), 4, b);
        return v;
    };
    const std::vector<double> vU = Knots(r.u0, r.u1, nu), vV = Knots(r.v0, r.v1, nv);
    std::vector<double> v;
    // nfStNURB gets the points with j running fastest, while the tests that read cpnt back index
    // it as i + j * nu. x and y are spread evenly over the range, so a start and a target with the
    // same range and counts differ in z alone.
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j)
            v.insert(v.end(), {r.u0 + (r.u1 - r.u0) * i / (nu - 1), r.v0 + (r.v1 - r.v0) * j / (nv - 1), h(i, j), 1.0});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, nu, nv, v.data(), vU.data(), vV.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// Heights of control points, not of surface points: whatever values come out, the target lies in
// the same spline space as the flat start, so the fit can reach it.
double st_Height(int i, int j) { return 0.3 * std::sin(1.3 * i + 0.4) * std::cos(0.9 * j - 0.2) + 0.1 * i * j; }

// du and dv are derivative orders, with 0, 0 giving the point itself. A failing ASSERT_EQ leaves
// this helper but not the calling test, which goes on with ad as it is.
void st_Driv(NF_SURFACE* pz, int du, int dv, double u, double v, double* ad)
{
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    ASSERT_EQ(0, nfGtDriv(&zTol, du, dv, u, v, pz, ad));
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Largest distance between two surfaces over a 21 x 21 grid of the range.
double st_Deviation(NF_SURFACE* pzA, NF_SURFACE* pzB, const Range& r)
{
    // Both surfaces are evaluated at equal parameters, so the same shape with another
    // parametrization would count as a deviation. The indices run to 20 inclusive, which takes in
    // the boundaries.
    double dMax = 0.0;
    for (int a = 0; a <= 20; ++a)
        for (int b = 0; b <= 20; ++b) {
            const double u = r.u0 + (r.u1 - r.u0) * a / 20.0, v = r.v0 + (r.v1 - r.v0) * b / 20.0;
            double p[3], q[3];
            st_Driv(pzA, 0, 0, u, v, p);
            st_Driv(pzB, 0, 0, u, v, q);
            dMax = std::max(dMax, st_Dist(p, q));
        }
    return dMax;
}

// Samples of the target on an n x n grid strictly inside the range.
struct Tables {
    // The vectors own the samples and the tables point into them, so a copied Tables would still
    // refer to the vectors of its source.
    std::vector<GM_C0_CONSTRAINT_POINT> vC0;
    std::vector<GM_CONSTRAINT_POINT> vG1, vG2;
    GM_C0_CONSTRAINT_POINT_TABLE zC0{};
    GM_CONSTRAINT_POINT_TABLE zG1{}, zG2{};
};

void st_Sample(NF_SURFACE* pzTarget, const Range& r, int n, Tables* pz)
{
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            const double u = r.u0 + (r.u1 - r.u0) * (a + 0.5) / n, v = r.v0 + (r.v1 - r.v0) * (b + 0.5) / n;
            GM_C0_CONSTRAINT_POINT c{};
            c.uv[0] = u;
            c.uv[1] = v;
            st_Driv(pzTarget, 0, 0, u, v, c.point);
            pz->vC0.push_back(c);
            GM_CONSTRAINT_POINT g{};
            g.uv[0] = u;
            g.uv[1] = v;
            st_Driv(pzTarget, 1, 0, u, v, g.target1);
            st_Driv(pzTarget, 0, 1, u, v, g.target2);
            pz->vG1.push_back(g);
            // The record is reused for G2 once its G1 copy is stored: target1 to target3 now take
            // the derivatives uu, uv and vv. In the G1 copy target3 stays zero.
            st_Driv(pzTarget, 2, 0, u, v, g.target1);
            st_Driv(pzTarget, 1, 1, u, v, g.target2);
            st_Driv(pzTarget, 0, 2, u, v, g.target3);
            pz->vG2.push_back(g);
        }
    // The pointers are taken after the loops because push_back may move the storage while a vector
    // grows.
    pz->zC0 = {static_cast<int32_t>(pz->vC0.size()), 0.0, {0, 0}, pz->vC0.data()};
    pz->zG1 = {static_cast<int32_t>(pz->vG1.size()), 0.0, 0.0, {0, 0}, pz->vG1.data()};
    pz->zG2 = {static_cast<int32_t>(pz->vG2.size()), 0.0, 0.0, {0, 0}, pz->vG2.data()};
}

TEST(FitSurfaceToConstraintPoints, ReproducesASampledBicubicOnEveryRange)
{
    struct Case {
        const char* name;
        Range range;
        int nu, nv;
        int kinds;  // 1 C0, 2 C0 and G1, 3 C0, G1 and G2
        double fair;
        int policy;
    };
    // Under the automatic policy 4 x 4 = 16 control points use the full system, 5 x 4 = 20 and 5 x
    // 5 = 25 the reduced one. Fairness is nonzero just in cases with 16 points, since the reduced
    // system has no such term.
    const Case aCase[] = {
        {"unit C0 full", {0, 1, 0, 1}, 4, 4, 1, 0.0, GM_FIT_POLICY_AUTOMATIC},
        {"unit C0 fair", {0, 1, 0, 1}, 4, 4, 1, 1e-9, GM_FIT_POLICY_AUTOMATIC},
        {"offset C0 full", {2, 5, -1, 0.5}, 4, 4, 1, 0.0, GM_FIT_POLICY_AUTOMATIC},
        {"offset C0 fair", {2, 5, -1, 0.5}, 4, 4, 1, 1e-9, GM_FIT_POLICY_FULL},
        {"unit C0 G1 reduced", {0, 1, 0, 1}, 5, 4, 2, 0.0, GM_FIT_POLICY_AUTOMATIC},
        {"offset C0 G1 reduced", {10, 10.5, 3, 7}, 5, 4, 2, 0.0, GM_FIT_POLICY_AUTOMATIC},
        {"unit all kinds", {0, 1, 0, 1}, 5, 5, 3, 0.0, GM_FIT_POLICY_REDUCED},
        {"offset all kinds", {-3, -1, 1, 2}, 5, 5, 3, 0.0, GM_FIT_POLICY_AUTOMATIC},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        SurfacePtr pTarget = st_Bicubic(c.range, c.nu, c.nv, st_Height);
        SurfacePtr pStart = st_Bicubic(c.range, c.nu, c.nv, [](int, int) { return 0.0; });
        ASSERT_TRUE(pTarget && pStart);
        Tables z;
        st_Sample(pTarget.get(), c.range, 8, &z);
        const double adBox[4] = {c.range.u0, c.range.v0, c.range.u1, c.range.v1};
        NF_SURFACE* pzOut = nullptr;
        // The 64 samples outnumber the 16 to 25 control points, and the weight 1e8 outweighs the
        // deviation weight 1 - dFair of about 1, so the pull towards the flat start stays far
        // below the 1e-5 allowed.
        ASSERT_EQ(0, gm_FitSurfaceToConstraintPoints(kTol, pStart.get(), &z.zC0, 1e8, c.kinds >= 2 ? &z.zG1 : nullptr,
                                                     1e8, c.kinds >= 3 ? &z.zG2 : nullptr, 1e8, adBox, c.fair,
                                                     c.policy, &pzOut));
        SurfacePtr pOut(pzOut);
        EXPECT_LT(st_Deviation(pOut.get(), pTarget.get(), c.range), 1e-5);
        EXPECT_EQ(0, pOut->uratflg);
        // The caller's surface stays as it was.
        EXPECT_EQ(0.0, pStart->cpnt[2]);
    }
}

TEST(FitSurfaceToConstraintPoints, RaisesTheOrderForFairnessAndKeepsAPlane)
{
    for (const Range& r : {Range{0, 1, 0, 1}, Range{4, 6, -2, -1}}) {
        // Bilinear start; target the plane z = 0.5 + 0.2 x - 0.1 y.
        std::vector<double> v;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                v.insert(v.end(), {i ? r.u1 : r.u0, j ? r.v1 : r.v0, 0.0, 1.0});
        const double adKu[4] = {r.u0, r.u0, r.u1, r.u1}, adKv[4] = {r.v0, r.v0, r.v1, r.v1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKu, adKv, &pz));
        SurfacePtr pStart(pz);
        geotest::SetFlags(pz, 0);
        std::vector<GM_C0_CONSTRAINT_POINT> vC0;
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b) {
                GM_C0_CONSTRAINT_POINT c{};
                c.uv[0] = r.u0 + (r.u1 - r.u0) * a / 5.0;
                c.uv[1] = r.v0 + (r.v1 - r.v0) * b / 5.0;
                // x and y equal the parameters, as on the bilinear start, so the target is linear
                // in u and v and an order 4 surface can hold it exactly.
                c.point[0] = c.uv[0];
                c.point[1] = c.uv[1];
                c.point[2] = 0.5 + 0.2 * c.uv[0] - 0.1 * c.uv[1];
                vC0.push_back(c);
            }
        const GM_C0_CONSTRAINT_POINT_TABLE zC0{static_cast<int32_t>(vC0.size()), 0.0, {0, 0}, vC0.data()};
        const double adBox[4] = {r.u0, r.v0, r.u1, r.v1};
        NF_SURFACE* pzOut = nullptr;
        // A nonzero dFair calls for order 4. The raised start has 4 x 4 = 16 control points, so
        // the automatic policy stays with the full system, which carries the fairness term. The
        // weight 1e8 dwarfs the pull of 0.5 back to z = 0.
        ASSERT_EQ(0, gm_FitSurfaceToConstraintPoints_C0(kTol, pStart.get(), &zC0, 1e8, adBox, 0.5, &pzOut));
        SurfacePtr pOut(pzOut);
        EXPECT_EQ(4, pOut->uord);
        EXPECT_EQ(4, pOut->vord);
        EXPECT_EQ(2, pStart->uord);
        for (int a = 0; a <= 10; ++a)
            for (int b = 0; b <= 10; ++b) {
                const double u = r.u0 + (r.u1 - r.u0) * a / 10.0, w = r.v0 + (r.v1 - r.v0) * b / 10.0;
                double p[3];
                st_Driv(pOut.get(), 0, 0, u, w, p);
                // Points that slid within the plane would still pass this check; the two on x and
                // y pin the parametrization as well.
                EXPECT_NEAR(0.5 + 0.2 * p[0] - 0.1 * p[1], p[2], 1e-6);
                EXPECT_NEAR(u, p[0], 1e-6);
                EXPECT_NEAR(w, p[1], 1e-6);
            }
    }
}

TEST(FitSurfaceToConstraintPoints, RefusesMissingTablesAndUnknownPolicies)
{
    const Range r{0, 1, 0, 1};
    SurfacePtr p = st_Bicubic(r, 4, 4, st_Height);
    const double adBox[4] = {0, 0, 1, 1};
    GM_C0_CONSTRAINT_POINT c{};
    c.uv[0] = c.uv[1] = 0.5;
    // The table holds the address of c, so the later change of c.uv[0] to 1.5 reaches the fit
    // although the table is const.
    const GM_C0_CONSTRAINT_POINT_TABLE zC0{1, 0.0, {0, 0}, &c};
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(1, gm_FitSurfaceToConstraintPoints(kTol, p.get(), nullptr, 1, nullptr, 1, nullptr, 1, adBox, 0, 0, &pzOut));
    EXPECT_EQ(23, gm_FitSurfaceToConstraintPoints(kTol, p.get(), &zC0, 1, nullptr, 1, nullptr, 1, adBox, 0, 3, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    // A constraint outside the knot range is refused, not extrapolated.
    c.uv[0] = 1.5;
    EXPECT_EQ(25, gm_FitSurfaceToConstraintPoints(kTol, p.get(), &zC0, 1, nullptr, 1, nullptr, 1, adBox, 0, 0, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
}

// The single C0 point pulls by w; flagged as a curve end it pulls as w / 2.
TEST(FitSurfaceToConstraintPoints, CurveEndsCountHalfAndDuplicateCornersNotAtAll)
{
    const Range r{1, 2, 1, 2};
    SurfacePtr pStart = st_Bicubic(r, 5, 4, [](int, int) { return 0.0; });
    const double adBox[4] = {1, 1, 2, 2};
    GM_C0_CONSTRAINT_POINT c{};
    // The single interior u knot is 1.5, so u = 1.3 has nonzero basis functions for u rows 0 to 3
    // and none for row 4.
    c.uv[0] = 1.3;
    c.uv[1] = 1.6;
    c.point[0] = 1.3;
    c.point[1] = 1.6;
    c.point[2] = 1.0;
    const auto Fit = [&](uint32_t uFlags, double w, const GM_CONSTRAINT_POINT_TABLE* pzG1) {
        GM_C0_CONSTRAINT_POINT z = c;
        z.flags = uFlags;
        const GM_C0_CONSTRAINT_POINT_TABLE zC0{1, 0.0, {0, 0}, &z};
        NF_SURFACE* pzOut = nullptr;
        EXPECT_EQ(0, gm_FitSurfaceToConstraintPoints(kTol, pStart.get(), &zC0, w, pzG1, 1.0, nullptr, 0.0, adBox, 0.0,
                                                     GM_FIT_POLICY_AUTOMATIC, &pzOut));
        return SurfacePtr(pzOut);
    };
    SurfacePtr pPlain = Fit(0, 1.0, nullptr);
    // Flagged and with weight 2.0 the point counts 2.0 / 2 = 1.0, the weight of the plain fit, so
    // both surfaces must agree.
    SurfacePtr pEnd = Fit(GM_CPT_FLAG_CURVE_END, 2.0, nullptr);
    ASSERT_TRUE(pPlain && pEnd);
    double p[3], q[3];
    st_Driv(pPlain.get(), 0, 0, 1.3, 1.6, p);
    st_Driv(pEnd.get(), 0, 0, 1.3, 1.6, q);
    // Without a visible pull the next comparison would pass even if neither surface had moved.
    EXPECT_GT(p[2], 0.01);
    EXPECT_NEAR(p[2], q[2], 1e-12);
    // Control points that no constraint reaches stay where they were (the
    // point lies in the first u span: the last u row is out of its reach).
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(0.0, pPlain->cpnt[(4 + j * 5) * 4 + 2]);

    // A G1 point of a duplicate corner adds nothing; the same point without
    // the flag does.
    GM_CONSTRAINT_POINT g{};
    g.uv[0] = 1.3;
    g.uv[1] = 1.6;
    g.target1[2] = 5.0;
    GM_CONSTRAINT_POINT_TABLE zG1{1, 0.0, 0.0, {0, 0}, &g};
    // zG1 points at g, so a change of flags takes effect in the next Fit call without rebuilding
    // the table.
    g.flags = GM_CPT_FLAG_DUPLICATE_END;
    SurfacePtr pDup = Fit(0, 1.0, &zG1);
    g.flags = 0;
    SurfacePtr pG1 = Fit(0, 1.0, &zG1);
    // Compares the bytes of 20 control points with four doubles each: a skipped point must not
    // change even the last bit.
    EXPECT_EQ(0, std::memcmp(pDup->cpnt, pPlain->cpnt, 4 * 20 * sizeof(double)));
    EXPECT_NE(0, std::memcmp(pG1->cpnt, pPlain->cpnt, 4 * 20 * sizeof(double)));
}

TEST(FitSurfaceToConstraintPoints, ClosedDirectionKeepsItsSeamRowsEqual)
{
    const Range r{0, 1, 0, 1};
    SurfacePtr pStart = st_Bicubic(r, 6, 4, [](int, int) { return 0.0; });
    // The flag alone marks u as closed. The end rows of the start lie at x = 0 and x = 1, so equal
    // rows in the result cannot come from the input.
    pStart->uclsflg = 1;
    // Only the first u row is reached: its partner takes its value.
    GM_C0_CONSTRAINT_POINT c{};
    // The interior u knots are 1/3 and 2/3, so u = 0.02 reaches rows 0 to 3 and leaves the last
    // row, 5, without a constraint of its own.
    c.uv[0] = 0.02;
    c.uv[1] = 0.5;
    c.point[0] = 0.0;
    c.point[1] = 0.5;
    c.point[2] = 1.0;
    const GM_C0_CONSTRAINT_POINT_TABLE zC0{1, 0.0, {0, 0}, &c};
    const double adBox[4] = {0, 0, 1, 1};
    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, gm_FitSurfaceToConstraintPoints(kTol, pStart.get(), &zC0, 1.0, nullptr, 0, nullptr, 0, adBox, 0.0,
                                                 GM_FIT_POLICY_REDUCED, &pzOut));
    SurfacePtr pOut(pzOut);
    EXPECT_EQ(1, pOut->uclsflg);
    bool bMoved = false;
    for (int j = 0; j < 4; ++j) {
        const double* pFirst = pOut->cpnt + (0 + j * 6) * 4;
        const double* pLast = pOut->cpnt + (5 + j * 6) * 4;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(pFirst[k], pLast[k]);
        bMoved = bMoved || pFirst[2] != 0.0;
    }
    EXPECT_TRUE(bMoved);
}

} // namespace
