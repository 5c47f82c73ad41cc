// Curve-to-curve fitting (ftCCFit3: a wave re-fitted onto the knots of a
// cubic of n control points) and the intersections of curves with a plane
// (itPlnCrv), a surface (itSrfCrv) and of bounded lines with a surface
// (itSrfLin, boxes cached once by nfSetMMB). n sets the control points of
// the fitted curve, of the crossing curve and of each direction of the
// surface; every loop runs one call (itSrfLin: a row of 16 lines).
#include "nurbs/ft/ftCCFit3.h"
#include "nurbs/it/itPlnCrv.h"
#include "nurbs/it/itSrfCrv.h"
#include "nurbs/it/itSrfLin.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};
const double kPair[2] = {1e-6, 1e-12};

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

void SetTolerances()
{
    nfSetTol(kPair, kTol.fittol);
}

// Clamped uniform knots over [0, 1] for order m and n control points.
std::vector<double> Knots(int32_t m, int32_t n)
{
    std::vector<double> v(m, 0.0);
    for (int32_t i = 1; i <= n - m; ++i)
        v.push_back(static_cast<double>(i) / (n - m + 1));
    v.insert(v.end(), m, 1.0);
    return v;
}

// A cubic wave of n control points along x through [0, 1], y oscillating
// about 0.5, z lifted by dZ.
CurvePtr Wave(int32_t n, double dPhase, double dZ, double dZSlope = 0.0)
{
    std::vector<double> vd;
    for (int32_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / (n - 1);
        vd.insert(vd.end(), {x, 0.5 + 0.3 * std::sin(12.0 * x + dPhase), dZ + dZSlope * (x - 0.5), 1.0});
    }
    const std::vector<double> k = Knots(4, n);
    NW_CURVE* pz = nullptr;
    nwStNURB2(4, n, vd.data(), k.data(), 3, 0, &pz);
    return CurvePtr(pz);
}

// Bicubic bumpy sheet over [0, 1]^2, z = 0.1 sin(7x) cos(5y), knots in [0, 1].
SurfacePtr Sheet(int32_t n)
{
    std::vector<double> vd;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) {
            const double x = static_cast<double>(i) / (n - 1), y = static_cast<double>(j) / (n - 1);
            vd.insert(vd.end(), {x, y, 0.1 * std::sin(7.0 * x) * std::cos(5.0 * y), 1.0});
        }
    const std::vector<double> k = Knots(4, n);
    NF_SURFACE* pz = nullptr;
    nfStNURB(4, 4, n, n, vd.data(), k.data(), k.data(), &pz);
    return SurfacePtr(pz);
}

void BM_CurveFit(benchmark::State& state)
{
    SetTolerances();
    const int32_t n = static_cast<int32_t>(state.range(0));
    CurvePtr shape = Wave(2 * n, 0.3, 0.0);
    CurvePtr param = Wave(n, 0.0, 0.0);
    NW_CURVE* pzCheck = nullptr;
    if (ftCCFit3(shape.get(), param.get(), 1e-3, kPair, &pzCheck) != 0)
        state.SkipWithError("ftCCFit3 failed");
    nwFreNbs(&pzCheck);
    for (auto _ : state) {
        NW_CURVE* pz = nullptr;
        benchmark::DoNotOptimize(ftCCFit3(shape.get(), param.get(), 1e-3, kPair, &pz));
        nwFreNbs(&pz);
    }
}
BENCHMARK(BM_CurveFit)->ArgName("n")->Arg(8)->Arg(32)->Arg(128);

