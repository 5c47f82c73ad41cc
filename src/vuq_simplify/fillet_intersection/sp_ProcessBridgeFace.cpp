/*
 * Forwards to the rebuilding shared with fillet faces, fixing the mode at 0 and passing its code
 * through unchanged.
 */
#include "vuq_simplify/fillet_intersection/sp_ProcessBridgeFace.h"

#include "vuq_simplify/fillet_intersection/sp_ProcessFilletFace.h"

int sp_ProcessBridgeFace(const double adTol[3], double dTol, double dAngle, AX_ELEMENT* pzBridgeFace, int bNewFace)
{
    return st_RebuildSharpEdgeByRecognizedFeature(adTol, dTol, dAngle, pzBridgeFace, 0, bNewFace);
}
