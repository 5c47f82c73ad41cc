/*
 * Leaves the caller's vector as it was and looks at none of its arguments before it refuses.
 */
#include "vuq_simplify/step_recognition/sp_CollectOppositeSideUvcFromBoundary.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CollectOppositeSideUvcFromBoundary(int, AX_ELEMENT* const*, const st_ElementIdSet&, double,
                                          std::vector<AX_ELEMENT*>*)
{
    return AX_NOT_AVAILABLE("sp_CollectOppositeSideUvcFromBoundary");
}
