/*
 * Moves a shared edge onto a side curve of one of its two faces when that side also lies on the
 * other face's surface. An edge that is already good is left alone. Otherwise each uv-curve in
 * turn is the source that supplies a side curve, and the other is the target it is checked
 * against. The first candidate that passes replaces the edge's curve, and boundary flags and gap
 * marks are then rewritten to match. A candidate that doesn't fit leads on to the next source,
 * while a failed query of the model ends the call with an error code.
 */
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPartialBoundary.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_CalcNbcOnBoundary4Uvc.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/routine_entry/mcChkBnd2.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_record_holder.h"

namespace {

constexpr const char* kName = "hl_HealEdgeOnPartialBoundary";

// The side curve of the source uv-curve: by its flag, else by the side its
// 3D curve runs along. No curve: the next source is tried.
int SideCurveOfSource(const double adTol[3], double dTol0, AX_ELEMENT* pzSource, int* piFlag, na::CurveHolder* pzNew)
{
    // The -1 asks for the side by the uv-curve's own flag. A positive code is just logged and a
    // negative one passed over silently; both lead to the search by geometry below.
    int iRc = hl_CalcNbcOnBoundary4Uvc(adTol, pzSource, -1, piFlag, pzNew->Out());
    if (iRc == 0)
        return 0;
    if (iRc > 0)
        ax_Warn(kName, iRc, "hl_CalcNbcOnBoundary4Uvc");
    NW_CURVE* pz3D = nullptr;
    // Unlike a side that can't be found, missing geometry ends the whole call and not just this
    // source.
    if (ax_GetUvc3DCurveGeometryPtr(pzSource, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(kName, 31, "ax_GetUvc3DCurveGeometryPtr");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzSource, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(kName, 32, "ax_GetUvcSurfaceGeometryPtr");
    int iFlag = 0;
    if ((iRc = mcCkBdTl2(adTol, dTol0, pzSurface, pz3D, &iFlag)) != 0) {
        ax_Warn(kName, iRc, "mcCkBdTl2");
        return 0;
    }
    // Neither value names a side, so the search ends without a curve and the caller goes on to the
    // other uv-curve.
    if (iFlag == -1 || iFlag == 0)
        return 0;
    // The code is not passed on: an empty holder is what tells the caller that this source gave
    // nothing.
    if ((iRc = hl_CalcNbcOnBoundary4Uvc(adTol, pzSource, iFlag, piFlag, pzNew->Out())) > 0)
        ax_Warn(kName, iRc, "hl_CalcNbcOnBoundary4Uvc");
    return 0;
}

} // namespace

int hl_HealEdgeOnPartialBoundary(const double adTol[3], AX_ELEMENT* pzUvcA, AX_ELEMENT* pzUvcB, int* pbHealed,
                                 int* pbReplaced)
{
    // Checked before the other arguments, so that both outputs can be 0 on every later return
    // without a replacement.
    if (pbHealed == nullptr || pbReplaced == nullptr)
        return ax_Fail(kName, 1, "NULL output");
    *pbHealed = 0;
    *pbReplaced = 0;
    if (adTol == nullptr || pzUvcA == nullptr || pzUvcB == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    double dTol = 0.0, dTol0 = 0.0;
    if (ax_GetTolByIndex(11, &dTol) != 0)
        return ax_Fail(kName, 10, "ax_GetTolByIndex");
    if (adTol[1] > dTol)
        dTol = adTol[2];
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(kName, 3, "ax_GetTolByIndex");
    AX_ELEMENT *pzEdge = nullptr, *pzVertex = nullptr;
    if (ax_GetUvcEdge(pzUvcA, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(kName, 1, "ax_GetUvcEdge");
    if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(kName, 2, "ax_GetEdgeStartVertex");
    const bool bUv3d = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) != 0;
    // A good edge keeps its curve and its uv-curves' flags: good on both
    // surfaces and, in UV-3D healing, with its uv-curves' images together.
    for (int bMode = 0; bMode <= (bUv3d ? 1 : 0); ++bMode) {
        // The last mode that finds the edge good returns with both outputs 0. With the UV-3D
        // switch on, an edge that is good in mode 0 but bad in mode 1 still goes on to be healed.
        int iBad = 0;
        if (hl_IsBadEdge4(adTol, -1.0, bMode, 0, pzEdge, &iBad) != 0)
            return ax_Fail(kName, 4, "hl_IsBadEdge4");
        if (iBad != 0)
            break;
        if (bMode == (bUv3d ? 1 : 0))
            return 0;
    }

    AX_ELEMENT* const apzUvc[2] = {pzUvcA, pzUvcB};
    for (int iSource = 0; iSource < 2; ++iSource) {
        AX_ELEMENT* const pzSource = apzUvc[iSource];
        // The index 1 - iSource is the other uv-curve: A is checked against B first, then B
        // against A.
        AX_ELEMENT* const pzTarget = apzUvc[1 - iSource];
        int iUsedFlag = -1;
        // A new holder for each pass, so a refused curve of the first source can't reach the
        // second.
        na::CurveHolder zNew;
        if (const int iRc = SideCurveOfSource(adTol, dTol0, pzSource, &iUsedFlag, &zNew))
            return iRc;
        if (zNew.Get() == nullptr)
            continue;

        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzTarget, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(kName, 11, "ax_GetUvcSurfaceGeometryPtr");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzTarget, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(kName, 12, "ax_GetUvcFace");
        double dGap = 0.0, adUv[2] = {0, 0};
        // The start vertex gives the check its parameters on the target, and its gap widens the
        // tolerance. With adTol[2] = 0.001 and a gap of 0.02 the side may lie up to 0.021 off, so
        // an inexact vertex alone doesn't refuse it.
        if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
            return ax_Fail(kName, 13, "ax_GetVertexSurfGap2");
        int bOn = 0;
        // A failing check is treated like a refusal: it is logged and the next source gets its
        // turn.
        if (const int iRc = gm_CheckCurveOnSurf3(adTol, adTol[2] + dGap, zNew.Get(), pzSurface, nullptr, adUv, &bOn,
                                                 nullptr)) {
            ax_Warn(kName, iRc, "gm_CheckCurveOnSurf3");
            continue;
        }
        if (bOn == 0)
            continue;

        // In 3D the surface check above is enough; in UV-3D healing the distance measured below
        // decides.
        int bHealed = 1;
        if (bUv3d) {
            int iStatus = 0;
            if (ax_GetUvcGeomStatus(pzTarget, &iStatus) != 0)
                return ax_Fail(kName, 11, "ax_GetUvcGeomStatus");
            if (iStatus != 1)
                continue;
            if (ax_PrepareUV3D(pzTarget) != 0)
                return ax_Fail(kName, 20, "ax_PrepareUV3D");
            NW_CURVE* pzUv3d = nullptr;
            int iKind = 0;
            if (ax_GetUvcUVGeomDataPtr(pzTarget, &iKind, nullptr, &pzUv3d) != 0 || pzUv3d == nullptr)
                return ax_Fail(kName, 21, "ax_GetUvcUVGeomDataPtr");
            double dDist = 0.0;
            if (gm_CalcDistBetweenTwoNbc3(adTol, dTol, 1, zNew.Get(), pzUv3d, GM_DIST_MAXIMUM, &dDist, nullptr,
                                          nullptr, nullptr) != 0)
                return ax_Fail(kName, 22, "gm_CalcDistBetweenTwoNbc3");
            // The result doesn't stop the replacement: with dTol 0.01 and a distance of 0.02 the
            // curve is still replaced, and the caller gets *pbReplaced 1 with *pbHealed 0. A
            // distance equal to dTol is not enough.
            bHealed = dTol > dDist ? 1 : 0;
        }

        // The replacement clears the boundary flags of both uv-curves: the
        // target's is read before it.
        int iTargetFlag = -1;
        if (ax_GetUvcBndFlag(pzTarget, &iTargetFlag) != 0)
            return ax_Fail(kName, 24, "ax_GetUvcBndFlag");
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(kName, 21, "ax_GetEdgeCurve");
        const int iStore =
            ax_ReplaceCurveGeometry2(pzCurve, zNew.Get(), ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr) != 0);
        if (iStore < 0)
            continue;  // the continuity check refused it: no replacement
        // A callee code 3 comes out as 322.
        if (iStore > 0)
            return ax_Fail(kName, iStore * 100 + 22, "ax_ReplaceCurveGeometry2");
        // Has to follow the replacement, which would clear the flag again. iUsedFlag is the side
        // the new curve was taken from.
        if (ax_SetUvcBndFlag(pzSource, iUsedFlag) != 0)
            return ax_Fail(kName, 23, "ax_SetUvcBndFlag");
        if (ax_SetGapUvc(pzSource, AX_GAP_CHECKED, nullptr) != 0)
            return ax_Fail(kName, 101, "ax_SetGapUvc");
        if (ax_SetGapUvc(pzTarget, AX_GAP_CHECKED, nullptr) != 0)
            return ax_Fail(kName, 102, "ax_SetGapUvc");
        // Marked only when the distance was within tolerance; otherwise this mark is left as it
        // was.
        if (bUv3d && bHealed != 0 && ax_SetGapUv3d(pzEdge, AX_GAP_CHECKED) != 0)
            return ax_Fail(kName, 103, "ax_SetGapUv3d");
        // A target flag of 1 to 4 survives just when the model asks for it. A flag of 3 then stays
        // 3; without that setting it becomes 0 in UV-3D healing and -1 in 3D.
        const bool bKeep = ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel()) != 0 && iTargetFlag >= 1 &&
                           iTargetFlag <= 4;
        if (ax_SetUvcBndFlag(pzTarget, bKeep ? iTargetFlag : (bUv3d ? 0 : -1)) != 0)
            return ax_Fail(kName, bKeep ? 25 : 24, "ax_SetUvcBndFlag");
        *pbReplaced = 1;
        *pbHealed = bHealed;
        // The first source that fits ends the search; the second is not tried for a better result.
        return 0;
    }
    // Neither side fitted: success with both outputs 0 and the edge's curve not replaced.
    return 0;
}
