/*
 * Closes a hole whose free edges border one face, choosing the repair by where those edges lie.
 * The entry point cleans the face's loops, checks that the input edges still exist, and then
 * classifies the loop that the first edge bounds. Free edges on an inner loop lead to a new face
 * on the same surface, to dropping the loop, or to taking their uv-curves off it. Otherwise the
 * face's first loop decides between deleting the face, merging a two-edge slit and fitting a new
 * face. The helpers edit the body in place, so element pointers fetched before such a step may be
 * stale after it.
 */
#include "vuq_simplify/free_edge_filling/st_Handle1LoopCaseNoWFCase.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CleanTouchingLoopRev.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateNewFaceToFillLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CopyUvc2NewLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IsFreeEdgeArrayOfFaceGroupBorder.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The helpers report under this one name too, and their step numbers overlap: 11 is used for
// ax_GetEdgeAllUvc, ax_GetLoopFace and ax_GetEdgeGeometryPtr. The text of the message tells them
// apart.
const char* const NAME = "st_Handle1LoopCaseNoWFCase";

// These values are compared with what ax_GetLoopType yields and written by ax_SetLoopType, so they
// must keep matching the model's own loop types.
enum : int { ST_LOOP_OUTER = 0, ST_LOOP_INNER = 1 };
const int ST_TOL_MERGE = 6;

// Model tolerance 6, never below the coincidence tolerance.
bool st_MergeTolerance(const double adTol[3], double* pd)
{
    // With a model value of 0.005 and adTol[0] of 0.01 the result is 0.01; with 0.02 and 0.01 it
    // stays 0.02.
    if (ax_GetTolByIndex(ST_TOL_MERGE, pd) != 0)
        return false;
    *pd = std::max(*pd, adTol[0]);
    return true;
}

// The loop the free edges border, and whether it is an inner loop.
int st_CheckLoopType(AX_ELEMENT* const* apzEdge, int* pbInner, AX_ELEMENT** ppzLoop)
{
    // The outputs start as "not inner, no loop", and the loop is handed out only when it is an
    // inner one; the outer case works from the face instead.
    if (pbInner == nullptr || ppzLoop == nullptr)
        return 1;
    *pbInner = 0;
    *ppzLoop = nullptr;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    // The first edge speaks for the whole chain, so the caller must pass edges that border the
    // same loop.
    if (ax_GetEdgeAllUvc(apzEdge[0], &nUvc, zUvc.Out()) != 0)
        return ax_Fail(NAME, 11, "ax_GetEdgeAllUvc");
    AX_ELEMENT* pzLoop = nullptr;
    // The search ends at the first uv-curve that has a trimmed surface; uv-curves without one are
    // passed over.
    for (int i = 0; i < nUvc && pzLoop == nullptr; ++i) {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetUvcTSur(zUvc[static_cast<size_t>(i)], &pzTSur) != 0)
            return ax_Fail(NAME, 12, "ax_GetUvcTSur");
        if (pzTSur == nullptr)
            continue;
        if (ax_GetUvcLoop(zUvc[static_cast<size_t>(i)], &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(NAME, 13, "ax_GetUvcLoop");
    }
    // With no such uv-curve the answer stays "not inner" and the caller goes on with the
    // outer-loop case.
    if (pzLoop == nullptr)
        return 0;
    int iType = 0;
    // A result of -1 is not an error here: it means that the type gives no answer, and the loop's
    // position in its face decides below.
    const int iRc = ax_GetLoopType(pzLoop, &iType);
    if (iRc != 0 && iRc != -1)
        return ax_Fail(NAME, 21, "ax_GetLoopType");
    if (iRc == 0 && iType == ST_LOOP_OUTER)
        return 0;
    if (iRc == 0 && iType == ST_LOOP_INNER) {
        *pbInner = 1;
        *ppzLoop = pzLoop;
        return 0;
    }
    // Reached for -1 or for a type that is neither outer nor inner. The face's first loop counts
    // as the outer one, so a loop in any other place is inner.
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 22, "ax_GetLoopFace");
    if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
        return ax_Fail(NAME, 23, "ax_GetFaceFirstLoop");
    if (pzFirst != pzLoop) {
        *pbInner = 1;
        *ppzLoop = pzLoop;
    }
    return 0;
}

