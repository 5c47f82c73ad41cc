/*
 * Measures how the faces meet along each edge and leaves the result on the edge. Control goes from
 * the loaded bodies of the model to the edges of each body and then to the check of one edge. The
 * tolerances are read anew for each edge, so the edge check can also be called alone.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_MarkG1ContFaceAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_CheckEdgeOfGXContinuousFaces(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_CheckEdgeOfGXContinuousFaces";
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    double dAngle = 0.0, dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(3, &dAngle))
        return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 3, iRc, "ax_GetTolByIndex");
    int iContinuity = -1;
    // iContinuity is not used afterwards: the call itself leaves the mark on the edge, where
    // ax_GetEdgeOfGXContinuousFaces finds it later.
    if (const int iRc = ax_CheckEdgeOfGXContinuousFaces(adTol, dAngle, dTol0, 0.0, pzEdge, 1, &iContinuity))
        return st_StepFail(acName, 11, iRc, "ax_CheckEdgeOfGXContinuousFaces");
    return 0;
}

int ax_MarkG1ContFaceInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_MarkG1ContFaceInBody", 1, "NULL pointer");
    return ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEdgeOfGXContinuousFaces, AX_WALK_GO_ON, 0,
                                     100);
}

int ax_MarkG1ContFaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_MarkG1ContFaceInBody, AX_WALK_GO_ON);
}