void BM_PlaneCurve(benchmark::State& state)
{
    SetTolerances();
    CurvePtr c = Wave(static_cast<int32_t>(state.range(0)), 0.0, 0.0);
    // The plane y = 0.5: the wave crosses it about four times.
    NF_PLANE zPlane{};
    zPlane.type = 1;
    const double o[3] = {0, 0.5, 0}, u[3] = {0, 0, 1}, v[3] = {1, 0, 0}, nv[3] = {0, 1, 0};
    for (int k = 0; k < 3; ++k)
        zPlane.origin[k] = o[k], zPlane.u_vec[k] = u[k], zPlane.v_vec[k] = v[k], zPlane.n_vec[k] = nv[k];
    zPlane.ubgn = zPlane.uend = zPlane.vbgn = zPlane.vend = -1.0;
    zPlane.chghdr.dirty = 1;
    {
        int32_t nPoint = 0, iInPlane = 0;
        IT_PLANE_CURVE_POINT* p = nullptr;
        if (itPlnCrv(&kTol, &zPlane, c.get(), &nPoint, &p, &iInPlane) != 0 || nPoint == 0)
            state.SkipWithError("itPlnCrv found nothing");
        std::free(p);
    }
    for (auto _ : state) {
        int32_t nPoint = 0, iInPlane = 0;
        IT_PLANE_CURVE_POINT* p = nullptr;
        benchmark::DoNotOptimize(itPlnCrv(&kTol, &zPlane, c.get(), &nPoint, &p, &iInPlane));
        std::free(p);
    }
}
BENCHMARK(BM_PlaneCurve)->ArgName("n")->Arg(8)->Arg(32)->Arg(128);

void BM_SurfaceCurve(benchmark::State& state)
{
    SetTolerances();
    const int32_t n = static_cast<int32_t>(state.range(0));
    SurfacePtr s = Sheet(n);
    // Falls through the sheet's height range, crossing it a few times.
    CurvePtr c = Wave(n, 0.0, 0.0, 0.3);
    {
        int32_t nPoint = 0;
        IT_INT_PNT* p = nullptr;
        if (itSrfCrv(&kTol, s.get(), nullptr, c.get(), -1, &nPoint, &p, nullptr) != 0 || nPoint == 0)
            state.SkipWithError("itSrfCrv found nothing");
        std::free(p);
    }
    for (auto _ : state) {
        int32_t nPoint = 0;
        IT_INT_PNT* p = nullptr;
        benchmark::DoNotOptimize(itSrfCrv(&kTol, s.get(), nullptr, c.get(), -1, &nPoint, &p, nullptr));
        std::free(p);
    }
}
BENCHMARK(BM_SurfaceCurve)->ArgName("n")->Arg(8)->Arg(16)->Arg(32);

void BM_SurfaceLine(benchmark::State& state)
{
    SetTolerances();
    SurfacePtr s = Sheet(static_cast<int32_t>(state.range(0)));
    nfSetMMB(&kTol, s.get());
    // A row of oblique lines, each piercing the sheet once.
    std::vector<NW_LINE> vLine(16);
    for (size_t i = 0; i < vLine.size(); ++i) {
        NW_LINE& z = vLine[i];
        z.type = 1;
        const double x = (i + 0.5) / vLine.size();
        const double d[3] = {0.1, 0.05, 1.0};
        const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        const double org[3] = {x - 0.05, 0.45, -0.5};
        for (int k = 0; k < 3; ++k)
            z.origin[k] = org[k], z.dirvec[k] = d[k] / l;
        z.tbgn = 0.0, z.tend = 2.0;
        z.chghdr.dirty = 1;
        int32_t nPoint = 0;
        IT_SURF_LINE_POINT* p = nullptr;
        if (itSrfLin(&kTol, s.get(), &z, &nPoint, &p) != 0 || nPoint != 1)
            state.SkipWithError("itSrfLin missed a line");
        std::free(p);
    }
    for (auto _ : state) {
        for (const NW_LINE& z : vLine) {
            int32_t nPoint = 0;
            IT_SURF_LINE_POINT* p = nullptr;
            benchmark::DoNotOptimize(itSrfLin(&kTol, s.get(), &z, &nPoint, &p));
            std::free(p);
        }
    }
}
BENCHMARK(BM_SurfaceLine)->ArgName("n")->Arg(8)->Arg(16)->Arg(32);

} // namespace
