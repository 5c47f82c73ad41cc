// Removal of an area that a face covers a second time after stitching: a
// neighbour's free edges run across the face from one vertex of its outer
// loop to another; the face is split along them and the piece that lies on
// the neighbour (and touches nothing else) goes.
#ifndef ST_REMOVE_DUPLICATE_AREA_IN_BODY_H
#define ST_REMOVE_DUPLICATE_AREA_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Every face of the body in a checked table walk (error mode 0); faces
// deleted on the way are skipped. The walk's code.
int st_RemoveDuplicateAreaInBody(AX_ELEMENT* pzBody);

// One face, its body made current meanwhile: at most the first chain found
// is used. 0; 1 ax_GetTol; 2 model tolerance 6; 3 the face's body or its
// outer loop; 4 its vertices; 5 its edges; 11 to 26 the chain search; 31,
// 32 the inside test; 41 to 43 the trial division and duplicate test; 51 to
// 53 the contact test; 61, 62 the real division.
int st_RemoveDuplicateArea(AX_ELEMENT* pzFace);

// Splits a face along a chain of m UV curves of a neighbour, in the
// neighbour's loop order from apzEnd[0] to apzEnd[1], into two copies of
// the face (apzPiece[0] keeps the loop from end 1 to end 0, apzPiece[1]
// from end 0 to end 1). bShell: the pieces join the face's shell with its
// direction, attributes and properties. *pbDivided 1 and the pieces handed
// over only when both were made; the face itself is never changed. An end
// that the loop leaves more than once gives 0 without a division.
int st_DivideFaceByEdge(AX_ELEMENT* pzFace, int m, AX_ELEMENT* const* apzChain, AX_ELEMENT* const apzEnd[2],
                        int bShell, int* pbDivided, AX_ELEMENT* apzPiece[2]);

// The non-degenerate UV curves of the loop that start at the vertex, in
// loop order; the array (ax_free) only when asked for and not empty.
int st_CollectAllNextUvcFromLoopAndVertex(AX_ELEMENT* pzLoop, AX_ELEMENT* pzVertex, int* pnUvc,
                                          AX_ELEMENT*** pppzUvc);

// -1 for the stop UV curve; otherwise the UV curve is deleted (its loop
// kept): 0, or 11 when that fails.
int st_RemoveUvcFromLoop(AX_ELEMENT* pzUvc, AX_ELEMENT* pzStop);

// *pbInside 1 when the edge's curve lies on the face's surface within dTol,
// inside every loop and repeats no edge of the face.
int st_IsEdgeInsideNoRelatedFace(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                                 int* pbInside);

// *pbInside 1 when no UV point (pairs) lies outside an outer loop or inside
// an inner loop; a loop of type 2 never accepts.
int st_IsEdgeInsideNoRelatedLoop(const double adTol[3], int nPoint, const double* adUv, AX_ELEMENT* pzLoop,
                                 int* pbInside);

#endif
