/*
 * Breaks edges at curve cusps for a body, for the loaded bodies of the model or for one edge. All
 * three ways end in the same context from st_CuspContext, so they apply the same test; the model
 * walk reaches the body call through a small adapter, while the edge call goes straight to the
 * edge check.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakC0DiscontinuousCurveAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakDiscontinuousCurve.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Copies the tolerances, so the context does not depend on the caller's array. Switch 3 is read at
// each call: a value of 3 or more limits the work to free edges, 2 or less does not.
AX_BREAK_CONTEXT st_CuspContext(const double adTol[3])
{
    AX_BREAK_CONTEXT z{};
    for (int i = 0; i < 3; ++i)
        z.adTol[i] = adTol[i];
    z.iLevel = 1;
    z.bKnotMode = 0;
    z.dG2GapLimit = -1.0;
    z.bFreeEdgesOnly = ax_GetSwitch(3, nullptr) > 2 ? 1 : 0;
    return z;
}

// lTol carries the address of the tolerance array, which must stay alive until the walk ends.
int st_BreakC0OfBody(AX_ELEMENT* pzBody, int64_t lTol)
{
    return ax_BreakC0DiscontinuousCurveInBody(reinterpret_cast<const double*>(lTol), pzBody);
}

} // namespace

int ax_BreakC0DiscontinuousCurveInBody(const double adTol[3], AX_ELEMENT* pzBody)
{
    if (adTol == nullptr || pzBody == nullptr)
        return ax_Fail("ax_BreakC0DiscontinuousCurveInBody", 1, "NULL pointer");
    const AX_BREAK_CONTEXT z = st_CuspContext(adTol);
    return st_BreakCuspCrvInBody(pzBody, &z);
}

int ax_BreakC0DiscontinuousCurveAll(const double adTol[3])
{
    if (adTol == nullptr)
        return ax_Fail("ax_BreakC0DiscontinuousCurveAll", 1, "NULL pointer");
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_BreakC0OfBody, 0, reinterpret_cast<int64_t>(adTol));
}

int ax_BreakC0DiscontinuousCurveOfEdge(const double adTol[3], AX_ELEMENT* pzEdge)
{
    if (adTol == nullptr || pzEdge == nullptr)
        return ax_Fail("ax_BreakC0DiscontinuousCurveOfEdge", 1, "NULL pointer");
    const AX_BREAK_CONTEXT z = st_CuspContext(adTol);
    return st_CheckOneEdge(&z, pzEdge);
}
