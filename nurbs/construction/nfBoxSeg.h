// Box of a surface sub-rectangle from the points and first derivatives at
// its corners.
#ifndef NF_BOX_SEG_H
#define NF_BOX_SEG_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// [ua, ub] x [va, vb] inside spans ku and kv: a box that holds the whole
// sub-patch, the box of the Cartesian points of the rectangle's Bezier net
// together with the four corner points and their eight edge legs
// (P +- (ub - ua)/(uord - 1) Su, P +- (vb - va)/(vord - 1) Sv). Works in the
// surface's de Boor area (one thread per surface). 0; 1, 6, 10, 14 nfSetBf;
// 3 no area; 2, 4, 5, 7 to 9, 11 to 13, 15 to 17 nfCalVc; 18 "unknown
// error" for a net weight below undflw. Outputs written on success.
int nfBoxSeg(const ZB_TOL* pzTol, int32_t ku, double ua, double ub, int32_t kv, double va, double vb,
             NF_SURFACE* pzSurface, double adMin[3], double adMax[3]);

} // extern "C"

#endif
