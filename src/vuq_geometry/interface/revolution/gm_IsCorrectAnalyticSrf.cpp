#include "vuq_geometry/interface/revolution/gm_IsCorrectAnalyticSrf.h"

#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <exception>

namespace {

const char* const s_acName = "gm_IsCorrectAnalyticSrf";

// The rebuild's answer for a form whose net no longer meets the surface's
// corners: the form is wrong, not the call.
const int s_iRejected = 255;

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
    // The form is derived again from the net: with the record left on, the
    // attachment would keep it and a plane, which the rebuild accepts
    // without comparing corners, would pass whatever its net.
    if (ac_UpdateNbfAnalytic(zCopy.Get(), nullptr) != 0)
        return ax_Fail(s_acName, 4, "ac_UpdateNbfAnalytic");
    const int iAttach = gm_AttachAnalyticSurface(adTol, zCopy.Get());
    if (iAttach < 0) {
        erClear();
        return 0;
    }
    if (iAttach > 0)
        return ax_Fail(s_acName, 11, "gm_AttachAnalyticSurface");
    const int iRebuild = gm_RecalcNurbsSurfFromAnalytic(adTol, zCopy.Get(), zRebuilt.Out());
    if (iRebuild == 0) {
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
