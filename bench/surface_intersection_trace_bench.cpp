// One-direction intersection tracing (int_SsiCrvOneDir2) of two crossing
// cylinders (a closed loop, recomputed on the surfaces) and of a sphere
// against a plane (the exact circle): every loop runs one trace, in a
// model of its own (the interpolation reads the model's tolerances).
#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "mox_assembly/MogRegisterRuntimeClassOfAssemblyClass.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-3};

// A session and a current model for the life of one benchmark.
struct KernelModel {
    // The session is held here because the kernel model is attached to it and must be freed before
    // it is released.
    mox::KxmModelSessionPtr pzSession;
    _AX_MODEL* pzModel = nullptr;
    _AX_MODEL* pzSaved = nullptr;
    bool bReady = false;
    // Builds the class table first, since the session is created from it, then allocates a kernel
    // model and attaches the session. The new model becomes current only if both of those last
    // steps succeed; otherwise the one found at the start stays current.
    KernelModel()
    {
        pzSaved = ax_GetModel();
        mox::KxmRuntimeClassTablePtr pzTable(new mox::KxmRuntimeClassTable);
        mox::KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        mox::MogRegisterRuntimeClassOfAssemblyClass(pzTable);
        pzSession = mox::KxmModelSession::CreateModel(pzTable);
        bReady = ax_AllocateModel(&pzModel) == 0 && ax_SetModelQox3Model(pzModel, pzSession) == 0;
        if (bReady)
            ax_SetModel(pzModel);
    }
    // A copy would free the same model a second time in its destructor.
    KernelModel(const KernelModel&) = delete;
    KernelModel& operator=(const KernelModel&) = delete;
    ~KernelModel()
    {
        // The previous model is made current again before this one is freed, so the current model
        // never points to freed memory. The session goes last.
        ax_SetModel(pzSaved);
        if (pzModel != nullptr)
            ax_FreeModel(&pzModel);
        pzSession.Reset();
    }
};

// Owns the two surfaces of one trace together with its start point. adUv holds u and v on p1 in
// its first two places and u and v on p2 in the last two.
struct Surfaces {
    NF_SURFACE* p1 = nullptr;
    NF_SURFACE* p2 = nullptr;
    double adStart[3] = {0, 0, 0};
    double adUv[4] = {0, 0, 0, 0};
    bool bReady = false;
    Surfaces() = default;
    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;
    ~Surfaces()
    {
        nfFreNbf(&p1);
        nfFreNbf(&p2);
    }
    // The common point near the guess.
    void Start(const double adGuess[3])
    {
        double F[3], d = 0.0;
        int iStatus = 0;
        // Projects the guess onto each surface to get starting parameters, then iterates from them
        // to the common point. The order matters, as the iteration needs all four parameters, and
        // the chain stops at the first step that fails. A projection passes with zero or a
        // negative code, the iteration only with zero. F, d and iStatus are scratch values.
        bReady = p1 != nullptr && p2 != nullptr &&
                 nfSfPrp0(p1, adGuess, F, &adUv[0], &adUv[1], &d, &iStatus) <= 0 &&
                 nfSfPrp0(p2, adGuess, F, &adUv[2], &adUv[3], &d, &iStatus) <= 0 &&
                 mcItePnt2(kTol, adGuess, p1, p2, 1.0, 0, adUv, adStart, nullptr, nullptr) == 0;
    }
};

void SetFrame(double* o, double* u, double* v, double* n, const double adO[3], const double adU[3],
              const double adV[3], const double adN[3])
{
    for (int i = 0; i < 3; ++i)
        o[i] = adO[i], u[i] = adU[i], v[i] = adV[i], n[i] = adN[i];
}

