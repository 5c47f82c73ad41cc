/*
 * Applies the two-face test to one edge with the model's own tolerances, reporting a failure of
 * either step as code 3.
 */
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge2.h"
#include "vuq_utility/ax_ErrorUtil.h"

int hl_IsBadEdge(AX_ELEMENT* pzEdge, int* pbBad)
{
    constexpr const char* kName = "hl_IsBadEdge";
    if (pbBad == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    *pbBad = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(kName, 3, "ax_GetTol Error");
    // The negative tolerance selects the model's gap tolerance, so existing gap marks can answer.
    if (hl_IsBadEdge2(adTol, -1.0, pzEdge, pbBad) != 0)
        return ax_Fail(kName, 3, "hl_IsBadEdge2 Error");
    return 0;
}
