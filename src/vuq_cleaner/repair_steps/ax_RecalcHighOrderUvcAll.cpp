#include "vuq_cleaner/repair_steps/ax_RecalcHighOrderUvcAll.h"

#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_cleaner/representation_fix/ax_UvCurveForm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"

namespace {

// The face's UV calculation; a face left alone by the removal (forbid
// change) is passed over.
int st_CalcUvcOfFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_RecalcHighOrderUvcInBody";
    if (const int iRc = ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    if (const int iRc = ax_stfcpu(pzFace))
        return st_StepFail(acName, 20, iRc, "ax_stfcpu");
    if (const int iRc = st_CheckFaceUvcComplete(pzFace))
        return st_StepFail(acName, 20, iRc, "st_CheckFaceUvcComplete");
    return 0;
}

// A face that cannot be calculated is recorded and the walk goes on.
int st_CalcAllFaces(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_CalcUvcOfFace, AX_WALK_GO_ON, 0, 100);
}

}  // namespace

int ax_RecalcHighOrderUvcInBody(AX_ELEMENT* pzBody, int iMaxOrder)
{
    static const char* const acName = "ax_RecalcHighOrderUvcInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    const int iRemove = ax_RemoveHighOrderUvcInBody(pzBody, iMaxOrder);
    // A removal that failed part way has still taken geometry away: the
    // calculation runs unless nothing can have been removed.
    int iCalc = 0;
    if (iMaxOrder >= 4)
        iCalc = st_CalcAllFaces(pzBody);
    if (iRemove != 0)
        return st_StepFail(acName, 10, iRemove, "ax_RemoveHighOrderUvcInBody");
    if (iCalc != 0)
        return st_StepFail(acName, 20, iCalc, "ax_DoForAllPB");
    return 0;
}

int ax_RecalcHighOrderUvcAll(int iMaxOrder)
{
    return st_ForEachLoadedBodyWith<ax_RecalcHighOrderUvcInBody>(iMaxOrder);
}

int Exec_RecalcHighOrderUvc(const HealStepTarget& zTarget)
{
    const int iMaxOrder = st_RepairSwitch(AX_SW_LMT_UVC_ORD);
    return st_RunHealStep(
        zTarget, iMaxOrder != 0, "Removing high order uv curves!!", [&] { return ax_RecalcHighOrderUvcAll(iMaxOrder); },
        [&](AX_ELEMENT* pzBody) { return ax_RecalcHighOrderUvcInBody(pzBody, iMaxOrder); });
}