// Runs the same trace from the same start in each pass; adDir chooses which way along the curve it
// sets off. Start must have been called before, as it sets bReady.
void Trace(benchmark::State& state, Surfaces& z, const double adDir[3])
{
    if (!z.bReady || ax_GetModel() == nullptr) {
        state.SkipWithError("surfaces not built");
        return;
    }
    for (auto _ : state) {
        SSIData zData{};
        const int iRc = int_SsiCrvOneDir2(kTol, 1e-3, 0.017453292519943295, z.p1, z.p2, z.adStart, z.adUv, adDir,
                                          kTol[2], &zData, nullptr);
        benchmark::DoNotOptimize(zData.nPnt);
        // Freed before the return code is tested, so a failed trace releases its data too.
        int_SsiFreeSSIData(&zData);
        if (iRc != 0) {
            state.SkipWithError("trace failed");
            break;
        }
    }
}

void BM_TraceCrossingCylinders(benchmark::State& state)
{
    KernelModel zModel;
    const double O1[3] = {0, 0, -4}, O2[3] = {-4, 0, 0}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Z[3] = {0, 0, 1};
    const double mX[3] = {-1, 0, 0};
    NF_CYLINDER c1{}, c2{};
    c1.type = c2.type = NF_TYPE_CYLINDER;
    // Both frames are right-handed: Y x -X = Z here and Y x Z = X for the second cylinder.
    SetFrame(c1.origin, c1.u_vec, c1.v_vec, c1.n_vec, O1, Y, mX, Z);
    SetFrame(c2.origin, c2.u_vec, c2.v_vec, c2.n_vec, O2, Y, Z, X);
    c1.rad = 2.0, c2.rad = 1.0;
    c1.bgnang = c2.bgnang = 0.0, c1.endang = c2.endang = 2 * M_PI;
    // Heights count from the origins at -4, so both cylinders reach from -4 to 4 along their axes.
    // The curve stays within |z| <= 1 on the first and |x| <= 2 on the second, well clear of the
    // ends.
    c1.botheight = c2.botheight = 0.0, c1.topheight = c2.topheight = 8.0;
    Surfaces z;
    gr_CnvCylinderToNURB(kTol, kTol[0], 0, 0, &c1, &z.p1);
    gr_CnvCylinderToNURB(kTol, kTol[0], 0, 0, &c2, &z.p2);
    // Lies on both cylinders: x^2 + y^2 = 3 + 1 = 4 and y^2 + z^2 = 1 + 0 = 1. The curve runs
    // parallel to z at this point, hence the direction Z for the trace.
    const double adGuess[3] = {std::sqrt(3.0), 1.0, 0.0};
    z.Start(adGuess);
    Trace(state, z, Z);
}
BENCHMARK(BM_TraceCrossingCylinders)->Unit(benchmark::kMillisecond);

void BM_TraceSphereAndPlane(benchmark::State& state)
{
    KernelModel zModel;
    const double O[3] = {0, 0, 0}, P[3] = {0, 0, 1}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Z[3] = {0, 0, 1};
    NF_SPHERE s{};
    s.type = NF_TYPE_SPHERE;
    SetFrame(s.origin, s.u_vec, s.v_vec, s.n_vec, O, X, Y, Z);
    s.rad = 2.0, s.bgnang = 0.0, s.endang = 2 * M_PI, s.topang = 0.0, s.botang = M_PI;
    NF_PLANE p{};
    p.type = NF_TYPE_PLANE;
    SetFrame(p.origin, p.u_vec, p.v_vec, p.n_vec, P, X, Y, Z);
    // The plane z = 1 cuts the sphere in a circle of radius sqrt(4 - 1) = sqrt(3), about 1.73, so
    // a square of +-5 holds all of it.
    p.ubgn = p.vbgn = -5.0, p.uend = p.vend = 5.0;
    Surfaces z;
    gr_CnvSphereToNURB(kTol, kTol[0], 0, 0, &s, &z.p1);
    gr_CnvPlaneToNURB(kTol, &p, &z.p2);
    // On the sphere, since 3 + 0 + 1 = 4, and on the plane z = 1; the circle's tangent here is
    // along y, the direction passed to the trace.
    const double adGuess[3] = {std::sqrt(3.0), 0.0, 1.0};
    z.Start(adGuess);
    Trace(state, z, Y);
}
BENCHMARK(BM_TraceSphereAndPlane)->Unit(benchmark::kMillisecond);

} // namespace
