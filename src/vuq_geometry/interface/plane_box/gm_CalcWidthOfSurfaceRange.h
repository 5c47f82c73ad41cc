// How wide a parameter range of a surface is: the longest of three
// iso-curves taken at the start, middle and end of another range.
#ifndef GM_CALC_WIDTH_OF_SURFACE_RANGE_H
#define GM_CALC_WIDTH_OF_SURFACE_RANGE_H

#include "nurbs/zb/zb_types.h"

// iIsoU non-zero: curves of constant u = t0, (t0 + t1)/2, t1, measured over
// v in [s0, s1]; zero: curves of constant v, measured over u. *pdWidth is
// written only on success. 0; 1 "NULL pointer"; 11 an iso-curve; 12 a length.
int gm_CalcWidthOfSurfaceRange(const double adTol[3], const NF_SURFACE* pzSrf, int iIsoU, double t0, double t1,
                               double s0, double s1, double* pdWidth);

#endif
