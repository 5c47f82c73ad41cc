/*
 * Runs the healing step for self-intersecting curves on a model or a single body, steered by the
 * bits of one switch. The repair part turns check 132 on around its work, and the approximation
 * part walks the edges of the target. When both bits are set the repair goes first.
 */
#include "vuq_cleaner/healing_driver/self_intersection/Exec_RepairCurveSelfIntersectAll.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/healing_driver/step_tables/st_SharedHealSteps.h"
#include "vuq_cleaner/repair_steps/ax_ApproximateCurveWithCptReversalAll.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListType.h"

namespace {

const char* const NAME = "Exec_RepairCurveSelfIntersectAll";

int st_RepairSelfIntCurves(const HealStepTarget& zTarget)
{
    // A failing set-up is logged and cleared, and the repair is still tried.
    if (const int iRc = ck_InitCheckEnvironment(0))
        ax_ErrorClear(NAME, iRc, "ck_InitCheckEnvironment", __FILE__, __LINE__);
    // The repair reads the records of check 132, which runs only while on.
    ck_SetCheckSwitch(AX_CHECK_CURVE_SELF_INT, 1);
    const int iRc = zTarget.iKind == AX_HEAL_TARGET_MODEL ? ax_RepairSelfIntCurveAll()
                                                          : st_RepairSelfIntCrvInBody(zTarget.pzElement);
    // Reached after a failing repair too, because its code is held in iRc until the check is off.
    ck_SetCheckSwitch(AX_CHECK_CURVE_SELF_INT, 0);
    return iRc;
}

}  // namespace

int ax_RepairSelfIntCurveAll()
{
    return st_OnEveryLoadedBody(st_RepairSelfIntCrvInBody);
}

int Exec_RepairCurveSelfIntersectAll(const HealStepTarget& zTarget)
{
    const int iBits = st_RepairSwitch(AX_SW_DIVIDE_SELFINT_CURVE);
    if (iBits == 0)
        return 0;
    ax_ReportStatus("Repairing Self-intersecting Curves!!");
    int iRc = 0;
    if (iBits & AX_DIVIDE_SELFINT_REPAIR)
        iRc = st_RepairSelfIntCurves(zTarget);
    if (iBits & AX_DIVIDE_SELFINT_CPT_REVERSAL) {
        // The approximation overwrites iRc, so a positive repair code is logged here before it is
        // lost.
        if (iRc > 0)
            ax_ErrorClear(NAME, iRc, "st_RepairSelfIntCrvInBody", __FILE__, __LINE__);
        iRc = st_ForTarget(zTarget, st_OnEach<AX_LIST_BODY_EDGE, st_ApproximateCurveWithCptReversal>);
    }
    return iRc;
}
