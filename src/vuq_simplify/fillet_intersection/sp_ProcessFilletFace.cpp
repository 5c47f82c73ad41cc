#include "vuq_simplify/fillet_intersection/sp_ProcessFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_ProcessFilletFace(const double /*adTol*/[], double /*dTol*/, double /*dAngleTol*/, AX_ELEMENT* /*pzFilletFace*/, int /*iFilletId*/)
{
    return AX_NOT_AVAILABLE("sp_ProcessFilletFace");
}
