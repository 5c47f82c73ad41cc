// Point projection onto curves (global search and walk from a start value)
// and the local projection onto surfaces from a start value, for orders 2
// to 6 of 20-point curves and 10 x 10 surfaces, rational weights.

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Times three projection entries: nwCvPrp0 and nwCvPrp1 on a curve, nfcSfPrp1 on a surface. Each
// benchmark first sets the thread's tolerances through Tolerances, then builds its record and 64
// points lying off it, all before the timed loop. The loop makes one projection call per iteration
// and cycles through the points, and the record is freed after it. The same kTol values serve the
// direct evaluations that make the points.
const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};
constexpr int kPoints = 64;

// Knots clamped on [0, 1].
std::vector<double> UnitKnots(int32_t m, int32_t n)
{
    // The result holds m + n knots and needs n >= m. For m = 4 and n = 20 that is four zeros, 16
    // interior knots from 1/17 to 16/17, and four ones.
    std::vector<double> v(m, 0.0);
    for (int32_t i = 1; i <= n - m; ++i)
        v.push_back(static_cast<double>(i) / (n - m + 1));
    v.insert(v.end(), m, 1.0);
    return v;
}

NW_CURVE* Curve(int32_t m)
{
    const int32_t n = 20;
    std::vector<double> cp;
    for (int i = 0; i < n; ++i) {
        const double w = 0.8 + 0.1 * (i % 5);
        // Control points are homogeneous: x, y and z are already multiplied by w, so the weight
        // must be applied to all three. The caller owns the record and releases it with nwFreNbs.
        cp.insert(cp.end(), {w * i, w * std::sin(0.7 * i), w * std::cos(0.3 * i), w});
    }
    const std::vector<double> k = UnitKnots(m, n);
    NW_CURVE* pz = nullptr;
    nwStNURB2(m, n, cp.data(), k.data(), 3, 1, &pz);
    return pz;
}

NF_SURFACE* Surface(int32_t m)
{
    const int32_t n = 10;
    std::vector<double> cp;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double w = 0.8 + 0.1 * ((i + j) % 5);
            cp.insert(cp.end(), {w * i, w * j, w * 0.5 * std::sin(0.6 * i) * std::cos(0.4 * j), w});
        }
    }
    const std::vector<double> k = UnitKnots(m, n);
    NF_SURFACE* pz = nullptr;
    nfStNURB(m, m, n, n, cp.data(), k.data(), k.data(), &pz);
    return pz;
}

// The thread's tolerances for one benchmark, put back afterwards.
struct Tolerances {
    double adSaved[2] = {0.0, 0.0};
    double dFit = 0.0;
    Tolerances()
    {
        // The old values must be read before nfSetTol overwrites them, or the destructor would
        // have only the benchmark's own to put back.
        nfGetTol(adSaved, &dFit);
        const double adPair[2] = {kTol.pnttol, kTol.undflw};
        nfSetTol(adPair, kTol.fittol);
    }
    ~Tolerances() { nfSetTol(adSaved, dFit); }
};

// Points 0.3 off the curve beside samples; start values a little off.
void CurveCase(int32_t m, NW_CURVE** ppz, std::vector<double>& vP, std::vector<double>& vStart)
{
    *ppz = Curve(m);
    for (int i = 0; i < kPoints; ++i) {
        // Midpoints of 64 equal steps, from about 0.008 to 0.992, so no sample falls on an end of
        // the curve.
        const double t = (i + 0.5) / kPoints;
        double Q[3];
        nwGtPtVc(&kTol, 0, t, *ppz, Q, nullptr, nullptr);
        // The offset turns with i and is not normal to the curve, so the nearest point is
        // generally not at t. Its length, sqrt(0.09 + 0.04) or about 0.36, is an upper bound on
        // the distance to be found.
        vP.insert(vP.end(), {Q[0] + 0.3 * std::cos(i), Q[1] + 0.3 * std::sin(i), Q[2] + 0.2});
        // The clamp acts only on the last sample, where 0.992 + 0.02 would leave the knot range.
        vStart.push_back(std::fmin(1.0, t + 0.02));
    }
}

void BM_CurveProjectionGlobal(benchmark::State& st)
{
    Tolerances zTol;
    NW_CURVE* pz = nullptr;
    std::vector<double> vP, vStart;
    CurveCase(static_cast<int32_t>(st.range(0)), &pz, vP, vStart);
    double F[3], t, d;
    int e;
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(nwCvPrp0(pz, &vP[3 * i], F, &t, &d, &e));
        benchmark::DoNotOptimize(F);
        i = (i + 1) % kPoints;
    }
    nwFreNbs(&pz);
}

void BM_CurveProjectionWalk(benchmark::State& st)
{
    Tolerances zTol;
    NW_CURVE* pz = nullptr;
    std::vector<double> vP, vStart;
    CurveCase(static_cast<int32_t>(st.range(0)), &pz, vP, vStart);
    double F[3], t, d;
    int e;
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(nwCvPrp1(pz, &vP[3 * i], vStart[i], F, &t, &d, &e));
        benchmark::DoNotOptimize(F);
        i = (i + 1) % kPoints;
    }
    nwFreNbs(&pz);
}

// Local projection from a start 0.05 off the foot's parameters, the surface
// left untouched (nfcSfPrp1).
void BM_SurfaceProjectionLocal(benchmark::State& st)
{
    Tolerances zTol;
    NF_SURFACE* pz = Surface(static_cast<int32_t>(st.range(0)));
    std::vector<double> vP, vStart;
    for (int i = 0; i < kPoints; ++i) {
        // An 8 x 8 grid of cell centres; i / 8 is an integer division that picks the row. For i =
        // 10, u = 2.5 / 8 = 0.3125 and v = 1.5 / 8 = 0.1875.
        const double u = (i % 8 + 0.5) / 8.0, v = (i / 8 + 0.5) / 8.0;
        double S[3];
        nfGtPtVc(&kTol, 0, u, v, pz, S, nullptr, nullptr);
        vP.insert(vP.end(), {S[0], S[1], S[2] + 0.3});
        // The start is moved up in u and down in v, to (0.3625, 0.1375) for i = 10. On this grid
        // the values stay within 0.0125 and 0.9875, so the clamps matter only if the grid or the
        // shift changes.
        vStart.insert(vStart.end(), {std::fmin(1.0, u + 0.05), std::fmax(0.0, v - 0.05)});
    }
    double F[3], u, v, d;
    int b;
    size_t i = 0;
    for (auto _ : st) {
        // Points take three doubles each and starts two, hence the different strides for the same
        // i.
        benchmark::DoNotOptimize(nfcSfPrp1(pz, &vP[3 * i], vStart[2 * i], vStart[2 * i + 1], F, &u, &v, &d, &b));
        benchmark::DoNotOptimize(F);
        i = (i + 1) % kPoints;
    }
    nfFreNbf(&pz);
}

} // namespace

// Orders 2, 4 and 6 are degrees 1, 3 and 5; an order above the 20 control points would break
// UnitKnots.
BENCHMARK(BM_CurveProjectionGlobal)->ArgName("order")->Arg(2)->Arg(4)->Arg(6);
BENCHMARK(BM_CurveProjectionWalk)->ArgName("order")->Arg(2)->Arg(4)->Arg(6);
BENCHMARK(BM_SurfaceProjectionLocal)->ArgName("order")->Arg(2)->Arg(4)->Arg(6);
