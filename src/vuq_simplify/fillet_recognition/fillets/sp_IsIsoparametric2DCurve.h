// Whether a uv curve's 2D curve runs along an iso-parameter line of its
// surface, within the circularity tolerance of the tolerance record.
#ifndef SP_IS_ISOPARAMETRIC_2D_CURVE_H
#define SP_IS_ISOPARAMETRIC_2D_CURVE_H

#include "nurbs/zb/zb_types.h"

// iDirection 0: u constant; 1: v constant. Codes of ax_IsIsoparametric2DCurve.
int sp_IsIsoparametric2DCurve(const double adTol[3], NW_CURVE* pz2DCurve, NF_SURFACE* pzSurface, int iDirection,
                              int* pbIsIso);

#endif
