/*
 * Measures how far the 3D curves bounding a model's faces lie from the surfaces of those faces,
 * and reports the largest distance found. The two entry points share one driver, which sets the
 * tolerances, runs the repairs chosen by switches, and then walks from body to face to loop to UV
 * curve. One GapCheckRecord on the driver's stack goes down the whole walk, carrying the running
 * maximum and the current tolerances. Within a loop, the surface parameters reached at the end of
 * one curve become the starting reference for the next, so curves have to be visited in loop
 * order.
 */
#include "vuq_cleaner/preprocessing/ax_CheckModelGap.h"

#include "vuq_cleaner/preprocessing/ax_AdjustSeamOfRevSrfAll.h"
#include "vuq_cleaner/preprocessing/ax_stdsrfInBody.h"
#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_tolerance.h"

namespace {

const char* const NAME_UVC = "st_CalcRefParAndGapBetweenUvcAndSurf";
const char* const NAME_LOOP = "st_CalcGapBetweenLoopAndFace";

int SetThreadTol(const double adTol[3])
{
    return nfSetTol(adTol, adTol[2]);
}

// The result starts at 0, which callers take as "off", so a switch that is not filled in leaves
// its repair out.
int Switch(int iSwitch)
{
    int i = 0;
    ax_GetSwitch(iSwitch, &i);
    return i;
}

// The list walkers hand their callbacks a plain 64-bit integer, so the record's address travels
// through it and is cast back here. The record has to outlive the walk.
int VisitLoop(AX_ELEMENT* pzLoop, int64_t lRecord)
{
    return st_CalcGapBetweenLoopAndFace(pzLoop, reinterpret_cast<GapCheckRecord*>(lRecord));
}

int VisitFace(AX_ELEMENT* pzFace, int64_t lRecord)
{
    return st_CalcGapForFace(pzFace, reinterpret_cast<GapCheckRecord*>(lRecord));
}

int VisitBody(AX_ELEMENT* pzBody, int64_t lRecord)
{
    return st_CalcMaxGapForBody(pzBody, reinterpret_cast<GapCheckRecord*>(lRecord));
}

}  // namespace

