// The part of a 3D curve that lies over a surface's parameter domain: the
// first run of the curve whose points project onto the surface from above
// it rather than past its boundary.
#ifndef AX_CALC_NBC_PARAM_RANGE_ON_NBF_H
#define AX_CALC_NBC_PARAM_RANGE_ON_NBF_H

#include "nurbs/zb/zb_types.h"

// adTole: the calculation tolerances (adTole[1] the parametric tolerance);
// dTol the distance tolerance. A point lies past the boundary when its
// offset from its foot has a part across the surface normal of at least
// dTol; a point straight above or below the surface is over it. The ends of
// the first inside run are refined between neighbouring samples until the
// bracket is shorter than dTol along the curve. pdStart, pdEnd (may be
// null) receive the run; no inside sample gives [t0, t0]. 0; -1 the whole
// curve lies over the surface ([t0, t1]); 99 a failure, logged under the
// function's name.
int ax_CalcNbcParamRangeOnNbf(const double adTole[3], double dTol, NW_CURVE* pzNbc, NF_SURFACE* pzNbf,
                              double* pdStart, double* pdEnd);

#endif
