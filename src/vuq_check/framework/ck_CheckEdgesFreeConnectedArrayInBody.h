// Check 206: the free edges of a body joined into runs end to end, at
// vertices where exactly two free edges meet; each run becomes one error
// record (ck_SetErrorEdgesFreeConnectedArray) related to its edges in run
// order. A free edge is one the element selection accepts, whose curve is
// not degenerate and which has exactly one UV curve.
#ifndef CK_CHECK_EDGES_FREE_CONNECTED_ARRAY_IN_BODY_H
#define CK_CHECK_EDGES_FREE_CONNECTED_ARRAY_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The body's earlier records of check 206 go first. A run that cannot be
// collected or recorded is logged and the others are still recorded. 0;
// 11 the old records cannot be removed; 21 the free edges cannot be
// collected; 22 no memory for a run.
int ck_CheckEdgesFreeConnectedArrayInBody(AX_ELEMENT* pzBody);

#endif
