/*
 * Cleans the touching loops of a face and hands the face that results to the inner-loop division.
 * The entries for a body and for the model only walk their faces or loaded bodies with
 * AX_WALK_GO_ON and return the code of the walk.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_CleanTouchingLoopRevAll.h"

#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntInnerLoopAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CleanTouchingLoopRev.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_CleanTouchingLoopRev(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CleanTouchingLoopRev";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pz = pzFace;
    if (const int iRc = ax_CleanTouchingLoopRev(&pz))
        return st_StepFail(acName, 11, iRc, "ax_CleanTouchingLoopRev");
    // The cleaning gets the address of pz and may leave another face there, or none. The division
    // therefore takes pz and not pzFace, and is skipped on null.
    if (pz != nullptr && st_RepairSwitch(AX_SW_DIVIDE_SELFINT_INNER_LOOP) == 0) {
        if (const int iRc = ax_BreakOrSplitFaceToCleanSelfIntInnerLoop(&pz))
            return st_StepFail(acName, 12, iRc, "ax_BreakOrSplitFaceToCleanSelfIntInnerLoop");
    }
    return 0;
}

int ax_CleanTouchingLoopRevInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CleanTouchingLoopRevInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, st_CleanTouchingLoopRev, AX_WALK_GO_ON, 0, 100);
}

int ax_CleanTouchingLoopRevAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_CleanTouchingLoopRevInBody, AX_WALK_GO_ON);
}
