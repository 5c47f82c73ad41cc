#include "vuq_simplify/fillet_intersection/st_UpdateNbfOfAdjSrf4Uvc.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_UpdateNbfOfAdjSrf4Uvc(AX_ELEMENT* /*pzUvc*/)
{
    return AX_NOT_AVAILABLE("st_UpdateNbfOfAdjSrf4Uvc");
}
