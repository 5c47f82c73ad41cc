// The intersection curve of two spline surfaces recalculated from a rough
// old curve, against the intersection marched densely by Newton's method.
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"
#include "vuq_intersect/recalculation/mcChkIte.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using fittest::Eval;
using fittest::kCalcTol;
using geotest::CurvePtr;
using geotest::SurfacePtr;

// S1(u, v) = (u, v, h(u, v)) and S2(u, v) = (u, g(u, v), 2 v - 1), h and g
// bicubic Bernstein sums: both are graphs, so their intersection is a graph
// y(x), z(x) over x in [0, 1].
const double kZ[4][4] = {{0, 0.1, -0.1, 0}, {0.2, 0.3, 0.1, 0.1}, {-0.1, 0, 0.2, -0.2}, {0.1, -0.1, 0, 0.1}};
// The first index runs with x, the second with (z + 1) / 2. Bernstein sums stay between their
// smallest and largest coefficients, so y lies in [0.35, 0.6] here and z in [-0.2, 0.3] for kZ.
// Both are well inside the other surface's range, so new values must keep y within [0, 1] and z
// within [-1, 1].
const double kY[4][4] = {{0.4, 0.45, 0.5, 0.55}, {0.6, 0.5, 0.45, 0.5}, {0.35, 0.55, 0.6, 0.45}, {0.5, 0.45, 0.4, 0.6}};

// The i-th cubic Bernstein polynomial, i in 0..3 without a check. std::pow(0, 0) is 1, so at t = 0
// and t = 1 exactly one of the four is 1 and the others are 0.
double Bern(int i, double t)
{
    static const double c[4] = {1, 3, 3, 1};
    return c[i] * std::pow(t, i) * std::pow(1 - t, 3 - i);
}

double Sum(const double a[4][4], double s, double t)
{
    double r = 0.0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r += a[i][j] * Bern(i, s) * Bern(j, t);
    return r;
}

double H(double x, double y) { return Sum(kZ, x, y); }
// S2 has z = 2 v - 1, so z is mapped back to v first: z = 0 gives v = 0.5.
double G(double x, double z) { return Sum(kY, x, 0.5 * (z + 1)); }

// Evenly spaced control coordinates make a Bernstein sum linear, so i / 3 gives back u, j / 3
// gives v, and -1, -1/3, 1/3, 1 give 2 v - 1. That is why the surfaces agree with H and G, which
// the reference points are solved from.
SurfacePtr Bicubic(bool bFirst)
{
    std::vector<double> v;
    for (int j = 0; j < 4; ++j)      // v
        for (int i = 0; i < 4; ++i)  // u fastest
            if (bFirst)
                v.insert(v.end(), {i / 3.0, j / 3.0, kZ[i][j], 1.0});
            else
                v.insert(v.end(), {i / 3.0, kY[i][j], -1 + 2 * j / 3.0, 1.0});
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), adKnot, adKnot, &pz));
    // EXPECT_EQ lets the function run on after a failure, so the pointer may still be null here.
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// (y, z) on both surfaces at x by Newton from (y, z).
void Solve(double x, double* y, double* z)
{
    // Solves f1 = z - H(x, y) = 0 and f2 = y - G(x, z) = 0 with x held fixed. It ends quietly
    // after 50 rounds, so a start too far from the solution is not reported.
    for (int k = 0; k < 50; ++k) {
        const double f1 = *z - H(x, *y), f2 = *y - G(x, *z), e = 1e-7;
        // a, b are the derivatives of f1 by y and z, and c, d those of f2. H and G enter as
        // central differences, while b and c are exactly 1.
        const double a = -(H(x, *y + e) - H(x, *y - e)) / (2 * e), b = 1.0;
        const double c = 1.0, d = -(G(x, *z + e) - G(x, *z - e)) / (2 * e);
        const double det = a * d - b * c;
        // Cramer's rule for the 2 x 2 system. Both steps are computed before y or z changes, since
        // each needs the residuals at the old point.
        const double dy = (f1 * d - b * f2) / det, dz = (a * f2 - c * f1) / det;
        *y -= dy;
        *z -= dz;
        if (std::fabs(dy) + std::fabs(dz) < 1e-15)
            break;
    }
}

