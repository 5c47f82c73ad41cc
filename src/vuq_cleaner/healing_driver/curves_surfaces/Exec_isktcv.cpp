/*
 * Offers one conversion in two reaches, a walk over the loaded bodies of the current model or a
 * direct call for one body; both go through ConvertBody, which reads the reset switch anew for
 * each body.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_isktcv.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ConvertCurveIntoBezierInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

int ConvertBody(AX_ELEMENT* pzBody)
{
    return ax_ConvertCurveIntoBezierInBody(pzBody, st_RepairSwitch(AX_SW_RESET_BEZIER_KNOT));
}

}  // namespace

int Exec_isktcv(const HealStepTarget& zTarget)
{
    return st_RunHealStep(
        zTarget, st_RepairSwitch(AX_SW_NURBS_CV_BEZIER) != 0, "Converting NURBS curve into Bezier!!",
        [] { return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ConvertBody, AX_WALK_GO_ON); }, ConvertBody);
}
