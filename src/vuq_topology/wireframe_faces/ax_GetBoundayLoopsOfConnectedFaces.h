// The closed chains of edges that bound a group of connected faces of one
// body, as chains of edges or as direction-consistent chains of UV curves.
// Every output array comes from ax_calloc and is the caller's: each loop's
// array first, then the outer arrays (ax_free). Outputs other than the
// loop count may be null; what is not asked for is freed.
#ifndef AX_GET_BOUNDAY_LOOPS_OF_CONNECTED_FACES_H
#define AX_GET_BOUNDAY_LOOPS_OF_CONNECTED_FACES_H

#include "hdr/ax_ElementRecord.h"

// The non-degenerate edges used fewer than twice among the faces (a seam
// of one face counts twice), chained into loops with dangling edges
// dropped. *pbNonManifold (may be null) becomes 1 when an edge has more
// than two uses. 0; 99.
int ax_GetBoundayLoopsOfConnectedFaces2(int nFace, AX_ELEMENT** apzFace, int* pnLoop, int** ppnLoopSize,
                                        AX_ELEMENT**** ppapzLoopEdge, int* pbNonManifold);
int ax_GetBoundayLoopsOfConnectedFaces(int nFace, AX_ELEMENT** apzFace, int* pnLoop, int** ppnLoopSize,
                                       AX_ELEMENT**** ppapzLoopEdge);

// The same loops as UV curves: each boundary edge's first UV curve on a
// face of the group with its direction flag, negated for a face whose
// direction is -1; loops of more than two edges run the way their first
// UV curve does. 0; 99.
int ax_GetBoundaryLoopsOfConnectedFacesWithDirection2(int nFace, AX_ELEMENT** apzFace, const int* aiFaceDirection,
                                                      int* pnLoop, int** ppnLoopSize, AX_ELEMENT**** ppapzLoopUvc,
                                                      int*** ppaiLoopDirection, int* pbNonManifold);
int ax_GetBoundaryLoopsOfConnectedFacesWithDirection(int nFace, AX_ELEMENT** apzFace, const int* aiFaceDirection,
                                                     int* pnLoop, int** ppnLoopSize, AX_ELEMENT**** ppapzLoopUvc,
                                                     int*** ppaiLoopDirection);

#endif
