/*
 * Walks the faces of one body, or of every loaded body, and hands each face not marked
 * forbid-change to the division of faces with two degenerate points, with the body made current
 * before the walk starts.
 */
#include "vuq_cleaner/topology_repair/ax_DivideFace2DegenAll.h"

#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_division/ax_CheckAndDivide2DegenFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_CheckAndDivideFace(AX_ELEMENT* pzFace)
{
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) != 0)
        return AX_RC_INTERNAL;
    if (bForbid)
        return AX_RC_FORBID_CHANGE;
    // The division takes the address of a face pointer, so it gets a local copy and the parameter
    // itself stays as it was.
    AX_ELEMENT* pz = pzFace;
    if (const int iRc = ax_CheckAndDivide2DegenFace(&pz, nullptr, nullptr, nullptr))
        return st_StepFail("st_CheckAndDivideFace", 11, iRc, "ax_CheckAndDivide2DegenFace");
    return 0;
}

int ax_DivideFace2DegenInBody(AX_ELEMENT* pzBody)
{
    // The division makes its faces in the body it divides.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail("ax_DivideFace2DegenInBody", AX_RC_INTERNAL, "ax_SetCurrentBody");
    // The walk's own result is returned unchanged, without a log entry added here.
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, st_CheckAndDivideFace, AX_WALK_GO_ON,
                                AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
}

int ax_DivideFace2DegenAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_DivideFace2DegenInBody, AX_WALK_GO_ON);
}
