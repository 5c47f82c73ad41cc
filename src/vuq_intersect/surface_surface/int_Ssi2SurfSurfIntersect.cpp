#include "vuq_intersect/surface_surface/int_Ssi2SurfSurfIntersect.h"

#include "vuq_intersect/surface_surface/int_SsiAnalyticPair.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

const char* const c_acDiv = "int_Ssi2IntersectDivNbfAndRefNbf";
const char* const c_acWithFace = "int_Ssi2SurfSurfIntersectWithFace";

#define ST_RAISE(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

using Interval = std::pair<double, double>;

// Curves made here, freed unless handed out.
struct st_Curves {
    std::vector<NW_CURVE*> v;
    st_Curves() = default;
    st_Curves(const st_Curves&) = delete;
    st_Curves& operator=(const st_Curves&) = delete;
    ~st_Curves()
    {
        for (NW_CURVE*& p : v)
            if (p != nullptr)
                nwFreNbs(&p);
    }
};

// The parts of a trimming curve that lie on the other surface.
void st_BoundaryParts(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzOther, st_Curves* pzOut)
{
    double t0 = 0, t1 = 0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        ST_RAISE("ac_GetNbcParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    auto on = [&](double t, double d) {
        double P[3];
        if (nwGtPtVc(&zTol, 0, t, pzCurve, P, nullptr, nullptr) != 0)
            ST_RAISE("nwGtPtVc");
        return int_SsiPointOnSurfaces(d, &pzOther, 1, P);
    };
    const double dStrict = std::min(adTol[0], 1e-3 * dTol);
    for (const Interval& z : int_SsiParameterIntervals(t0, t1, [&](double t) { return on(t, dTol); },
                                          [&](double t) { return on(t, dStrict); })) {
        double P[3], Q[3];
        if (nwGtPtVc(&zTol, 0, z.first, pzCurve, P, nullptr, nullptr) != 0 ||
            nwGtPtVc(&zTol, 0, z.second, pzCurve, Q, nullptr, nullptr) != 0)
            ST_RAISE("nwGtPtVc");
        if (!(hx::Dist(P, Q) > dTol) && !(z.first == t0 && z.second == t1))
            continue;
        // A curve that crosses the surface runs within dTol of it over a
        // short stretch too: away from its ends such a part leaves the
        // surface by half the tolerance, a part along the surface does not.
        const double dq = z.second - z.first;
        if (!on(z.first + 0.25 * dq, 0.25 * dTol) || !on(z.first + 0.75 * dq, 0.25 * dTol))
            continue;
        NW_CURVE* pz = nullptr;
        if (z.first == t0 && z.second == t1) {
            if (nwCpyNbs(pzCurve, &pz) != 0 || pz == nullptr)
                ST_RAISE("nwCpyNbs");
        } else if (nwTrmNbs(&zTol, z.first, z.second, pzCurve, &pz) != 0 || pz == nullptr) {
            ST_RAISE("nwTrmNbs");
        }
        pzOut->v.push_back(pz);
        if (ax_NormalizeCurve(pz) != 0)
            ST_RAISE("ax_NormalizeCurve");
    }
}

// Whether the curve lies on one of the curves kept so far.
bool st_OnKept(const double adTol[3], double dTol, const NW_CURVE* pzCurve, const std::vector<NW_CURVE*>& vKept)
{
    for (const NW_CURVE* pzKept : vKept) {
        int bOn = 0;
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (gm_CheckOnNbs(adTol, dTol, pzCurve, pzKept, &bOn) != 0) {
            erClearTo(nKeep);
            continue;
        }
        if (bOn != 0)
            return true;
    }
    return false;
}

void st_HandOut(st_Curves* pzCurves, NW_CURVE*** papzCurve, int* pnCurve)
{
    NW_CURVE** apz = nullptr;
    if (!pzCurves->v.empty() && papzCurve != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(pzCurves->v.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
            ST_RAISE("ax_calloc");
        apz = static_cast<NW_CURVE**>(pv);
        std::copy(pzCurves->v.begin(), pzCurves->v.end(), apz);
    }
    if (pnCurve != nullptr)
        *pnCurve = static_cast<int>(pzCurves->v.size());
    if (papzCurve != nullptr) {
        *papzCurve = apz;
        pzCurves->v.clear();
    }
}

} // namespace

int int_Ssi2IntersectDivNbfAndRefNbf(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf,
                                     NF_SURFACE* pzRefSurf, int /*bDump*/, int* pnCurve, NW_CURVE*** papzCurve)
{
    return KXU_GUARD_RC(c_acDiv, 99, [&]() -> int {
        if (adTol == nullptr || pzDivSurf == nullptr || pzRefSurf == nullptr)
            return ax_Fail(c_acDiv, 99, "NULL pointer");
        st_Curves zCurves;
        if (int_SsiAnalyticCurves(adTol, dTol, pzDivSurf, pzRefSurf, nullptr, &zCurves.v) != 0)
            return AX_NOT_AVAILABLE(c_acDiv);
        st_HandOut(&zCurves, papzCurve, pnCurve);
        return 0;
    });
}

int int_Ssi2SurfSurfIntersect(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                              NW_CURVE*** papzCurve, int* pnCurve)
{
    return int_Ssi2IntersectDivNbfAndRefNbf(adTol, dTol, pzDivSurf, pzRefSurf, 0, pnCurve, papzCurve);
}

int int_Ssi2SurfSurfIntersectWithFace(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf,
                                      NF_SURFACE* pzRefSurf, int /*bDump*/, int /*nDivPoint*/,
                                      const double* /*adDivPoint*/, int nDivCurve, NW_CURVE* const* apzDivCurve,
                                      int /*nRefPoint*/, const double* /*adRefPoint*/, int nRefCurve,
                                      NW_CURVE* const* apzRefCurve, NW_CURVE*** papzCurve, int* pnCurve)
{
    return KXU_GUARD_RC(c_acWithFace, 99, [&]() -> int {
        if (adTol == nullptr || pzDivSurf == nullptr || pzRefSurf == nullptr || (nDivCurve > 0 && !apzDivCurve) ||
            (nRefCurve > 0 && !apzRefCurve))
            return ax_Fail(c_acWithFace, 99, "NULL pointer");
        st_Curves zSection;
        if (int_SsiAnalyticCurves(adTol, dTol, pzDivSurf, pzRefSurf, nullptr, &zSection.v) != 0)
            return AX_NOT_AVAILABLE(c_acWithFace);
        // The boundaries where they run on the other surface come first; a
        // part met twice (an edge the faces share) is kept once.
        st_Curves zAll;
        for (int iSide = 0; iSide < 2; ++iSide) {
            const int n = iSide == 0 ? nDivCurve : nRefCurve;
            NW_CURVE* const* apz = iSide == 0 ? apzDivCurve : apzRefCurve;
            for (int i = 0; i < n; ++i) {
                if (apz[i] == nullptr)
                    continue;
                st_Curves zParts;
                st_BoundaryParts(adTol, dTol, apz[i], iSide == 0 ? pzRefSurf : pzDivSurf, &zParts);
                for (NW_CURVE*& p : zParts.v)
                    if (!st_OnKept(adTol, dTol, p, zAll.v)) {
                        zAll.v.push_back(p);
                        p = nullptr;
                    }
            }
        }
        for (NW_CURVE*& p : zSection.v)
            if (!st_OnKept(adTol, dTol, p, zAll.v)) {
                zAll.v.push_back(p);
                p = nullptr;
            }
        st_HandOut(&zAll, papzCurve, pnCurve);
        return 0;
    });
}
