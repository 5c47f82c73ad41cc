/*
 * Prepares one face by settling its 2D curves first and the direction of its loops second. The two
 * ax_AlignLoopAndSurfaceDirection entries lead to one guarded body, which runs ModifyUvCurves,
 * then the loop adjustment, then the removal of temporary degenerate edges. The steps share no
 * state but the face element, so each one works on what the step before left there. A failure ends
 * the chain at once, and nothing here undoes changes already made. ax_AlignUvCurve is both a step
 * of that chain and an entry of its own, outside the guard.
 */
#include "vuq_topology/seam_pole/ax_AlignLoopAndSurfaceDirection3.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/uv3d/ax_Align3dAndUvCurve.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"

#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_AlignLoopAndSurfaceDirection3";

// The UV curves made (or kept), step 1.
int ModifyUvCurves(AX_ELEMENT* pzFace, int iCloseLoop, int iRoughUvOption)
{
    static const char* const NAME_UV = "st_ModifyUVCurves";
    int fSet = 0;
    if (int iRc = ax_CheckPreciseUVCurveIsSet(pzFace, &fSet); iRc != 0)
        return ax_Fail(NAME_UV, iRc, "ax_CheckPreciseUVCurveIsSet");
    // Both conditions must hold: a model that asks to keep its curves still gets new ones when the
    // face has no precise set. Returning here also skips the alignment and the closing of gaps,
    // even with iCloseLoop set, while the caller still directs the loops.
    if (ax_GetModelFlagToKeepCurrentUv(ax_GetModel()) == 1 && fSet == 1)
        return 0;
    double adTol[3];
    if (int iRc = ax_GetTol(adTol); iRc != 0)
        return ax_Fail(NAME_UV, iRc, "ax_GetTol");
    AX_ELEMENT* pzTSur = nullptr;
    if (int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0)
        return ax_Fail(NAME_UV, iRc, "ax_GetFaceTSur");
    // Takes the surface under the face, not the face, and comes before the alignment and the
    // making of curves, which go through the face's loops.
    if (int iRc = ax_CreateDgnCrvOnSurface(adTol, pzTSur); iRc != 0)
        return ax_Fail(NAME_UV, iRc, "ax_CreateDgnCrvOnSurface");
    // The flag only satisfies the call's null check; it comes back 0 and is not read.
    int iFlag = 0;
    if (int iRc = ax_AlignUvCurve(pzFace, &iFlag); iRc != 0)
        return ax_Fail(NAME_UV, iRc, "ax_AlignUvCurve");
    // Closed surfaces and rational edges need precise UV curves; other
    // faces make do with rough ones.
    int bPrecise = 0;
    if (int iRc = ax_PreciseUvIsNeeded(pzFace, &bPrecise); iRc != 0)
        return ax_Fail(NAME_UV, iRc, "ax_PreciseUvIsNeeded");
    if (bPrecise != 0) {
        // The one step whose failure is only warned about: the precise curves are made even if the
        // marking did not succeed.
        if (int iRc = ax_SetBoundaryFlagToFace(adTol, pzFace); iRc != 0)
            ax_Warn(NAME_UV, iRc, "ax_SetBoundaryFlagToFace");
        if (int iRc = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace); iRc != 0)
            return ax_Fail(NAME_UV, iRc, "ax_CreateUVCurveOnFace");
    } else if (int iRc = ax_CreateRoughUVCurveOnFace2(adTol, pzFace, iRoughUvOption); iRc != 0) {
        return ax_Fail(NAME_UV, iRc, "ax_CreateRoughUVCurveOnFace2");
    }
    // Must follow the making of curves, since either branch above may have given the loop new
    // curve ends.
    if (iCloseLoop != 0) {
        if (int iRc = ax_cluvfc2(pzFace, 1); iRc != 0)
            return ax_Fail(NAME_UV, iRc, "ax_cluvfc");
    }
    return 0;
}

} // namespace

int ax_AlignUvCurve(AX_ELEMENT* pzFace, int* piFlag)
{
    static const char* const NAME_ALIGN = "ax_AlignUvCurve";
    // The flag is checked with the face and then cleared, so from here on it reads 0 on success
    // and on failure alike.
    if (pzFace == nullptr || piFlag == nullptr)
        return ax_Fail(NAME_ALIGN, 1, "NULL pointer");
    *piFlag = 0;
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME_ALIGN, 2, "ax_GetFaceFirstLoop");
    for (AX_ELEMENT* pzLoop : vLoop) {
        if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(NAME_ALIGN, 4, "ax_GetLoopFirstUvc");
        for (AX_ELEMENT* pzUvc : vUvc) {
            // A degenerate UV curve (a pole) has no direction to agree on;
            // one without 2D curve is left alone by the alignment.
            int iDegen = -1;
            if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
                return ax_Fail(NAME_ALIGN, 21, "ax_GetUvcCurveDegenFlag");
            if (iDegen == 1)
                continue;
            int bReversed = 0;
            // The step's own code is replaced by 10 here, unlike in ModifyUvCurves, which passes
            // codes on. The first curve that fails ends the walk; curves handled before it stay
            // aligned. Whether a curve was reversed is not reported to the caller.
            if (int iRc = ax_Align3dAndUvCurve(pzUvc, &bReversed); iRc != 0)
                return ax_Fail(NAME_ALIGN, 10, "ax_Align3dAndUvCurve");
        }
    }
    return 0;
}

// The operation itself; the interface function guards it.
static int st_AlignLoopAndSurfaceDirection3Body(AX_ELEMENT* pzFace, int iMaintainFaceDir, int iCloseLoop,
                                                int iRoughUvOption)
{
    if (pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // Comes before the loops are directed, because a loop's direction is judged in UV and needs
    // the curves in place.
    if (int iRc = ModifyUvCurves(pzFace, iCloseLoop, iRoughUvOption); iRc != 0)
        return ax_Fail(NAME, iRc, "st_ModifyUVCurves");

    // Stays 0 when the loops already agree with the surface, and the face's modification count is
    // then left alone.
    int nReversed = 0;
    if (int iRc = ax_AdjustLoopDirection(pzFace, iMaintainFaceDir, &nReversed); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_AdjustLoopDirection");
    if (nReversed > 0) {
        if (int iRc = ax_IncrementFaceModification(pzFace); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_IncrementFaceModification");
    }
    // Runs on success of the steps above whether curves were made or kept.
    if (int iRc = ax_RemoveTemporaryDegenerateEdgeFromFace(pzFace); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_RemoveTemporaryDegenerateEdgeFromFace");
    return 0;
}

int ax_AlignLoopAndSurfaceDirection(AX_ELEMENT* pzFace, int iMaintainFaceDir)
{
    return ax_AlignLoopAndSurfaceDirection3(pzFace, iMaintainFaceDir, 1, 1);
}

int ax_AlignLoopAndSurfaceDirection3(AX_ELEMENT* pzFace, int iMaintainFaceDir, int iCloseLoop, int iRoughUvOption)
{
    // The guard is given 99, which sets its code apart from the 1 returned for a null face.
    return KXU_GUARD_RC("ax_AlignLoopAndSurfaceDirection3", 99, [&] {
        return st_AlignLoopAndSurfaceDirection3Body(pzFace, iMaintainFaceDir, iCloseLoop, iRoughUvOption);
    });
}
