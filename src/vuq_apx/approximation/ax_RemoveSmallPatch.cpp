/*
 * Cleans the surface under a trimmed surface of short segments and narrow patches, and replaces
 * the stored geometry when a better surface is found. The surface type picks the route: types 0,
 * -1 and tabulated cylinders have their net cleaned and, if that gives nothing usable, are
 * approximated as a whole, while the other types get a new net from their analytic form. The
 * helpers return codes and build candidate records, and ax_RemoveSmallPatch2 decides which codes
 * become warnings and which are returned as failures. Candidate records are kept in holders until
 * the element takes the new geometry.
 */
#include "vuq_apx/approximation/ax_RemoveSmallPatch.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/approximation/mkRmvSeg.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_geometry/interface/query/analytic/gm_CheckRotDir.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

// Distinct interior knot values of multiplicity above iAllowed.
int st_CountAbove(double dTol, int k, int n, const double* adKnot, int iAllowed)
{
    // Interior knots have the indices k to n - 1, so the end knots are not counted. With k = 3, n
    // = 5 and knots 0 0 0 0.5 0.5 1 1 1, the run at index 3 has length 2 and counts once when
    // iAllowed is 1.
    int nCount = 0;
    for (int i = k; i < n;) {
        int m = 1;
        // The run is measured from its first knot, not from neighbour to neighbour, so a chain of
        // close knots cannot grow wider than dTol.
        while (i + m < n && adKnot[i + m] - adKnot[i] <= dTol)
            ++m;
        if (m > iAllowed)
            ++nCount;
        i += m;
    }
    return nCount;
}