// Measures one curve against the surface. On entry *piHaveRef tells whether adRef already holds
// the surface parameters of this curve's start; on success adRef holds those of its end, except
// for a degenerate curve, which is skipped.
int st_CalcRefParAndGapBetweenUvcAndSurf(AX_ELEMENT* pzUvc, GapCheckRecord* pzRecord, NF_SURFACE* pzSurface,
                                         int* piHaveRef, double adRef[2])
{
    if (piHaveRef == nullptr || adRef == nullptr || pzRecord == nullptr)
        return ax_Fail(NAME_UVC, 11, "NULL pointer");
    int iDegen = 0;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail(NAME_UVC, 15, "ax_GetUvcCurveDegenFlag");
    // A degenerate curve is not measured. Clearing the flag makes the next curve work out its own
    // start, because the parameters from before the degenerate stretch need not match those after
    // it.
    if (iDegen == 1) {
        *piHaveRef = 0;
        return 0;
    }
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(NAME_UVC, 21, "ax_GetUvc3DCurveGeometryPtr");
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail(NAME_UVC, 31, "ax_GetUvcDirectionFlag");
    // Holds the 3D curve running in loop direction, reversed when the flag is -1 and copied when
    // it is 1. Its start then meets the end of the previous curve, which is what lets adRef be
    // handed on.
    NwCachedDataGuard zDirected;
    if (iDir == -1) {
        if (nwRevNbs(pz3D, zDirected.Out()) != 0)
            return ax_Fail(NAME_UVC, 41, "nwRevNbs");
    } else if (iDir == 1) {
        if (nwCpyNbs(pz3D, zDirected.Out()) != 0)
            return ax_Fail(NAME_UVC, 51, "nwCpyNbs");
    } else {
        return ax_Fail(NAME_UVC, 61, "Unknown uvc direction");
    }
    // Needed for the first curve of a loop and for one that follows a degenerate curve; otherwise
    // the previous curve's end parameters serve.
    if (*piHaveRef == 0) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(NAME_UVC, 71, "ax_GetUvc2DCurveGeometryPtr");
        if (iStatus != 0 && pz2D != nullptr) {
            double t0 = 0.0, t1 = 0.0;
            if (ac_GetNbcStartParam(pz2D, &t0) != 0)
                return ax_Fail(NAME_UVC, 91, "ac_GetNbcStartParam");
            if (ac_GetNbcEndParam(pz2D, &t1) != 0)
                return ax_Fail(NAME_UVC, 101, "ac_GetNbcEndParam");
            // The 2D curve has not been reversed, so the loop-direction start is its end parameter
            // when iDir is -1. Over a range of 0 to 1, iDir 1 evaluates at 0 and iDir -1 at 1. The
            // point's first two coordinates are the surface parameters.
            double adP[3];
            if (ax_gtptvc(pzRecord->tol, 0, iDir == 1 ? t0 : t1, pz2D, adP, nullptr, nullptr) != 0)
                return ax_Fail(NAME_UVC, 111, "ax_gtptvc");
            adRef[0] = adP[0];
            adRef[1] = adP[1];
        } else {
            // Without a 2D curve, the start point of the 3D curve is projected onto the surface
            // instead. The start parameter is right for both directions here, since zDirected is
            // already turned.
            double t0 = 0.0;
            if (ac_GetNbcStartParam(zDirected.Get(), &t0) != 0)
                return ax_Fail(NAME_UVC, 121, "ac_GetNbcStartParam");
            double adP[3], adFoot[3], dDist = 0.0;
            int iBoundary = 0;
            if (ax_gtptvc(pzRecord->tol, 0, t0, zDirected.Get(), adP, nullptr, nullptr) != 0)
                return ax_Fail(NAME_UVC, 131, "ax_gtptvc");
            const int iRc = nfSfPrp0(pzSurface, adP, adFoot, &adRef[0], &adRef[1], &dDist, &iBoundary);
            if (iRc != 0 && iRc != -1)
                return ax_Fail(NAME_UVC, 141, "nfSfPrp0");
        }
    }
    double dGap = 0.0;
    double adEndRef[2] = {0.0, 0.0};
    if (gm_CheckCurveSurfMaxGap2(pzRecord->tol, pzRecord->maxGap, zDirected.Get(), pzSurface, adRef, &dGap,
                                 adEndRef) != 0)
        return ax_Fail(NAME_UVC, 151, "gm_CheckCurveSurfMaxGap2");
    // Only a strictly larger gap changes the record, so an equal one leaves the tolerances alone
    // too.
    if (dGap > pzRecord->maxGap) {
        pzRecord->maxGap = dGap;
        double dCoinc = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dCoinc) != 0)
            dCoinc = 0.0;
        // With a running maximum of 0.02, a model tolerance of 0.01 and a new gap of 0.05, the
        // maximum becomes 0.05, tolerance 0 becomes 0.05 and tolerance 2 becomes 0.025. If the
        // tolerance could not be read, dCoinc is 0 and any new maximum raises it.
        if (pzRecord->raiseTolerance != 0 && dGap > dCoinc) {
            // Later curves are measured with the raised tolerances.
            ax_SetModelTolerance(ax_GetModel(), 0, dGap);
            ax_SetModelTolerance(ax_GetModel(), 2, dGap * 0.5);
            // The record's copy and the nf tolerance are both refreshed from the model, or they
            // would lag behind the values just set.
            if (ax_GetTol(pzRecord->tol) != 0 || SetThreadTol(pzRecord->tol) != 0)
                return ax_Fail(NAME_UVC, 161, "nfSetTol");
        }
    }
    adRef[0] = adEndRef[0];
    adRef[1] = adEndRef[1];
    *piHaveRef = 1;
    return 0;
}

int st_CalcGapBetweenLoopAndFace(AX_ELEMENT* pzLoop, GapCheckRecord* pzRecord)
{
    const NfThreadTolGuard zScope;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME_LOOP, 11, "ax_GetLoopFace");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_LOOP, 21, "ax_GetFaceSurfGeometryPtr");
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return ax_Fail(NAME_LOOP, 31, "ax_GetLoopFirstUvc");
    // Each loop starts without a reference, so nothing carries over from another loop.
    int iHaveRef = 0;
    double adRef[2] = {0.0, 0.0};
    for (AX_ELEMENT* pzUvc = pzFirst; pzUvc != nullptr;) {
        if (st_CalcRefParAndGapBetweenUvcAndSurf(pzUvc, pzRecord, pzSurface, &iHaveRef, adRef) != 0)
            return ax_Fail(NAME_LOOP, 61, NAME_UVC);
        // Advances pzUvc in place. The list may be circular or end in null: the walk stops on
        // coming back to the first curve or on null, and a loop with no curves adds no gap.
        if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0)
            return ax_Fail(NAME_LOOP, 71, "ax_GetUvcNextInLoop");
        if (pzUvc == pzFirst)
            break;
    }
    return 0;
}

int st_CalcGapForFace(AX_ELEMENT* pzFace, GapCheckRecord* pzRecord)
{
    static const char* const NAME = "st_CalcGapForFace";
    // Read afresh for each face, because a gap found on an earlier face may have raised the
    // model's tolerances.
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    // Runs before the loops are visited, since the curve check prefers a 2D curve for its starting
    // reference.
    if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
        return ax_Fail(NAME, 11, "ax_CreateUVCurveOnFace");
    if (ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, VisitLoop, 0, reinterpret_cast<int64_t>(pzRecord)) != 0)
        return ax_Fail(NAME, 12, "ax_DoForAllWithData");
    return 0;
}

int st_CalcMaxGapForBody(AX_ELEMENT* pzBody, GapCheckRecord* pzRecord)
{
    return ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, VisitFace, 0, reinterpret_cast<int64_t>(pzRecord));
}

