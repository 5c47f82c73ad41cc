/*
 * Walks a loop once and gives each non-degenerate UV curve without 2D geometry an approximate one
 * mapped from its edge. Before the walk a seam table is built and small patches may be removed
 * from the surface. During it, a reference flag passes from curve to curve, while degenerate
 * curves and newly flagged seams are counted. Those counts decide which closing passes run:
 * degenerate segments, seam sides, degenerate segments again. Vertex gaps come last, and the order
 * matters because later passes build on curves placed earlier.
 */
#include "vuq_uv/ax_SetRoughUVCurveToLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_apx/approximation/ax_RemoveSmallPatch.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVOfDegEdge.h"
#include "vuq_uv/ax_MaintainUVOfSeam.h"
#include "vuq_uv/ax_SaveVtxSrfGapByUv.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_mkpar2.h"
#include "vuq_uv/range_gap/ax_CheckDistancePointAndSurface.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"

#include <vector>

namespace {

const char* const NAME = "ax_SetRoughUVCurveToLoop";
const char* const NAME_ONE = "st_CalculateARoughUVC";
enum : int { AX_RC_EXCEPTION = 99 };
enum : int { UVC_NONE = 0, UVC_ROUGH = 2 };
// Seam codes of a rough curve on a seam of u and of v.
enum : int { SEAM_IN_U = 13, SEAM_IN_V = 23 };

bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// Owns the index array and frees it on each way out, exceptions included. Pass it by reference, as
// a copy would free the same array a second time.
struct SeamTable {
    int n = 0;
    int32_t* ai = nullptr;
    ~SeamTable()
    {
        void* p = ai;
        ax_free(&p);
    }
};

// The rough curve of one UV curve and its seam code (0, 13 u, 23 v).
int CalculateARoughUVC(const double adTol[3], int bRefSet, AX_ELEMENT* pzUvc, const SeamTable& zSeams,
                       NW_CURVE** ppz2D, int* piSeam)
{
    *piSeam = 0;
    AX_ELEMENT* pzEdge = nullptr;
    int32_t iEdge = 0;
    NF_SURFACE* s = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_getidx(pzEdge, &iEdge) != 0)
        return ax_Fail(NAME_ONE, 2, "ax_GetUvcEdge");
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_ONE, 4, "ax_GetUvcSurfaceGeometryPtr");
    int iPole = 0, iCode = 0;
    // From here on *ppz2D may hold a curve even when a later step fails, so the caller must take
    // charge of it whatever the return code.
    if (const int iRc = ax_mkpar2(adTol, bRefSet, pzUvc, ppz2D, &iPole, &iCode))
        return ax_Fail(NAME_ONE, iRc, "ax_mkpar2");
    int iFlag = 0, iUClosed = 0, iVClosed = 0, bInTable = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(NAME_ONE, 5, "ax_GetUvcBndFlag");
    if (ac_GetNbfOpnCls(s, 0, &iUClosed) != 0 || ac_GetNbfOpnCls(s, 1, &iVClosed) != 0)
        return ax_Fail(NAME_ONE, 6, "ac_GetNbfOpnCls");
    ax_CheckSeamID(iEdge, zSeams.n, zSeams.ai, &bInTable);
    // The seam test measures with the current model's tolerance 0; adTol only goes to the mapping.
    double dTol0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(NAME_ONE, 1, "ax_GetModelTolerance");
    // A mapping on a side of a closed direction is only a candidate: the
    // curve itself must lie on the seam.
    auto OnSeam = [&](int32_t iDir, int& iRc) {
        // A failed check also answers false, so iRc has to be tested after the condition that
        // called this.
        int32_t iOn = 0;
        iRc = ax_CheckDistancePointAndSurface(dTol0, s, *ppz2D, iDir, &iOn);
        return iRc == 0 && iOn == 1;
    };
    int iRc = 0;
    if (iFlag == AX_BND_SEAM_U)
        *piSeam = SEAM_IN_U;
    else if (IsClosed(iUClosed)) {
        // An edge in the seam table counts without a distance test: the short circuit skips OnSeam
        // and iRc stays 0. Otherwise the mapping must report a u side and the curve must pass
        // OnSeam.
        if (bInTable == 1 || ((iCode == AX_ROUGH_SEAM_U_MIN || iCode == AX_ROUGH_SEAM_U_MAX) && OnSeam(0, iRc)))
            *piSeam = SEAM_IN_U;
        if (iRc != 0)
            return ax_Fail(NAME_ONE, iRc, "ax_CheckDistancePointAndSurface");
    }
    if (iFlag == AX_BND_SEAM_V) {
        *piSeam = SEAM_IN_V;
        return 0;
    }
    if (IsClosed(iVClosed)) {
        if (bInTable == 1 || ((iCode == AX_ROUGH_SEAM_V_MIN || iCode == AX_ROUGH_SEAM_V_MAX) && OnSeam(1, iRc)))
            *piSeam = SEAM_IN_V;
        if (iRc != 0)
            return ax_Fail(NAME_ONE, iRc, "ax_CheckDistancePointAndSurface");
    }
    return 0;
}

