// Knot spans along which a surface is shorter than the fitting tolerance:
// removed first in u, then in v.
#ifndef GR_MK_RMV_SEG_H
#define GR_MK_RMV_SEG_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow (merges knots), fitting (the length
// limit). A span of one direction goes when the surface is short along it at
// the first knot line of the other direction and at the middle and end of
// every span of the other direction. The input is not changed; *ppzResult
// (nfFreNbf) may have changed in one direction only. 0; -1 nothing removed
// (nothing handed out); 1 a null argument; 10 r + 1, 10 r + 2 the u, v pass
// failed with r (100 c + s: a callee's code c at step s: 2 nfGetInt, 3
// nfGetDbl, 4 the distinct knots or an unclamped table, 10 the iso-curve,
// 6 the span length test, 9 nfCpyNbf, 7 nfGetIs, 8 nfInsNt, 11 the net
// transposition, 5 nfStNURB; 1 no memory).
int gr_mkRmvSeg(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

#endif
