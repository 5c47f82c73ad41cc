/*
 * Runs edge repairs over those edges of a body that are not marked free by extraction. A repair
 * may delete edges, so the steps turn the collected pointers into ids and look each id up again
 * just before use. The two cusp steps share one loop over the edges, the joining step goes from
 * vertex to vertex, and the self-intersection step writes check records first and repairs from
 * them. A failed collection ends a step with a code, while a failure at a single edge or vertex is
 * logged and the loop goes on.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_PostProcess4PartialModification.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CleanErrorInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairCurveSelfIntersect.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckedModifyLevelScope.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCuspInUvcAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealCuspUvcOnBoundary.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_element/heal_helper/ax_HandleFreeEdgeByExtraction.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Switch 173's bit for the healing of cusps on surface sides.
enum : int { AX_CUSP_ON_BOUNDARY = 2 };

// Fits the repair to the one-argument callback that ax_ScanErrorInBody takes, with the second
// argument fixed at 0.
int st_RepairCurveSelfIntersectNoThreshold(AX_ELEMENT* pzAttr)
{
    return ck_RepairCurveSelfIntersect(pzAttr, 0);
}

// The ids of the post-process edges. 0, or the code of the collection.
int st_EdgeIds(AX_ELEMENT* pzBody, std::vector<int32_t>* pvId)
{
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (const int iRc = ax_GetAllEdgesForPostProcessOfPartialModification(pzBody, &nEdge, zEdge.Out()))
        return iRc;
    for (int i = 0; i < nEdge; ++i) {
        int32_t iId = 0;
        // An edge whose id cannot be read is left out without an error, so the list can be shorter
        // than nEdge.
        if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) == 0)
            pvId->push_back(iId);
    }
    return 0;
}

// The operation on every post-process edge that still exists; a failing
// edge is logged under acName. 0, or the collection's code.
template <class F>
int st_ForEachEdge(const char* acName, const char* acCallee, AX_ELEMENT* pzBody, F&& fnEdge)
{
    std::vector<int32_t> vId;
    // The ids are complete before the first operation runs, so edges that an operation adds to the
    // body are not appended to this walk.
    if (const int iRc = st_EdgeIds(pzBody, &vId))
        return iRc;
    for (const int32_t iId : vId) {
        AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
        if (pzEdge == nullptr)
            continue;
        // The edge's code goes to the log only; the return value speaks for the collection alone,
        // which is why the callers report a non-zero result as a failed collection.
        if (const int iRc = fnEdge(pzEdge))
            ax_ErrorClear(acName, iRc, acCallee, __FILE__, __LINE__);
    }
    return 0;
}

// Every edge at the vertex is one of the edges (by id). 0; 11 the
// vertex's edges cannot be read.
int st_IsTargetVertex4ConnectingEdges(AX_ELEMENT* pzVertex, const std::set<int32_t>& setEdgeId, bool* pbTarget)
{
    *pbTarget = false;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_GetVertexAllEdge(pzVertex, &nEdge, zEdge.Out()) != 0)
        return ax_Fail("st_IsTargetVertex4ConnectingEdges", 11, "ax_GetVertexAllEdge");
    // One foreign edge decides. With the ids {4, 7}, a vertex with edges 4 and 7 is a target, and
    // one with 4, 7 and 9 is not. An edge without a readable id counts as foreign, and a vertex
    // without edges is no target.
    for (int i = 0; i < nEdge; ++i) {
        int32_t iId = 0;
        if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) != 0 || setEdgeId.count(iId) == 0)
            return 0;
    }
    *pbTarget = nEdge > 0;
    return 0;
}

} // namespace

int ax_GetAllEdgesForPostProcessOfPartialModification(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** pppzEdge)
{
    static const char* const acName = "ax_GetAllEdgesForPostProcessOfPartialModification";
    // Tested before the outputs are reset; from then on a failing return leaves a count of 0 and a
    // null array.
    if (pnEdge == nullptr || pppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnEdge = 0;
    *pppzEdge = nullptr;
    int nFree = 0;
    KutAxBlock<AX_ELEMENT*> zFree;
    if (const int iRc = ax_GetAllFreeEdgeByExtractionInBody(pzBody, &nFree, zFree.Out()))
        return st_StepFail(acName, 11, iRc, "ax_GetAllFreeEdgeByExtractionInBody");
    int nAll = 0;
    KutAxBlock<AX_ELEMENT*> zAll;
    if (const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nAll, zAll.Out()))
        return st_StepFail(acName, 12, iRc, "ax_GetAllElement");
    // A body without edges is a success with a null array, so callers must go by the count.
    if (nAll <= 0 || zAll.Get() == nullptr)
        return 0;
    void* pv = nullptr;
    // Sized for all edges, the upper bound: with 12 edges and one of them free, 12 slots are taken
    // and 11 filled.
    if (ax_calloc(static_cast<size_t>(nAll), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 13, "ax_calloc");
    AX_ELEMENT** apzOut = static_cast<AX_ELEMENT**>(pv);
    // Without free edges the array may be null; start and end are then both null, the search ends
    // at once and every edge is kept.
    AX_ELEMENT* const* pzFreeEnd = zFree.Get() + (zFree.Get() != nullptr ? nFree : 0);
    int n = 0;
    for (int i = 0; i < nAll; ++i) {
        AX_ELEMENT* pzEdge = zAll[static_cast<size_t>(i)];
        // Edges are compared by address, not by id, and kept ones are appended in the order of the
        // walk.
        if (std::find(static_cast<AX_ELEMENT* const*>(zFree.Get()), pzFreeEnd, pzEdge) == pzFreeEnd)
            apzOut[n++] = pzEdge;
    }
    *pnEdge = n;
    *pppzEdge = apzOut;
    return 0;
}

int Exec_BreakCuspInUvcInBody4PP(AX_ELEMENT* pzBody)
{
    static const char* const acName = "Exec_BreakCuspInUvcInBody4PP";
    // Any non-zero value starts this step, whereas the boundary step tests one bit: value 1 runs
    // the breaking alone, 2 or 3 runs both.
    if (st_RepairSwitch(AX_SW_BREAK_CUSP_IN_UVC) == 0)
        return 0;
    const int iRc = st_ForEachEdge(acName, "ax_BreakCuspInUvc4Edge", pzBody,
                                   [](AX_ELEMENT* pzEdge) { return ax_BreakCuspInUvc4Edge(pzEdge, 0, 0); });
    return iRc == 0 ? 0 : st_StepFail(acName, 11, iRc, "ax_GetAllEdgesForPostProcessOfPartialModification");
}

int Exec_HealCuspUvcOnBndInBody4PP(AX_ELEMENT* pzBody)
{
    static const char* const acName = "Exec_HealCuspUvcOnBndInBody4PP";
    if ((st_RepairSwitch(AX_SW_BREAK_CUSP_IN_UVC) & AX_CUSP_ON_BOUNDARY) == 0)
        return 0;
    const int iRc = st_ForEachEdge(acName, "ax_HealCuspUvcOnBoundary4Edge", pzBody,
                                   [](AX_ELEMENT* pzEdge) { return ax_HealCuspUvcOnBoundary4Edge(pzEdge); });
    return iRc == 0 ? 0 : st_StepFail(acName, 1, iRc, "ax_GetAllEdgesForPostProcessOfPartialModification");
}

int Exec_ConnectCurveAll4PP(AX_ELEMENT* pzBody)
{
    static const char* const acName = "Exec_ConnectCurveAll4PP";
    // The value is kept because it is both the on/off test and the kind of joining handed to
    // ax_cntncv2.
    const int iKind = st_RepairSwitch(AX_SW_CONNECT_TAN_CRV);
    if (iKind == 0)
        return 0;
    std::set<int32_t> setEdgeId;
    std::vector<int32_t> vVertexId;
    {
        // The pointer arrays live in this block only, so the joining loop below cannot reach a
        // pointer taken before the first joining.
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (const int iRc = ax_GetAllEdgesForPostProcessOfPartialModification(pzBody, &nEdge, zEdge.Out()))
            return st_StepFail(acName, 1, iRc, "ax_GetAllEdgesForPostProcessOfPartialModification");
        int nVertex = 0;
        KutAxBlock<AX_ELEMENT*> zVertex;
        if (const int iRc = ax_CollectVerticesFromEdges(nEdge, zEdge.Get(), &nVertex, zVertex.Out()))
            return st_StepFail(acName, 2, iRc, "ax_CollectVerticesFromEdges");
        // Joining deletes edges and the vertex between them: both are kept
        // by id, so a later vertex never sees a deleted edge.
        for (int i = 0; i < nEdge; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) == 0)
                setEdgeId.insert(iId);
        }
        for (int i = 0; i < nVertex; ++i) {
            int32_t iId = 0;
            if (zVertex[static_cast<size_t>(i)] != nullptr && ax_getidx(zVertex[static_cast<size_t>(i)], &iId) == 0)
                vVertexId.push_back(iId);
        }
    }
    for (const int32_t iId : vVertexId) {
        AX_ELEMENT* pzVertex = st_FindInBody(pzBody, AX_TYPE_VERTEX, iId);
        if (pzVertex == nullptr)
            continue;
        bool bTarget = false;
        // The vertex's edges are read anew after earlier joinings, but the id set stays as
        // collected: an edge with an id outside it makes its end vertices fail the test.
        if (const int iRc = st_IsTargetVertex4ConnectingEdges(pzVertex, setEdgeId, &bTarget)) {
            ax_ErrorClear(acName, iRc, "st_IsTargetVertex4ConnectingEdges", __FILE__, __LINE__);
            continue;
        }
        // Take an edge broken at its middle: if one half is marked free by extraction, its id is
        // not in the set and the middle vertex is passed over; if both are treated, the vertex
        // goes on to the joining.
        if (!bTarget)
            continue;
        int bConnected = 0;
        if (const int iRc = ax_cntncv2(pzVertex, iKind, &bConnected))
            ax_ErrorClear(acName, iRc, "ax_cntncv2", __FILE__, __LINE__);
    }
    return 0;
}

int Exec_DivideSelfIntCurveIntensiveInBody4PP(AX_ELEMENT* pzBody)
{
    static const char* const acName = "Exec_DivideSelfIntCurveIntensiveInBody4PP";
    double dTol0 = 0.0;
    // Tolerance and edge ids are fetched before anything is deleted, so a failure with 1 or 2
    // leaves the existing check records alone.
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 1, iRc, "ax_GetTolByIndex");
    std::vector<int32_t> vId;
    if (const int iRc = st_EdgeIds(pzBody, &vId))
        return st_StepFail(acName, 2, iRc, "ax_GetAllEdgesForPostProcessOfPartialModification");
    // Old records go first, so that the scan below repairs what this run finds and not earlier
    // findings. A failure here is only logged, and records that remain are then scanned too.
    if (const int iRc = ax_CleanErrorInBody(pzBody, AX_CHECK_CURVE_SELF_INT))
        ax_ErrorClear(acName, iRc, "ax_CleanErrorInBody", __FILE__, __LINE__);
    // Must stay a named object at function level: the changed level has to hold during the checks,
    // and it is put back when the object goes out of scope, on the early return as well.
    const StCheckedModifyLevelScope zLevel(-1);
    for (const int32_t iId : vId) {
        AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
        if (pzEdge == nullptr)
            continue;
        if (const int iRc = ck_CheckCurveSelfInt(pzEdge, dTol0, nullptr))
            ax_ErrorClear(acName, iRc, "ck_CheckCurveSelfInt", __FILE__, __LINE__);
    }
    // Works from the records the checks left on the body, so it must follow the whole loop. If it
    // fails, the step ends before the records are deleted.
    if (const int iRc = ax_ScanErrorInBody(pzBody, AX_CHECK_CURVE_SELF_INT, st_RepairCurveSelfIntersectNoThreshold))
        return st_StepFail(acName, 13, iRc, "ax_ScanErrorInBody");
    // The records describe the curves as they were before the repair, so they must not outlast it;
    // a failure here does not change the result.
    if (const int iRc = ax_CleanErrorInBody(pzBody, AX_CHECK_CURVE_SELF_INT))
        ax_ErrorClear(acName, iRc, "ax_CleanErrorInBody", __FILE__, __LINE__);
    return 0;
}
