/*
 * Deletes a temporary loop and clears away edges that nothing uses any more. An edge counts as
 * unused when it has no uv-curve, so one function deletes the loop first and then tests its edges,
 * while the other takes edges recorded earlier and finds them again by id. Both stop at the first
 * failing count or deletion, and edges already deleted stay deleted.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <vector>

int ax_RemoveTemporaryLoopWithoutSurface(AX_ELEMENT* pzLoop, int bRemoveEdges)
{
    static const char* const acName = "ax_RemoveTemporaryLoopWithoutSurface";
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    // The edges are collected before ax_dellop because the loop can't be walked once it is gone.
    if (ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &apzEdge) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInLoop");
    // The copy lets the collected array be freed at once, so the returns below have nothing to
    // release.
    std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + (apzEdge != nullptr ? nEdge : 0));
    void* pv = apzEdge;
    ax_free(&pv);
    if (ax_dellop(1, pzLoop) != 0)
        return ax_Fail(acName, 12, "ax_dellop");
    if (!bRemoveEdges)
        return 0;
    for (AX_ELEMENT*& pzEdge : vEdge) {
        int bBorder = 0;
        if (ax_IsEdgeOfFaceGroupBorder(pzEdge, &bBorder, nullptr) != 0) {
            ax_Warn(acName, 0, "ax_IsEdgeOfFaceGroupBorder");
            bBorder = 0;
        }
        if (bBorder)
            continue;
        // The loop's own uv-curves are gone by now, so a count above zero means another use and
        // the edge stays.
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(acName, 13, "ax_GetEdgeNumUvc");
        if (nUvc != 0)
            continue;
        if (ax_dlegal(pzEdge) != 0)
            return ax_Fail(acName, 14, "ax_dlegal");
        pzEdge = nullptr;
    }
    return 0;
}

int ax_RemoveExManifoldWF(int nEdge, const int* aiId, AX_ELEMENT** apzEdge, const int* anUse, int nMinUse)
{
    static const char* const acName = "ax_RemoveExManifoldWF";
    if (nEdge > 0 && (aiId == nullptr || apzEdge == nullptr || anUse == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(aiId[i], &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            apzEdge[i] = nullptr;
            continue;
        }
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeNumUvc");
        // With nMinUse 1, an edge recorded with 0 uses stays even without a uv-curve, while one
        // with 2 uses is deleted.
        if (nUvc != 0 || anUse[i] < nMinUse)
            continue;
        if (ax_dlegal(pzEdge) != 0)
            return ax_Fail(acName, 12, "ax_dlegal");
        apzEdge[i] = nullptr;
    }
    return 0;
}
