#include "vuq_simplify/fillet_intersection/sp_ProcessBridgeFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_ProcessBridgeFace(const double*, double, double, AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("sp_ProcessBridgeFace");
}
