// A point of a NURBS surface with its first partial derivatives.
#ifndef AX_SFVECT_H
#define AX_SFVECT_H

#include "nurbs/zb/zb_types.h"

// nDerivatives 0 or 1; with 1, adFirst gets the u derivative and adSecond
// the v derivative (triples, each optional). 0, or 1 null argument, 2 a
// derivative count outside 0..1, 3 evaluation failed.
int ax_sfvect(const double adTol[2], int nDerivatives, double u, double v, NF_SURFACE* pzSurface, double adPoint[3],
              double* adFirst, double* adSecond);

// The library's evaluator: iSelect 0 the point, 1 with the u derivative, 2
// with the v derivative, 3 with both; a derivative output is written only
// when asked for. iSnap and dSnapTol as gn_sfvect2 (a parameter just outside
// the range snapped). Returns gn_sfvect2's code.
int ax_sfvect2(const double adTol[2], int iSelect, int iSnap, double dSnapTol, double u, double v,
               NF_SURFACE* pzSurface, double adPoint[3], double* adSu, double* adSv);

#endif
