// The part of a 3D curve that lies over a surface's parameter domain.
#ifndef AX_CALC_NBC_PARAM_RANGE_ON_NBF_H
#define AX_CALC_NBC_PARAM_RANGE_ON_NBF_H

#include "nurbs/zb/zb_types.h"

// The first run of curve parameters whose points project onto the surface
// from above or below it rather than past its boundary; a point off the
// surface by less than dTol across its normal counts as over it. adTole:
// the calculation tolerances (the second is the parametric tolerance). The
// curve's and the surface's polynomial forms and the surface's analytic form
// are prepared on the records. pdStart and pdEnd may be null. 0 with the
// run (start = end = the curve's start when no point is over the surface);
// -1 when the whole curve lies over the surface (its whole range); 99 on
// failure (logged).
int ax_CalcNbcParamRangeOnNbf(const double adTole[3], double dTol, NW_CURVE* pzNbc, NF_SURFACE* pzNbf,
                              double* pdStart, double* pdEnd);

#endif
