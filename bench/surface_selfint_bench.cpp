// Surface self-intersection: the whole check on swept trochoid profiles (a
// plain wave and one with loops) and on a bumpy bicubic sheet, for 10 to 40
// control points along the profile; and the piece intersection test of two
// crossing bicubic patches that the grid check runs for each candidate.

#include "gr_geometry/routines/intersection/gr_AreIntersectingSurfaces.h"
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurf.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

const double kTol3[3] = {1e-6, 1e-12, 1e-5};
constexpr double kDist = 0.01;

// Clamped uniform knots over [0, 1] for order m and n control points, n + m values in all. For m =
// 3 and n = 5 they are 0, 0, 0, 1/3, 2/3, 1, 1, 1. n must not be less than m.
std::vector<double> UnitKnots(int32_t m, int32_t n)
{
    std::vector<double> v(m, 0.0);
    for (int32_t i = 1; i <= n - m; ++i)
        v.push_back(static_cast<double>(i) / (n - m + 1));
    v.insert(v.end(), m, 1.0);
    return v;
}

// Control points (i, j) from pf, v index fastest, weight 1.
NF_SURFACE* Surface(int32_t ku, int32_t kv, int32_t nu, int32_t nv, const std::function<void(int, int, double*)>& pf)
{
    std::vector<double> cp;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            double p[3];
            pf(i, j, p);
            cp.insert(cp.end(), {p[0], p[1], p[2], 1.0});
        }
    const std::vector<double> a = UnitKnots(ku, nu), b = UnitKnots(kv, nv);
    NF_SURFACE* pz = nullptr;
    nfStNURB(ku, kv, nu, nv, cp.data(), a.data(), b.data(), &pz);
    return pz;
}

// Quadratic along the profile and linear across it, with the control points on two periods of the
// trochoid, t from 0 to 4 pi. The slope of x is 1 - dLoop * cos(t): with 0.5 it stays positive and
// the profile moves forward, with 2.0 it turns negative around t = 2 pi and the profile doubles
// back through itself.
NF_SURFACE* Trochoid(int n, double dLoop)
{
    return Surface(3, 2, n, 2, [&](int i, int j, double* p) {
        const double t = 4.0 * 3.14159265358979 * i / (n - 1);
        p[0] = t - dLoop * std::sin(t);
        p[1] = 2.0 * j;
        p[2] = -dLoop * std::cos(t);
    });
}

// A height field: x grows with u alone and y with v alone, so the sheet cannot meet itself however
// strong the bumps are.
NF_SURFACE* Bumpy(int n)
{
    return Surface(4, 4, n, n, [&](int i, int j, double* p) {
        p[0] = i;
        p[1] = j;
        p[2] = 0.6 * std::sin(0.9 * i) * std::cos(0.7 * j);
    });
}

// Takes over the surface and frees it at the end, so callers can pass a newly built one directly.
void RunCheck(benchmark::State& state, NF_SURFACE* pz)
{
    // Kept outside the loop so that the last answer can be reported as a counter.
    int bFound = 0;
    for (auto _ : state) {
        double ad[4];
        gr_CheckSelfIntSurf2_opt(nullptr, kTol3, 1e-3, 1.0, kDist, pz, 0, 0, 0, &bFound, ad);
        // Empties the error stack after each check, so entries do not pile up over the iterations.
        erClear();
        benchmark::DoNotOptimize(bFound);
    }
    state.counters["found"] = bFound;
    nfFreNbf(&pz);
}

void BM_SelfIntWave(benchmark::State& state)
{
    RunCheck(state, Trochoid(int(state.range(0)), 0.5));
}
void BM_SelfIntLoops(benchmark::State& state)
{
    RunCheck(state, Trochoid(int(state.range(0)), 2.0));
}
void BM_SelfIntBumpy(benchmark::State& state)
{
    RunCheck(state, Bumpy(int(state.range(0))));
}

// Four control points at order 4 make each patch a single Bezier piece. The first is z = 0.1 * x *
// y over the unit square; the second falls from z = 0.4 to -0.6 while x goes from 0.2 to 0.7. They
// cross near x = 0.4 over the whole range of y.
void BM_CrossingPatches(benchmark::State& state)
{
    NF_SURFACE* a = Surface(4, 4, 4, 4, [](int i, int j, double* p) {
        p[0] = i / 3.0;
        p[1] = j / 3.0;
        p[2] = 0.1 * i * j / 9.0;
    });
    NF_SURFACE* b = Surface(4, 4, 4, 4, [](int i, int j, double* p) {
        p[0] = 0.2 + 0.5 * i / 3.0;
        p[1] = j / 3.0;
        p[2] = 0.4 - i / 3.0;
    });
    int bInt = 0;
    for (auto _ : state) {
        double ad[4];
        gr_AreIntersectingSurfaces(kTol3, kDist, a, b, a, b, &bInt, ad);
        benchmark::DoNotOptimize(bInt);
    }
    state.counters["intersecting"] = bInt;
    nfFreNbf(&a);
    nfFreNbf(&b);
}

BENCHMARK(BM_SelfIntWave)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelfIntLoops)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
// Here n counts both directions, so the net grows from 100 to 1600 control points.
BENCHMARK(BM_SelfIntBumpy)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrossingPatches)->Unit(benchmark::kMicrosecond);

} // namespace
