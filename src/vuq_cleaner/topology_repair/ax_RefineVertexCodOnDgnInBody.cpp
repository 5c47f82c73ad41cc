/*
 * Moves vertices onto degenerate points, using one tolerance array for the whole body. The array
 * is read first, then serves the creation of the degenerate curves and travels through the vertex
 * walk as an untyped pointer to st_RefineVertex. A failing step ends the body with its own code,
 * so no vertex is visited unless the curves were created.
 */
#include "vuq_cleaner/topology_repair/ax_RefineVertexCodOnDgnInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateDegenCrvAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCodOnDgn.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

const char* const NAME = "ax_RefineVertexCodOnDgnInBody";

int st_RefineVertex(void* pvTol, AX_ELEMENT* pzVertex)
{
    // Filled by the call and then dropped: the walk reports failures, not which vertices moved.
    int bModified = 0;
    return hl_RefineVertexCodOnDgn2(static_cast<const double*>(pvTol), pzVertex, 1, &bModified);
}

}  // namespace

int ax_RefineVertexCodOnDgnInBody(AX_ELEMENT* pzBody)
{
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME, 11, iRc, "ax_GetTol");
    if (const int iRc = ax_CreateDegenCrvInBody(adTol, pzBody, 0))
        return st_StepFail(NAME, 13, iRc, "ax_CreateDegenCrvInBody");
    if (const int iRc = ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_VERTEX, st_RefineVertex, adTol, AX_WALK_GO_ON, 0, 100))
        return st_StepFail(NAME, 14, iRc, "ax_DoForAllWithTolPB");
    return 0;
}

int ax_RefineVertexCodOnDgnAll()
{
    return st_ForEachLoadedBody(ax_RefineVertexCodOnDgnInBody);
}
