/*
 * Fills one break context per body and hands it to the shared walk over the body's edges, whose
 * code is returned unchanged; the entry for the whole model repeats this for each loaded body.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakG2DiscontinuousCurveAll.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakDiscontinuousCurve.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_BreakG2DiscontinuousCurveInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_BreakG2DiscontinuousCurveInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // A model value of 0 or less means unset: 0 gives the limit 0.01, while 0.05 is taken as it
    // is.
    const double dSpecial = ax_GetMinG2GapCrvSeg(ax_GetModel());
    AX_BREAK_CONTEXT z{};
    if (st_InitBreakContext(2, 0, dSpecial > 0.0 ? dSpecial : 0.01, &z) != 0)
        return ax_Fail(acName, 11, "st_InitBreakContext");
    return st_BreakCuspCrvInBody(pzBody, &z);
}

int ax_BreakG2DiscontinuousCurveAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_BreakG2DiscontinuousCurveInBody, 0);
}
