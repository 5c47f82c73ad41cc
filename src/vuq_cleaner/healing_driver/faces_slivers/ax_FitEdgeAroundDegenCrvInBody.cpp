/*
 * Fits the edges that meet at the vertex of a degenerate edge. The model entry point walks the
 * loaded bodies, the body entry point walks the edges of one, and the per-edge step ignores edges
 * whose curve is not degenerate. For the others it takes the start vertex and hands it to the fit
 * with the current tolerances.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_FitEdgeAroundDegenCrvInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const int ST_DEGENERATE = 1;
// Short edges left at the vertex by the fit are removed.
const int ST_REMOVE_SHORT = 1;

int st_FitEdgeAroundDegenCrv(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_FitEdgeAroundDegenCrv";
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
        return st_StepFail(acName, 12, iRc, "ax_GetCurveDegenFlag");
    if (iDegen != ST_DEGENERATE)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 21, iRc, "ax_GetTol");
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    // Only the start vertex is required and used; a missing end vertex is no error.
    if (const int iRc = ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd); iRc != 0 || pzStart == nullptr)
        return st_StepFail(acName, 22, iRc, "ax_GetEdgeVertices");
    const int iRc = hl_FitEdgeTermsToVertex(adTol, pzStart, ST_REMOVE_SHORT);
    // Only positive codes are failures: 3 is reported as step 23, while -1 ends as 0.
    if (iRc > 0)
        return st_StepFail(acName, 23, iRc, "hl_FitEdgeTermsToVertex");
    return 0;
}

} // namespace

int ax_FitEdgeAroundDegenCrvInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_FitEdgeAroundDegenCrvInBody", 1, "NULL pointer");
    // The fit may remove edges from the very list being walked, hence the walk by table.
    return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_EDGE, st_FitEdgeAroundDegenCrv, AX_WALK_GO_ON);
}

int ax_FitEdgeAroundDegenCrvAll()
{
    // The body function already has the visitor's signature and needs no context, so it is passed
    // directly.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_FitEdgeAroundDegenCrvInBody, AX_WALK_GO_ON);
}
