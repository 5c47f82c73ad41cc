/*
 * Removes corners at which a face's surface has parallel u and v directions, by trimming that
 * surface and then extending it, body by body and face by face. The body entry fills one
 * StUvParallelStep with the tolerances and passes its address through the face walk; each face
 * gets up to three passes that differ in the record's iDirection. A pass counts the parallel
 * corners, trims, counts again, and offers extended candidates that must lower the count to be
 * installed. Trims and replacements act on the face itself, so surface pointers have to be fetched
 * again after each of them.
 */
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvParallelCornerInBody.h"

#include "vuq_cleaner/face_surface_repair/ax_CheckSurfaceUvParallelAtCorner.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_check/items/ck_CheckSurfaceSmallBnd.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/routine_entry/ax_GetSurfaceDegenPoints.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"
#include "vuq_heal/primitives/extension_pole/hl_ExtendSurfWithEdgesNearBnd.h"
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges.h"
#include "vuq_list/KliListType.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <vector>

namespace {

// Index of a corner in the flag arrays: the first digit is the u end and the second the v end, 0
// for the start and 1 for the end of the range. C10 is therefore u end, v start.
enum : int { C00 = 0, C10 = 1, C01 = 2, C11 = 3 };

// Multiples of dTol0 tried as extension lengths, in this order. With dTol0 = 0.01, direction 1
// tries 0.01, 0.02, 0.05, 0.1 and direction -1 tries 0.75, 0.5, 0.1, 0.05. The early exits in
// st_DoOneExtension rely on the first row growing and the second shrinking.
constexpr double kExtendUp[4] = {1, 2, 5, 10};
constexpr double kExtendDown[4] = {75, 50, 10, 5};
// Share of the way from the face's tight box (0.0) to its wider candidate box (1.0), loosest
// first, so that the trim cuts off no more than it needs to. The closing 0.0 is the tight box
// itself, and st_TrimUnderlyingSurface recognises that try by its value.
constexpr double kTrimFactor[4] = {0.75, 0.5, 0.25, 0.0};

#define ST_PUSH(name, code, callee) st_StepFail((name), (code), (code), (callee))

}  // namespace

