// Analytic surface recognition of NURBS surfaces: the plane test (corners,
// then every knot-span patch sampled), the revolution judgement by iso-curve
// tables with and without the record calculation, the tabulated-cylinder
// test on the control net, and the dispatch that tries all three in turn on
// a surface none of them accepts (the worst case the geometry layer meets).
#include "nurbs/analysis/nfApNfAn3.h"
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/analysis/nfApNfRv.h"
#include "nurbs/analysis/nfApNfTc.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};
const double kO[3] = {0, 0, 0}, kZ[3] = {0, 0, 1};

// n x n bicubic net in z = 0 (flat) or with a bump in the middle.
NF_SURFACE* Patch(int n, double dBump)
{
    std::vector<double> cp, k = {0, 0, 0};
    for (int i = 0; i <= n - 3; ++i)
        k.push_back(i);
    k.insert(k.end(), 3, static_cast<double>(n - 3));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            cp.insert(cp.end(), {double(i), double(j), i == n / 2 && j == n / 2 ? dBump : 0.0, 1.0});
    NF_SURFACE* pz = nullptr;
    nfStNURB(4, 4, n, n, cp.data(), k.data(), k.data(), &pz);
    return pz;
}

NF_SURFACE* Revolved(NW_CURVE* pzProfile, double dAngle)
{
    NF_SURFACE* pz = nullptr;
    nfRvlNbs(&kTol, kO, kZ, dAngle, pzProfile, &pz);
    nwFreNbs(&pzProfile);
    return pz;
}

NF_SURFACE* Cylinder()
{
    const double p[3] = {2, 0, 0}, q[3] = {2, 0, 3};
    NW_CURVE* pz = nullptr;
    nwCvLnNb(&kTol, 0, p, q, &pz);
    return Revolved(pz, 1.5);
}

NF_SURFACE* Torus()
{
    const double c[3] = {3, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 0, 1};
    NW_CURVE* pz = nullptr;
    nwCvCrNb(&kTol, c, u, v, 0, M_PI, &pz);
    return Revolved(pz, 1.5);
}

NF_SURFACE* Extrusion()
{
    const double c[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, s[3] = {0.5, 0, 3};
    NW_CURVE* pz = nullptr;
    nwCvElNb(&kTol, c, u, v, 0, 2.5, &pz);
    NF_SURFACE* ps = nullptr;
    nfSweepf(&kTol, pz, s, &ps);
    nwFreNbs(&pz);
    return ps;
}

// A benchmark of a surface that could not be built, or a test that does
// not answer as expected, measures nothing.
bool Usable(benchmark::State& st, const NF_SURFACE* pz)
{
    if (pz == nullptr)
        st.SkipWithError("surface not built");
    return pz != nullptr;
}

void BM_PlaneFlat(benchmark::State& st)
{
    NF_SURFACE* pz = Patch(static_cast<int>(st.range(0)), 0.0);
    if (!Usable(st, pz))
        return;
    for (auto _ : st) {
        int bYes = 0;
        NF_PLANE* pzPlane = nullptr;
        if (nfApNfPl(&kTol, 1e-5, pz, &bYes, &pzPlane) != 0 || bYes != 1) {
            st.SkipWithError("not recognised");
            break;
        }
        void* pv = pzPlane;
        nfFreGeo(&pv);
    }
    nfFreNbf(&pz);
}

void BM_PlaneBumped(benchmark::State& st)
{
    NF_SURFACE* pz = Patch(static_cast<int>(st.range(0)), 1e-3);
    if (!Usable(st, pz))
        return;
    for (auto _ : st) {
        int bYes = 0;
        benchmark::DoNotOptimize(nfApNfPl(&kTol, 1e-5, pz, &bYes, nullptr));
    }
    nfFreNbf(&pz);
}

void RunRevolution(benchmark::State& st, NF_SURFACE* pz, bool bRecord)
{
    if (!Usable(st, pz))
        return;
    for (auto _ : st) {
        int bYes = 0, iType = -1;
        void* pForm = nullptr;
        if (nfApNfRv2(&kTol, 1e-5, pz, 1, &bYes, &iType, bRecord ? &pForm : nullptr, nullptr, nullptr) != 0 ||
            bYes != 1) {
            st.SkipWithError("not recognised");
            break;
        }
        nfFreGeo(&pForm);
    }
    nfFreNbf(&pz);
}

void BM_RevolutionJudgeCylinder(benchmark::State& st)
{
    RunRevolution(st, Cylinder(), false);
}
void BM_RevolutionRecordCylinder(benchmark::State& st)
{
    RunRevolution(st, Cylinder(), true);
}
void BM_RevolutionJudgeTorus(benchmark::State& st)
{
    RunRevolution(st, Torus(), false);
}
void BM_RevolutionRecordTorus(benchmark::State& st)
{
    RunRevolution(st, Torus(), true);
}

void BM_TabCyl(benchmark::State& st)
{
    NF_SURFACE* pz = Extrusion();
    if (!Usable(st, pz))
        return;
    for (auto _ : st) {
        int bYes = 0, iDir = -1;
        NF_TABCYL* pzTab = nullptr;
        if (nfApNfTc(&kTol, 1e-5, pz, &bYes, &pzTab, &iDir) != 0 || bYes != 1) {
            st.SkipWithError("not recognised");
            break;
        }
        void* pv = pzTab;
        nfFreGeo(&pv);
    }
    nfFreNbf(&pz);
}

void BM_DispatchNoneFits(benchmark::State& st)
{
    NF_SURFACE* pz = Patch(8, 0.5);
    if (!Usable(st, pz))
        return;
    for (auto _ : st) {
        int iType = 0;
        if (nfApNfAn3(&kTol, 1e-5, pz, 1, 1, 1, 1, &iType, nullptr, nullptr, nullptr) != 0 || iType != -1) {
            st.SkipWithError("recognised");
            break;
        }
    }
    nfFreNbf(&pz);
}

} // namespace

BENCHMARK(BM_PlaneFlat)->ArgName("n")->Arg(4)->Arg(8)->Arg(16);
BENCHMARK(BM_PlaneBumped)->ArgName("n")->Arg(4)->Arg(8)->Arg(16);
BENCHMARK(BM_RevolutionJudgeCylinder);
BENCHMARK(BM_RevolutionRecordCylinder);
BENCHMARK(BM_RevolutionJudgeTorus);
BENCHMARK(BM_RevolutionRecordTorus);
BENCHMARK(BM_TabCyl);
BENCHMARK(BM_DispatchNoneFits);