// The next rough curve starts where this one's 2D curve ends, unless it is
// a seam or the next one has geometry.
int SetUvReferenceParamForNext(AX_ELEMENT* pzUvc, int* pbRefSet)
{
    static const char* const NAME_NEXT = "st_SetUvReferenceParamForNext";
    if (pbRefSet == nullptr)
        return ax_Fail(NAME_NEXT, 1, "NULL pointer");
    *pbRefSet = 0;
    AX_ELEMENT* pzNext = nullptr;
    int iNextStatus = 0, iFlag = 0, iStatus = 0, iDir = 1;
    NW_CURVE* pz2D = nullptr;
    // The last UV curve needs a successor too: a null next is an error here, not the end of the
    // list.
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr || ax_GetUvcGeomStatus(pzNext, &iNextStatus) != 0)
        return ax_Fail(NAME_NEXT, 2, "ax_GetUvcNextInLoop");
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0 || ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 ||
        ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail(NAME_NEXT, 3, "ax_GetUvcBndFlag");
    // A next curve that has geometry will not be mapped and needs no reference. A seam gives none
    // either, since its end could lie on either side of the range for the same point in space.
    if (iNextStatus != UVC_NONE || iFlag == AX_BND_SEAM_U || iFlag == AX_BND_SEAM_V || pz2D == nullptr)
        return ax_SetRoughUvReference(nullptr, iDir, pbRefSet);
    return ax_SetRoughUvReference(pz2D, iDir, pbRefSet);
}

// Small patches of the trimmed surface go before the first curve without
// geometry is made; a failed removal is reported and the rough curves are
// made on the surface as it is. *pbGone: the loop went with the cleaning.
int CleanSmallPatches(const double adTol[3], AX_ELEMENT* pzLoop, const std::vector<AX_ELEMENT*>& vUvc, bool* pbGone)
{
    *pbGone = false;
    AX_ELEMENT* pzFirst = nullptr;
    // The first curve without geometry decides which trimmed surface is cleaned; when there is
    // none, the surface is left untouched.
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0;
        if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0)
            return ax_Fail(NAME, 3, "ax_GetUvcGeomStatus");
        if (iStatus == UVC_NONE) {
            pzFirst = pzUvc;
            break;
        }
    }
    if (pzFirst == nullptr)
        return 0;
    // Body and id are read before the removal, because pzLoop may not be valid afterwards. The
    // search below then looks the loop up by id and only compares addresses, without reading
    // through pzLoop.
    _AX_BODY* pzBody = nullptr;
    int32_t iId = 0;
    if (ax_GetElementBody(pzLoop, &pzBody) != 0 || ax_getidx(pzLoop, &iId) != 0)
        return ax_Fail(NAME, 6, "ax_getidx");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetUvcTSur(pzFirst, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 7, "ax_GetUvcTSur");
    if (ax_RemoveSmallPatch(adTol, pzTSur) != 0) {
        ax_Warn(NAME, 0, "ax_RemoveSmallPatch");
        return 0;
    }
    AX_ELEMENT* pzFound = nullptr;
    *pbGone = ax_SearchElementByIdInBody(pzBody, AX_TYPE_LOOP, iId, &pzFound) != 0 || pzFound != pzLoop;
    return 0;
}