// ax_free takes the address of a void pointer, so a copy is passed and the caller's typed pointer
// has to be cleared separately.
void st_FreeArray(double** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

// Discontinuities per direction: knots of too high multiplicity under the
// required continuity of switch 163, else the creases of the net.
int st_CheckDiscontinuityNumber(const double adTol[3], NF_SURFACE* pzSurface, int* pnU, int* pnV)
{
    const int c = ax_GetSwitch(AX_SW_REQUIRED_SRF_CONTINUITY, nullptr);
    // A knot of multiplicity m leaves continuity order - 1 - m, so C^c allows at most order - 1 -
    // c. For order 4 and c = 1 that is 2, and only triple or higher knots count. If c reaches
    // order - 1, every interior knot counts.
    if (c > 0) {
        *pnU = st_CountAbove(adTol[1], pzSurface->uord, pzSurface->ucpnt, pzSurface->uknot, pzSurface->uord - 1 - c);
        *pnV = st_CountAbove(adTol[1], pzSurface->vord, pzSurface->vcpnt, pzSurface->vknot, pzSurface->vord - 1 - c);
        return 0;
    }
    double* adU = nullptr;
    double* adV = nullptr;
    // Only the two counts are wanted. The position arrays are released before the return code is
    // tested, so the failure path frees them too.
    const int iRc = ax_CheckSurfaceCrease(adTol, pzSurface, pnU, &adU, nullptr, pnV, &adV, nullptr, nullptr);
    st_FreeArray(&adU);
    st_FreeArray(&adV);
    if (iRc != 0)
        return ax_Fail("st_CheckDiscontinuityNumber", iRc, "ax_CheckSurfaceCrease");
    return 0;
}

// Short segments and removable knots out of a copy of the surface; 0 with
// *ppzOut, -1 nothing to remove, a positive code on failure.
int st_RemoveSmallPatch(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzOut)
{
    // The counts taken from the input serve as the baseline: the cleaned surface is compared with
    // them at the end to see whether the removal cost continuity.
    static const char* const NAME = "st_RemoveSmallPatch";
    int nU0 = 0, nV0 = 0;
    if (st_CheckDiscontinuityNumber(adTol, pzSurface, &nU0, &nV0) != 0)
        return ax_Fail(NAME, 11, "st_CheckDiscontinuityNumber");
    na::SurfaceHolder zWork;
    int iRc = mkRmvSeg(adTol, pzSurface, zWork.Out());
    // Without a short segment the work ends here, so knot removal runs only on a surface that has
    // already lost a segment.
    if (iRc < 0)
        return -1;
    if (iRc > 0 || zWork.Get() == nullptr)
        return ax_Fail(NAME, 12, "mkRmvSeg");
    // A second pass over the first result. It writes to a separate pointer because zWork is its
    // input and has to stay alive until the call is done.
    NF_SURFACE* pzAgain = nullptr;
    iRc = mkRmvSeg(adTol, zWork.Get(), &pzAgain);
    if (iRc > 0) {
        // No holder owns this pointer, so it is freed by hand before leaving.
        nfFreNbf(&pzAgain);
        return ax_Fail(NAME, 12, "mkRmvSeg");
    }
    if (iRc == 0 && pzAgain != nullptr)
        zWork.Reset(pzAgain);
    int nURemoved = 0, nVRemoved = 0;
    NF_SURFACE* pzReduced = nullptr;
    if (ax_RemoveKnotsFromSurface(adTol, zWork.Get(), &nURemoved, &nVRemoved, &pzReduced) != 0) {
        nfFreNbf(&pzReduced);
        return ax_Fail(NAME, 21, "ax_RemoveKnotsFromSurface");
    }
    // With no reduced surface handed out, the segment-free one stays in zWork.
    if (pzReduced != nullptr)
        zWork.Reset(pzReduced);
    int nU1 = 0, nV1 = 0;
    if (st_CheckDiscontinuityNumber(adTol, zWork.Get(), &nU1, &nV1) != 0)
        return ax_Fail(NAME, 22, "st_CheckDiscontinuityNumber");
    // This third call is only a probe. Its surface is thrown away, and what matters is whether
    // there was still a segment to remove. A failure is logged and counts as no segment.
    bool bSegmented = false;
    NF_SURFACE* pzTest = nullptr;
    iRc = mkRmvSeg(adTol, zWork.Get(), &pzTest);
    if (iRc == 0 && pzTest != nullptr)
        bSegmented = true;
    else if (iRc > 0)
        ax_Warn(NAME, iRc, "mkRmvSeg");
    nfFreNbf(&pzTest);
    // More discontinuities than the input in either direction, or a segment that is still there,
    // calls for a new approximation. If that fails, the cleaned surface is kept with a warning.
    if (nU1 > nU0 || nV1 > nV0 || bSegmented) {
        NF_SURFACE* pzApx = nullptr;
        iRc = mkApNb38(adTol, zWork.Get(), &pzApx);
        if (iRc == 0 && pzApx != nullptr) {
            zWork.Reset(pzApx);
        } else {
            nfFreNbf(&pzApx);
            ax_Warn(NAME, iRc, "mkApNb38");
        }
    }
    *ppzOut = zWork.Release();
    return 0;
}

// A surface of revolution whose profile direction has narrow patches gets
// a profile without short segments, then its net from the form.
int st_RemoveSmallPatchFromRevolution(const double adTol[3], NF_SURFACE* pzSurface, int nFirst, int nSecond,
                                      NF_SURFACE** ppzOut)
{
    static const char* const NAME = "st_RemoveSmallPatchFromRevolution";
    // The direction of rotation, 0 or 1, taken from the record and, if that gives -1, worked out
    // from the geometry. If it stays -1, the profile is left alone and only the net is recomputed.
    int p = -1;
    if (ac_GetNbfRotationParam(pzSurface, &p) != 0)
        return ax_Fail(NAME, 11, "ac_GetNbfRotationParam");
    if (p == -1) {
        int32_t iDir = -1;
        if (gm_CheckRotDir(adTol, pzSurface, &iDir) == 0)
            p = iDir;
    }
    // The profile runs across the rotation, so rotation direction 1 is paired with the first count
    // and direction 0 with the second. Narrow patches along the rotation itself do not touch the
    // profile.
    if ((p == 1 && nFirst >= 1) || (p == 0 && nSecond >= 1)) {
        // The analytic form must be on the record before it can be fetched below.
        if (gm_AttachAnalyticSurface(adTol, pzSurface) > 0)
            return ax_Fail(NAME, 12, "gm_AttachAnalyticSurface");
        NF_REVOLUTION* pzForm = nullptr;
        if (ac_GetNbfRevolution(pzSurface, &pzForm) != 0 || pzForm == nullptr)
            return ax_Fail(NAME, 13, "ac_GetNbfRevolution");
        if (pzForm->prfcrv == nullptr)
            return ax_Fail(NAME, 14, "ac_GetNbfRevolution");
        NW_CURVE* pzProfile = nullptr;
        const int iRc = mcRmvSeg(adTol, pzForm->prfcrv, &pzProfile);
        if (iRc >= 1) {
            nwFreNbs(&pzProfile);
            return ax_Fail(NAME, 21, "mcRmvSeg");
        }
        // A negative code means the profile had no short segment, and the existing form is then
        // used as it is.
        if (iRc == 0 && pzProfile != nullptr) {
            NF_REVOLUTION* pzNew = nullptr;
            // Frame, angles and parameter range are carried over from the old form, so only the
            // profile changes.
            const int iCreate = ac_CreateRevolution(pzForm->origin, pzForm->u_vec, pzForm->v_vec, pzForm->n_vec,
                                                    pzForm->bgnang, pzForm->endang, pzForm->botprm, pzForm->topprm,
                                                    pzProfile, &pzNew);
            nwFreNbs(&pzProfile);
            if (iCreate != 0 || pzNew == nullptr)
                return ax_Fail(NAME, 22, "ac_CreateRevolution");
            // The new form has to be on pzSurface before the recalculation below, which works from
            // that record.
            if (ac_UpdateNbfAnalytic(pzSurface, pzNew) != 0)
                return ax_Fail(NAME, 23, "ac_UpdateNbfAnalytic");
        }
    }
    if (gm_RecalcNurbsSurfFromAnalytic(adTol, pzSurface, ppzOut) != 0 || *ppzOut == nullptr) {
        nfFreNbf(ppzOut);
        return ax_Fail(NAME, 31, "gm_RecalcNurbsSurfFromAnalytic");
    }
    return 0;
}

// Narrow-patch counts in both directions; the arrays are not kept.
int st_NarrowCounts(const double adTol[3], const NF_SURFACE* pzSurface, bool bKind1, int* pnU, int* pnV)
{
    return bKind1 ? mkCheckNarrowPatch2(adTol, pzSurface, 1, pnU, nullptr, nullptr, pnV, nullptr, nullptr)
                  : mkCheckNarrowPatch(adTol, pzSurface, pnU, nullptr, nullptr, pnV, nullptr, nullptr);
}

} // namespace