// The marched intersection: 4001 points, each Newton-solved from the last.
std::vector<std::array<double, 3>> March()
{
    std::vector<std::array<double, 3>> v;
    // Only a rough guess for x = 0. Afterwards y and z carry over, so each solve starts from the
    // solution 1/4000 back in x and stays on the same branch.
    double y = 0.45, z = 0.0;
    for (int k = 0; k <= 4000; ++k) {
        const double x = k / 4000.0;
        Solve(x, &y, &z);
        v.push_back({x, y, z});
    }
    return v;
}

// Takes the nearest point on each segment and keeps the smallest distance. Neighbouring points
// must differ, because len is a divisor; marched points are at least 1/4000 apart in x. With fewer
// than two points the result stays 1e300.
double DistToPolyline(const std::array<double, 3>& p, const std::vector<std::array<double, 3>>& v)
{
    double dBest = 1e300;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        double ab[3], ap[3], dot = 0, len = 0;
        for (int c = 0; c < 3; ++c) {
            ab[c] = v[i + 1][c] - v[i][c];
            ap[c] = p[c] - v[i][c];
            dot += ab[c] * ap[c];
            len += ab[c] * ab[c];
        }
        // The clamp keeps the foot point on the segment: a projection at 1.3 is measured to the
        // segment's end, not to its extension.
        const double t = std::max(0.0, std::min(1.0, dot / len));
        double d = 0;
        for (int c = 0; c < 3; ++c)
            d += (ap[c] - t * ab[c]) * (ap[c] - t * ab[c]);
        dBest = std::min(dBest, std::sqrt(d));
    }
    return dBest;
}

// The cubic through the marched points at x = 0, 1/4, ... 1, each moved by
// adOff.
CurvePtr OldCurve(const std::vector<std::array<double, 3>>& vRef, const double adOff[3])
{
    std::vector<double> vPass, vPar;
    for (int k = 0; k <= 4; ++k) {
        // Needs the full 4001 points: k = 4 reads index 4000, the point at x = 1.
        const auto& p = vRef[1000 * k];
        vPass.insert(vPass.end(), {p[0] + adOff[0], p[1] + adOff[1], p[2] + adOff[2], 1.0});
        vPar.push_back(k / 4.0);
    }
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, gm_InterpolatePointByCubicSpline(5, vPass.data(), vPar.data(), &pz));
    return CurvePtr(pz);
}

// Measures one way only, from 301 samples of the curve to the reference. A curve covering just
// part of the intersection would also score well, so the callers check the ends separately.
double WorstDistance(const NW_CURVE* pz, const std::vector<std::array<double, 3>>& vRef)
{
    double d = 0.0;
    // The parameter range runs from knot[order - 1] to knot[number of control points], for example
    // knot[3] to knot[5] with order 4 and five points.
    const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
    for (int i = 0; i <= 300; ++i)
        d = std::max(d, DistToPolyline(Eval(pz, t0 + (t1 - t0) * i / 300.0), vRef));
    return d;
}

using RecalcSplineSplineTest = CurveFitFixture;

TEST_F(RecalcSplineSplineTest, TheNewCurveFollowsTheMarchedIntersectionWithinFitting)
{
    const auto vRef = March();
    auto pS1 = Bicubic(true), pS2 = Bicubic(false);
    struct Case {
        const char* acName;
        double adOff[3];
        int bTangentPlaneStep;
    };
    const Case aCase[] = {
        {"old curve on the intersection", {0, 0, 0}, 0},
        {"old curve 0.01 off both surfaces", {0, 0.01, -0.01}, 0},
        {"the same with the tangent-plane step", {0, 0.01, -0.01}, 1},
    };
    for (const Case& c : aCase) {
        CurvePtr pOld = OldCurve(vRef, c.adOff);
        NW_CURVE* pzNew = nullptr;
        // A negative start value makes the later comparison with the fitting tolerance fail if the
        // call leaves it unwritten.
        double dMaxDev = -1.0;
        ASSERT_EQ(0, int_ReCalcIntSplSpl3(kCalcTol, -1.0, pOld.get(), pS1.get(), pS2.get(), nullptr, nullptr, 0, 0,
                                          0, c.bTangentPlaneStep, &pzNew, &dMaxDev))
            << c.acName;
        CurvePtr pNew(pzNew);
        ASSERT_TRUE(pNew) << c.acName;
        EXPECT_EQ(4, pNew->mord) << c.acName;
        EXPECT_EQ(0, pNew->ratflg) << c.acName;
        EXPECT_GE(dMaxDev, kCalcTol[2]) << c.acName;
        EXPECT_LE(WorstDistance(pNew.get(), vRef), kCalcTol[2]) << c.acName;
        // The new curve spans the intersection, not a part of it.
        const auto s = Eval(pNew.get(), pNew->knot[3]), e = Eval(pNew.get(), pNew->knot[pNew->ncpnt]);
        // The ends are free here and may slide along the intersection, hence the allowance of 0.02
        // in x. Their y and z are already bounded by the distance check.
        EXPECT_LT(std::fabs(s[0]), 0.02) << c.acName;
        EXPECT_GT(e[0], 0.98) << c.acName;
    }
}

