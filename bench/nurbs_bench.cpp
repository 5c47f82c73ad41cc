// NURBS evaluation: points and first derivatives of curves (20 control
// points) and surfaces (10 x 10), orders 2 to 8, rational and not, many
// parameters of one record in a row; knot insertion and the dense solve at
// the end. "Poly" runs the entry the kernel calls
// (nwGtPtVc / nfGtPtVc) on a record carrying its cached polynomial form;
// "DeBoor" runs the de Boor evaluator in the thread work buffer; "Normal"
// runs nwGtPtVc's principal normal with and without the polynomial form.
// Parameters come scattered over the range (every call another segment),
// except in "PolySweep", which walks the curve in increasing order as
// tessellation and sampling do (the segment of the previous call serves).
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_matrix.h"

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

void BM_CurvePolySweep(benchmark::State& st)
{
    NW_CURVE* pz = MakeCurve(static_cast<int32_t>(st.range(0)), st.range(1) != 0);
    ac_PrepareNbcPolynomial(pz);
    std::vector<double> t;
    for (int i = 0; i < kParams; ++i)
        t.push_back(pz->knot[pz->ncpnt] * i / (kParams - 1));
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

// The principal normal (request 2), the kernel's use of second derivatives.
// range(0): order; range(1): 1 rational; range(2): 1 with the cached
// polynomial form, 0 through de Boor.
void BM_CurveNormal(benchmark::State& st)
{
    NW_CURVE* pz = MakeCurve(static_cast<int32_t>(st.range(0)), st.range(1) != 0);
    if (st.range(2) != 0)
        ac_PrepareNbcPolynomial(pz);
    const std::vector<double> t = Params(pz->knot[pz->ncpnt]);
    double p[3], d[3], n[3];
    size_t i = 0;
    for (auto _ : st) {
        nwGtPtVc(&kTol, 2, t[i], pz, p, d, n);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(n);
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

void NormalArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"order", "rational", "poly"});
    for (int64_t m = 2; m <= 8; m += 2)
        for (int64_t r = 0; r <= 1; ++r)
            for (int64_t f = 0; f <= 1; ++f)
                b->Args({m, r, f});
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
BENCHMARK(BM_CurvePolySweep)->Apply(CurveArgs);
BENCHMARK(BM_CurveDeBoor)->Apply(CurveArgs);
BENCHMARK(BM_CurveNormal)->Apply(NormalArgs);
BENCHMARK(BM_SurfacePoly)->Apply(SurfaceArgs);
BENCHMARK(BM_SurfaceDeBoor)->Apply(SurfaceArgs);

// Knot insertion and the dense solve cases go below this line.

namespace {

// Knot insertion: one knot into a 20-point curve, at parameters spread over
// the range. "Nts2" fills a target of the right size made once (the pure
// insertion); "Nt" is the kernel's replace-in-place entry on a fresh copy,
// so it also pays for the copy and the release of the old record.
void BM_KnotInsertNts2(benchmark::State& st)
{
    NW_CURVE* pz = MakeCurve(static_cast<int32_t>(st.range(0)), st.range(1) != 0);
    NW_CURVE* pzTarget = nullptr;
    nwAlcNbs2(pz->mord, pz->ncpnt + 1, pz->dim, pz->ratflg, &pzTarget);
    const std::vector<double> t = Params(pz->knot[pz->ncpnt]);
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(nwInsNts2(&kTol, t[i], 1, pz, pzTarget));
        benchmark::ClobberMemory();
        i = (i + 1) % kParams;
    }
    nwFreNbs(&pzTarget);
    nwFreNbs(&pz);
}

void BM_KnotInsertNt(benchmark::State& st)
{
    NW_CURVE* pz = MakeCurve(static_cast<int32_t>(st.range(0)), st.range(1) != 0);
    const std::vector<double> t = Params(pz->knot[pz->ncpnt]);
    size_t i = 0;
    for (auto _ : st) {
        NW_CURVE* pzWork = nullptr;
        nwCpyNbs(pz, &pzWork);
        int32_t iIndex = 0;
        benchmark::DoNotOptimize(nwInsNt(&kTol, t[i], &iIndex, &pzWork));
        nwFreNbs(&pzWork);
        i = (i + 1) % kParams;
    }
    nwFreNbs(&pz);
}

void InsertArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"order", "rational"});
    for (int64_t m : {2, 4, 6, 8})
        for (int64_t r = 0; r <= 1; ++r)
            b->Args({m, r});
}

