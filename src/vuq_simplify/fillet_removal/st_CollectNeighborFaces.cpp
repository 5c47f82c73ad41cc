/*
 * Answers three queries without computing anything: the two int functions return the value of
 * AX_NOT_AVAILABLE, the bool one returns false, and no output argument is written.
 */
#include "vuq_simplify/fillet_removal/st_CollectNeighborFaces.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CollectNeighborFaces(AX_ELEMENT* /*pzFace*/, QVector* /*pzNeighbors*/)
{
    return AX_NOT_AVAILABLE("st_CollectNeighborFaces");
}

bool st_IsPseudoRoundingCurve(const double /*adTol*/[3], NW_CURVE* /*pzCurve*/)
{
    AX_NOT_AVAILABLE("st_IsPseudoRoundingCurve");
    return false;
}

int st_GetMaxDisplacementOfNeighborFillet(AX_ELEMENT* /*pzFace*/, int /*nUvc*/, AX_ELEMENT* const* /*apzUvc*/, double* /*pdDisplacement*/)
{
    return AX_NOT_AVAILABLE("st_GetMaxDisplacementOfNeighborFillet");
}
