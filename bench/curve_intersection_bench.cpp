// Curve-curve intersection in space (seed search and alternating
// projection, itCrvCrv; the geometry layer's full search with span
// subdivision, refinement and joint handling) and of UV curves by segment
// trees (itUvUv), with fresh trees per call and with trees kept over calls.
#include "gr_geometry/routines/intersection/gr_CheckIntersectionOf2Curves.h"
#include "gr_geometry/routines/intersection/gr_ItNbNb.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "ts_utility/ts_runtime.h"
#include "nurbs/analysis/itUvUv.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One set of tolerances serves every benchmark here: some calls take the record itself, others the
// same values copied into plain arrays.
const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};

// Lets unique_ptr release a library curve. nwFreNbs wants the address of a pointer and gets that
// of the local copy, which is enough because unique_ptr drops its own pointer. A null curve never
// reaches the deleter.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

// Hands the tolerances to the NURBS library. Each benchmark calls this before it makes its curves,
// so that it also works when a filter runs it alone.
void SetTolerances()
{
    const double adPair[2] = {kTol.pnttol, kTol.undflw};
    nfSetTol(adPair, kTol.fittol);
}

// A cubic wave of n control points along x through [0, 1] x [0.2, 0.8],
// 2D when iDim is 2.
NW_CURVE* Wave(int32_t n, double dPhase, double dSlope, int32_t iDim)
{
    std::vector<double> vdCpnt, vdKnot(4, 0.0);
    for (int32_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / (n - 1);
        // The sine keeps y within 0.2 to 0.8, and the tilt turns about x = 0.5. A dSlope of 0.4
        // adds -0.2 at x = 0 and +0.2 at x = 1, so the control points, and with them the curve,
        // still stay within [0, 1], inside the UnitSquare surface.
        const double y = 0.5 + 0.3 * std::sin(6.0 * x + dPhase) + dSlope * (x - 0.5);
        vdCpnt.insert(vdCpnt.end(), {x, y, 0.0, 1.0});
    }
    // Inner knots at even steps between four zeros and four ones. For n = 8 they are 0.2, 0.4, 0.6
    // and 0.8, which gives 12 knots, the n + 4 that order 4 needs. n must be at least 4.
    for (int32_t i = 1; i <= n - 4; ++i)
        vdKnot.push_back(static_cast<double>(i) / (n - 3));
    vdKnot.insert(vdKnot.end(), 4, 1.0);
    NW_CURVE* pz = nullptr;
    nwStNURB2(4, n, vdCpnt.data(), vdKnot.data(), iDim, 0, &pz);
    return pz;
}

// A bilinear patch over the unit square in the plane z = 0, with y running fastest in the control
// points. Both knot ranges are [0, 1], so one parameter equals x and the other y. The caller owns
// the surface.
NF_SURFACE* UnitSquare()
{
    const double adCpnt[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pz);
    return pz;
}

void BM_CurveCurve(benchmark::State& state)
{
    SetTolerances();
    const int32_t n = static_cast<int32_t>(state.range(0));
    // The second wave differs in phase and tilt, so that the two curves cross instead of
    // coinciding. The other benchmarks here use the same pair.
    std::unique_ptr<NW_CURVE, CurveFree> a(Wave(n, 0.0, 0.0, 3)), b(Wave(n, 1.0, 0.4, 3));
    IT_CC_RESULT r;
    for (auto _ : state) {
        const int iRet = itCrvCrvNoLimit(&kTol, a.get(), b.get(), &r);
        benchmark::DoNotOptimize(iRet);
        benchmark::DoNotOptimize(r.dist);
    }
}
BENCHMARK(BM_CurveCurve)->Arg(8)->Arg(32)->Arg(128);