// Self-intersection is tested first and settles the verdict by itself; whether the old surface
// lies on the new one is asked only of a candidate that passed. *piVerdict is written only when 0
// is returned, so a caller must look at the return code before the verdict.
int st_ValidateNewSurface(const double adTol[3], double dTol0, NF_SURFACE* pzOld, NF_SURFACE* pzNew, int* piVerdict)
{
    static const char* const acName = "st_ValidateNewSurface";
    if (piVerdict == nullptr || pzOld == nullptr || pzNew == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bSelf = 0;
    if (const int iRc = gm_CheckSelfIntSurf2(adTol, dTol0, pzNew, &bSelf, nullptr))
        return st_StepFail(acName, 13, iRc, "gm_CheckSelfIntSurf2");
    if (bSelf) {
        *piVerdict = 0;
        return 0;
    }
    int bOn = 0;
    if (const int iRc = gm_CheckOnNbf(adTol, dTol0, pzOld, pzNew, &bOn))
        return st_StepFail(acName, 22, iRc, "gm_CheckOnNbf");
    *piVerdict = bOn ? 1 : -1;
    return 0;
}

// Turns the flagged corners into extension sides and profiles, takes away what poles forbid, then
// tries four lengths. *ppzNew is written only on success, so the caller has to pass it in as null;
// a return of 0 with *ppzNew still null means that no candidate was good enough.
int st_DoOneExtension(const double adTol[3], double dTol0, const int aiCorner[4], int iDirection,
                      NF_SURFACE* pzSurface, double dParallelTol, int nCount, int* pnNewCount, NF_SURFACE** ppzNew)
{
    static const char* const acName = "st_DoOneExtension";
    if (aiCorner == nullptr || pzSurface == nullptr || pnNewCount == nullptr || ppzNew == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnNewCount = nCount;
    double adU[2], adV[2];
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &adU[0], &adU[1], &adV[0], &adV[1]))
        return st_StepFail(acName, 15, iRc, "gm_GetSurfParamRange");
    int iUPole = 0, iVPole = 0;
    if (const int iRc = gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole))
        return st_StepFail(acName, 23, iRc, "gm_CheckNbfPole");
    const bool c00 = aiCorner[C00] != 0, c10 = aiCorner[C10] != 0, c01 = aiCorner[C01] != 0,
               c11 = aiCorner[C11] != 0;
    // Bit 1 extends at the start of the direction and bit 2 at its end. A flagged corner asks for
    // both sides that meet there: C10 alone gives iUMode 2 (u end) and iVMode 1 (v start).
    int iUMode = ((c00 || c01) ? 1 : 0) + ((c10 || c11) ? 2 : 0);
    int iVMode = ((c00 || c10) ? 1 : 0) + ((c01 || c11) ? 2 : 0);
    const int d = iDirection == 1 ? 1 : 0;
    // A profile says towards which end of the other direction the extension is directed: 0 the
    // start, 1 the end, 2 neither in particular. It stays 2 when both corners of an extended side
    // are flagged. For C00 alone, direction 1 gives 0 and 0, towards the flagged corner, while
    // direction -1 gives 1 and 1, away from it.
    int iUProf = 2, iVProf = 2;
    if ((c00 && !c01) || (c10 && !c11))
        iUProf = 1 - d;
    // A later assignment wins, so with diagonal corners such as C00 and C11 one profile would have
    // to serve two opposite wishes. st_ExtendUvParallelSurf2 splits such pairs before calling.
    if ((c01 && !c00) || (c11 && !c10))
        iUProf = d;
    if ((c00 && !c10) || (c01 && !c11))
        iVProf = 1 - d;
    if ((c10 && !c00) || (c11 && !c01))
        iVProf = d;
    // A pole side leaves its direction's mode; the other direction's
    // profile may no longer point at it.
    auto AtPole = [](int iPole, int iBit, int& iMode, int& iOtherMode, int& iOtherProf) {
        if (iPole <= 0 || (iPole & iBit) == 0)
            return;
        // The collapsed side itself is not extended. For a pole at the u start, iUMode 3 becomes
        // 2.
        iMode &= ~iBit;
        if (iOtherMode == 0)
            return;
        // The profile end that lies at the pole: the start for bit 1, the end for bit 2. An
        // extension of the other direction aimed there is dropped altogether, and one with the
        // neutral profile 2 is turned to the opposite end. With poles at both u ends, a neutral
        // iVProf becomes 1 in the first call, and the second call then clears iVMode.
        const int iTowards = iBit == 1 ? 0 : 1;
        if (iOtherProf == iTowards)
            iOtherMode = 0;
        else if (iOtherProf == 2)
            iOtherProf = 1 - iTowards;
    };
    // The u poles are handled before the v poles, and each call sees the modes and profiles left
    // by the one before.
    AtPole(iUPole, 1, iUMode, iVMode, iVProf);
    AtPole(iUPole, 2, iUMode, iVMode, iVProf);
    AtPole(iVPole, 1, iVMode, iUMode, iUProf);
    AtPole(iVPole, 2, iVMode, iUMode, iUProf);
    // No side is left to extend, which also happens when no corner was flagged. The count stays at
    // nCount and *ppzNew is untouched.
    if (iUMode == 0 && iVMode == 0)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double* adFactor = iDirection == 1 ? kExtendUp : kExtendDown;
    // A verdict of -1 (the old surface is not on the candidate) meets neither branch below and
    // simply goes on to the next length, in both directions.
    for (int f = 0; f < 4; ++f) {
        const double dLen = dTol0 * adFactor[f];
        grh::SurfaceHolder zNew;
        double dUMax = 0.0, dVMax = 0.0;
        if (const int iRc = ftExtSrfAtPole(&zTol, adTol[2], pzSurface, iUMode, iVMode, dLen, dLen, iUProf, iVProf,
                                           0.5 * (adU[0] + adU[1]), 0.5 * (adV[0] + adV[1]), &zNew.p, &dUMax, &dVMax);
            iRc != 0 || zNew.p == nullptr)
            return st_StepFail(acName, 20, iRc, "ftExtSrfAtPole");
        // Validation and the corner count both work on the normalised candidate, the same surface
        // that is handed out.
        if (const int iRc = ax_NormalizeSurface(zNew.p))
            return st_StepFail(acName, 21, iRc, "ax_NormalizeSurface");
        int iVerdict = 0;
        if (const int iRc = st_ValidateNewSurface(adTol, dTol0, pzSurface, zNew.p, &iVerdict))
            return st_StepFail(acName, 22, iRc, "st_ValidateNewSurface");
        if (iVerdict == 1) {
            int nNew = 0;
            if (const int iRc = ax_CheckSurfaceUvParallelAtCorner(dParallelTol, iDirection, zNew.p, &nNew))
                return st_StepFail(acName, 30, iRc, "ax_CheckSurfaceUvParallelAtCorner");
            *pnNewCount = nNew;
            // Fewer is strict: a candidate with as many parallel corners as before is no gain.
            // Release takes the surface out of the holder so that it outlives this try; from here
            // on it belongs to the caller.
            if (nNew < nCount) {
                *ppzNew = zNew.Release();
                return 0;
            }
            // For direction -1 the remaining lengths are shorter, so a sound candidate that brings
            // no gain ends the search. Direction 1 goes on to a longer one.
            if (iDirection != 1)
                return 0;
        } else if (iVerdict == 0 && iDirection == 1) {
            // Growing lengths stop at the first self-intersecting candidate. Direction -1 goes on
            // instead, because its next extension is shorter.
            return 0;
        }
    }
    *pnNewCount = nCount;
    return 0;
}