// A new face on the inner loop's surface whose outer loop runs the hole's
// boundary the other way round.
int st_CreateNewFaceFromInnerLoop(AX_ELEMENT* pzInner)
{
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzNew = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    int iLoopId = 0;
    if (ax_GetLoopFace(pzInner, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 11, "ax_GetLoopFace");
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 12, "ax_GetFaceTSur");
    if (ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(NAME, 13, "ax_CopyFaceSkeleton");
    // The new loop takes the highest loop id in use plus one: if that is 57, it gets 58.
    if (ax_mxlpid2(&iLoopId) != 0)
        return ax_Fail(NAME, 21, "ax_mxlpid2");
    if (ax_addlop2(pzNew, iLoopId + 1, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME, 22, "ax_addlop2");
    if (ax_SetLoopType(pzLoop, ST_LOOP_OUTER) != 0)
        return ax_Fail(NAME, 23, "ax_SetLoopType");
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetLoopAllUVc(pzInner, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(NAME, 31, "ax_GetLoopAllUVc");
    // The order is reversed because the new face lies on the other side of the same boundary: the
    // hole's edges must be run against the direction the inner loop gives them. The target loop is
    // passed as an integer holding its address.
    for (int i = 0; i < nUvc; ++i)
        if (ax_CopyUvc2NewLoopInReversedOrder(zUvc[static_cast<size_t>(i)], reinterpret_cast<int64_t>(pzLoop)) != 0)
            return ax_Fail(NAME, 31, "ax_CopyUvc2NewLoopInReversedOrder");
    return 0;
}

// The edge's uv-curve in the loop goes.
void st_RemoveRelatedUvcInLoop(AX_ELEMENT* pzEdge, AX_ELEMENT* pzLoop)
{
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0) {
        ax_Warn(NAME, 99, "ax_GetEdgeAllUvc");
        return;
    }
    // Only the first uv-curve found in this loop is deleted, and the function returns at once, as
    // the list was fetched before the deletion. Uv-curves of the edge in other loops stay.
    // Failures are logged and do not stop the caller's pass over the remaining edges.
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzUvcLoop = nullptr;
        if (ax_GetUvcLoop(zUvc[static_cast<size_t>(i)], &pzUvcLoop) != 0) {
            ax_Warn(NAME, 99, "ax_GetUvcLoop");
            return;
        }
        if (pzUvcLoop == pzLoop) {
            if (ax_deluvc(0, zUvc[static_cast<size_t>(i)]) != 0)
                ax_Warn(NAME, 99, "ax_deluvc");
            return;
        }
    }
}

// Two free edges on one curve (within model tolerance 6) are a slit: they
// become one edge.
int st_CheckOuterLoopSeparate(const double adTol[3], AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, AX_ELEMENT** ppzFace,
                              int* pbSeparated)
{
    *pbSeparated = 0;
    double dTol = 0.0;
    if (!st_MergeTolerance(adTol, &dTol))
        return ax_Fail(NAME, 1, "ax_GetTolByIndex");
    NW_CURVE* pzCurve1 = nullptr;
    NW_CURVE* pzCurve2 = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge1, &pzCurve1) != 0 || pzCurve1 == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeGeometryPtr");
    if (ax_GetEdgeGeometryPtr(pzEdge2, &pzCurve2) != 0 || pzCurve2 == nullptr)
        return ax_Fail(NAME, 12, "ax_GetEdgeGeometryPtr");
    int bDuplicate = 0;
    if (gm_CheckDuplicateNbs(adTol, dTol, pzCurve1, pzCurve2, &bDuplicate) != 0)
        return ax_Fail(NAME, 13, "gm_CheckDuplicateNbs");
    if (bDuplicate == 0)
        return 0;
    // ax_mrgedg takes the address of the edge pointer, so it gets a local copy and the caller's
    // edge array is left alone.
    AX_ELEMENT* pzRemoved = pzEdge2;
    if (ax_mrgedg(pzEdge1, &pzRemoved) != 0)
        return ax_Fail(NAME, 21, "ax_mrgedg");
    // Once merged, the edge can lie as a seam inside the face, which is why the clean-up follows
    // the merge. Its failure is only a warning, because the slit is already closed by then. The
    // face pointer goes in by address and may be changed.
    int bRemoved = 0;
    if (ax_RemoveInnerSeamInFace(ppzFace, &bRemoved, nullptr, nullptr) != 0)
        ax_Warn(NAME, 0, "ax_RemoveInnerSeamInFace");
    *pbSeparated = 1;
    return 0;
}

