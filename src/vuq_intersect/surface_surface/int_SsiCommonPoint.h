// A common point of two surfaces by Newton's method on the four parameters:
// both surface points equal, the first on a given plane. Unlike alternating
// projections it keeps converging quadratically where the surfaces meet at
// a small angle.
#ifndef INT_SSI_COMMON_POINT_H
#define INT_SSI_COMMON_POINT_H

#include "nurbs/zb/zb_types.h"

// The parameter box the iteration keeps to: u, v of the first surface,
// then of the second, each as minimum and maximum. A closed direction
// (abClosed set) wraps round its range; any other stops at its borders.
struct IntSsiParamBox {
    double adLo[4];
    double adHi[4];
    int abClosed[4];
};

// adTol: coincidence, underflow, fitting. adQ, adT: a point of the plane and its unit normal. adUv (in/out): u, v on
// the first surface, then on the second. dEps: how near the two surface
// points must come; dMaxMove: the farthest the point may lie from adQ.
// adPnt: the middle of the two surface points. 0 converged; 1 no
// convergence, a singular system or a move beyond dMaxMove; 2 held at a
// border of the box (the root lies beyond it). adUv and adPnt are written
// only on 0. Pushes nothing.
int int_SsiCommonPointOnPlane(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const IntSsiParamBox& zBox,
                              const double adQ[3], const double adT[3], double dEps, double dMaxMove,
                              double adUv[4], double adPnt[3]);

#endif
