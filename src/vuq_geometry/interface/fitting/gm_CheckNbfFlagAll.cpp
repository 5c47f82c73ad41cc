#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"

#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/zb/er_stack.h"

namespace {

int st_Fail(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// The closing test compares boundaries at the closing distance.
ZB_TOL st_CloseTol(const double adTol[3], double dCloseTol)
{
    return ZB_TOL{dCloseTol, adTol[1], adTol[2]};
}

} // namespace

int gm_CheckNbfOpnCls(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU, int* piV)
{
    static const char* const acName = "gm_CheckNbfOpnCls";
    if (adTol == nullptr || pzSurface == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    const ZB_TOL zTol = st_CloseTol(adTol, dCloseTol);
    if (nfStClsF(&zTol, pzSurface) != 0)
        return st_Fail(acName, 2, "nfStClsF");
    for (int iDir = 0; iDir < 2; ++iDir) {
        int iFlag = 0;
        ac_GetNbfOpnCls(pzSurface, iDir, &iFlag);
        if (iFlag == 2 && ac_SetNbfCloseFlag(pzSurface, iDir, 1) != 0)
            return st_Fail(acName, 2, "ac_SetNbfCloseFlag");
    }
    if (piU != nullptr)
        *piU = pzSurface->uclsflg;
    if (piV != nullptr)
        *piV = pzSurface->vclsflg;
    return 0;
}

int gm_CheckNbfOpnClsKeepPeriodic(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU,
                                  int* piV)
{
    static const char* const acName = "gm_CheckNbfOpnClsKeepPeriodic";
    if (adTol == nullptr || pzSurface == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    const bool abPeriodic[2] = {pzSurface->uclsflg == 2, pzSurface->vclsflg == 2};
    int aiFlag[2] = {0, 0};
    if (gm_CheckNbfOpnCls(adTol, dCloseTol, pzSurface, &aiFlag[0], &aiFlag[1]) != 0)
        return st_Fail(acName, 3, "gr_CheckNbfOpnCls");
    for (int iDir = 0; iDir < 2; ++iDir) {
        if (!abPeriodic[iDir])
            continue;
        if (ac_SetNbfCloseFlag(pzSurface, iDir, 2) != 0)
            return st_Fail(acName, 21 + iDir, "ac_SetNbfCloseFlag");
        aiFlag[iDir] = 2;
    }
    if (piU != nullptr)
        *piU = aiFlag[0];
    if (piV != nullptr)
        *piV = aiFlag[1];
    return 0;
}

int gm_CheckNbfFlagAll(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface)
{
    static const char* const acName = "gm_CheckNbfFlagAll";
    if (adTol == nullptr || pzSurface == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    const ZB_TOL zClose = st_CloseTol(adTol, dCloseTol);
    if (nfStClsF(&zClose, pzSurface) != 0)
        return st_Fail(acName, 11, "nfStClsF");
    if (gm_CheckNbfPole(adTol, pzSurface, nullptr, nullptr) != 0)
        return st_Fail(acName, 12, "gr_CheckNbfPole");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nfStRatF(&zTol, pzSurface) != 0)
        return st_Fail(acName, 13, "nfStRatF");
    return 0;
}