// Runs the enabled repairs in a fixed order and stops at the first failure. Model scope uses the
// variants for everything and ignores pzElement; body scope limits each repair to that body.
int st_PreCheckGap(int iScope, AX_ELEMENT* pzElement)
{
    const bool bModel = iScope == AX_GAP_SCOPE_MODEL;
    double adTol[3] = {};
    ax_GetTol(adTol);
    // The switch value does double duty: nonzero enables the repair and is also passed on as its
    // type.
    if (int iType = Switch(AX_SW_RECOVER_ILLEGAL_VTX_COD); iType != 0) {
        if ((bModel ? ax_RecoverIllegalVertexCodAll(iType) : ax_RecoverIllegalVertexCodInBody(pzElement, iType)) != 0)
            return 1;
    }
    if (Switch(AX_SW_NORMALIZE_SRF) != 0) {
        if ((bModel ? ax_stdsrfAll(adTol) : ax_stdsrfInBody(adTol, pzElement)) != 0)
            return 2;
        if ((bModel ? ax_ModifyPlaneSizeAll(adTol) : ax_ModifyPlaneSizeInBody(adTol, pzElement)) != 0)
            return 3;
    }
    if (Switch(AX_SW_MODIFY_REVSRF_HEIGHT) != 0) {
        if ((bModel ? ax_ModifyConeCylinderHeightAll(adTol) : ax_ModifyConeCylinderHeightInBody(adTol, pzElement)) !=
            0)
            return 4;
    }
    if (int iSeam = Switch(AX_SW_ADJUST_REVSRF_SEAM); iSeam != 0) {
        // A seam switch of 2 sets the first option to 1, while any other nonzero value, such as 1,
        // leaves it 0.
        const ST_SEAM_OPTIONS zOptions{iSeam == 2 ? 1 : 0, 1, Switch(AX_SW_BELIEVE_LOOP_ORDER)};
        if ((bModel ? ax_AdjustSeamOfRevSrfAll3(&zOptions) : ax_AdjustSeamOfRevSrfInBody3(pzElement, &zOptions)) != 0)
            return 5;
    }
    return 0;
}

int st_CheckGapInTargetElem(int iScope, AX_ELEMENT* pzElement, double dTol, double* pdMaxGap)
{
    static const char* const NAME = "st_CheckGapInTargetElem";
    return KXU_GUARD_RC(NAME, 99, [&] {
        // Declared first so that the tolerances are restored on every way out, including early
        // returns and exceptions.
        vuq::KevAutoRestoreTolerance zRestore(true);
        if (pdMaxGap == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pdMaxGap = 0.0;
        // The output is already 0 at this point and is written again only on success, so a failed
        // check leaves 0 rather than a partial maximum.
        if (pzElement == nullptr || (iScope != AX_GAP_SCOPE_BODY && iScope != AX_GAP_SCOPE_MODEL))
            return ax_Fail(NAME, 2, "illegal element");
        // Tolerance 2 is kept at half of tolerance 0, as when a gap raises them: a dTol of 0.01
        // gives 0.01 and 0.005. Both must be set before ax_GetTol fills the record below.
        ax_SetModelTolerance(ax_GetModel(), 0, dTol);
        ax_SetModelTolerance(ax_GetModel(), 2, dTol * 0.5);
        // The maximum starts at 0, so the first positive gap is recorded, and the final 1 turns on
        // tolerance raising.
        GapCheckRecord zRecord{0.0, {0.0, 0.0, 0.0}, 1};
        if (ax_GetTol(zRecord.tol) != 0 || SetThreadTol(zRecord.tol) != 0)
            return ax_Fail(NAME, 11, "nfSetTol");
        if (st_PreCheckGap(iScope, pzElement) != 0)
            return ax_Fail(NAME, 12, "st_PreCheckGap");
        if (iScope == AX_GAP_SCOPE_MODEL) {
            if (ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody, 0,
                                                     reinterpret_cast<int64_t>(&zRecord)) != 0)
                return ax_Fail(NAME, 21, "ax_DoForAllLoadedBodyInModelWithData");
        } else if (st_CalcMaxGapForBody(pzElement, &zRecord) != 0) {
            return ax_Fail(NAME, 22, "st_CalcMaxGapForBody");
        }
        *pdMaxGap = zRecord.maxGap;
        return 0;
    });
}

// The model itself is passed as the element, which satisfies the driver's null check; a null model
// gives code 2.
int ax_CheckModelGap(double dTol, double* pdMaxGap)
{
    return st_CheckGapInTargetElem(AX_GAP_SCOPE_MODEL, ax_GetModel(), dTol, pdMaxGap);
}

int ax_CheckModelGapInBody(AX_ELEMENT* pzBody, double dTol, double* pdMaxGap)
{
    return st_CheckGapInTargetElem(AX_GAP_SCOPE_BODY, pzBody, dTol, pdMaxGap);
}