// Looks for the loosest of four boxes whose trimmed copy has no parallel corner and no more
// degenerate points than the surface has now, then trims the face to it. The tries work on copies;
// the face is first touched by ax_TrimSurfaceByParameter.
int st_TrimUnderlyingSurface(const double adTol[3], AX_ELEMENT* pzFace, double dParallelTol, int iDirection)
{
    static const char* const acName = "st_TrimUnderlyingSurface";
    double dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 1, iRc, "ax_GetTolByIndex");
    double adF[4], adS[4];
    if (const int iRc = ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 0, &adF[0], &adF[1], &adF[2], &adF[3]))
        return st_StepFail(acName, 11, iRc, "ax_CalculateUVMinMaxOfFace2");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 12, iRc, "ax_GetFaceSurfGeometryPtr");
    int iUPole = 0, iVPole = 0;
    if (const int iRc = gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole))
        return st_StepFail(acName, 13, iRc, "gm_CheckNbfPole");
    // Number of degenerate points before trimming, the limit for each trimmed copy. If it cannot
    // be found, the error is recorded and the face stays untrimmed, yet 0 is returned so that the
    // pass goes on to extend.
    int32_t n0 = 0;
    {
        int32_t aiFlag[4];
        double aad[4][3];
        if (const int iRc = ax_GetSurfaceDegenPoints(adTol, pzSurface, iUPole, iVPole, &n0, aiFlag, aad)) {
            ax_ErrorPush(acName, iRc, "ax_GetSurfaceDegenPoints", __FILE__, __LINE__);
            return 0;
        }
    }
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0 || pzTSur == nullptr)
        return st_StepFail(acName, 15, iRc, "ax_GetFaceTSur");
    // The small-boundary test only serves the near-edge extension.
    const int iNearEdge = st_RepairSwitch(AX_SW_EXTEND_SURF_NEAR_EDGE);
    const double adSmall[2] = {adTol[0], dTol0};
    int bSmallBefore = 0;
    if (iNearEdge != 0)
        if (const int iRc = ck_CheckSurfaceSmallBnd(pzTSur, adSmall, &bSmallBefore))
            return st_StepFail(acName, 16, iRc, "ck_CheckSurfaceSmallBnd");
    if (const int iRc = ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 1, &adS[0], &adS[1], &adS[2], &adS[3]))
        return st_StepFail(acName, 21, iRc, "ax_CalculateUVMinMaxOfFace2");
    // Points either at one of the two boxes or at adTry. adTry is declared outside the loop so
    // that its values are still there after the break.
    const double* adBox = nullptr;
    double adTry[4];
    bool bFaceBoxClean = false;
    for (double o : kTrimFactor) {
        // Each limit moves separately. With a u start of 0.2 in adF and 0.0 in adS, the tries
        // start at 0.05, 0.1, 0.15 and 0.2.
        for (int q = 0; q < 4; ++q)
            adTry[q] = adF[q] + (adS[q] - adF[q]) * o;
        grh::SurfaceHolder zCopy;
        if (const int iRc = ax_GetTrimmedSurface(adTol, pzSurface, adTry[0], adTry[1], adTry[2], adTry[3], &zCopy.p);
            iRc != 0 || zCopy.p == nullptr) {
            ax_Warn(acName, iRc, "ax_GetTrimmedSurface");
            continue;
        }
        int iU = -1, iV = -1;
        int32_t n1 = 0, aiFlag[4];
        double aad[4][3];
        // The order matters: the pole flags are set to -1 before the poles are determined, and the
        // degenerate points are counted after gm_MaintainDegenCpt has worked on the copy with
        // those poles. The first failing call ends the chain and only this box is given up.
        if (ac_SetNbfPoleFlag(zCopy.p, NF_U, -1) != 0 || ac_SetNbfPoleFlag(zCopy.p, NF_V, -1) != 0 ||
            gm_CheckNbfPole(adTol, zCopy.p, &iU, &iV) != 0 || gm_MaintainDegenCpt(adTol, iU, iV, zCopy.p) != 0 ||
            ax_GetSurfaceDegenPoints(adTol, zCopy.p, iU, iV, &n1, aiFlag, aad) != 0) {
            ax_Warn(acName, 0, "poles of the trimmed copy");
            continue;
        }
        // A cut that produces a new degenerate point would exchange one defect for another, so
        // this box is passed over.
        if (n1 > n0)
            continue;
        int nCount = 0;
        if (const int iRc = ax_CheckSurfaceUvParallelAtCorner(dParallelTol, iDirection, zCopy.p, &nCount)) {
            ax_Warn(acName, iRc, "ax_CheckSurfaceUvParallelAtCorner");
            continue;
        }
        // Holds for the factor 0.0. It is noted before the corner count is judged: the tight box
        // is usable even if parallel corners remain in it.
        if (o < adTol[1])
            bFaceBoxClean = true;
        if (nCount == 0) {
            adBox = adTry;
            break;
        }
    }
    // No box removed every parallel corner. The tight box is then taken if its copy passed the
    // pole and degeneracy tests, otherwise the wider box adS.
    if (adBox == nullptr)
        adBox = bFaceBoxClean ? adF : adS;
    // Trimming to the whole range changes nothing but drops what the face
    // computed on its surface.
    double adR[4];
    // The comparison counts only when the range could be read; if the query fails, the trim is
    // carried out.
    if (gm_GetSurfParamRange(pzSurface, &adR[0], &adR[1], &adR[2], &adR[3]) == 0 &&
        std::fabs(adBox[0] - adR[0]) <= adTol[1] && std::fabs(adBox[1] - adR[1]) <= adTol[1] &&
        std::fabs(adBox[2] - adR[2]) <= adTol[1] && std::fabs(adBox[3] - adR[3]) <= adTol[1])
        return 0;
    if (const int iRc = ax_TrimSurfaceByParameter(adTol, pzFace, adBox[0], adBox[1], adBox[2], adBox[3]))
        return st_StepFail(acName, 25, iRc, "ax_TrimSurfaceByParameter");
    if (const int iRc = ax_SetFaceTrimStatus(pzFace, 1))
        return st_StepFail(acName, 26, iRc, "ax_SetFaceTrimStatus");
    // What follows repairs a small boundary that the trim itself brought about: the surface had
    // none before, has one now, and is of general type. With the switch off, bSmallBefore was not
    // even computed.
    if (iNearEdge == 0 || bSmallBefore)
        return 0;
    NF_SURFACE* pzTrimmed = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzTrimmed); iRc != 0 || pzTrimmed == nullptr)
        return st_StepFail(acName, 41, iRc, "ax_GetFaceSurfGeometryPtr");
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzTrimmed, &iType))
        return st_StepFail(acName, 42, iRc, "ac_GetNbfType");
    if (iType != NF_TYPE_GENERAL)
        return 0;
    // Fetched again because the trim has changed the face since pzTSur was read.
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0 || pzTSur == nullptr)
        return st_StepFail(acName, 43, iRc, "ax_GetFaceTSur");
    int bSmallAfter = 0;
    if (const int iRc = ck_CheckSurfaceSmallBnd(pzTSur, adSmall, &bSmallAfter))
        return st_StepFail(acName, 44, iRc, "ck_CheckSurfaceSmallBnd");
    if (!bSmallAfter)
        return 0;
    // The switch is a set of bits, handed over in the order 1, 4, 2. A value of 5 passes on, on,
    // off.
    if (const int iRc = hl_ExtendSurfWithEdgesNearBnd2(adTol, dTol0, iNearEdge & 1, (iNearEdge & 4) != 0,
                                                       (iNearEdge & 2) != 0, pzFace, nullptr))
        return st_StepFail(acName, 46, iRc, "hl_ExtendSurfWithEdgesNearBnd2");
    return 0;
}

