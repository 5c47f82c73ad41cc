/*
 * Refuses the call with the not-available code and writes no output, so class, edge length,
 * convexity and face across hold whatever the caller put there.
 */
#include "vuq_simplify/fillet_recognition/st_NeighborIsFillet.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_NeighborIsFillet(const double* /*adTol*/, AX_ELEMENT* /*pzOwnFilletFace*/, AX_ELEMENT* /*pzUvc*/,
                        bool /*bIncludeNonTarget*/, int* /*piClass*/, double* /*pdEdgeLength*/,
                        int* /*piConvexity*/, AX_ELEMENT** /*ppzFaceAcross*/)
{
    return AX_NOT_AVAILABLE("st_NeighborIsFillet");
}