// Old ends that lie on both surfaces: with fitEnds the new curve ends at
// them; with fixedEnds an old end off the surfaces makes the call give up.
TEST_F(RecalcSplineSplineTest, EndsOnBothSurfacesAreKeptAndFixedEndsOffThemRefused)
{
    const auto vRef = March();
    auto pS1 = Bicubic(true), pS2 = Bicubic(false);
    const double adNone[3] = {0, 0, 0}, adOff[3] = {0, 0.01, -0.01};
    for (int bFixed = 0; bFixed < 2; ++bFixed) {
        // Without an offset the old curve interpolates the first and last marched points, so its
        // ends lie on both surfaces as bFixedEnds demands.
        CurvePtr pOld = OldCurve(vRef, adNone);
        NW_CURVE* pzNew = nullptr;
        // The two flags are never set together: the first round passes bFitEnds alone, the second
        // bFixedEnds alone.
        ASSERT_EQ(0, int_ReCalcIntSplSpl2(kCalcTol, pOld.get(), pS1.get(), pS2.get(), nullptr, nullptr, 1 - bFixed,
                                          bFixed, &pzNew, nullptr))
            << bFixed;
        CurvePtr pNew(pzNew);
        const auto s = Eval(pNew.get(), pNew->knot[pNew->mord - 1]), e = Eval(pNew.get(), pNew->knot[pNew->ncpnt]);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(s[c], vRef.front()[c], kCalcTol[0]) << bFixed << " start " << c;
            EXPECT_NEAR(e[c], vRef.back()[c], kCalcTol[0]) << bFixed << " end " << c;
        }
        EXPECT_LE(WorstDistance(pNew.get(), vRef), kCalcTol[2]) << bFixed;
    }
    CurvePtr pOld = OldCurve(vRef, adOff);
    NW_CURVE* pzNew = nullptr;
    EXPECT_EQ(-1, int_ReCalcIntSplSpl2(kCalcTol, pOld.get(), pS1.get(), pS2.get(), nullptr, nullptr, 0, 1, &pzNew,
                                       nullptr));
    EXPECT_EQ(nullptr, pzNew);
}

