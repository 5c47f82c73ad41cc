/*
 * Runs one row of a step table on a body or on the whole model. The gate is asked first, then the
 * status line is shown, and one form is called whose code goes straight back to the caller. The
 * helpers at the end make the same choice between one body and the walk.
 */
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepRow.h"

#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"

#include <optional>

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
    // A body step finds its elements and numbers new ones in the current
    // body, as the walk over the loaded bodies makes each body current.
    std::optional<StBodyCurrent> zCurrent;
    // Declared at function scope so that it lasts through whichever form runs below; a model
    // target or a null body leaves it empty.
    if (zTarget.iKind == AX_HEAL_TARGET_BODY && zTarget.pzElement != nullptr)
        zCurrent.emplace(zTarget.pzElement);
    if (zRow.pfStep != nullptr)
        return zRow.pfStep(zTarget);
    // Past this check at least one form is set, which both fallbacks below rely on before they
    // call the other pointer.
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

int st_OnEveryLoadedBody(AX_HEAL_BODY_OP pfBody)
{
    return st_ForEachLoadedBody(pfBody);
}

int st_ForTarget(const HealStepTarget& zTarget, AX_HEAL_BODY_OP pfBody)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL ? st_OnEveryLoadedBody(pfBody) : pfBody(zTarget.pzElement);
}

int st_ForTarget(const HealStepTarget& zTarget, AX_HEAL_BODY_OP pfBody, AX_HEAL_MODEL_OP pfModel)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL ? pfModel() : pfBody(zTarget.pzElement);
}
