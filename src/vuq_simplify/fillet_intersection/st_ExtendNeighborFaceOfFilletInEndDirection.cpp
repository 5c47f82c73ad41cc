#include "vuq_simplify/fillet_intersection/st_ExtendNeighborFaceOfFilletInEndDirection.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ExtendNeighborFaceOfFilletInEndDirection(const double /*adTol*/[3], int /*iEndFlag*/, AX_ELEMENT* /*pzSideUvc*/)
{
    return AX_NOT_AVAILABLE("st_ExtendNeighborFaceOfFilletInEndDirection");
}
