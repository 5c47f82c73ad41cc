/*
 * Deletes an edge and then joins the two vertices it ran between. The vertex ids are read before
 * the deletion and looked up again in the edge's body afterwards, since the deletion can take a
 * vertex along. Where both are still there, one is chosen and the other merged into it, and mode 1
 * then refines the result. The two shorter entry points fill in default arguments and end in the
 * full one, which turns an exception into code 99.
 */
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

namespace {

const char* const NAME = "ax_RemoveEdgeAndMergeVertex3";

// The id of the edge's vertex at one end; 0 when there is none.
int st_GetVertexId(AX_ELEMENT* pzEdge, bool bStart, int* piId)
{
    *piId = 0;
    AX_ELEMENT* pzVertex = nullptr;
    const int iRc = bStart ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex);
    // A failed vertex query counts as an end without a vertex; only an id that cannot be read is
    // an error.
    if (iRc != 0 || pzVertex == nullptr)
        return 0;
    int32_t iId = 0;
    if (ax_getidx(pzVertex, &iId) != 0)
        return 1;
    *piId = iId;
    return 0;
}

// The list of uses is fetched just for its length, and the array is released here at once.
int UseCount(AX_ELEMENT* pzVertex, int* pn)
{
    AX_ELEMENT** apz = nullptr;
    *pn = 0;
    if (int iRc = ax_GetVertexAllVxe(pzVertex, pn, &apz); iRc != 0)
        return iRc;
    void* pv = apz;
    ax_free(&pv);
    return 0;
}

// The vertex to keep of two different ones; 0 or the failing call's code.
int ChooseKept(AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, int iStartId, int iEndId, int iKeepId, bool* pbKeepStart)
{
    *pbKeepStart = true;
    // An id that fits neither end, such as -1, falls through both tests to the automatic choice.
    if (iKeepId == iStartId)
        return 0;
    if (iKeepId == iEndId) {
        *pbKeepStart = false;
        return 0;
    }
    int bForbidStart = 0, bForbidEnd = 0;
    if (ax_VertexIsForbidChange(pzStart, &bForbidStart) != 0 || ax_VertexIsForbidChange(pzEnd, &bForbidEnd) != 0)
        return ax_Fail(NAME, 5, "ax_VertexIsForbidChange");
    // Only a one-sided mark decides. With both or neither marked the use counts do: 2 against 3
    // keeps the end vertex, 2 against 2 the start.
    if ((bForbidStart != 0) != (bForbidEnd != 0)) {
        *pbKeepStart = bForbidStart != 0;
        return 0;
    }
    int nStart = 0, nEnd = 0;
    if (int iRc = UseCount(pzStart, &nStart); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_GetVertexAllVxe");
    if (int iRc = UseCount(pzEnd, &nEnd); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_GetVertexAllVxe");
    *pbKeepStart = nStart >= nEnd;
    return 0;
}

int RemoveBody(int iMode, int iFitFlag, int iFitArg, int iKeepId, AX_ELEMENT** ppzEdge)
{
    if (ppzEdge == nullptr || *ppzEdge == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adTol[3];
    if (int iRc = ax_GetTol(adTol); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_GetTol");
    // Read while the edge exists: its vertices cannot be asked for once ax_dlegal has run.
    int iStartId = 0, iEndId = 0;
    if (st_GetVertexId(*ppzEdge, true, &iStartId) != 0 || st_GetVertexId(*ppzEdge, false, &iEndId) != 0)
        return ax_Fail(NAME, 2, "st_GetVertexId");
    AX_ELEMENT* pzEdge = *ppzEdge;
    // Ids are unique only within a body: the vertices are looked for again
    // in the edge's own body, whichever bodies switch 116 CHECK_ALL_INDEX
    // has other lookups search.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(NAME, 2, "ax_GetElementBody");
    *ppzEdge = nullptr;
    // The caller's handle is already null here, so it does not dangle even when the deletion
    // fails.
    if (int iRc = ax_dlegal(pzEdge); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_dlegal");
    // With a vertex at one end or none there is nothing to merge, and the edge itself is gone.
    if (iStartId == 0 || iEndId == 0)
        return 0;
    // A vertex whose last use was the edge went with it: nothing to merge.
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_VERTEX), iStartId, &pzStart) != 0 ||
        pzStart == nullptr ||
        ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_VERTEX), iEndId, &pzEnd) != 0 ||
        pzEnd == nullptr) {
        // A vertex that is no longer found is a normal outcome, so the error left by the lookup
        // must not reach the caller.
        erClear();
        return 0;
    }
    AX_ELEMENT* pzKept = pzStart;
    // A closed edge has the same vertex at both ends and needs no merge.
    if (pzStart != pzEnd) {
        bool bKeepStart = true;
        if (int iRc = ChooseKept(pzStart, pzEnd, iStartId, iEndId, iKeepId, &bKeepStart); iRc != 0)
            return iRc;
        pzKept = bKeepStart ? pzStart : pzEnd;
        AX_ELEMENT* pzMerged = bKeepStart ? pzEnd : pzStart;
        if (int iRc = ax_mrrkdx(pzKept, &pzMerged); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_mrrkdx");
    }
    // The topology is finished at this point, so a failure in refining only warns.
    if (iMode == 1) {
        if (int iRc = hl_RefineVertexCod(adTol, pzKept); iRc != 0)
            ax_Warn(NAME, iRc, "hl_RefineVertexCod");
        int iHeal = 0;
        ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, &iHeal);
        // iFitFlag goes in inverted (0 passes 1), and values 2 and 3 of the switch each set a flag
        // of their own.
        if (int iRc = hl_FitEdgeTermsToVertex3(adTol, pzKept, 0, 0, iFitFlag == 0 ? 1 : 0, 0, 0, iHeal == 2 ? 1 : 0,
                                               iHeal == 3 ? 1 : 0, iFitArg);
            iRc != 0)
            ax_Warn(NAME, iRc, "hl_FitEdgeTermsToVertex3");
    }
    AX_ELEMENT* pzUse = nullptr;
    if (int iRc = ax_GetVertexFirstVtxEdg(pzKept, &pzUse); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_GetVertexFirstVtxEdg");
    if (pzUse == nullptr)
        if (int iRc = ax_delvtx(&pzKept); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_delvtx");
    return 0;
}

} // namespace

int ax_RemoveEdgeAndMergeVertex3(int iMode, int iFitFlag, int iFitArg, int iKeepId, AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC(NAME, 99, [&] { return RemoveBody(iMode, iFitFlag, iFitArg, iKeepId, ppzEdge); });
}

int ax_RemoveEdgeAndMergeVertex2(int iMode, int iFitFlag, int iKeepId, AX_ELEMENT** ppzEdge)
{
    return ax_RemoveEdgeAndMergeVertex3(iMode, iFitFlag, 1, iKeepId, ppzEdge);
}

int ax_RemoveEdgeAndMergeVertex(int iMode, AX_ELEMENT** ppzEdge)
{
    return ax_RemoveEdgeAndMergeVertex2(iMode, 0, -1, ppzEdge);
}
