// A NURBS surface replaced by a bicubic surface of weight 1 that
// interpolates it on a grid taken from the cubic fits of its iso-curves.
#ifndef GR_MKAPNB36_H
#define GR_MKAPNB36_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. Short knot spans are removed
// first (the work surface). The result runs on [0, 1] in both directions,
// its knots the chord-length images of the merged iso-curve knots; collapsed
// boundaries stay collapsed. 0 *ppzResult the new surface (nfFreNbf); -1
// the approximation failed (logged as "mkApNb36", 100 x callee code + step)
// and *ppzResult is a copy of the work surface; 1 a null argument (nothing
// handed out); any other value: that copy failed too (its code).
int mkApNb36(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

#endif
