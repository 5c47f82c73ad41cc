/*
 * Decides the pole flags of a surface that are still -1 and makes its control net agree with them.
 * Both flags are read first; each undecided direction is then checked over the parameter range and
 * stored, and the final pair goes to gr_MaintainDegenCpt, which moves the control points. The
 * shorter entry point runs the same steps with the limit switched off.
 */
#include "gr_geometry/routines/evaluation/gr_SetNbfPoleFlag2.h"

#include "vuq_geometry/interface/query/surface/gr_CheckDgnOfSurface.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_MaintainDegenCpt.h"
#include "nurbs/ac/ac_surface.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_SetNbfPoleFlag2";

} // namespace

int gr_SetNbfPoleFlag2(const double adTol[3], double dLimit, NF_SURFACE* pzSurface)
{
    const char* const acName = "gr_SetNbfPoleFlag2";
    int iU = 0, iV = 0;
    if (const int iRc = ac_GetNbfPoleFlag(pzSurface, 0, &iU)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfPoleFlag", s_acFile, __LINE__);
        return 11;
    }
    if (const int iRc = ac_GetNbfPoleFlag(pzSurface, 1, &iV)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfPoleFlag", s_acFile, __LINE__);
        return 12;
    }
    if (iU != -1 && iV != -1)
        return 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gn_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1)) {
        gr_ErrorPush(acName, iRc, "gn_GetSurfParamRange", s_acFile, __LINE__);
        return 13;
    }
    // Pointers let the loop write its decisions back into iU and iV, which are needed together
    // after it.
    int* apiFlag[2] = {&iU, &iV};
    for (int iDir = 0; iDir < 2; ++iDir) {
        if (*apiFlag[iDir] != -1)
            continue;
        double adLen[2];
        int iCode = 0;
        if (const int iRc = gr_CheckDgnOfNbf3(adTol, dLimit, iDir, 0, u0, u1, v0, v1, pzSurface, adLen, &iCode)) {
            gr_ErrorPush(acName, iRc, "gr_CheckDgnOfNbf3", s_acFile, __LINE__);
            return iDir == 0 ? 21 : 31;
        }
        if (const int iRc = ac_SetNbfPoleFlag(pzSurface, iDir, iCode)) {
            gr_ErrorPush(acName, iRc, "ac_SetNbfPoleFlag", s_acFile, __LINE__);
            return iDir == 0 ? 22 : 32;
        }
        *apiFlag[iDir] = iCode;
    }
    // A flag that was set before the call counts too: with u already 1 and v just decided as 0,
    // the net is still adjusted.
    if (iU == 0 && iV == 0)
        return 0;
    if (const int iRc = gr_MaintainDegenCpt(adTol, iU, iV, pzSurface)) {
        gr_ErrorPush(acName, iRc, "gr_MaintainDegenCpt", s_acFile, __LINE__);
        return 41;
    }
    return 0;
}

int gr_SetNbfPoleFlag(const double adTol[3], NF_SURFACE* pzSurface)
{
    return gr_SetNbfPoleFlag2(adTol, -1.0, pzSurface);
}
