#include "gr_geometry/extension_vertex/gr_ExtendTabCyl.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mcapnb36.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtCrv.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

using grh::CurveHolder;

// A parameter of the old profile on its approximation, which runs on
// [0, 1] at other speeds: the range ends go to 0 and 1, an inner value to
// the foot of its point, a value outside the range linearly. 0; 1 the
// profile point; 2 the foot point.
int st_MapOntoApproximation(const double adTol[3], NW_CURVE* pzProfile, NW_CURVE* pzApprox, double* pdPrm)
{
    const double ts = pzProfile->knot[pzProfile->mord - 1], te = pzProfile->knot[pzProfile->ncpnt];
    const double p = *pdPrm;
    if (std::fabs(p - ts) <= adTol[1]) {
        *pdPrm = 0.0;
        return 0;
    }
    if (std::fabs(p - te) <= adTol[1]) {
        *pdPrm = 1.0;
        return 0;
    }
    if (p < ts || p > te) {
        *pdPrm = (p - ts) / (te - ts);
        return 0;
    }
    double adP[3], adFoot[3], t = 0.0;
    if (gr_gtptvc(adTol, 0, p, pzProfile, adP, nullptr, nullptr) != 0)
        return 1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // -1: the nearest knot point is the foot, no error recorded.
    if (nwN1PtNb(&zTol, adP, pzApprox, &t, adFoot) > 0)
        return 2;
    *pdPrm = t;
    return 0;
}

// The profile extended at its start (side 1) or end (2) by the surface's
// parameter increment for the length, its knots standardised. A rational
// profile is replaced by its cubic approximation first; that one runs on
// [0, 1], so the increment and the bottom and top parameters (*pdBot,
// *pdTop) are mapped onto it. Without an approximation (the context's
// lower bound) the rational profile is extended as it is.
int st_ExtendProfile(const GrgGeometryRoutines* pzCtx, const double adTol[3], const NF_SURFACE* pzSurface,
                     NW_CURVE* pzProfile, int iSide, double dLength, double* pdBot, double* pdTop, NW_CURVE** ppzNew)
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
    double dInc = iRot == 0 ? dV : dU;
    NW_CURVE* pzUse = pzProfile;
    CurveHolder zApprox;
    if (iRational == 1) {
        const int iRc = mcApNb36(pzCtx, adTol, -1.0, -1, pzProfile, &zApprox.p, nullptr);
        if (iRc > 0 || zApprox.p == nullptr) {
            zApprox.p = nullptr;
            return GR_FAIL(NAME, 11, "mcApNb36");
        }
        if (iRc == 0) {
            // ftDstPrm scales its increment with the surface's range along
            // the profile; the approximation's range is 1.
            const double dRange = iRot == 0
                                      ? pzSurface->vknot[pzSurface->vcpnt] - pzSurface->vknot[pzSurface->vord - 1]
                                      : pzSurface->uknot[pzSurface->ucpnt] - pzSurface->uknot[pzSurface->uord - 1];
            dInc /= dRange;
            if (st_MapOntoApproximation(adTol, pzProfile, zApprox.p, pdBot) != 0 ||
                st_MapOntoApproximation(adTol, pzProfile, zApprox.p, pdTop) != 0)
                return GR_FAIL(NAME, 12, "nwN1PtNb");
            pzUse = zApprox.p;
        }
    }
    CurveHolder zNew;
    double dGrowth = 0.0;
    if (ftExtCrv(pzUse, iSide, dInc, &zNew.p, &dGrowth) != 0) {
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
        if (st_ExtendProfile(pzCtx, adTol, pzSurface, zProfile.p, iPos == 3 ? 1 : 2, dLength, &dBot, &dTop,
                             &zNewProfile.p) != 0)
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
