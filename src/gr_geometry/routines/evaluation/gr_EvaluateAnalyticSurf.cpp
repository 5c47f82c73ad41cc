/*
 * Flags cylinder and cone forms whose sizes fall outside a lower and an upper bound.
 * gr_EvaluateAnalyticSurf2 reads type and form from a surface and passes them to
 * gr_EvaluateAnalyticSurf, which picks the test. The verdict goes to the output flag, while the
 * return value reports only whether the check could run.
 */
#include "gr_geometry/routines/evaluation/gr_EvaluateAnalyticSurf.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"

#include "nurbs/ac/ac_surface.h"

#include <cmath>

namespace {

const char* const s_acFile = "gr_geometry\\gr_EvaluateAnalyticSurf";

// True means implausible. Values equal to a bound pass; with a = 0.001, heights 5 and 5 differ by
// 0 and fail.
bool st_EvaluateCylinder(double a, double b, const NF_CYLINDER* pz)
{
    return pz->rad > b || pz->rad < a || std::fabs(pz->botheight) > b || std::fabs(pz->topheight) > b ||
           std::fabs(pz->topheight - pz->botheight) < a;
}

// Only the two heights are tested, with the same limits as for a cylinder.
bool st_EvaluateCone(double a, double b, const NF_CONE* pz)
{
    return std::fabs(pz->botheight) > b || std::fabs(pz->topheight) > b || std::fabs(pz->topheight - pz->botheight) < a;
}

// The caller passes its own __LINE__, so the pushed error points at the failing check and not at
// this helper.
int st_Fail(const char* acName, int iCode, const char* acText, int iLine)
{
    gr_ErrorPush(acName, iCode, acText, s_acFile, iLine);
    return iCode;
}

} // namespace

int gr_EvaluateAnalyticSurf(double dLower, double dUpper, int iType, const void* pForm, int* pbImplausible)
{
    static const char* const acName = "gr_EvaluateAnalyticSurf";
    if (pbImplausible == nullptr)
        return st_Fail(acName, 1, "NULL pointer", __LINE__);
    *pbImplausible = 0;
    // pForm must really point to the struct that iType names, as it is cast unchecked. For other
    // types it is not looked at and may be null.
    if (iType == 2) {
        if (pForm == nullptr)
            return st_Fail(acName, 11, "ac_GetNbfCylinder", __LINE__);
        *pbImplausible = st_EvaluateCylinder(dLower, dUpper, static_cast<const NF_CYLINDER*>(pForm)) ? 1 : 0;
    } else if (iType == 3) {
        if (pForm == nullptr)
            return st_Fail(acName, 12, "ac_GetNbfCone", __LINE__);
        *pbImplausible = st_EvaluateCone(dLower, dUpper, static_cast<const NF_CONE*>(pForm)) ? 1 : 0;
    }
    return 0;
}

int gr_EvaluateAnalyticSurf2(double dLower, double dUpper, NF_SURFACE* pzSurface, int* pbImplausible)
{
    static const char* const acName = "gr_EvaluateAnalyticSurf2";
    if (pbImplausible == nullptr || pzSurface == nullptr)
        return st_Fail(acName, 1, "NULL pointer", __LINE__);
    *pbImplausible = 0;
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return st_Fail(acName, 2, "ac_GetNbfType", __LINE__);
    if (iType == 2) {
        NF_CYLINDER* pz = nullptr;
        // A null form counts as a failure even when the call returns 0.
        if (ac_GetNbfCylinder(pzSurface, &pz) != 0 || pz == nullptr)
            return st_Fail(acName, 11, "ac_GetNbfCylinder", __LINE__);
        return gr_EvaluateAnalyticSurf(dLower, dUpper, 2, pz, pbImplausible);
    }
    if (iType == 3) {
        NF_CONE* pz = nullptr;
        if (ac_GetNbfCone(pzSurface, &pz) != 0 || pz == nullptr)
            return st_Fail(acName, 12, "ac_GetNbfCone", __LINE__);
        return gr_EvaluateAnalyticSurf(dLower, dUpper, 3, pz, pbImplausible);
    }
    return 0;
}
