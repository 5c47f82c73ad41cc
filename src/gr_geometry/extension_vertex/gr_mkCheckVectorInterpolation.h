// Pass parameters of a surface approximation made dense enough along two
// opposite boundaries: the boundary curve and the cross-boundary derivative
// vectors, both interpolated by cubics through the pass parameters, must
// fit the surface.
#ifndef GR_MK_CHECK_VECTOR_INTERPOLATION_H
#define GR_MK_CHECK_VECTOR_INTERPOLATION_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. The orders and the
// pass-parameter sets (count k, parameters, knots; ts_calloc arrays) are
// gr_mkApDvKt2's. iPassMode 0 adds the arc-length middle of the worst span,
// 1 the parameter of the largest deviation; iKnotType a
// GrPassParameterisation. Boundaries u = start, end refine the v set (the
// checked direction 1), v = start, end the u set (0); -1 nothing checked
// (an order below 4 in the chosen direction). A refined set replaces the
// caller's arrays (the old ones freed). *piDirection (optional) gets the
// checked direction unless none was. 0; 11 "NULL pointer"; 21 the choice
// of the direction failed. A failed boundary run is logged, cleared and
// changes nothing.
int mkCheckVectorInterpolation(const double adTol[3], NF_SURFACE* pzSurface, int iUOrder, int iVOrder, int iPassMode,
                               int iKnotType, int* piDirection, int* pnU, int* pnV, double** ppdUParam,
                               double** ppdVParam, double** ppdUKnot, double** ppdVKnot);

#endif