// One pass in the record's direction. The result is judged by the count under dParallelTol, while
// the corners to extend are chosen under dCornerTol. *pnReplaced counts installed extensions, not
// the trim, and keeps its value when a later step of the pass fails.
int st_ExtendUvParallelSurf2(AX_ELEMENT* pzFace, StUvParallelStep* pzData, int* pnReplaced)
{
    static const char* const acName = "st_ExtendUvParallelSurf2";
    if (pnReplaced == nullptr || pzFace == nullptr || pzData == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnReplaced = 0;
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 2, iRc, "ax_GetTol");
    double dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 3, iRc, "ax_GetTolByIndex");
    const int iDir = pzData->iDirection;
    // The face's surface as it stands now.
    auto Current = [&](int iTSur, int iGeom, NF_SURFACE** ppz) {
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0 || pzTSur == nullptr)
            return st_StepFail(acName, iTSur, iRc, "ax_GetFaceTSur");
        if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, ppz); iRc != 0 || *ppz == nullptr)
            return st_StepFail(acName, iGeom, iRc, "ax_GetTSurGeometryPtr");
        return 0;
    };
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = Current(10, 11, &pzSurface))
        return iRc;
    int nCount = 0;
    if (const int iRc = ax_CheckSurfaceUvParallelAtCorner(pzData->dParallelTol, iDir, pzSurface, &nCount))
        return st_StepFail(acName, 12, iRc, "ax_CheckSurfaceUvParallelAtCorner");
    if (nCount == 0)
        return 0;
    if (pzData->bTrim) {
        // A failed trim is logged and the pass goes on. The surface is fetched and counted again
        // in either case, because the face may carry another one by now.
        if (const int iRc = st_TrimUnderlyingSurface(adTol, pzFace, pzData->dParallelTol, iDir))
            ax_Warn(acName, iRc, "st_TrimUnderlyingSurface");
        if (const int iRc = Current(20, 21, &pzSurface))
            return iRc;
        if (const int iRc = ax_CheckSurfaceUvParallelAtCorner(pzData->dParallelTol, iDir, pzSurface, &nCount))
            return st_StepFail(acName, 22, iRc, "ax_CheckSurfaceUvParallelAtCorner");
        if (nCount == 0)
            return 0;
    }
    // With a dCornerTol that differs from dParallelTol the flags can all be 0 although nCount is
    // not. The single record then asks for no side and st_DoOneExtension returns without a
    // candidate.
    int aiCorner[4] = {0, 0, 0, 0};
    int nCorner = 0;
    if (const int iRc = ax_CheckSurfaceUvParallelAtCorner(pzData->dCornerTol, iDir, pzSurface, &nCorner, aiCorner))
        return st_StepFail(acName, 14, iRc, "ax_CheckSurfaceUvParallelAtCorner");
    std::vector<std::vector<int>> vRecord(1, std::vector<int>(aiCorner, aiCorner + 4));
    // Diagonal corners need opposite profiles, so they are extended one after the other. Flags {1,
    // 0, 0, 1} become {0, 0, 0, 1} and then {1, 0, 0, 0}.
    if (aiCorner[C00] && aiCorner[C11]) {
        vRecord.assign(2, vRecord[0]);
        vRecord[0][C00] = 0;
        vRecord[1][C11] = 0;
    } else if (aiCorner[C10] && aiCorner[C01]) {
        vRecord.assign(2, vRecord[0]);
        vRecord[0][C10] = 0;
        vRecord[1][C01] = 0;
    }
    for (const std::vector<int>& vCorner : vRecord) {
        int nNew = nCount;
        grh::SurfaceHolder zNew;
        if (const int iRc = st_DoOneExtension(adTol, dTol0, vCorner.data(), iDir, pzSurface, pzData->dParallelTol,
                                              nCount, &nNew, &zNew.p))
            return st_StepFail(acName, 15, iRc, "st_DoOneExtension");
        if (zNew.p == nullptr || nNew >= nCount)
            continue;
        if (const int iRc = ax_ReplaceFaceBaseSurface(pzFace, zNew.p))
            return st_StepFail(acName, 31, iRc, "ax_ReplaceFaceBaseSurface");
        ++*pnReplaced;
        // The next record has to beat the improved count: starting from 2, if the first extension
        // leaves 1, the second is installed only when it leaves 0. It also has to build on the
        // surface just installed, hence the new fetch below.
        nCount = nNew;
        if (nCount == 0)
            break;
        if (const int iRc = Current(10, 11, &pzSurface))
            return iRc;
    }
    // An installed extension may leave edges marked with gaps, so with this switch at 3 such a
    // face has its surface fitted to its edges again.
    if (*pnReplaced > 0 && st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE) == 3) {
        int bGap = 0;
        if (const int iRc = hl_IsGapMarkedFace(pzFace, &bGap))
            return st_StepFail(acName, 11, iRc, "hl_IsGapMarkedFace");
        int bChanged = 0;
        if (bGap)
            if (const int iRc = hl_FitFaceSurfToEdges(pzFace, st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY), &bChanged))
                return st_StepFail(acName, 12, iRc, "hl_FitFaceSurfToEdges");
    }
    return 0;
}

