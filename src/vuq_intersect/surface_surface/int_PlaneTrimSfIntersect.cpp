#include "vuq_intersect/surface_surface/int_PlaneTrimSfIntersect.h"

#include "vuq_intersect/surface_surface/int_SsiAnalyticPair.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

const char* const c_acName = "int_PlaneTrimSfIntersect";
// Points per loop edge of the parameter polygons of the inside test.
const int c_nEdgeSample = 32;

#define ST_RAISE(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

struct st_Surface {
    NF_SURFACE* p = nullptr;
    st_Surface() = default;
    st_Surface(const st_Surface&) = delete;
    st_Surface& operator=(const st_Surface&) = delete;
    ~st_Surface()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// The plane's rectangle as a bilinear NURBS patch.
void st_PlaneSurface(const NF_PLANE* pzPlane, st_Surface* pz)
{
    double O[3], U[3], V[3], N[3], u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ac_GetPlaneAll(pzPlane, O, U, V, N, &u0, &u1, &v0, &v1) != 0)
        ST_RAISE("ac_GetPlaneAll");
    std::vector<double> vCpnt;
    for (double u : {u0, u1})
        for (double v : {v0, v1})
            vCpnt.insert(vCpnt.end(), {O[0] + u * U[0] + v * V[0], O[1] + u * U[1] + v * V[1],
                                       O[2] + u * U[2] + v * V[2], 1.0});
    const double adKnot[4] = {0, 0, 1, 1};
    if (nfStNURB(2, 2, 2, 2, vCpnt.data(), adKnot, adKnot, &pz->p) != 0 || pz->p == nullptr)
        ST_RAISE("gm_CalcNurbsFromPlane");
    pz->p->uclsflg = pz->p->vclsflg = 0;
    pz->p->upolflg = pz->p->vpolflg = 0;
    pz->p->uratflg = pz->p->vratflg = 0;
}

// The loops of the trimmed surface as segments in its parameter plane.
std::vector<std::array<double, 4>> st_LoopSegments(const double adTol[3], const NF_TRIM_SF* pzTrimSf)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    std::vector<std::array<double, 4>> v;
    for (int32_t l = 0; l < pzTrimSf->nloop; ++l)
        for (int32_t e = 0; e < pzTrimSf->loops[l].nedge; ++e) {
            NW_CURVE* pzUv = pzTrimSf->loops[l].edges[e].uvcrv;
            if (pzUv == nullptr)
                ST_RAISE("uvcrv");
            double t0 = 0, t1 = 0;
            if (ac_GetNbcParamRange(pzUv, &t0, &t1) != 0)
                ST_RAISE("ac_GetNbcParamRange");
            double adPrev[3] = {0, 0, 0};
            for (int i = 0; i <= c_nEdgeSample; ++i) {
                double P[3];
                if (nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * i / c_nEdgeSample, pzUv, P, nullptr, nullptr) != 0)
                    ST_RAISE("nwGtPtVc");
                if (i > 0)
                    v.push_back({adPrev[0], adPrev[1], P[0], P[1]});
                std::copy(P, P + 3, adPrev);
            }
        }
    return v;
}

// Inside the loops by the parity of the crossings of a ray in +u.
bool st_InsideLoops(const std::vector<std::array<double, 4>>& vSegment, double u, double v)
{
    bool bIn = false;
    for (const auto& s : vSegment) {
        if ((s[1] > v) == (s[3] > v))
            continue;
        const double x = s[0] + (v - s[1]) * (s[2] - s[0]) / (s[3] - s[1]);
        if (x > u)
            bIn = !bIn;
    }
    return bIn;
}

} // namespace

int int_PlaneTrimSfIntersect(const double adTol[3], double dTol, const NF_PLANE* pzPlane, NF_TRIM_SF* pzTrimSf,
                             int iMode, NW_CURVE*** papzCurve, int* pnCurve)
{
    if (papzCurve != nullptr)
        *papzCurve = nullptr;
    if (pnCurve != nullptr)
        *pnCurve = 0;
    std::vector<NW_CURVE*> v;
    int iServed = 0;
    const int iRc = KXU_GUARD_RC(c_acName, 99, [&] {
        if (adTol == nullptr || pzPlane == nullptr || pzTrimSf == nullptr || pzTrimSf->srf == nullptr)
            ST_RAISE("NULL pointer");
        const double dUse = iMode != 0 ? dTol : adTol[2];
        st_Surface zPlane;
        st_PlaneSurface(pzPlane, &zPlane);
        const std::vector<std::array<double, 4>> vSegment = st_LoopSegments(adTol, pzTrimSf);
        NF_SURFACE* pzSurf = pzTrimSf->srf;
        const IntSsiPointTest fnInside = [&](const double* P) {
            if (pzTrimSf->nloop <= 0)
                return true;
            double F[3], u = 0, w = 0, d = 0;
            int iStatus = 0;
            if (nfSfPrp0(pzSurf, P, F, &u, &w, &d, &iStatus) > 0)
                ST_RAISE("nfSfPrp0");
            return st_InsideLoops(vSegment, u, w);
        };
        iServed = int_SsiAnalyticCurves(adTol, dUse, zPlane.p, pzSurf, &fnInside, &v);
        return 0;
    });
    auto freeAll = [&] {
        for (NW_CURVE*& p : v)
            if (p != nullptr)
                nwFreNbs(&p);
    };
    if (iRc != 0) {
        freeAll();
        return 99;
    }
    if (iServed != 0) {
        freeAll();
        return AX_NOT_AVAILABLE(c_acName);
    }
    if (!v.empty() && papzCurve != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(v.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr) {
            freeAll();
            return ax_Fail(c_acName, 99, "ax_calloc");
        }
        std::copy(v.begin(), v.end(), static_cast<NW_CURVE**>(pv));
        *papzCurve = static_cast<NW_CURVE**>(pv);
        if (pnCurve != nullptr)
            *pnCurve = static_cast<int>(v.size());
        return 0;
    }
    if (pnCurve != nullptr)
        *pnCurve = static_cast<int>(v.size());
    freeAll();
    return 0;
}
