#include "vuq_cleaner/healing_driver/step_tables/st_HealStepRow.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListType.h"

namespace {

int st_EachUvcOfLoop(AX_ELEMENT* pzLoop, int64_t lVisitor)
{
    return ax_DoForAllByTable(pzLoop, AX_LIST_LOOP_UVC, reinterpret_cast<AX_LIST_VISITOR>(lVisitor), AX_WALK_GO_ON);
}

int st_EachLoopOfFace(AX_ELEMENT* pzFace, int64_t lVisitor)
{
    return ax_DoForAllWithDataByTable(pzFace, AX_LIST_FACE_LOOP, st_EachUvcOfLoop, AX_WALK_GO_ON, lVisitor);
}

}  // namespace

bool st_Never()
{
    return false;
}

int st_RunHealStep(const HealStepRow& zRow, const HealStepTarget& zTarget)
{
    if (zRow.pfGate != nullptr && !zRow.pfGate())
        return 0;
    if (zRow.acStatus != nullptr)
        ax_ReportStatus(zRow.acStatus);
    if (zRow.pfStep != nullptr)
        return zRow.pfStep(zTarget);
    if (zRow.pfBody == nullptr && zRow.pfModel == nullptr)
        return ax_Fail(zRow.acName, AX_RC_INTERNAL, "step without an operation");
    if (zTarget.iKind == AX_HEAL_TARGET_MODEL) {
        if (zRow.pfModel != nullptr)
            return zRow.pfModel();
        return st_OnEveryLoadedBody(zRow.pfBody);
    }
    if (zRow.pfBody == nullptr)
        return zRow.pfModel();
    return zRow.pfBody(zTarget.pzElement);
}

int st_OnEachLoopUvc(AX_ELEMENT* pzBody, AX_LIST_VISITOR pfUvc)
{
    if (pzBody == nullptr || pfUvc == nullptr)
        return ax_Fail("st_OnEachLoopUvc", 1, "NULL input");
    return ax_DoForAllWithDataByTable(pzBody, AX_LIST_BODY_FACE, st_EachLoopOfFace, AX_WALK_GO_ON,
                                      reinterpret_cast<int64_t>(pfUvc));
}

int st_OnEveryLoadedBody(AX_HEAL_BODY_OP pfBody)
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), pfBody, AX_WALK_GO_ON);
}

int st_ForTarget(const HealStepTarget& zTarget, AX_HEAL_BODY_OP pfBody)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL ? st_OnEveryLoadedBody(pfBody) : pfBody(zTarget.pzElement);
}

int st_ForTarget(const HealStepTarget& zTarget, AX_HEAL_BODY_OP pfBody, AX_HEAL_MODEL_OP pfModel)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL ? pfModel() : pfBody(zTarget.pzElement);
}
