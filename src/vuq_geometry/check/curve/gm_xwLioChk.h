// Whether a UV point lies inside, outside or on a loop of straight edges.
#ifndef GM_XW_LIO_CHK_H
#define GM_XW_LIO_CHK_H

#include "nurbs/zb/zb_types.h"

// The edges are order-2 UV curves (x = u, y = v) walked through their
// control points; crossings of the ray from the point along +u decide by
// parity. *piPos -1 inside, 1 outside, 0 within adTol[0] of the loop. 0; 1
// no edges ("Illegal Number of Edges") or a null argument; 2 an edge is
// not of order 2 or cannot be read.
int gm_xwLioChk(const double adTol[3], const double adUV[2], int nEdge, NW_CURVE* const* apzEdge, int* piPos);

#endif
