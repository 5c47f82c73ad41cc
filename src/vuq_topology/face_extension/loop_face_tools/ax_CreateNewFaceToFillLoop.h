// A new face that closes a loop of free edges: a surface through the
// edges' curves (a rectangular fit, or for two, three or four curves a
// surface built from them), a face on it in the shell of a neighbouring
// face, and one loop with a UV curve for every edge.
#ifndef AX_CREATE_NEW_FACE_TO_FILL_LOOP_H
#define AX_CREATE_NEW_FACE_TO_FILL_LOOP_H

#include "hdr/ax_ElementRecord.h"

// Modes: 0 every loop gets a face or a failure; 1 a loop of fewer than two
// or more than four curves whose fit fails gives up quietly (255, no face,
// nothing logged).
enum : int { AX_FILL_LOOP_ALWAYS = 0, AX_FILL_LOOP_QUIET = 1, AX_FILL_LOOP_GAVE_UP = 255 };

// The shell is the first shell of pzNeighbour, or, without one, of the face
// of the first edge that has one; none when no edge has a face. *ppzFace
// (may be null) the new face; edges that make no closed chain give 0 and no
// face (*ppzFace untouched). Elements made before a later failure stay in
// the body. 0; 11 the temporary loop; 12 its UV curves; 13 allocation; 21
// a curve, the three- or four-curve patch or the final fit; 23 the two-
// curve surface; 22 the surface element; 23 trimmed-surface id; 24 the
// trimmed surface; 31 face id; 32 the first UV curve of an edge or the
// related shell; 33 the face of that UV curve or the face itself; 41 loop
// id; 42 the loop; 43 a UV curve; 44 appending it; 51 directions; 52 UV
// curves; 53 loop and surface direction; 255 see above.
int ax_CreateNewFaceToFillLoop2(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int iMode,
                                AX_ELEMENT* pzNeighbour, AX_ELEMENT** ppzFace);
// Mode 0.
int ax_CreateNewFaceToFillLoop(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge,
                               AX_ELEMENT* pzNeighbour, AX_ELEMENT** ppzFace);

#endif
