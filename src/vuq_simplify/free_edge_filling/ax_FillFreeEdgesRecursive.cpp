/*
 * Refuses every call, but first empties the optional remainder outputs.
 */
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgesRecursive.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_FillFreeEdgesRecursive(const double*, int, AX_ELEMENT**, int, int, int, double*, int, int, int, int,
                              AX_ELEMENT*, int, const FillTimeLimit*, int* pnRemain, AX_ELEMENT*** ppzRemain)
{
    // Both outputs are set before the return, so the caller finds count 0 with a null array, not
    // stale values.
    if (pnRemain != nullptr)
        *pnRemain = 0;
    if (ppzRemain != nullptr)
        *ppzRemain = nullptr;
    return AX_NOT_AVAILABLE("ax_FillFreeEdgesRecursive");
}