// Two waves crossing several times: every crossing found and refined.
void BM_CheckIntersectionOf2Curves(benchmark::State& state)
{
    SetTolerances();
    const int32_t n = static_cast<int32_t>(state.range(0));
    std::unique_ptr<NW_CURVE, CurveFree> a(Wave(n, 0.0, 0.0, 3)), b(Wave(n, 1.0, 0.4, 3));
    const double adTol[3] = {kTol.pnttol, kTol.undflw, kTol.fittol};
    const ConnectionFlags zFlags = {{0, 0, 0, 0}};
    for (auto _ : state) {
        int32_t nPair = 0;
        // The call hands back the pairs in an array of its own, which has to be released each
        // round or memory would grow with the iterations. The release is part of the measured
        // time.
        double* pdPairs = nullptr;
        const int iRet = gr_CheckIntersectionOf2Curves(nullptr, adTol, 1e-6, 1.0, 1e-3, a.get(), b.get(), zFlags,
                                                       &nPair, &pdPairs);
        benchmark::DoNotOptimize(iRet);
        benchmark::DoNotOptimize(nPair);
        ts_free(reinterpret_cast<void**>(&pdPairs));
    }
}
BENCHMARK(BM_CheckIntersectionOf2Curves)->Arg(8)->Arg(32)->Arg(128);

// The span-subdivision search alone (the rough stage of the above).
void BM_ItNbNb3(benchmark::State& state)
{
    SetTolerances();
    const int32_t n = static_cast<int32_t>(state.range(0));
    std::unique_ptr<NW_CURVE, CurveFree> a(Wave(n, 0.0, 0.0, 3)), b(Wave(n, 1.0, 0.4, 3));
    const double adTol[3] = {kTol.pnttol, kTol.undflw, kTol.fittol};
    // Room for 100 pairs of two parameters, one on each curve, allocated once outside the timing.
    std::vector<double> vdPairs(2 * 100);
    for (auto _ : state) {
        // Carries the capacity in and the count out, so it is set back to 100 each round;
        // otherwise the last count would pass for the capacity.
        int32_t nPair = 100;
        const int iRet = gr_ItNbNb3(adTol, 1e-6, 1e-3, 1e-3, -1.0, a.get(), b.get(), &nPair, vdPairs.data());
        benchmark::DoNotOptimize(iRet);
        benchmark::DoNotOptimize(nPair);
    }
}
BENCHMARK(BM_ItNbNb3)->Arg(8)->Arg(32)->Arg(128);

void BM_UvUv(benchmark::State& state)
{
    SetTolerances();
    const int32_t n = static_cast<int32_t>(state.range(0));
    const bool bKeepTrees = state.range(1) != 0;
    std::unique_ptr<NF_SURFACE, SurfaceFree> s(UnitSquare());
    std::unique_ptr<NW_CURVE, CurveFree> a(Wave(n, 0.0, 0.0, 2)), b(Wave(n, 1.0, 0.4, 2));
    IT_UVTREE *pzT1 = nullptr, *pzT2 = nullptr;
    // Building the trees here leaves their cost out of the timing. Without them the pointers stay
    // null and each itUvUv call works with fresh trees, so {32, 0} against {32, 1} shows what
    // keeping them saves.
    if (bKeepTrees) {
        itInitializeUVCrvBinaryTreeForItUvUv(&kTol, a.get(), &pzT1);
        itInitializeUVCrvBinaryTreeForItUvUv(&kTol, b.get(), &pzT2);
    }
    std::vector<double> vdPairs(2 * 64);
    for (auto _ : state) {
        int32_t nCount = 64;
        // itUvUv takes the address of the pointer, so each round passes a new copy aimed at the
        // start of the buffer, with the capacity of 64 pairs restored beside it.
        double* pd = vdPairs.data();
        const int iRet = itUvUv(s.get(), a.get(), b.get(), nullptr, nullptr, &kTol, nullptr, 0, &nCount, &pd, pzT1, pzT2);
        benchmark::DoNotOptimize(iRet);
        benchmark::DoNotOptimize(nCount);
    }
    // The trees go first, while the curves they were built from are still alive; the curves and
    // the surface are released at the end of the scope.
    itFreeUVCrvBinaryTreeForItUvUv(&pzT1);
    itFreeUVCrvBinaryTreeForItUvUv(&pzT2);
}
BENCHMARK(BM_UvUv)->Args({8, 0})->Args({32, 0})->Args({128, 0})->Args({32, 1})->Args({128, 1});

} // namespace
