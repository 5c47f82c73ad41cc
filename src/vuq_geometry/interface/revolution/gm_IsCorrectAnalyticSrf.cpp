#include "vuq_geometry/interface/revolution/gm_IsCorrectAnalyticSrf.h"

#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <exception>

namespace {

const char* const s_acName = "gm_IsCorrectAnalyticSrf";

// The rebuild's answer for a form whose net no longer meets the surface's
// corners: the form is wrong, not the call.
const int s_iRejected = 255;

// Whether every control point of the net lies on the plane the surface
// carries, within dDist. The rebuild of a plane compares no corners (a
// plane record need not span the net), so without this a plane form
// would pass whatever its net.
int st_NetOnPlane(const double adTol[3], double dDist, const NF_SURFACE* pz, bool* pbOn)
{
    *pbOn = false;
    const NF_PLANE* pzPlane = nullptr;
    if (ac_GetNbfConstPlane(pz, &pzPlane) != 0 || pzPlane == nullptr)
        return 1;
    const double* n = pzPlane->n_vec;
    const double dLen = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(dLen > adTol[1]))
        return 0;
    for (int32_t j = 0; j < pz->vcpnt; ++j)
        for (int32_t i = 0; i < pz->ucpnt; ++i) {
            double p[3];
            if (ac_GetNbfCptOrd(adTol[1], pz, i, j, p) != 0)
                return 1;
            double d = 0.0;
            for (int k = 0; k < 3; ++k)
                d += (p[k] - pzPlane->origin[k]) * n[k];
            if (!(std::fabs(d) / dLen <= dDist))
                return 0;
        }
    *pbOn = true;
    return 0;
}

int st_IsCorrect(const double adTol[3], const NF_SURFACE* pzSurface, int* piCorrect)
{
    if (piCorrect == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *piCorrect = 0;
    if (adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(s_acName, 2, "ac_GetNbfType");
    if (iType == 0 || iType == -1)
        return ax_Fail(s_acName, 3, "no analytic form");
    // Attaching and rebuilding write the record: the caller's stays as it is.
    na::SurfaceHolder zCopy, zRebuilt;
    if (nfCpyNbf(pzSurface, zCopy.Out()) != 0)
        return ax_Fail(s_acName, 4, "nfCpyNbf");
    const int iAttach = gm_AttachAnalyticSurface(adTol, zCopy.Get());
    if (iAttach < 0) {
        erClear();
        return 0;
    }
    if (iAttach > 0)
        return ax_Fail(s_acName, 11, "gm_AttachAnalyticSurface");
    const int iRebuild = gm_RecalcNurbsSurfFromAnalytic(adTol, zCopy.Get(), zRebuilt.Out());
    if (iRebuild == 0) {
        if (iType == NF_TYPE_PLANE) {
            double dDist = 0.0;
            if (ax_GetTolByIndex(0, &dDist) != 0)
                return ax_Fail(s_acName, 12, "ax_GetTolByIndex");
            bool bOn = false;
            if (st_NetOnPlane(adTol, dDist, zCopy.Get(), &bOn) != 0)
                return ax_Fail(s_acName, 12, "ac_GetNbfCptOrd");
            if (!bOn)
                return 0;
        }
        *piCorrect = 1;
        return 0;
    }
    if (iRebuild < 0 || iRebuild == s_iRejected) {
        erClear();
        return 0;
    }
    return ax_Fail(s_acName, 12, "gm_RecalcNurbsSurfFromAnalytic");
}

} // namespace

int gm_IsCorrectAnalyticSrf(const double adTol[3], const NF_SURFACE* pzSurface, int* piCorrect)
{
    try {
        return st_IsCorrect(adTol, pzSurface, piCorrect);
    } catch (const std::exception& e) {
        ax_ErrorPush(s_acName, 99, e.what(), __FILE__, __LINE__);
    } catch (...) {
        ax_ErrorPush(s_acName, 99, "exception", __FILE__, __LINE__);
    }
    if (piCorrect != nullptr)
        *piCorrect = 0;
    return 99;
}
