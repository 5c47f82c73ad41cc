// The neighbour fillet divided from the same face across the side UV curves;
// the neighbour face stays null when there is none.
#ifndef ST_FINDFAILEDNEIGHBORFILLETDIVIDEDFROMSAMEFACE_H
#define ST_FINDFAILEDNEIGHBORFILLETDIVIDEDFROMSAMEFACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_FindFailedNeighborFilletDividedFromSameFace(int nSideUvc, AX_ELEMENT* const* apzSideUvc, int32_t iStoredId, AX_ELEMENT** ppzNeighborFace, AX_ELEMENT** ppzNeighborAttr, double* pdNeighborAngle);

#endif
