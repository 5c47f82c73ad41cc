#include "vuq_simplify/fillet_intersection/st_CalculateReferenceSurf4NewMidFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CalculateReferenceSurf4NewMidFace(const double* /*adTol*/, double /*dDistTol*/, double /*dAngleTol*/,
                                         int /*iCircularDir*/, double /*dExtLength*/, double /*dFilletAngle*/,
                                         AX_ELEMENT* /*pzUvc*/, AX_ELEMENT* /*pzNeighborUvc*/,
                                         AX_ELEMENT* /*pzOppositeUvc*/, int /*iSide*/, NF_SURFACE* /*pzPrevSurface*/,
                                         int /*iKind*/, int /*bG1Mode*/, NF_SURFACE** /*ppzSurface*/,
                                         double* /*pdAngleOffset*/)
{
    return AX_NOT_AVAILABLE("st_CalculateReferenceSurf4NewMidFace");
}
