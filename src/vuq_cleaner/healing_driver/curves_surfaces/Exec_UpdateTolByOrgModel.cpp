/*
 * Adjusts the current model's tolerances in three stages, each working on what the former left: a
 * preparation of the original tolerance, the update chosen by the switch, and a last check on the
 * fitting tolerance. The last check runs even when the update failed. The target decides whether
 * the update covers the model or one body; the other two stages act on the current model in both
 * cases.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_UpdateTolByOrgModel.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepRow.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateOrgTolByHealTol.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateOrgTolByTolUpperLowerBnd.h"
#include "vuq_cleaner/preprocessing/ax_UpdateTolByOrgModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const NAME = "Exec_UpdateTolByOrgModel";

// The original tolerance is made usable once per model: later runs of the
// step (heal 1 after initial 0) must not clamp it again.
void st_InitOrgTolOnce(_AX_MODEL* pzModel)
{
    if (ax_GetFlagToInitializeToUpdateOrgTol(pzModel) != 0)
        return;
    // The clamp comes first, so the comparison with the healing tolerance sees a bounded value:
    // 0.8 with an upper bound of 0.5 becomes 0.5, then 0.01 when that is the point tolerance.
    if (const int iRc = ax_UpdateOrgTolByTolUpperLowerBnd(ax_GetLowerBndTolCoincOrg(pzModel),
                                                           ax_GetUpperBndTolCoincOrg(pzModel)))
        ax_ErrorClear(NAME, iRc, "ax_UpdateOrgTolByTolUpperLowerBnd", __FILE__, __LINE__);
    if (const int iRc = ax_UpdateOrgTolByHealTol())
        ax_ErrorClear(NAME, iRc, "ax_UpdateOrgTolByHealTol", __FILE__, __LINE__);
    // Set even after a failure above, so a failed preparation is logged once and not tried again.
    ax_SetFlagToInitializeToUpdateOrgTol(pzModel, 1);
}

// iGapKnown 0 asks for lowering to the original tolerance, 1 for the measured gaps.
int st_UpdateForTarget(const HealStepTarget& zTarget, int iGapKnown)
{
    if (zTarget.iKind == AX_HEAL_TARGET_MODEL)
        return ax_UpdateTolByOrgModel(iGapKnown, 1);
    return ax_UpdateTolByOrgModelInBody(zTarget.pzElement, iGapKnown, 1);
}

int st_UpdateBySwitch(const HealStepTarget& zTarget, _AX_MODEL* pzModel)
{
    const int iCheck = st_Sw(AX_SW_CHECK_ORG_TOL);
    if (iCheck == 0)
        return 0;
    ax_ReportStatus("Using original model precision in healing!!");
    switch (iCheck) {
    case 1:
        return st_UpdateForTarget(zTarget, 0);
    case 2:
        return st_UpdateForTarget(zTarget, 1);
    case 3: {
        double dOrg = 0.0;
        if (ax_GetModelTolCoincOrg(pzModel, &dOrg) != 0)
            return ax_Fail(NAME, 11, "ax_GetModelTolCoincOrg");
        // A zero or negative value means there is no original tolerance to take over, so the model
        // keeps its own.
        if (dOrg <= 0.0)
            return 0;
        // With an original tolerance of 0.001, a default of 0.005 leads to the gap measurement; a
        // default of 0.0005, or an unset one of -1, sets tolerance 0 to 0.001 and leaves tolerance
        // 2 alone.
        if (ax_GetTolCoincDefault(pzModel) > dOrg)
            return st_UpdateForTarget(zTarget, 1);
        if (ax_SetModelTolerance(pzModel, 0, dOrg) != 0)
            return ax_Fail(NAME, 12, "ax_SetModelTolerance");
        return 0;
    }
    default:
        return 0;
    }
}

}  // namespace

int Exec_UpdateTolByOrgModel(const HealStepTarget& zTarget)
{
    _AX_MODEL* pzModel = ax_GetModel();
    st_InitOrgTolOnce(pzModel);
    const int iRc = st_UpdateBySwitch(zTarget, pzModel);
    // Whatever the switch did, the fitting tolerance may not fall below the
    // underflow tolerance.
    double adCalc[3];
    // When the calculation tolerances cannot be read, the check is skipped without an error.
    if (ax_GetModelCalcTolerances(pzModel, adCalc) == 0 && adCalc[1] > adCalc[2]) {
        double dCoin = 0.0;
        // A failure code from the switch's update takes precedence over 21.
        if (ax_GetModelTolerance(pzModel, 0, &dCoin) != 0 || ax_SetModelTolerance(pzModel, 2, 0.4 * dCoin) != 0)
            return iRc != 0 ? iRc : ax_Fail(NAME, 21, "ax_SetModelTolerance");
    }
    return iRc;
}
