// Second derivatives and sample grids of a 10 x 10 surface, orders 2 to 8,
// rational and not. "Diff" runs nfSfDiff (point and all first and second
// partial derivatives) at parameters scattered over the range, "Poly" on a
// record carrying its cached polynomial form, "Basis" on a bare one (the
// basis-function evaluation); "Grid" samples a 59 x 59 grid with
// nfGenerateSamplePointInSurf through the polynomial form, patch by patch.
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_sample_grid.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kParams = 1024;

std::vector<double> ClampedKnots(int32_t m, int32_t n)
{
    std::vector<double> v(m, 0.0);
    for (int32_t i = 1; i <= n - m; ++i)
        v.push_back(static_cast<double>(i));
    v.insert(v.end(), m, static_cast<double>(n - m + 1));
    return v;
}

// Control points v index fastest, as nfStNURB takes them.
NF_SURFACE* MakeSurface(int32_t m, bool bRational)
{
    const int32_t n = 10;
    std::vector<double> cp;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double w = bRational ? 0.8 + 0.1 * ((i + j) % 5) : 1.0;
            cp.insert(cp.end(), {w * i, w * j, w * std::sin(0.5 * i + 0.3 * j), w});
        }
    }
    const std::vector<double> k = ClampedKnots(m, n);
    NF_SURFACE* pz = nullptr;
    nfStNURB(m, m, n, n, cp.data(), k.data(), k.data(), &pz);
    return pz;
}

void SetTolerances()
{
    const double adPair[2] = {1e-6, 1e-12};
    nfSetTol(adPair, 1e-5);
}

// Scattered parameters over [0, n - m + 1]^2.
std::vector<double> Params(int32_t m)
{
    std::vector<double> v(2 * kParams);
    const double d = 10 - m + 1;
    for (int i = 0; i < kParams; ++i) {
        v[2 * i] = d * std::fmod(0.618034 * i, 1.0);
        v[2 * i + 1] = d * std::fmod(0.381966 * i + 0.1, 1.0);
    }
    return v;
}

void Diff(benchmark::State& state, bool bPoly)
{
    SetTolerances();
    const int32_t m = static_cast<int32_t>(state.range(0));
    NF_SURFACE* pz = MakeSurface(m, state.range(1) != 0);
    if (bPoly)
        ac_PrepareNbfPolynomial(pz);
    const std::vector<double> uv = Params(m);
    NF_DIFF_DATA z;
    for (auto _ : state) {
        for (int i = 0; i < kParams; ++i) {
            if (nfSfDiffData(pz, uv[2 * i], uv[2 * i + 1], &z) != 0)
                state.SkipWithError("nfSfDiff failed");
            benchmark::DoNotOptimize(z);
        }
    }
    state.SetItemsProcessed(state.iterations() * kParams);
    nfFreNbf(&pz);
}

void BM_DiffPoly(benchmark::State& state)
{
    Diff(state, true);
}

void BM_DiffBasis(benchmark::State& state)
{
    Diff(state, false);
}

void BM_Grid(benchmark::State& state)
{
    SetTolerances();
    const int32_t m = static_cast<int32_t>(state.range(0));
    NF_SURFACE* pz = MakeSurface(m, state.range(1) != 0);
    ac_PrepareNbfPolynomial(pz);
    const int n = 59;
    const double d = 10 - m + 1;
    std::vector<double> u(n), out(static_cast<size_t>(n) * n * 4), work(out.size());
    for (int i = 0; i < n; ++i)
        u[i] = d * i / (n - 1);
    const double adPair[2] = {1e-6, 1e-12};
    for (auto _ : state) {
        if (nfGenerateSamplePointInSurf(adPair, 1, pz, n, u.data(), n, u.data(), work.data(),
                                        static_cast<int64_t>(work.size()), out.data()) != 0) {
            state.SkipWithError("nfGenerateSamplePointInSurf failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * n * n);
    nfFreNbf(&pz);
}

void Args(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"order", "rational"});
    for (int m : {2, 4, 8})
        for (int r : {0, 1})
            b->Args({m, r});
}

} // namespace

BENCHMARK(BM_DiffPoly)->Apply(Args);
BENCHMARK(BM_DiffBasis)->Apply(Args);
BENCHMARK(BM_Grid)->Apply(Args);
