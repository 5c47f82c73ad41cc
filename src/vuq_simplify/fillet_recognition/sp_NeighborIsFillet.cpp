/*
 * Both functions refuse with AX_RC_NOT_AVAILABLE and write no output, so a class left in *piClass
 * is the caller's own.
 */
#include "vuq_simplify/fillet_recognition/sp_NeighborIsFillet.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_NeighborIsFillet(const double* /*adTol*/, AX_ELEMENT* /*pzOwnFilletFace*/, AX_ELEMENT* /*pzUvc*/,
                        bool /*bIncludeNonTarget*/, int* /*piClass*/, double* /*pdEdgeLength*/,
                        int* /*piConvexity*/, AX_ELEMENT** /*ppzAcross*/)
{
    return AX_NOT_AVAILABLE("st_NeighborIsFillet");
}

// The sums stay as passed in; a zero perimeter after this call is no measurement.
int st_AddCrvLenOfUvcInLoop(AX_ELEMENT* /*pzLoop*/, ST_UVC_LENGTH_SUMS* /*pzSums*/)
{
    return AX_NOT_AVAILABLE("st_AddCrvLenOfUvcInLoop");
}