// Two strips of the plane z = 0, x in [0, 0.998] and [1.002, 2]: they only
// touch across the gap, so a curve along x = 1 never gets closer.
TEST_F(RecalcSplineSplineTest, TheCheckStopsAtSurfacesThatOnlyTouchAndSplitsAStrayingSpan)
{
    auto pLeft = geotest::Plane({0, 0, 0}, {0.998, 0, 0}, {0, 1, 0});
    auto pRight = geotest::Plane({1.002, 0, 0}, {0.998, 0, 0}, {0, 1, 0});
    // The floor z = 0 and the wall y = 0.5 meet in the straight line y = 0.5, z = 0, which the
    // first table row follows from x = 0.2 to 1.7.
    auto pBottom = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 1, 0});
    auto pSide = geotest::Plane({0, 0.5, -1}, {2, 0, 0}, {0, 0, 2});
    // Three points; knots 0 0 0 0 .5 1 1 1 1; Greville abscissae as control
    // points reproduce the straight parameterisation exactly.
    const double adKnot[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    // Builds a straight line from adA along adDir and shifts only the middle control point by
    // dBulge. That point has weight 1/2 at t = 0.5, so a bulge of 0.05 lifts the curve by 0.025
    // there and by 0.0088 at t = 0.2, while both ends stay put.
    auto Curve = [&](const double adA[3], const double adDir[3], double dBulge, const double adBulge[3]) {
        const double g[5] = {0, 1.0 / 6, 0.5, 5.0 / 6, 1};
        std::vector<double> v;
        for (int i = 0; i < 5; ++i)
        {
            for (int c = 0; c < 3; ++c)
                v.push_back(adA[c] + g[i] * adDir[c] + (i == 2 ? dBulge * adBulge[c] : 0.0));
            v.push_back(1.0);
        }
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(4, 5, v.data(), adKnot, 3, 0, &pz));
        return CurvePtr(pz);
    };
    // adParams splits the curve into the spans 0..0.4 and 0.4..1; in adClose the first span is
    // only 1e-6 wide.
    const double adParams[3] = {0, 0.4, 1}, adClose[3] = {0, 1e-6, 1};
    const int aiFree[3] = {0, 0, 0}, aiFlagged[3] = {1, 1, 0};
    struct Case {
        const char* acName;
        NF_SURFACE* pz1;
        NF_SURFACE* pz2;
        double adA[3], adDir[3], dBulge, adBulge[3];
        const double* adParams;
        const int* aiFlags;
        // iSpan and dSplit count only in rows with iRc -1; elsewhere they are fillers. The bulging
        // row expects span 0 and its midpoint, (0 + 0.4) / 2 = 0.2.
        int iRc, iSpan;
        double dSplit;
    };
    const Case aCase[] = {
        {"on both surfaces", pBottom.get(), pSide.get(), {0.2, 0.5, 0}, {1.5, 0, 0}, 0, {0, 0, 0}, adParams, aiFree,
         0, -1, 0},
        {"bulging off both", pBottom.get(), pSide.get(), {0.2, 0.5, 0}, {1.5, 0, 0}, 0.05, {0, 0, 1}, adParams,
         aiFree, -1, 0, 0.2},
        {"bulging, spans flagged", pBottom.get(), pSide.get(), {0.2, 0.5, 0}, {1.5, 0, 0}, 0.05, {0, 0, 1},
         adParams, aiFlagged, 0, -1, 0},
        {"bulging, span too short to split", pBottom.get(), pSide.get(), {0.2, 0.5, 0}, {1.5, 0, 0}, 0.05,
         {0, 0, 1}, adClose, aiFree, -2, -1, 0},
        {"strips touching across a gap", pLeft.get(), pRight.get(), {1, 0.1, 0}, {0, 0.8, 0}, 0, {0, 0, 0},
         adParams, aiFree, -2, -1, 0},
    };
    for (const Case& c : aCase) {
        CurvePtr p = Curve(c.adA, c.adDir, c.dBulge, c.adBulge);
        std::vector<double> vUv;
        for (int i = 0; i < 3; ++i) {
            const auto q = Eval(p.get(), adKnot[3 + i]);
            double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
            ASSERT_EQ(0, ax_stptos(c.pz1, q.data(), nullptr, &u1, &v1, nullptr));
            ASSERT_EQ(0, ax_stptos(c.pz2, q.data(), nullptr, &u2, &v2, nullptr));
            // Four numbers per point, in this order: (u, v) on the first surface, then (u, v) on
            // the second.
            vUv.insert(vUv.end(), {u1, v1, u2, v2});
        }
        // Both start values differ from the expected 0 and 0.2, so an output left unset is
        // noticed.
        int iSpan = -1;
        double dSplit = -1.0;
        EXPECT_EQ(c.iRc, mcChkIte(kCalcTol, 9, adKnot, c.adParams, vUv.data(), c.aiFlags, p.get(), c.pz1, c.pz2,
                                  &iSpan, &dSplit))
            << c.acName;
        if (c.iRc == -1) {
            EXPECT_EQ(c.iSpan, iSpan) << c.acName;
            EXPECT_NEAR(c.dSplit, dSplit, 1e-15) << c.acName;
        }
    }
}

} // namespace
