/*
 * Finds edges that carry a G1 mark but whose faces now meet at an angle above the model's angle
 * tolerance. The walk goes from loaded bodies to edges, and each edge is judged by its stored
 * continuity first and by a measurement only if that is G1. The continuity marks must therefore be
 * set before this runs.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_MarkG1ToG0EdgeAll.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/element_ops/brep_records/ax_HandleG1ToG0Edge.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

int st_CheckG1ToG0Edge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_CheckG1ToG0Edge";
    int iContinuity = -1;
    if (const int iRc = ax_GetEdgeOfGXContinuousFaces(pzEdge, &iContinuity))
        return st_StepFail(acName, 11, iRc, "ax_GetEdgeOfGXContinuousFaces");
    // 0 is a known crease and -1 an unknown continuity; neither can lose tangency, so the costly
    // measurement is skipped.
    if (iContinuity <= 0)
        return 0;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 13, iRc, "ax_GetTol");
    double dAngle = 0.0;
    if (const int iRc = ax_GetTolByIndex(3, &dAngle))
        return st_StepFail(acName, 14, iRc, "ax_GetTolByIndex");
    double dMin = 0, dMinPrm = 0, dMax = 0, dMaxPrm = 0;
    double adMinRec[16] = {}, adMaxRec[16] = {};
    int bDist = 0;
    const int iRc = ax_CheckAngleBetweenSurfaces4(adTol, dAngle, dAngle, pzEdge, 0, 0.0, &bDist, &dMin, &dMinPrm,
                                                  adMinRec, &dMax, &dMaxPrm, adMaxRec);
    // A negative code is no failure, so it is handled before the positive ones and its entries are
    // cleared from the error stack.
    if (iRc < 0) {
        // Undecided: the edge keeps its mark.
        erClear();
        return 0;
    }
    if (iRc > 0)
        return st_StepFail(acName, 21, iRc, "ax_CheckAngleBetweenSurfaces4");
    // dMax is in radians and the tolerance in degrees: 1 degree becomes about 0.01745. An angle
    // equal to the limit still counts as tangent, and so does a NaN because of the negated test.
    if (!(dMax > dAngle * M_PI / 180.0))
        return 0;
    if (const int iMark = ax_MarkG1ToG0Edge(pzEdge))
        return st_StepFail(acName, 22, iMark, "ax_MarkG1ToG0Edge");
    // The unknown value makes the next run stop at the continuity test above, so the edge is not
    // measured and marked twice.
    if (const int iSet = ax_MarkEdgeOfGXContinuousFaces(pzEdge, AX_CONTINUITY_UNKNOWN))
        return st_StepFail(acName, 31, iSet, "ax_MarkEdgeOfGXContinuousFaces");
    return 0;
}

int ax_MarkG1ToG0EdgeInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_MarkG1ToG0EdgeInBody", 1, "NULL pointer");
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_CheckG1ToG0Edge, AX_WALK_GO_ON, 0, 100);
}

int ax_MarkG1ToG0EdgeAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_MarkG1ToG0EdgeInBody, AX_WALK_GO_ON);
}
