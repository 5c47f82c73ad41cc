// The neighbour fillet divided from the same face across the side UV curves;
// the neighbour face stays null when there is none.
#ifndef ST_FINDFAILEDNEIGHBORFILLETDIVIDEDFROMSAMEFACE_H
#define ST_FINDFAILEDNEIGHBORFILLETDIVIDEDFROMSAMEFACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Walks the side curves of the nPair runs (first, last curve of each in
// apzPair[2 nPair]) and returns the first fillet across them whose stored
// id is iStoredId and that did not become an S-face border (one S-edge of
// fewer than two STEdges): its face, fillet-face attribute and centre
// angle. A free side edge ends the walk with nothing found. All three
// outputs are required and cleared first. 0; 99 (logged).
int st_FindFailedNeighborFilletDividedFromSameFace(int nPair, AX_ELEMENT* const* apzPair, int32_t iStoredId,
                                                   AX_ELEMENT** ppzFailedNeighbor,
                                                   AX_ELEMENT** ppzFailedNeighborFilletAttr, double* pdCenterAngle);

#endif
