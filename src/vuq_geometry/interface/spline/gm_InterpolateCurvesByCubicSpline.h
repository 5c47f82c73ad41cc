// A surface through a row of section curves: section j becomes the iso-curve
// at the j-th parameter of the second direction, cubic splines between.
#ifndef GM_INTERPOLATE_CURVES_BY_CUBIC_SPLINE_H
#define GM_INTERPOLATE_CURVES_BY_CUBIC_SPLINE_H

#include "nurbs/zb/zb_types.h"

// apzSection: n curves, read only, of any orders and knots; adParam: n
// parameters as the cubic interpolation takes them (strictly increasing).
// The sections are raised to their highest order and given one knot vector
// first. *ppzSurface (nfFreNbf) is nulled on entry and set only on success.
// 0; 1 "NULL pointer"; 11 work array; 12 adjusting the sections ("Internal
// error" for no section); 13 building the surface.
int gm_InterpolateCurvesByCubicSpline(int n, NW_CURVE* const* apzSection, const double* adParam,
                                      NF_SURFACE** ppzSurface);

// The same from sections that already share order and knots: control point
// i of every section is interpolated into column i of the net (w like a
// coordinate, so rational sections give a rational surface). First direction
// = the sections', second = order 4 with n + 2 control points. 0; 1 null
// sections, parameters or out pointer; 11 control-point count; 12 work
// array; 21 a column; 22 the surface.
int gm_InterpolateAdjustedCurves(int n, NW_CURVE* const* apzCopy, const double* adParam, NF_SURFACE** ppzSurface);

#endif
