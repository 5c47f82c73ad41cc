#include "vuq_simplify/fillet_recognition/sp_CheckFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckFilletFace(AX_ELEMENT* /*pzFace*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/,
                       double /*dSideFactor*/, int /*iDirSelector*/, int /*bOptionG2*/, int /*bOptionFreeEdges*/,
                       int* /*piStatus*/)
{
    return AX_NOT_AVAILABLE("sp_CheckFilletFace");
}
