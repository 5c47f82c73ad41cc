/*
 * Removes a self-intersecting end strip from a face's surface when the remaining surface still
 * serves the face. The self-intersection check supplies two parameter points, which must both lie
 * in a narrow strip at one end of the u or v range; the strip comes from a polar region or from a
 * small distance turned into parameter steps. A copy of the surface is split at the strip's edge,
 * and the piece to keep must pass a second self-intersection check and a test against the face.
 * Only then is the face's geometry replaced. A face that drops out on the way returns 0 with the
 * done flag still 0.
 */
#include "vuq_topology/face_division/ax_CutOffFaceSelfIntPortion.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/edge_repair/hl_HealEdgeOneFace.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/nf/nf_break.h"
#include "nurbs/uv/uvArctic.h"
#include "nurbs/zb/zb_record.h"

namespace {

// Owns one surface, whose pointer is filled through its address by the copy and split calls.
// Copying is barred because two holders would free the same surface.
struct SurfHolder {
    NF_SURFACE* p = nullptr;
    SurfHolder() = default;
    SurfHolder(const SurfHolder&) = delete;
    SurfHolder& operator=(const SurfHolder&) = delete;
    ~SurfHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// Where to cut: direction (0 u, 1 v), parameter, and whether the upper
// piece is kept.
struct Cut {
    // -1 means that no cut has been chosen yet.
    int iDir = -1;
    double t = 0;
    bool bKeepUpper = false;
};

// Both ends of the self-intersection must be strictly inside the strip. With t = 0.01, the values
// 0.002 and 0.004 pass, while 0.002 and 0.3 do not, since the crossing then reaches into the part
// to be kept.
bool st_BothBelow(double a, double b, double t)
{
    return a < t && b < t;
}

bool st_BothAbove(double a, double b, double t)
{
    return a > t && b > t;
}

} // namespace

int ax_CutOffFaceSelfIntPortion(AX_ELEMENT* pzFace, int* pbDone, int bHealEdges)
{
    static const char* const acName = "ax_CutOffFaceSelfIntPortion";
    if (pbDone != nullptr)
        *pbDone = 0;
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    int iType = 0;
    if (ax_GetFaceType(pzFace, &iType) != 0)
        return ax_Fail(acName, 2, "ax_GetFaceType");
    if (iType != 0)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    double dTol0 = 0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 4, "ax_GetTolByIndex");
    // The strip width is ten times the tolerance, so a tolerance of 0.001 gives 0.01.
    const double dCut = 10.0 * dTol0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 5, "ax_GetFaceSurfGeometryPtr");

    int bSelf = 0;
    double adUV[4] = {0, 0, 0, 0};
    // A failure of this first check is only a warning and leaves the face alone, whereas the same
    // check on the shortened surface further down is an error.
    if (gm_CheckSelfIntSurf2(adTol, dTol0, pzSurface, &bSelf, adUV) != 0) {
        ax_Warn(acName, 0, "gm_CheckSelfIntSurf2");
        return 0;
    }
    if (!bSelf)
        return 0;
    // The four values are two (u, v) pairs, so the strip tests compare ua with ub and va with vb.
    const double ua = adUV[0], va = adUV[1], ub = adUV[2], vb = adUV[3];

    int iPoleU = 0, iPoleV = 0;
    if (ac_GetNbfPoleFlag(pzSurface, 0, &iPoleU) != 0)
        return ax_Fail(acName, 11, "ac_GetNbfPoleFlag");
    if (ac_GetNbfPoleFlag(pzSurface, 1, &iPoleV) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfPoleFlag");
    // A pole in either direction is enough to take the cut from the polar regions instead of the
    // distance steps.
    const bool bPole = iPoleU != 0 || iPoleV != 0;

    Cut zCut;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (bPole) {
        int32_t iKindU = 0, iKindV = 0;
        double adU[2] = {0, 0}, adV[2] = {0, 0};
        if (uvArctic(pzSurface, dCut, &iKindU, &iKindV, adU, adV) != 0) {
            ax_Warn(acName, 0, "uvArctic");
            return 0;
        }
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 21, "gm_GetSurfParamRange");
        // The first polar region found decides; kind 3 (both ends) tests
        // only its start region.
        if (iKindU == 1 || iKindU == 3) {
            // A miss ends the attempt at once; the other end and the other direction are not
            // tried.
            if (!st_BothBelow(ua, ub, adU[0]))
                return 0;
            zCut = Cut{0, adU[0], true};
        } else if (iKindU == 2) {
            if (!st_BothAbove(ua, ub, adU[1]))
                return 0;
            // The region lies at the upper end here, so the cut is at its lower limit and the
            // lower piece stays.
            zCut = Cut{0, adU[1], false};
        } else if (iKindV == 1 || iKindV == 3) {
            if (!st_BothBelow(va, vb, adV[0]))
                return 0;
            zCut = Cut{1, adV[0], true};
        } else if (iKindV == 2) {
            if (!st_BothAbove(va, vb, adV[1]))
                return 0;
            zCut = Cut{1, adV[1], false};
        } else {
            return 0;
        }
    } else {
        double du = 0, dv = 0;
        // du and dv are the parameter steps for dCut; they set the strip width separately in u and
        // v.
        if (ftDstPrm(pzSurface, dCut, &du, &dv) != 0)
            return ax_Fail(acName, 22, "ftDstPrm");
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 23, "gm_GetSurfParamRange");
        if (u0 < du && du < u1) {
            // With u from 0 to 1 and du = 0.01, points at 0.002 and 0.004 give a cut at 0.01 that
            // keeps the upper piece. Points at 0.995 and 0.998 give a cut at 0.99 that keeps the
            // lower one.
            if (st_BothBelow(ua, ub, u0 + du))
                zCut = Cut{0, u0 + du, true};
            else if (st_BothAbove(ua, ub, u1 - du))
                zCut = Cut{0, u1 - du, false};
        }
        // A cut found in u takes precedence; v is looked at only when iDir is still -1.
        if (zCut.iDir < 0 && v0 < dv && dv < v1) {
            if (st_BothBelow(va, vb, v0 + dv))
                zCut = Cut{1, v0 + dv, true};
            else if (st_BothAbove(va, vb, v1 - dv))
                zCut = Cut{1, v1 - dv, false};
        }
        if (zCut.iDir < 0)
            return 0;
    }

    // The holders free the copy and both pieces on every return below, so the code can leave at
    // any test.
    SurfHolder zCopy, zLow, zHigh;
    // The split works on a copy, so the face's own surface is still in place if a later test
    // rejects the piece.
    if (ax_CopyFaceSurfGeometry(pzFace, &zCopy.p) != 0 || zCopy.p == nullptr)
        return ax_Fail(acName, 31, "ax_CopyFaceSurfGeometry");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int iStatus = 0;
    if (nfBrkNb4(&zTol, zCut.iDir, zCut.t, zCopy.p, &iStatus, &zLow.p, &zHigh.p) != 0)
        return ax_Fail(acName, 32, "nfBrkNb4");
    // A borrowed pointer: the piece stays owned by zLow or zHigh.
    NF_SURFACE* pzKept = zCut.bKeepUpper ? zHigh.p : zLow.p;
    if (iStatus != 0 || pzKept == nullptr)
        return 0;
    // Normalising comes before both tests, so they judge the surface in the form in which it will
    // be installed.
    if (ax_NormalizeSurface(pzKept) != 0)
        return ax_Fail(acName, 33, "ax_NormalizeSurface");
    // Only the yes or no matters this time, so no parameter points are requested.
    if (gm_CheckSelfIntSurf2(adTol, dTol0, pzKept, &bSelf, nullptr) != 0)
        return ax_Fail(acName, 34, "gm_CheckSelfIntSurf2");
    if (bSelf)
        return 0;
    int bGood = 0;
    // With poles the test gets the wider dCut as its tolerance, otherwise dTol0.
    if (hl_IsGoodSurfaceForFace(adTol, bPole ? dCut : dTol0, pzFace, pzKept, &bGood) != 0)
        return ax_Fail(acName, 35, "hl_IsGoodSurfaceForFace");
    if (!bGood)
        return 0;
    AX_ELEMENT *pzTSur = nullptr, *pzSurfElem = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 41, "ax_GetFaceTSur");
    if (ax_GetTSurSurface(pzTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr)
        return ax_Fail(acName, 42, "ax_GetTSurSurface");
    if (ax_ReplaceSurfaceGeometry(pzSurfElem, pzKept) != 0)
        return ax_Fail(acName, 43, "ax_ReplaceSurfaceGeometry");
    // Set before the healing, because the surface has been replaced by now and a healing failure
    // is only a warning.
    if (pbDone != nullptr)
        *pbDone = 1;
    if (bHealEdges && hl_HealEdgeOneFace(pzFace, 0) != 0)
        ax_Warn(acName, 0, "hl_HealEdgeOneFace");
    return 0;
}
