// Replacing an edge by the two edges that a break of its curve made: every
// UV curve of the old edge is broken where its image is the break point,
// its halves take its place in its loop on the new edges, and the old edge
// goes. Runs under the model's UV tolerances as the thread's NURBS
// tolerances, restored on every exit.
#ifndef AX_RPLEDG_H
#define AX_RPLEDG_H

#include "hdr/ax_ElementRecord.h"

// apzNew: the pieces from the old edge's start to the break and from there
// to its end. adBreak (may be null): the 3D break point; t: the old curve's
// parameter there. iLoose widens the accepted distance between a UV
// curve's break and the break point to 27 fitting tolerances. A UV curve
// that cannot be broken there gives halves without 2D curve. 0; -1 a UV
// curve in no loop (both new edges deleted again); 1 null argument; the
// failing step's code otherwise.
int ax_rpledg(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* apzNew[2], const double* adBreak, double t,
              int iLoose);
int ax_rpledg1(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* apzNew[2], const double* adBreak, double t);

#endif
