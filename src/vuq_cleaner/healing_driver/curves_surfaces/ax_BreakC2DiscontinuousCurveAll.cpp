/*
 * Runs the same breaker as the C1 variant but at level 2, for one body or for the model's loaded
 * bodies; the level is passed by address.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakC2DiscontinuousCurveAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakDiscontinuousCurve.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"

int ax_BreakC2DiscontinuousCurveInBody(AX_ELEMENT* pzBody)
{
    const int iLevel = 2;
    return st_BreakCXDiscontinuousCurveInBody(pzBody, &iLevel);
}

int ax_BreakC2DiscontinuousCurveAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_BreakC2DiscontinuousCurveInBody, 0);
}
