/*
 * Heals bodies in three phases: pre-steps, a check followed by the repair steps, and post-steps.
 * ax_HealError walks the loaded bodies and hands each to ax_HealErrorBody, which runs the phases
 * behind an exception guard and leaves the repairs to st_HealBody. The steps come from three
 * tables and go through st_RunStep, where a failing step is only logged but a user stop ends the
 * run. A failing check ends it too, because the repairs work from the findings that checks leave.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_HealError.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ResetModifyNumInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_CheckBody.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckedModifyLevelScope.h"
#include "vuq_cleaner/healing_driver/check_repair/st_HealErrorSteps.h"
#include "vuq_cleaner/healing_driver/driver/ax_chkswt2.h"
#include "vuq_cleaner/healing_driver/driver/st_HealRunGuards.h"
#include "vuq_cleaner/healing_driver/step_tables/st_CallTopFunctions.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const HEAL_ERROR_BODY = "ax_HealErrorBody";
const char* const HEAL_BODY = "st_HealBody";

enum : int { AX_INTERRUPT_ACKNOWLEDGED = 2 };
enum : int { AX_HEAL_ERROR_PASSES = 1 };
// Progress of the phases.
enum : int {
    AX_PROGRESS_PRE_STEP = 10,
    // Repair row r shows 50 + r, so index 2 shows 52; index 45 would already reach the 95 of the
    // post-steps.
    AX_PROGRESS_REPAIR_FROM = 50,
    AX_PROGRESS_POST = 95,
    AX_PROGRESS_DONE = 100
};

// One step; a failure is logged and the run goes on. true when the user
// asked to stop (acknowledged).
bool st_RunStep(const char* acName, AX_HEAL_ERROR_STEP pfStep, AX_ELEMENT* pzBody)
{
    if (const int iRc = pfStep(pzBody))
        ax_ErrorClear(acName, iRc, "Healing function", __FILE__, __LINE__);
    // Asked after the step, whether it failed or not, so a stop takes effect between steps and the
    // finished step's changes stay in the body.
    if (ax_CheckInterrupt() == 1) {
        ax_SetInterruptStatus(AX_INTERRUPT_ACKNOWLEDGED);
        return true;
    }
    return false;
}

// Without the face-direction check the healing keeps face-use senses as
// they are.
void st_FollowFaceDirCheck()
{
    int iOn = 0;
    // If the check's switch cannot be read, the sense switch keeps its value.
    if (ck_GetCheckSwitch(AX_CHECK_FACE_DIR, &iOn) == 0 && iOn == 0)
        ax_SetSwitch(AX_SW_CHECK_TFACE_SENSE, 0);
}

// A check's on/off switch held for a scope.
class StCheckSwitchScope {
public:
    StCheckSwitchScope(int32_t iCheck, int iOn) : m_iCheck(iCheck)
    {
        // The old value is put back only if it could be read; otherwise the destructor leaves the
        // switch alone.
        m_bSaved = ck_GetCheckSwitch(iCheck, &m_iSaved) == 0;
        ck_SetCheckSwitch(iCheck, iOn);
    }
    ~StCheckSwitchScope()
    {
        if (m_bSaved)
            ck_SetCheckSwitch(m_iCheck, m_iSaved);
    }
    // A copy would put the old value back a second time, at the end of its own life.
    StCheckSwitchScope(const StCheckSwitchScope&) = delete;
    StCheckSwitchScope& operator=(const StCheckSwitchScope&) = delete;

private:
    int32_t m_iCheck;
    int m_iSaved = 0;
    bool m_bSaved = false;
};

int st_StampHealedModel()
{
    _AX_MODEL* pzModel = ax_GetModel();
    int32_t nExecution = 0;
    // The count is raised only when it could be read, for example from 4 to 5. A failure of either
    // call is logged, and the stamp below is still made.
    if (const int iRc = ax_GetModelNumExecution(pzModel, &nExecution))
        ax_ErrorClear(HEAL_ERROR_BODY, iRc, "ax_GetModelNumExecution", __FILE__, __LINE__);
    else if (const int iRc = ax_SetModelNumExecution(pzModel, nExecution + 1))
        ax_ErrorClear(HEAL_ERROR_BODY, iRc, "ax_SetModelNumExecution", __FILE__, __LINE__);
    st_StampModelExecution();
    return 0;
}

int st_HealErrorBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail(HEAL_ERROR_BODY, 1, "NULL pointer");
    // Put back on every way out, in reverse order of taking.
    const vuq::StFitSurfLimits zLimits;
    const vuq::KevAutoRestoreAllSwitch zAllSwitches;
    const StCheckedModifyLevelScope zLevel;

    // A second copy besides zAllSwitches, which acts only at the end of the scope; this one is
    // needed in the middle of the run. It is taken before the lines below change any switch, so it
    // holds the caller's values.
    int aiSaved[vuq::KEV_NUM_SWITCH] = {};
    for (int i = 0; i < vuq::KEV_NUM_SWITCH; ++i)
        ax_GetSwitch(i, &aiSaved[i]);
    st_FollowFaceDirCheck();
    ax_SetSwitch(AX_SW_CHECK_SELFINT_CURVE_INTENSIVE, 0);

    for (int i = 0; i < AX_HEAL_ERROR_NUM_PRE; ++i) {
        ax_ShowProgress(i * AX_PROGRESS_PRE_STEP);
        if (st_RunStep(HEAL_ERROR_BODY, g_apfHealErrorPreStep[i], pzBody))
            return AX_RC_CANCELLED;
    }

    // The first check runs at level -1; st_HealBody then sets 0, which limits the later checks to
    // what changed.
    ax_SetCheckedModifyLevel(-1);
    if (const int iRc = ck_CheckBody(pzBody))
        return st_StepFail(HEAL_ERROR_BODY, 1, iRc, "ck_CheckBody");
    if (const int iRc = st_HealBody(pzBody))
        return iRc;

    // The switches that the repair phase and its checks set (the defaults
    // of a target system among them) do not reach the post-steps.
    for (int i = 0; i < vuq::KEV_NUM_SWITCH; ++i)
        ax_SetSwitch(i, aiSaved[i]);
    // The loop above brought back the caller's sense switch, so the rule has to be applied again
    // for the post-steps.
    st_FollowFaceDirCheck();

    for (int i = 0; i < AX_HEAL_ERROR_NUM_POST; ++i) {
        ax_ShowProgress(AX_PROGRESS_POST);
        if (st_RunStep(HEAL_ERROR_BODY, g_apfHealErrorPostStep[i], pzBody))
            return AX_RC_CANCELLED;
    }
    ax_ShowProgress(AX_PROGRESS_DONE);
    // Reached only when no check failed and nobody stopped the run, so a broken-off run leaves the
    // execution count as it was.
    return st_StampHealedModel();
}

} // namespace

int ax_HealError()
{
    static const char* const acName = "ax_HealError";
    (void)KXU_GUARD_RC(acName, 0, [&]() -> int {
        // Lives inside the guarded function and spans the whole walk, so the check is off for
        // every body and its switch is put back even when an exception unwinds.
        const StCheckSwitchScope zEmbedded(AX_CHECK_FACES_DUPLICATE, 0);
        if (const int iRc = ax_DoForAllLoadedBodyInModelByTable(ax_GetModel(), ax_HealErrorBody, AX_WALK_GO_ON))
            ax_ErrorClear(acName, iRc, "Healing function", __FILE__, __LINE__);
        return 0;
    });
    return 0;
}

int ax_HealErrorBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC(HEAL_ERROR_BODY, static_cast<int>(AX_RC_INTERNAL), [&] { return st_HealErrorBody(pzBody); });
}

int st_HealBody(AX_ELEMENT* pzBody)
{
    ax_SetCheckedModifyLevel(0);
    // Clears earlier modify numbers first, so that the check after the first step does not take
    // older changes for that step's own.
    if (const int iRc = ax_ResetModifyNumInBody(pzBody, 1))
        return st_StepFail(HEAL_BODY, 1, iRc, "ax_ResetModifyNumInBody");
    for (int iPass = 0; iPass < AX_HEAL_ERROR_PASSES; ++iPass) {
        for (int r = 0; r < AX_HEAL_ERROR_NUM_REPAIR; ++r) {
            ax_ShowProgress(AX_PROGRESS_REPAIR_FROM + r);
            if (st_RunStep(HEAL_BODY, g_apfHealErrorRepairStep[r], pzBody))
                return AX_RC_CANCELLED;
            // Only what the step changed is checked again.
            if (const int iRc = ck_CheckBody(pzBody))
                return st_StepFail(HEAL_BODY, 2, iRc, "ck_CheckBody");
            // Must follow the check, which needs the numbers to find what changed; without this
            // reset the next check would take in this step's changes again.
            if (const int iRc = ax_ResetModifyNumInBody(pzBody, 0))
                return st_StepFail(HEAL_BODY, 3, iRc, "ax_ResetModifyNumInBody");
        }
    }
    return 0;
}
