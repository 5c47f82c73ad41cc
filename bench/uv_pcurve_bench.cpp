// Parameter-curve creation (uvMkPCr2): edges on a plane patch, a cylinder
// (an arc and a full circle starting on the seam), a sphere (a latitude and
// a meridian from pole to pole) and a bicubic NURBS patch (an iso curve),
// each edge the first of its chain.

#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/uv/uvMkPCr2.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Times uvMkPCr2 on one surface and edge pair, chosen by the benchmark argument. Make builds the
// pair once, before the timed loop, out of the helpers Patch, Revolve and Arc, and the loop then
// repeats only the curve creation and its cleanup. SetTol runs ahead of Make, and kTol feeds both
// the nf settings and the constructors, so all steps of a run work to the same tolerances.
// Failures are counted during the loop and turn the whole run into an error at its end.
const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};
const double kPi = 3.14159265358979323846;

void SetTol()
{
    const double adPair[2] = {kTol.pnttol, kTol.undflw};
    nfSetTol(adPair, kTol.fittol);
}

// Maps the knots linearly onto 0 to 1, so {0, 0, 2, 4, 4} becomes {0, 0, 0.5, 1, 1}. The first and
// last knot must differ, because their difference is the divisor.
void Normalise(double* K, int32_t n)
{
    // The ends are copied first, since the loop overwrites K[0] in its first pass.
    const double a = K[0], b = K[n - 1];
    for (int32_t i = 0; i < n; ++i)
        K[i] = (K[i] - a) / (b - a);
}

// Turns the profile once around the z axis. It takes over the profile and frees it; the caller
// owns the returned surface.
NF_SURFACE* Revolve(NW_CURVE* pzProfile, int32_t iUPole)
{
    const double o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NF_SURFACE* pz = nullptr;
    nfRvlNbs(&kTol, o, z, 2.0 * kPi, pzProfile, &pz);
    nwFreNbs(&pzProfile);
    // A knot vector holds order plus control point count entries.
    Normalise(pz->uknot, pz->uord + pz->ucpnt);
    Normalise(pz->vknot, pz->vord + pz->vcpnt);
    pz->vclsflg = 1;
    pz->upolflg = iUPole;
    return pz;
}

NW_CURVE* Arc(const double c[3], const double u[3], const double v[3], double a0, double a1)
{
    NW_CURVE* pz = nullptr;
    nwCvCrNb(&kTol, c, u, v, a0, a1, &pz);
    return pz;
}

NF_SURFACE* Patch(int32_t m, int32_t n, double dWave)
{
    std::vector<double> cp;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            cp.insert(cp.end(), {double(i) / (n - 1), double(j) / (n - 1),
                                 dWave * std::sin(1.3 * i) * std::cos(0.9 * j), 1.0});
    std::vector<double> k(m, 0.0);
    // Interior knots are evenly spaced between m zeros and m ones: m = 4, n = 8 gives 0.2, 0.4,
    // 0.6, 0.8, and 16 knots in all.
    for (int32_t i = 1; i <= n - m; ++i)
        k.push_back(static_cast<double>(i) / (n - m + 1));
    k.insert(k.end(), m, 1.0);
    NF_SURFACE* pz = nullptr;
    nfStNURB(m, m, n, n, cp.data(), k.data(), k.data(), &pz);
    return pz;
}

enum Kind { PLANE_CUBIC, CYLINDER_ARC, CYLINDER_CIRCLE, SPHERE_LATITUDE, SPHERE_MERIDIAN, NURBS_ISO };

// The surface and the 3D edge of one benchmark.
void Make(Kind e, NF_SURFACE** ppzS, NW_CURVE** ppzC)
{
    const double o[3] = {0, 0, 0};
    switch (e) {
    case PLANE_CUBIC: {
        *ppzS = Patch(2, 2, 0.0);
        const double cp[16] = {0.1, 0.1, 0, 1, 0.4, 0.9, 0, 1, 0.7, 0.0, 0, 1, 0.9, 0.8, 0, 1};
        const double k[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        nwStNURB2(4, 4, cp, k, 3, 0, ppzC);
        break;
    }
    case CYLINDER_ARC:
    case CYLINDER_CIRCLE: {
        NW_CURVE* pzLine = nullptr;
        const double a[3] = {2, 0, 0}, b[3] = {2, 0, 3};
        nwCvLnNb(&kTol, 0, a, b, &pzLine);
        *ppzS = Revolve(pzLine, 0);
        // Radius 2 matches the profile line at x = 2, and z = 1.5 is half its height, so the
        // circle lies on the cylinder.
        const double c[3] = {0, 0, 1.5}, u[3] = {2, 0, 0}, v[3] = {0, 2, 0};
        *ppzC = e == CYLINDER_ARC ? Arc(c, u, v, 0.5, 5.0) : Arc(c, u, v, 0.0, 2.0 * kPi);
        break;
    }
    case SPHERE_LATITUDE:
    case SPHERE_MERIDIAN: {
        const double u[3] = {2, 0, 0}, v[3] = {0, 0, 2};
        *ppzS = Revolve(Arc(o, u, v, -0.5 * kPi, 0.5 * kPi), 3);
        if (e == SPHERE_LATITUDE) {
            // At height 1 a sphere of radius 2 has a latitude circle of radius sqrt(4 - 1).
            const double c[3] = {0, 0, 1}, r = std::sqrt(3.0);
            const double lu[3] = {r, 0, 0}, lv[3] = {0, r, 0};
            *ppzC = Arc(c, lu, lv, 0.4, 5.5);
        } else {
            nfUisoCv(*ppzS, 0.3, ppzC);
        }
        break;
    }
    case NURBS_ISO:
        *ppzS = Patch(4, 8, 0.15);
        nfUisoCv(*ppzS, 0.37, ppzC);
        break;
    }
}

void BM_ParameterCurve(benchmark::State& state)
{
    SetTol();
    NF_SURFACE* pzS = nullptr;
    NW_CURVE* pzC = nullptr;
    Make(static_cast<Kind>(state.range(0)), &pzS, &pzC);
    int nFail = 0;
    for (auto _ : state) {
        NW_CURVE* pzUv = nullptr;
        double dAcc = 0.0;
        int32_t iPole = 0, iSeam = 0;
        if (uvMkPCr2(0, pzS, pzC, 0, &pzUv, &dAcc, &iPole, &iSeam) != 0)
            ++nFail;
        benchmark::DoNotOptimize(pzUv);
        // The release and erClear are inside the timed loop, so the reported time includes them.
        nwFreNbs(&pzUv);
        erClear();
    }
    if (nFail != 0)
        state.SkipWithError("parameter curve failed");
    nwFreNbs(&pzC);
    nfFreNbf(&pzS);
}

} // namespace

// The arguments are cast back to Kind; one without a case in Make would leave the surface and the
// edge null.
BENCHMARK(BM_ParameterCurve)
    ->ArgName("edge")
    ->Arg(PLANE_CUBIC)
    ->Arg(CYLINDER_ARC)
    ->Arg(CYLINDER_CIRCLE)
    ->Arg(SPHERE_LATITUDE)
    ->Arg(SPHERE_MERIDIAN)
    ->Arg(NURBS_ISO);
