// Stitching of free edges together with the G1-continuous edges that
// continue them from shared vertices. Not built yet: it refuses with
// AX_RC_NOT_AVAILABLE and a record naming itself, the body unchanged.
#ifndef AX_STITCH_EDGES_WITH_CONNECTING_G1_CONTINUOUS_EDGES_H
#define AX_STITCH_EDGES_WITH_CONNECTING_G1_CONTINUOUS_EDGES_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances. 1 null input.
int ax_StitchEdgesWithConnectingG1ContinuousEdges(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge);

#endif
