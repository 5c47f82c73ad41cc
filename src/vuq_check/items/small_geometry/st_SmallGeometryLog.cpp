/*
 * Builds the pieces that small-geometry log writers share. st_BoundaryText turns collapse codes
 * into words, the two middle functions choose a parameter point on a surface or on one of its
 * patches, and st_WriteLocation evaluates such a point and prints it with the identification of a
 * face. The functions keep no state between calls, and those that can fail take the caller's name
 * so that errors are logged under it.
 */
#include "vuq_check/items/small_geometry/st_SmallGeometryLog.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"

namespace {

const char* st_Side(int iCode, const char* acFirst, const char* acSecond, const char* acBoth)
{
    // Codes outside 1 to 3 give an empty text, which st_BoundaryText reads as nothing to show for
    // that direction.
    return iCode == 1 ? acFirst : iCode == 2 ? acSecond : iCode == 3 ? acBoth : "";
}

} // namespace

std::string st_BoundaryText(int iUCode, int iVCode)
{
    const std::string strU = st_Side(iUCode, "U0", "U1", "U0 U1");
    const std::string strV = st_Side(iVCode, "V0", "V1", "V0 V1");
    // With one side empty the blank is left out: codes 2 and 0 give "U1", codes 2 and 1 give "U1
    // V0".
    if (strU.empty() || strV.empty())
        return strU + strV;
    return strU + " " + strV;
}

int st_SurfaceMiddle(const char* acName, const NF_SURFACE* pzSurface, double* pdU, double* pdV)
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 22, "gm_GetSurfParamRange");
    *pdU = 0.5 * (u0 + u1);
    *pdV = 0.5 * (v0 + v1);
    return 0;
}

int st_PatchMiddle(const char* acName, const NF_SURFACE* pzSurface, int iU, int iV, double* pdU, double* pdV)
{
    double ad[4];
    const int aiDir[4] = {0, 0, 1, 1};
    const int aiIndex[4] = {iU, iU + 1, iV, iV + 1};
    // The failure code follows the loop index: 23 and 24 are the lower and upper U knot, 25 and 26
    // those of V.
    for (int i = 0; i < 4; ++i)
        if (ac_GetNbfKnot(pzSurface, aiDir[i], aiIndex[i], &ad[i]) != 0)
            return ax_Fail(acName, 23 + i, "ac_GetNbfKnot");
    *pdU = 0.5 * (ad[0] + ad[1]);
    *pdV = 0.5 * (ad[2] + ad[3]);
    return 0;
}

int st_WriteLocation(const char* acName, AX_ELEMENT* pzTSur, const NF_SURFACE* pzSurface, double u, double v,
                     int iPointCode, FILE* pzLog)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 20, "ax_GetTol");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0)
        return ax_Fail(acName, 21, "ax_GetTSurFirstFace");
    // Without a face the identification stays empty and its field prints as <*>.
    char acIdent[AX_IDENTIFICATION_SIZE] = "";
    if (pzFace != nullptr)
        st_GetLogIdentification(pzFace, acIdent);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adPoint[3] = {0, 0, 0};
    if (nfGtPtVc(&zTol, 0, u, v, pzSurface, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, iPointCode, "nfGtPtVc");
    mog_fprintf(pzLog, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,", acIdent, adPoint[0], adPoint[1], adPoint[2]);
    return 0;
}
