/*
 * Breaks edges with the shared breaker at level 1, for one body or, with the same function as the
 * walk's callback, for the model's loaded bodies.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakC1DiscontinuousCurveAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakDiscontinuousCurve.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"

int ax_BreakC1DiscontinuousCurveInBody(AX_ELEMENT* pzBody)
{
    const int iLevel = 1;
    return st_BreakCXDiscontinuousCurveInBody(pzBody, &iLevel);
}

int ax_BreakC1DiscontinuousCurveAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_BreakC1DiscontinuousCurveInBody, 0);
}
