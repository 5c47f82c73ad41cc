/*
 * Leaves the body untouched and reads neither argument; the call just reports itself unavailable.
 */
#include "vuq_simplify/fillet_removal/st_CleanIsolatedFaceGroups.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CleanIsolatedFaceGroups(_AX_BODY* /*pzBody*/, int32_t /*iEdgeId*/)
{
    return AX_NOT_AVAILABLE("st_CleanIsolatedFaceGroups");
}
