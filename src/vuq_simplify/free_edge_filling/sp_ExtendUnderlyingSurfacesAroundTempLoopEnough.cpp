/*
 * Leaves its parameters unnamed because it reads none of them, and returns the result of
 * AX_NOT_AVAILABLE.
 */
#include "vuq_simplify/free_edge_filling/sp_ExtendUnderlyingSurfacesAroundTempLoopEnough.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_ExtendUnderlyingSurfacesAroundTempLoopEnough(const double*, int, AX_ELEMENT**, AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("sp_ExtendUnderlyingSurfacesAroundTempLoopEnough");
}