int SetRoughUVCurveToLoop(const double adTol[3], AX_ELEMENT* pzLoop, int bCleaning)
{
    SeamTable zSeams;
    // Without the table, seams can still be found through boundary flags and the distance test, so
    // a failure is only logged.
    if (ax_CreateSeamIndexTable(pzLoop, &zSeams.n, &zSeams.ai) != 0) {
        ax_Warn(NAME, 0, "ax_CreateSeamIndexTable");
        zSeams.n = 0;
    }
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_uv::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME, 2, "ax_GetLoopFirstUvc");
    if (bCleaning != 0 && !vUvc.empty()) {
        bool bGone = false;
        if (const int iRc = CleanSmallPatches(adTol, pzLoop, vUvc, &bGone))
            return iRc;
        if (bGone)
            return ax_Fail(NAME, 1, "ax_SearchLoopById");
        // The removal may have changed the surface and its faces' uv data.
        if (!st_uv::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(NAME, 2, "ax_GetLoopFirstUvc");
    }
    // bRefSet is 1 while the previous curve's end can serve as reference for the next mapping; the
    // first curve has none. nDegen and nSeam count what the closing passes have to finish.
    int bRefSet = 0, nDegen = 0, nSeam = 0;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0, bDegen = 0;
        if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0)
            return ax_Fail(NAME, 3, "ax_GetUvcGeomStatus");
        if (iStatus != UVC_NONE) {
            if (const int iRc = SetUvReferenceParamForNext(pzUvc, &bRefSet))
                return ax_Fail(NAME, iRc, "st_SetUvReferenceParamForNext");
            continue;
        }
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(NAME, 4, "ax_CheckUvcDegen");
        if (bDegen == 1) {
            ++nDegen;
            // The degenerate curve has no 2D end yet, so the next mapping starts without a
            // reference.
            bRefSet = 0;
            continue;
        }
        NW_CURVE* pz2D = nullptr;
        int iSeam = 0;
        const int iRc = CalculateARoughUVC(adTol, bRefSet, pzUvc, zSeams, &pz2D, &iSeam);
        // Held before iRc is tested, so that a curve from a call that failed after ax_mkpar2 is
        // covered too.
        const st_uv::CurvePtr z2D(pz2D);
        if (iRc != 0)
            return ax_Fail(NAME, iRc, NAME_ONE);
        bRefSet = 1;
        int iFlag = 0;
        if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
            return ax_Fail(NAME, 5, "ax_GetUvcBndFlag");
        // Lets a partial side count like the whole one. A flag of AX_BND_PART + AX_BND_U_MIN gives
        // AX_BND_U_MIN here, so seam code 13 leaves the flag alone, while a flag that names no u
        // side becomes AX_BND_SEAM_U.
        const int iWhole = iFlag > AX_BND_PART ? iFlag - AX_BND_PART : iFlag;
        int iNewFlag = iFlag;
        if (iSeam == SEAM_IN_U && iWhole != AX_BND_U_MIN && iWhole != AX_BND_U_MAX)
            iNewFlag = AX_BND_SEAM_U;
        else if (iSeam == SEAM_IN_V && iWhole != AX_BND_V_MIN && iWhole != AX_BND_V_MAX)
            iNewFlag = AX_BND_SEAM_V;
        if (iNewFlag != iFlag) {
            if (ax_SetUvcBndFlag(pzUvc, iNewFlag) != 0)
                return ax_Fail(NAME, 6, "ax_SetUvcBndFlag");
            ++nSeam;
            // ax_MaintainUVOfSeam may still move this curve to the other side of the range, so its
            // end is no reference for the next one.
            bRefSet = 0;
        }
        if (ax_AttachUvcGeometry(pzUvc, pz2D, UVC_ROUGH) != 0)
            return ax_Fail(NAME, 7, "ax_AttachUvcGeometry");
    }
    // Degenerate edges next to seams wait until the seams have their side.
    if (nDegen > 0)
        if (const int iRc = ax_CalculateUVOfDegEdge(pzLoop))
            return ax_Fail(NAME, iRc, "ax_CalculateUVOfDegEdge");
    // On a half sphere the pole edge lies between two uses of the meridian. These first go to
    // u-max (flag 14) and u-min (flag 13); only then does the pole have two settled ends to join,
    // which is left to the second degenerate pass.
    if (nSeam > 0)
        if (const int iRc = ax_MaintainUVOfSeam(pzLoop, UVC_ROUGH))
            return ax_Fail(NAME, iRc, "MaintainanceSeam");
    if (nDegen > 0)
        if (const int iRc = ax_CalculateUVOfDegEdge(pzLoop))
            return ax_Fail(NAME, iRc, "ax_CalculateUVOfDegEdge");
    // Runs last because the gaps are taken from the 2D curves, which the passes above may still
    // move or add. A nonzero model flag skips it.
    if (ax_GetModelFlagToSkipSavingVSGap(ax_GetModel()) == 0)
        if (const int iRc = ax_SaveVtxSrfGapByUv(pzLoop))
            return ax_Fail(NAME, iRc, "ax_SaveVtxSrfGapByUv");
    return 0;
}

} // namespace

int ax_SetRoughUVCurveToLoop(const double adTol[3], AX_ELEMENT* pzLoop, int bCleaning)
{
    // Growing the vectors can throw; the guard turns that into code 99, and SeamTable frees its
    // array on the way out.
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adTol == nullptr || pzLoop == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return SetRoughUVCurveToLoop(adTol, pzLoop, bCleaning);
    });
}

int ax_SetRoughUVCurveToLoop(const double adTol[3], AX_ELEMENT* pzLoop)
{
    return ax_SetRoughUVCurveToLoop(adTol, pzLoop, 1);
}

// Cleaning is on here, since the two-argument form passes 1, so this call may change the trimmed
// surface as well as the UV curves.
int ax_stlpru(AX_ELEMENT* pzLoop)
{
    double adTol[3];
    if (const int iRc = ax_GetModelCalcTolerances(ax_GetModel(), adTol))
        return ax_Fail("ax_stlpru", iRc, "ax_GetModelCalcTolerances");
    if (const int iRc = ax_SetRoughUVCurveToLoop(adTol, pzLoop))
        return ax_Fail("ax_stlpru", iRc, NAME);
    return 0;
}