// Needs the inner loop found by st_CheckLoopType. Whether the loop is dropped whole or only
// thinned out depends on whether the free edges make up all of it.
int st_HandleInnerLoop(int nEdge, AX_ELEMENT** apzEdge, AX_ELEMENT* pzInner, int iMode)
{
    // In mode 1 a loop on the border of a face group is kept and gets a face of its own. A failed
    // border query counts as "no border", so the ordinary treatment below applies.
    if (iMode == 1) {
        int bBorder = 0;
        if (ax_IsFreeEdgeArrayOfFaceGroupBorder(nEdge, apzEdge, &bBorder) != 0) {
            ax_Warn(NAME, 0, "ax_IsFreeEdgeArrayOfFaceGroupBorder");
            bBorder = 0;
        }
        if (bBorder != 0) {
            if (st_CreateNewFaceFromInnerLoop(pzInner) != 0)
                ax_Warn(NAME, 0, "st_CreateNewFaceFromInnerLoop");
            return 0;
        }
    }
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetAllNonDegenUvcInLoop(pzInner, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(NAME, ST_1LOOP_RC_INNER_LOOP, "ax_GetAllNonDegenUvcInLoop");
    // Equal counts mean that the free edges are the entire loop. With 4 free edges, a loop of 4
    // uv-curves is deleted; one of 6 loses the 4 that belong to them and keeps 2.
    if (nUvc == nEdge) {
        if (ax_dellop(1, pzInner) != 0)
            return ax_Fail(NAME, ST_1LOOP_RC_INNER_LOOP, "ax_dellop");
        return 0;
    }
    for (int i = 0; i < nEdge; ++i)
        st_RemoveRelatedUvcInLoop(apzEdge[i], pzInner);
    return 0;
}

// The cheapest repair is tried first, and fitting a new face comes last. A result of -1 leaves the
// hole open.
int st_HandleOuterLoop(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0 || pzFirst == nullptr)
        return ax_Fail(NAME, ST_1LOOP_RC_FIRST_LOOP, "ax_GetFaceFirstLoop");
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetLoopAllUVc(pzFirst, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(NAME, ST_1LOOP_RC_FIRST_LOOP_UVC, "ax_GetLoopAllUVc");
    // A face whose first loop consists of nothing but the free edges has no neighbour on that
    // loop, so the face itself is removed rather than a patch added. With 3 edges and 3 uv-curves
    // it goes; with 5 uv-curves the filling goes on.
    if (nUvc == nEdge) {
        if (ax_delfac(0, pzFace) != 0)
            return ax_Fail(NAME, ST_1LOOP_RC_DELETE_FACE, "ax_delfac");
        return 0;
    }
    // Two edges can be the two sides of a slit. If their curves do not coincide, nothing has been
    // changed and the pair is filled like any other chain.
    if (nEdge == 2) {
        int bSeparated = 0;
        if (st_CheckOuterLoopSeparate(adTol, apzEdge[0], apzEdge[1], &pzFace, &bSeparated) != 0)
            return ax_Fail(NAME, ST_1LOOP_RC_NEW_FACE, "st_CheckOuterLoopSeparate");
        if (bSeparated != 0)
            return 0;
    }
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CreateNewFaceToFillLoop(adTol, nEdge, apzEdge, pzFace, &pzNew) != 0)
        return ax_Fail(NAME, ST_1LOOP_RC_NEW_FACE, "ax_CreateNewFaceToFillLoop");
    if (pzNew == nullptr)
        return -1;  // the edges made no closed chain: no face
    // The sliver test uses the same tolerance as the slit test, so a patch is judged by the
    // measure that decides whether two edges coincide.
    double dTol = 0.0;
    if (!st_MergeTolerance(adTol, &dTol))
        return ax_Fail(NAME, ST_1LOOP_RC_TOL6, "ax_GetTolByIndex");
    int bRemoved = 0;
    if (ax_RemoveSliverFace(dTol, pzNew, &bRemoved) != 0)
        return ax_Fail(NAME, ST_1LOOP_RC_SLIVER, "ax_RemoveSliverFace");
    // The hole is open again when its new face went as a sliver.
    return bRemoved != 0 ? -1 : 0;
}

}  // namespace

// Edges and face must belong to one body, since the edges are looked up again in the body of the
// first one.
int st_Handle1LoopCaseNoWFCase(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, AX_ELEMENT* pzFace, int iMode)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(ST_1LOOP_RC_EXCEPTION), [&]() -> int {
        // This comes before the pointer check, so an empty chain is settled even with null arrays.
        if (nEdge < 1)
            return 0;
        AX_CHECK(apzEdge != nullptr && adTol != nullptr);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzEdge[0], &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(NAME, ST_1LOOP_RC_BODY, "ax_GetElementBody");
        // The ids are taken before the clean-up because it may delete edges, and a deleted edge
        // can no longer be asked through its old pointer. An edge whose id cannot be read is left
        // out of the later check.
        std::vector<int32_t> vId;
        for (int i = 0; i < nEdge; ++i) {
            int32_t iId = 0;
            if (ax_getidx(apzEdge[i], &iId) == 0)
                vId.push_back(iId);
        }
        if (ax_CleanTouchingLoopRev(&pzFace) != 0)
            ax_Warn(NAME, 0, "ax_CleanTouchingLoopRev");
        // The clean-up gets the face by address and may leave it null; then there is nothing left
        // to fill.
        if (pzFace == nullptr)
            return 0;
        // One missing edge is enough to give up, since the chain no longer describes the hole.
        // This is an expected outcome, so the error stack is cleared before -1 is returned.
        for (int32_t iId : vId) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iId, &pzEdge) != 0 || pzEdge == nullptr) {
                erClear();
                return -1;
            }
        }
        int bInner = 0;
        AX_ELEMENT* pzLoop = nullptr;
        if (st_CheckLoopType(apzEdge, &bInner, &pzLoop) != 0)
            return ax_Fail(NAME, ST_1LOOP_RC_LOOP_TYPE, "st_CheckLoopType");
        // The inner case gets the loop and the mode, the outer case the face as the clean-up left
        // it and the tolerances.
        if (bInner != 0)
            return st_HandleInnerLoop(nEdge, apzEdge, pzLoop, iMode);
        return st_HandleOuterLoop(adTol, nEdge, apzEdge, pzFace);
    });
}
