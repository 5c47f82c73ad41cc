// Removal of edges with the faces around them repaired. Not built yet: a
// list of edges is refused with AX_RC_NOT_AVAILABLE and a record naming
// itself, the body unchanged.
#ifndef AX_REMOVE_EDGES_WITH_FIX2_H
#define AX_REMOVE_EDGES_WITH_FIX2_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances; dAngle in degrees. 1 "err input" for
// no edges.
int ax_RemoveEdgesWithFix2(const double adTol[3], double dAngle, int nEdge, AX_ELEMENT* const* apzEdge);

#endif
