// NURBS evaluation: points and first derivatives of curves (20 control
// points) and surfaces (10 x 10), orders 2 to 8, rational and not, many
// parameters of one record in a row. "Poly" runs the entry the kernel calls
// (nwGtPtVc / nfGtPtVc) on a record carrying its cached polynomial form;
// "DeBoor" runs the de Boor evaluator in the thread work buffer.
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};
constexpr int kParams = 1024;

std::vector<double> ClampedKnots(int32_t m, int32_t n)
{
    std::vector<double> v(m, 0.0);
    for (int32_t i = 1; i <= n - m; ++i)
        v.push_back(static_cast<double>(i));
    v.insert(v.end(), m, static_cast<double>(n - m + 1));
    return v;
}

double Weight(bool bRational, int i)
{
    return bRational ? 0.8 + 0.1 * (i % 5) : 1.0;
}

NW_CURVE* MakeCurve(int32_t m, bool bRational)
{
    const int32_t n = 20;
    std::vector<double> cp;
    for (int i = 0; i < n; ++i) {
        const double w = Weight(bRational, i);
        cp.insert(cp.end(), {w * i, w * std::sin(0.7 * i), w * std::cos(0.3 * i), w});
    }
    const std::vector<double> k = ClampedKnots(m, n);
    NW_CURVE* pz = nullptr;
    nwStNURB2(m, n, cp.data(), k.data(), 3, bRational ? 1 : 0, &pz);
    return pz;
}

NF_SURFACE* MakeSurface(int32_t m, bool bRational)
{
    const int32_t n = 10;
    std::vector<double> cp;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double w = Weight(bRational, i + 2 * j);
            cp.insert(cp.end(), {w * i, w * j, w * std::sin(0.5 * i + 0.3 * j), w});
        }
    }
    const std::vector<double> k = ClampedKnots(m, n);
    NF_SURFACE* pz = nullptr;
    nfStNURB(m, m, n, n, cp.data(), k.data(), k.data(), &pz);
    return pz;
}

std::vector<double> Params(double dEnd)
{
    std::vector<double> v;
    for (int i = 0; i < kParams; ++i)
        v.push_back(dEnd * ((i * 0.6180339887498949) - std::floor(i * 0.6180339887498949)));
    return v;
}

// range(0): order; range(1): 1 rational; range(2): derivative request.
void BM_CurvePoly(benchmark::State& st)
{
    NW_CURVE* pz = MakeCurve(static_cast<int32_t>(st.range(0)), st.range(1) != 0);
    ac_PrepareNbcPolynomial(pz);
    const std::vector<double> t = Params(pz->knot[pz->ncpnt]);
    const int req = static_cast<int>(st.range(2));
    double p[3], d[3];
    size_t i = 0;
    for (auto _ : st) {
        nwGtPtVc(&kTol, req, t[i], pz, p, d, nullptr);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(d);
        i = (i + 1) % kParams;
    }
    nwFreNbs(&pz);
}

void BM_CurveDeBoor(benchmark::State& st)
{
    NW_CURVE* pz = MakeCurve(static_cast<int32_t>(st.range(0)), st.range(1) != 0);
    const std::vector<double> t = Params(pz->knot[pz->ncpnt]);
    const int req = static_cast<int>(st.range(2));
    double p[3], d[3];
    size_t i = 0;
    for (auto _ : st) {
        ap_GtPtVc(&kTol, req, t[i], pz, p, d, nullptr);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(d);
        i = (i + 1) % kParams;
    }
    nwFreNbs(&pz);
}

// range(2): 0 point, 3 point with du and dv.
void BM_SurfacePoly(benchmark::State& st)
{
    NF_SURFACE* pz = MakeSurface(static_cast<int32_t>(st.range(0)), st.range(1) != 0);
    ac_PrepareNbfPolynomial(pz);
    const std::vector<double> u = Params(pz->uknot[pz->ucpnt]);
    const int req = static_cast<int>(st.range(2));
    double p[3], du[3], dv[3];
    size_t i = 0;
    for (auto _ : st) {
        nfGtPtVc(&kTol, req, u[i], u[(i * 7 + 3) % kParams], pz, p, du, dv);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(du);
        benchmark::DoNotOptimize(dv);
        i = (i + 1) % kParams;
    }
    nfFreNbf(&pz);
}

void BM_SurfaceDeBoor(benchmark::State& st)
{
    NF_SURFACE* pz = MakeSurface(static_cast<int32_t>(st.range(0)), st.range(1) != 0);
    const std::vector<double> u = Params(pz->uknot[pz->ucpnt]);
    const int req = static_cast<int>(st.range(2));
    double p[3], du[3], dv[3];
    size_t i = 0;
    for (auto _ : st) {
        ap_GtPtVc(&kTol, req, u[i], u[(i * 7 + 3) % kParams], pz, p, du, dv);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(du);
        benchmark::DoNotOptimize(dv);
        i = (i + 1) % kParams;
    }
    nfFreNbf(&pz);
}

void CurveArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"order", "rational", "req"});
    for (int64_t m = 2; m <= 8; ++m)
        for (int64_t r = 0; r <= 1; ++r)
            for (int64_t q = 0; q <= 1; ++q)
                b->Args({m, r, q});
}

void SurfaceArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"order", "rational", "req"});
    for (int64_t m = 2; m <= 8; ++m)
        for (int64_t r = 0; r <= 1; ++r)
            for (int64_t q : {0, 3})
                b->Args({m, r, q});
}

} // namespace

BENCHMARK(BM_CurvePoly)->Apply(CurveArgs);
BENCHMARK(BM_CurveDeBoor)->Apply(CurveArgs);
BENCHMARK(BM_SurfacePoly)->Apply(SurfaceArgs);
BENCHMARK(BM_SurfaceDeBoor)->Apply(SurfaceArgs);

// Knot insertion and the dense solve cases go below this line.
