#include "vuq_simplify/fillet_removal/st_IsMidFillet4Pending.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_IsMidFillet4Pending(AX_ELEMENT* /*pzFillet*/, double /*dAngleTol*/, int* /*pbPending*/)
{
    return AX_NOT_AVAILABLE("st_IsMidFillet4Pending");
}
