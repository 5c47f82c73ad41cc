// A face broken across the middle of its side of a hole: a closed loop of
// free edges (edges with one UV curve) made of a run of the face's own free
// edges and a run of one other face's, flat and not a sliver. Later steps
// close such a hole more easily from two halves.
#ifndef AX_BREAK_FACE_AT_HOLE_SIDE_H
#define AX_BREAK_FACE_AT_HOLE_SIDE_H

#include "hdr/ax_ElementRecord.h"

// *pbChanged (required) 0, and 1 when the face was broken into more than
// one face. The first hole loop that qualifies decides; the face is broken
// by the line of constant u or v (whichever crosses the run more nearly at
// right angles) through the run's middle sample point, unless that lies
// within 3 per cent of the face's UV width of its boundary. *pnFace and
// *pppzFace (optional; ax_calloc, the caller's) the faces of the break, as
// ax_BreakFace2 gives them. The model changes only by that break (and by
// the UV curves the faces of a loop get computed). 0; 1 "Flag needed"; 5
// to 7 tolerances; 13 finding the loops (also a null face); 23, 24 the
// face data of the face and of the other face; 31 the plane test; 32 the
// sliver test; 41 the division; 99 an element query failed (logged).
int ax_BreakFaceAtHoleSide(AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** pppzFace, int* pbChanged);

#endif