// Runs the passes on one face and logs their failures without handing them on. The record is
// shared by the faces of the body and its iDirection is overwritten here, so pzData must not be
// null and no caller may rely on the direction it set.
int st_ExtendUvParallelSurf(AX_ELEMENT* pzFace, StUvParallelStep* pzData)
{
    static const char* const acName = "st_ExtendUvParallelSurf";
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) == 0 && bForbid)
        return AX_RC_FORBID_CHANGE;
    int nReplaced = 0;
    pzData->iDirection = 1;
    if (const int iRc = st_ExtendUvParallelSurf2(pzFace, pzData, &nReplaced))
        ax_Warn(acName, iRc, "st_ExtendUvParallelSurf2");
    nReplaced = 0;
    pzData->iDirection = -1;
    if (const int iRc = st_ExtendUvParallelSurf2(pzFace, pzData, &nReplaced))
        ax_Warn(acName, iRc, "st_ExtendUvParallelSurf2");
    // The count comes from the -1 pass alone. Its replacement gives direction 1 a new surface to
    // start from; without one, the first pass would just be repeated. A pass that failed after
    // installing a surface counts too.
    if (nReplaced > 0) {
        pzData->iDirection = 1;
        if (const int iRc = st_ExtendUvParallelSurf2(pzFace, pzData, &nReplaced))
            ax_Warn(acName, iRc, "st_ExtendUvParallelSurf2");
    }
    return 0;
}

