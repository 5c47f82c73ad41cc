#include "gr_geometry/extension_vertex/gr_ExtendTabCyl.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtCrv.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/zb_record.h"

namespace {

using grh::CurveHolder;

// The profile extended at its start (side 1) or end (2) by the surface's
// parameter increment for the length, its knots standardised. A rational
// profile is extended as it is: no non-rational approximation is made.
int st_ExtendProfile(const GrgGeometryRoutines* pzCtx, const double adTol[3], const NF_SURFACE* pzSurface,
                     NW_CURVE* pzProfile, int iSide, double dLength, NW_CURVE** ppzNew)
{
    static const char* const NAME = "st_ExtendProfile";
    *ppzNew = nullptr;
    int iRational = -1;
    if (ac_GetNbcRational(pzProfile, &iRational) != 0)
        return GR_FAIL(NAME, 1, "ac_GetNbcRational");
    if (iRational == -1 && gr_CheckNbcRational(adTol, adTol[1], pzProfile, &iRational) != 0)
        return GR_FAIL(NAME, 3, "gr_CheckNbcRational");
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
        return GR_FAIL(NAME, 4, "ac_GetNbfRotationParam");
    double dU = 0.0, dV = 0.0;
    if (ftDstPrm(pzSurface, dLength, &dU, &dV) != 0)
        return GR_FAIL(NAME, 42, "ftDstPrm");
    CurveHolder zNew;
    double dGrowth = 0.0;
    if (ftExtCrv(pzProfile, iSide, iRot == 0 ? dV : dU, &zNew.p, &dGrowth) != 0) {
        zNew.p = nullptr;
        return GR_FAIL(NAME, 45, "ftExtCrv");
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwStdKnt(&zTol, zNew.p) != 0)
        return GR_FAIL(NAME, 46, "nwStdKnt");
    *ppzNew = zNew.p;
    zNew.p = nullptr;
    return 0;
}

} // namespace

int ap_JudgeExtendPosition(int iBnd, int iRot, int* piPosition)
{
    static const char* const NAME = "ap_JudgeExtendPosition";
    if (piPosition == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    switch (iBnd) {
    case 1: *piPosition = iRot == 0 ? 1 : 3; break;
    case 2: *piPosition = iRot == 0 ? 2 : 4; break;
    case 3: *piPosition = iRot == 1 ? 1 : 3; break;
    case 4: *piPosition = iRot == 1 ? 2 : 4; break;
    default: return GR_FAIL(NAME, 20, "Invalid boundary flag");
    }
    return 0;
}

int gm_ExtendTabCyl(const GrgGeometryRoutines* pzCtx, const double adTol[3], const NF_SURFACE* pzSurface,
                    const NF_TABCYL* pzForm, int iBnd, double dLength, NF_TABCYL** ppzNew)
{
    static const char* const NAME = "gm_ExtendTabCyl";
    const grh::SavedTolerances zSaved;
    if (ppzNew == nullptr || adTol == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer (pzTabNew)");
    *ppzNew = nullptr;
    if (grh::SetTolerances(adTol) != 0)
        return GR_FAIL(NAME, 2, "nfSetTol");
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
        return GR_FAIL(NAME, 5, "ac_GetNbfRotationParam");
    double adSwp[3], dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    CurveHolder zProfile;
    if (pzForm == nullptr || ac_GetTabCylAll(pzForm, adSwp, &zProfile.p, &dBgn, &dEnd, &dBot, &dTop) != 0 ||
        zProfile.p == nullptr)
        return GR_FAIL(NAME, 10, "ac_GetTabCylAll");
    int iPos = 0;
    if (ap_JudgeExtendPosition(iBnd, iRot, &iPos) != 0)
        return GR_FAIL(NAME, 20, "ap_JudgeExtendPosition");
    CurveHolder zNewProfile;
    int iCreateCode = 0;
    switch (iPos) {
    case 1: dBgn -= dLength; iCreateCode = 30; break;
    case 2: dEnd += dLength; iCreateCode = 40; break;
    case 3:
    case 4:
        if (st_ExtendProfile(pzCtx, adTol, pzSurface, zProfile.p, iPos == 3 ? 1 : 2, dLength, &zNewProfile.p) != 0)
            return GR_FAIL(NAME, iPos == 3 ? 50 : 60, "st_ExtendProfile");
        iCreateCode = iPos == 3 ? 55 : 70;
        break;
    default: return GR_FAIL(NAME, 80, "Internal error");
    }
    const NW_CURVE* pzUse = zNewProfile.p != nullptr ? zNewProfile.p : zProfile.p;
    if (ac_CreateTabCyl(adSwp, dBgn, dEnd, dBot, dTop, pzUse, ppzNew) != 0) {
        *ppzNew = nullptr;
        return GR_FAIL(NAME, iCreateCode, "ac_CreateTabCyl");
    }
    return 0;
}
