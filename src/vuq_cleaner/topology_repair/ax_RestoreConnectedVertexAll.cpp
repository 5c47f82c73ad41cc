/*
 * Breaks edges at the points recorded on them, one edge at a time in a walk through a body's
 * edges. For an edge, the recorded points come as curve parameters, the record is cleared, the
 * edge is broken at those parameters, and the uv-curves of the resulting pieces are recomputed
 * where inaccurate. The record is saved beforehand, because clearing comes before a break that may
 * fail. The walk needs the body to be current, which ax_RestoreConnectedVertexInBody arranges.
 */
#include "vuq_cleaner/topology_repair/ax_RestoreConnectedVertexAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/ax_RecalcInaccurateUvcAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_HandleEdgeConnectedPoint.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int st_RestoreConnectedVertex(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_RestoreConnectedVertex";
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    double dTol0 = 0.0, dTol5 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(5, &dTol5) != 0)
        return ax_Fail(acName, 3, "ax_GetTolByIndex");

    int nPoint = 0;
    KutAxBlock<double> zPoint, zParam;
    if (ax_GetEdgeConnectedPointParam(pzEdge, &nPoint, zPoint.Out(), zParam.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeConnectedPointParam");
    if (nPoint <= 0)
        return 0;
    // The record as stored, put back when a failed break leaves the edge.
    int nStored = 0;
    KutAxBlock<double> zStored;
    _AX_BODY* pzBody = nullptr;
    int32_t iId = 0;
    // Body and id are read while the edge surely exists; after a failed break they are the means
    // to tell whether it still does.
    if (ax_GetEdgeConnectedPoint(pzEdge, &nStored, zStored.Out()) != 0 || ax_GetElementBody(pzEdge, &pzBody) != 0 ||
        pzBody == nullptr || ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeConnectedPoint");
    if (ax_ClearEdgeConnectedPoint(pzEdge) != 0)
        return ax_Fail(acName, 12, "ax_ClearEdgeConnectedPoint");

    AX_ELEMENT* pzBroken = pzEdge;
    int nPiece = 0;
    KutAxBlock<AX_ELEMENT*> zPiece;
    // With tolerances 0 and 5 at 0.01 and 0.02 the break works at 0.04.
    if (ax_brkedg2(&pzBroken, nPoint, zParam.Get(), 2.0 * std::max(dTol0, dTol5), &nPiece, zPiece.Out()) != 0) {
        AX_ELEMENT* pzFound = nullptr;
        // pzEdge may no longer point to an element here, so it is only compared with what the id
        // finds, and written to after they match.
        if (ax_FindElementById(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE, iId, &pzFound) == 0 &&
            pzFound == pzEdge && ax_SetEdgeConnectedPoint(pzEdge, nStored, zStored.Get()) != 0)
            ax_ErrorPush(acName, 13, "ax_SetEdgeConnectedPoint", __FILE__, __LINE__);
        return ax_Fail(acName, 13, "ax_brkedg2");
    }
    if (nPiece < 2 || zPiece.Get() == nullptr)
        return 0;
    // The first piece that fails ends the loop; the edge stays broken and later pieces keep their
    // uv-curves as they are.
    for (int i = 0; i < nPiece; ++i)
        if (ax_RecalcInaccurateUvc(zPiece[i]) != 0)
            return ax_Fail(acName, 14, "ax_RecalcInaccurateUvc");
    return 0;
}

int ax_RestoreConnectedVertexInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RestoreConnectedVertexInBody";
    // The pieces take their ids from the current body.
    StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(acName, 1, "ax_SetCurrentBody");
    const int iRc = ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_EDGE, st_RestoreConnectedVertex, AX_WALK_GO_ON,
                                              AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
    return st_WalkDone(acName, "ax_DoForAllByTableCheckPB", iRc);
}

int ax_RestoreConnectedVertexAll()
{
    return st_ForEachLoadedBody(ax_RestoreConnectedVertexInBody);
}