// Dense solve A X = B with one right-hand side, n = 4, 16, 64: "Lapack" is
// hxSolveLEqGauss (dgesv on column-major copies), "Own" the library's LU with
// refinement (hxLEqGauss). The system is diagonally dominant, so both solve
// it; the copy of A and B per run is part of what a caller pays.
std::vector<double> DenseMatrix(int n)
{
    std::vector<double> a(static_cast<size_t>(n) * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a[i * n + j] = i == j ? 2.0 * n : std::sin(1.0 + i * 0.37 + j * 0.71);
    return a;
}

void BM_DenseSolveLapack(benchmark::State& st)
{
    const int n = static_cast<int>(st.range(0));
    const std::vector<double> a0 = DenseMatrix(n);
    std::vector<double> b0(n);
    for (int i = 0; i < n; ++i)
        b0[i] = 1.0 + i;
    std::vector<double> a(a0.size()), b(n);
    for (auto _ : st) {
        a = a0;
        b = b0;
        benchmark::DoNotOptimize(hxSolveLEqGauss(n, 1, a.data(), b.data()));
        benchmark::ClobberMemory();
    }
}

void BM_DenseSolveOwn(benchmark::State& st)
{
    const int n = static_cast<int>(st.range(0));
    const std::vector<double> a = DenseMatrix(n);
    std::vector<double> b(n), x(n);
    for (int i = 0; i < n; ++i)
        b[i] = 1.0 + i;
    for (auto _ : st) {
        benchmark::DoNotOptimize(hxLEqGauss(n, 1, a.data(), b.data(), x.data()));
        benchmark::ClobberMemory();
    }
}

// Point projection without a start value onto a 10 x 10 surface of orders
// 2 to 6 (start-value search, local iteration, seam check), points at a
// distance of 0.3 above sample points of the surface.
void BM_SurfaceProjection(benchmark::State& st)
{
    double adSaved[2], dFit;
    nfGetTol(adSaved, &dFit);
    const double adPair[2] = {1e-6, 1e-12};
    nfSetTol(adPair, 1e-5);
    NF_SURFACE* pz = MakeSurface(static_cast<int32_t>(st.range(0)), false);
    // The projection works on normalised parameters.
    for (int32_t i = 0; i < pz->uord + pz->ucpnt; ++i)
        pz->uknot[i] /= pz->uknot[pz->uord + pz->ucpnt - 1];
    for (int32_t i = 0; i < pz->vord + pz->vcpnt; ++i)
        pz->vknot[i] /= pz->vknot[pz->vord + pz->vcpnt - 1];
    const std::vector<double> u = Params(1.0);
    std::vector<double> vP;
    for (int i = 0; i < 64; ++i) {
        double S[3];
        nfGtPtVc(&kTol, 0, u[i], u[(i * 7 + 3) % kParams], pz, S, nullptr, nullptr);
        vP.insert(vP.end(), {S[0], S[1], S[2] + 0.3});
    }
    double F[3], uu, vv, d;
    int s = 0;
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(nfcSfPrp0(pz, &vP[3 * i], F, &uu, &vv, &d, &s));
        benchmark::DoNotOptimize(F);
        i = (i + 1) % 64;
    }
    nfFreNbf(&pz);
    nfSetTol(adSaved, dFit) == 0 || (*zbGetThreadTol() = ZB_TOL{adSaved[0], adSaved[1], dFit}, true);
}

} // namespace

BENCHMARK(BM_SurfaceProjection)->ArgName("order")->Arg(2)->Arg(4)->Arg(6);
BENCHMARK(BM_KnotInsertNts2)->Apply(InsertArgs);
BENCHMARK(BM_KnotInsertNt)->Apply(InsertArgs);
BENCHMARK(BM_DenseSolveLapack)->ArgName("n")->Arg(4)->Arg(16)->Arg(64);
BENCHMARK(BM_DenseSolveOwn)->ArgName("n")->Arg(4)->Arg(16)->Arg(64);
