/*
 * Recovers sweep data by cutting two iso curves through the start corner of the surface, one along
 * the sweep and one across it. The direction flag on the surface picks which is which; when it is
 * undecided it is worked out first and written back, so the call can change its input surface. The
 * sweep curve serves only for its two end points, which give direction and length, while the cross
 * curve is handed to the caller. Results are stored only after the last check has passed.
 */
#include "gr_geometry/routines/intersection/gr_CalcTabCylData.h"

#include "gr_geometry/routines/intersection/gm_CheckSweepDir.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>

int gr_CalcTabCylData(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface, double adDir[3],
                      double* pdLength, NW_CURVE** ppzProfile)
{
    const char* const acName = "gr_CalcTabCylData";
    // Cleared before the argument check, so the caller holds a null profile after a failure and
    // not a stale pointer.
    if (ppzProfile != nullptr)
        *ppzProfile = nullptr;
    if (pzSurface == nullptr || adTol == nullptr || adDir == nullptr || pdLength == nullptr ||
        ppzProfile == nullptr) {
        erPush(acName, 1, "Input surface is NULL");
        return 1;
    }
    int iFlag = -1;
    if (const int iRc = ac_GetNbfRotationParam(pzSurface, &iFlag)) {
        erPush(acName, iRc, "ac_GetNbfRotationParam");
        return iRc;
    }
    if (iFlag == -1) {
        int32_t iDecided = -1;
        if (const int iRc = gm_CheckSweepDir(adTol, dAngleDeg, pzSurface, &iDecided)) {
            erPush(acName, iRc, "gr_CheckSweepDir");
            return iRc;
        }
        // The setter marks the header changed and notifies on a new value.
        if (iDecided != iFlag) {
            if (const int iRc = ac_SetNbfRotationParam(pzSurface, iDecided)) {
                erPush(acName, iRc, "ac_SetNbfRotationParam");
                return iRc;
            }
        }
        iFlag = iDecided;
    }
    if (iFlag != 0 && iFlag != 1) {
        erPush(acName, 3, "Invalid direction flag");
        return 3;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The knot at index order - 1 is where the valid parameter range begins; for order 4 that is
    // uknot[3].
    const double u0 = pzSurface->uknot[pzSurface->uord - 1], v0 = pzSurface->vknot[pzSurface->vord - 1];
    NW_CURVE* pzProfile = nullptr;
    NW_CURVE* pzSweep = nullptr;
    // Every exit from here on goes through Done, which frees whatever curves are still held.
    const auto Done = [&](int iRc) {
        nwFreNbs(&pzProfile);
        nwFreNbs(&pzSweep);
        return iRc;
    };
    // Flag 0 sweeps along u: the profile holds u at its start (runs in v).
    const int iProfileFix = iFlag == 0 ? 1 : 2, iSweepFix = iFlag == 0 ? 2 : 1;
    if (const int iRc = nfNbsUvv(&zTol, iProfileFix, u0, v0, pzSurface, &pzProfile); iRc != 0 || !pzProfile) {
        erPush(acName, iRc, "nfNbsUvv");
        return Done(iRc != 0 ? iRc : 2);
    }
    if (const int iRc = nfNbsUvv(&zTol, iSweepFix, u0, v0, pzSurface, &pzSweep); iRc != 0 || !pzSweep) {
        erPush(acName, iRc, "nfNbsUvv");
        return Done(iRc != 0 ? iRc : 2);
    }
    // The profile runs in the direction that is not swept, so it takes that direction's rational
    // and closed flags.
    const int iRat = iFlag == 0 ? pzSurface->vratflg : pzSurface->uratflg;
    const int iCls = iFlag == 0 ? pzSurface->vclsflg : pzSurface->uclsflg;
    if (iRat == 0 || iRat == 1)
        nwSetRatFlg(pzProfile, iRat);
    if (iCls >= 0)
        ac_SetNbcOpnCls(pzProfile, iCls);
    double t0 = 0.0, t1 = 0.0;
    if (const int iRc = ac_GetNbcParamRange(pzSweep, &t0, &t1)) {
        erPush(acName, iRc, "ac_GetNbcParamRange");
        return Done(iRc);
    }
    double a[3], b[3];
    if (const int iRc = gr_gtptvc(adTol, 0, t0, pzSweep, a, nullptr, nullptr)) {
        erPush(acName, iRc, "gr_gtptvc");
        return Done(iRc);
    }
    if (const int iRc = gr_gtptvc(adTol, 0, t1, pzSweep, b, nullptr, nullptr)) {
        erPush(acName, iRc, "gr_gtptvc");
        return Done(iRc);
    }
    // A sweep from (0, 0, 0) to (0, 0, 3) gives direction (0, 0, 1) and length 3.
    const double adVec[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    double adUnit[3];
    const double dLen = hxVecNrm(adTol[1], adVec, adUnit);
    // The negated comparison also rejects a NaN length, and the test for zero still catches
    // coinciding ends when the tolerance is 0.
    if (!(dLen >= adTol[1]) || dLen == 0.0) {
        erPush(acName, 4, "Degenerated surface?");
        return Done(4);
    }
    for (int k = 0; k < 3; ++k)
        adDir[k] = adUnit[k];
    *pdLength = dLen;
    *ppzProfile = pzProfile;
    // Ownership has passed to the caller, so Done must no longer see the curve.
    pzProfile = nullptr;
    return Done(0);
}