int ax_RemoveSmallPatch2(const double adTol[3], AX_ELEMENT* pzTSur, int iKeepContinuity, int* pbChanged)
{
    static const char* const NAME = "ax_RemoveSmallPatch";
    int bDummy = 0;
    // Binding to a local when the caller passes null lets the code below set the flag without
    // testing the pointer each time.
    int& bChanged = pbChanged != nullptr ? *pbChanged : bDummy;
    // Cleared before the argument checks, so a refused call also leaves a defined answer.
    bChanged = 0;
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 2, "ax_GetTSurSurface");
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurface, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(NAME, 3, "ax_GetSurfGeometryPtr");
    int iType = 0;
    if (ax_GetSurfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 4, "ax_GetSurfType");

    // These types are cleaned through their net. There are two attempts: segment removal first,
    // and approximation of the original if that finds nothing or its result breaks the marked
    // continuity.
    if (iType == 0 || iType == -1 || iType == NF_TYPE_TABCYL) {
        na::SurfaceHolder zNew;
        const int iRc = st_RemoveSmallPatch(adTol, pzGeom, zNew.Out());
        if (iRc > 0) {
            ax_Warn(NAME, iRc, "st_RemoveSmallPatch");
            return 0;
        }
        if (iRc == 0) {
            // Starts at 1 so that the cleaned surface is accepted without a check when no
            // continuity has to be kept.
            int bKeep = 1;
            if (iKeepContinuity != 0) {
                if (ax_CheckNewNbfKeepContinuity(pzTSur, zNew.Get(), &bKeep) != 0)
                    return ax_Fail(NAME, 5, "ax_CheckNewNbfKeepContinuity");
            }
            if (bKeep != 0) {
                if (ax_UpdateTSurGeometry(pzTSur, zNew.Get()) != 0)
                    return ax_Fail(NAME, 6, "ax_UpdateTSurGeometry");
                bChanged = 1;
                return 0;
            }
        }
        int nU = 0, nV = 0;
        // Counts on the original geometry, since the cleaned candidate was either not made or
        // turned down.
        if (st_NarrowCounts(adTol, pzGeom, false, &nU, &nV) != 0) {
            ax_Warn(NAME, 7, "mkCheckNarrowPatch");
            return 0;
        }
        if (nU == 0 && nV == 0)
            return 0;
        na::SurfaceHolder zApx;
        const int iApx = mkApNb38(adTol, pzGeom, zApx.Out());
        if (iApx != 0 || zApx.Get() == nullptr) {
            ax_Warn(NAME, iApx != 0 ? iApx : 8, "mkApNb38");
            return 0;
        }
        int iReplace = 0;
        // Mode 2 tries the replacement with mode 1 first and falls back to 2 only if that gives a
        // negative code. Other modes get a single attempt.
        if (iKeepContinuity == 2) {
            iReplace = ax_ReplaceSurfaceGeometry3(pzSurface, zApx.Get(), AX_UV_MODE_REMOVE, 1);
            if (iReplace < 0)
                iReplace = ax_ReplaceSurfaceGeometry3(pzSurface, zApx.Get(), AX_UV_MODE_REMOVE, 2);
        } else {
            iReplace = ax_ReplaceSurfaceGeometry3(pzSurface, zApx.Get(), AX_UV_MODE_REMOVE, iKeepContinuity);
        }
        // A negative code leaves the call at 0 with the flag unset and a warning, whereas a
        // positive one is returned to the caller as a failure.
        if (iReplace < 0) {
            ax_Warn(NAME, iReplace, "ax_ReplaceSurfaceGeometry3");
            return 0;
        }
        if (iReplace > 0)
            return ax_Fail(NAME, iReplace, "ax_ReplaceSurfaceGeometry3");
        bChanged = 1;
        return 0;
    }

    int nFirst = 0, nSecond = 0;
    if (st_NarrowCounts(adTol, pzGeom, true, &nFirst, &nSecond) != 0) {
        ax_Warn(NAME, 9, "mkCheckNarrowPatch2");
        return 0;
    }
    // The analytic types are recomputed only when at least one direction has a narrow patch.
    if (nFirst < 1 && nSecond < 1)
        return 0;
    na::SurfaceHolder zNew;
    // A revolution needs the counts per direction to decide whether its profile must be cleaned.
    // The other types go straight to the recalculation.
    const int iRc = iType == NF_TYPE_REVOLUTION
                        ? st_RemoveSmallPatchFromRevolution(adTol, pzGeom, nFirst, nSecond, zNew.Out())
                        : gm_RecalcNurbsSurfFromAnalytic(adTol, pzGeom, zNew.Out());
    if (iRc != 0 || zNew.Get() == nullptr) {
        ax_Warn(NAME, iRc != 0 ? iRc : 10, "gm_RecalcNurbsSurfFromAnalytic");
        return 0;
    }
    if (ax_UpdateTSurGeometry(pzTSur, zNew.Get()) != 0)
        return ax_Fail(NAME, 6, "ax_UpdateTSurGeometry");
    bChanged = 1;
    return 0;
}

int ax_RemoveSmallPatch(const double adTol[3], AX_ELEMENT* pzTSur)
{
    // The null pointer means that callers of this form are not told whether the geometry changed.
    return ax_RemoveSmallPatch2(adTol, pzTSur, ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr), nullptr);
}
