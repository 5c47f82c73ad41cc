// Surfaces built directly from the two, three or four curves of a loop,
// where fitting a surface to them failed. The curves are only read; the
// surface (nfFreNbf) is the caller's and *ppzSurface is set on success
// only. adTol: the calculation tolerances.
#ifndef AX_CALC_SURF_FROM_CRV_H
#define AX_CALC_SURF_FROM_CRV_H

#include "nurbs/zb/zb_types.h"

// The cubic interpolation through the two curves at parameters 0 and 1,
// the second taken in the sense of the first. 0; 1 null argument; 11 end
// points; 12 reversal or normalising; the interpolation's code.
int ax_CalcSurfFrom2Crv(const double adTol[3], NW_CURVE* const apzCurve[2], NF_SURFACE** ppzSurface);
// The three-sided patch, the shortest curve taken as the side at u = 0. 0;
// 1 null argument; 11 ordering; 12 alignment; 13 compatible curves; 14 the
// patch ("sfFillSrf3").
int ax_CalcSurfFrom3Crv(const double adTol[3], NW_CURVE* const apzCurve[3], NF_SURFACE** ppzSurface);
// The four-sided patch. 0; 1 null argument; 12 alignment or compatible
// curves; 13 the patch ("sfFillSrf4").
int ax_CalcSurfFrom4Crv(const double adTol[3], NW_CURVE* const apzCurve[4], NF_SURFACE** ppzSurface);

#endif
