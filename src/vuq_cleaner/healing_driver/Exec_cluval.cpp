#include "vuq_cleaner/healing_driver/Exec_cluval.h"

#include "vuq_cleaner/repair_steps/ax_CalculateUVPolylineAll.h"
#include "vuq_cleaner/repair_steps/ax_RemoveIllegalUvGeometryAll.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_uv/ax_stfcpu.h"

namespace {

// The writer's value that asks for UV polylines.
const int ST_UV_WRITE_POLYLINE = 4;

int st_RemoveIllegalUv(const HealStepTarget& zTarget)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL ? ax_RemoveIllegalUvGeometryAll()
                                                 : ax_RemoveIllegalUvGeometryInBody(zTarget.pzElement);
}

}  // namespace

int ax_CalculateUvcInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_CalculateUvcInBody", 1, "NULL input");
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, ax_stfcpu, AX_WALK_GO_ON, 0, 100);
}

int ax_CalculateUvcAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_CalculateUvcInBody, AX_WALK_GO_ON);
}

int Exec_cluval(const HealStepTarget& zTarget)
{
    const int iUvWrite = st_RepairSwitch(AX_SW_UV_WRITE_SWITCH);
    if (iUvWrite == 0)
        return 0;
    const bool bRemove = st_RepairSwitch(AX_SW_REMOVE_ILLEGAL_UVC) != 0;
    // Illegal UV geometry would be taken as usable by the calculation.
    if (bRemove) {
        if (const int iRc = st_RemoveIllegalUv(zTarget))
            ax_ErrorClear("Exec_cluval", iRc, "ax_RemoveIllegalUvGeometryAll", __FILE__, __LINE__);
    }
    const int iCalc = iUvWrite == ST_UV_WRITE_POLYLINE
                          ? st_RunHealStep(zTarget, true, "Calculating all UV polyline curve!!",
                                           ax_CalculateUVPolylineAll, ax_CalculateUVPolylineInBody)
                          : st_RunHealStep(zTarget, true, "Calculating all UV curve!!", ax_CalculateUvcAll,
                                           ax_CalculateUvcInBody);
    return bRemove ? st_RemoveIllegalUv(zTarget) : iCalc;
}