int ax_ExtendSurfWithUvParallelCornerInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ExtendSurfWithUvParallelCornerInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The trimmed surfaces the trims and extensions make take their ids
    // from the current body.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(acName, 1, "ax_SetCurrentBody");
    _AX_MODEL* pzModel = ax_GetModel();
    double dTol3 = 0.0;
    if (const int iRc = ax_GetTolByIndex(3, &dTol3))
        return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
    // Both angle tolerances start from model tolerance 3, and trimming is switched on. The model's
    // own values below take their place only when they can be read and are positive.
    StUvParallelStep zData{1, dTol3, dTol3, 1};
    double d = -1.0;
    if (ax_GetTol4ExtendUvParallelSurf(pzModel, &d) == 0 && d > 0.0)
        zData.dParallelTol = d;
    // Set back to -1 so that the first tolerance cannot pass for the second when the query leaves
    // d unwritten.
    d = -1.0;
    if (ax_GetTol4ExtendUvParallelSurfNeighbor(pzModel, &d) == 0 && d > 0.0)
        zData.dCornerTol = d;
    // The walk carries its data as an integer, so the record travels as its address and is cast
    // back in the callback. zData has to live until the walk returns.
    const int iRc = ax_DoForAllWithDataPB(
        pzBody, AX_LIST_BODY_FACE,
        [](AX_ELEMENT* pzFace, int64_t lData) {
            return st_ExtendUvParallelSurf(pzFace, reinterpret_cast<StUvParallelStep*>(lData));
        },
        AX_WALK_GO_ON, reinterpret_cast<int64_t>(&zData), AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
    if (iRc != 0)
        return st_StepFail(acName, 10, iRc, "ax_DoForAllWithDataPB");
    return 0;
}

int ax_ExtendSurfWithUvParallelCornerAll()
{
    return st_ForEachLoadedBody(ax_ExtendSurfWithUvParallelCornerInBody);
}
