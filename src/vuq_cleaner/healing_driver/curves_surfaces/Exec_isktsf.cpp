/*
 * Gives the step runner a whole-model and a one-body conversion that share one reset flag, read
 * once beforehand; unlike the curve step, a switch value of 2 does not enable it.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_isktsf.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_isktsf.h"

int Exec_isktsf(const HealStepTarget& zTarget)
{
    const int bReset = st_RepairSwitch(AX_SW_RESET_BEZIER_KNOT);
    return st_RunHealStep(
        zTarget, st_RepairSwitch(AX_SW_NURBS_SF_BEZIER) == 1, "Converting NURBS surface into Bezier!!",
        [&] { return ax_isktsf(bReset); },
        [&](AX_ELEMENT* pzBody) { return ax_ConvertSurfIntoBezierInBody(pzBody, bReset); });
}
