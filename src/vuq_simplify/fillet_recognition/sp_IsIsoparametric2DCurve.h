// Whether a uv curve's 2D curve runs along an iso-parameter line of its
// surface.
#ifndef SP_IS_ISOPARAMETRIC_2D_CURVE_H
#define SP_IS_ISOPARAMETRIC_2D_CURVE_H

#include "nurbs/zb/zb_types.h"

// ax_IsIsoparametric2DCurve with the record's first two values and its third
// as the distance: *pbIsIso 1 when the curve keeps u (iDirection 0) or v
// constant. 0; 1 a null argument ("NULL pointer"); 11 the test.
int sp_IsIsoparametric2DCurve(const double adTol[3], NW_CURVE* pz2DCurve, NF_SURFACE* pzSurface, int iDirection,
                              int* pbIsIso);

#endif
