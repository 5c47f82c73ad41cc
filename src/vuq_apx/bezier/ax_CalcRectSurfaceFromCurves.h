// One untrimmed rectangular NURBS surface fitted to a set of 3D curves: an
// initial plane, cylinder or sphere through points sampled on the curves,
// extended to cover them, fitted roughly to the shape curves, approximated
// and finally fitted to the trimming curves.
#ifndef AX_CALC_RECT_SURFACE_FROM_CURVES_H
#define AX_CALC_RECT_SURFACE_FROM_CURVES_H

#include "nurbs/zb/zb_types.h"

// Kinds of initial surface.
enum : int { AX_INITIAL_PLANE = 1, AX_INITIAL_CYLINDER = 2, AX_INITIAL_SPHERE = 4 };

// adTol: fine, parameter, distance tolerance. dTarget > 0: a final fit that
// stops above the fitting tolerance may still give its best surface below
// dTarget. iMode 0: the initial surface from the trimming curves' points
// and no rough fit; < 0: fitted to the shape curves; > 0: fitted roughly to
// the shape curves with iMode trials. bNoCylinder, bTrySphere: candidates.
// bClosure: a cylinder must leave a gap. iFitOption: the fit's target
// selection. *ppzOut (nfFreNbf); *pdDeviation, *piKind optional. 0; 1 null
// output; 11 to 25 a stage failed; a negative code from the final fit.
int ax_CalcRectSurfaceFromCurves2(const double adTol[3], double dTarget, int iMode, int nShape,
                                  NW_CURVE* const* apzShape, int nTrim, NW_CURVE* const* apzTrim, int bNoCylinder,
                                  int bTrySphere, int bClosure, int iFitOption, NF_SURFACE** ppzOut,
                                  double* pdDeviation, int* piKind);
// No target, all flags 0.
int ax_CalcRectSurfaceFromCurves(const double adTol[3], int iMode, int nShape, NW_CURVE* const* apzShape, int nTrim,
                                 NW_CURVE* const* apzTrim, NF_SURFACE** ppzOut);

// The initial surface alone, extended, from all points, the cylinder tried
// and the sphere not; bElevate raises both orders to 4. *pdDeviation the
// largest distance of the points from it. 0 or a positive code.
int ax_DetermineInitialSurfaceFromCurves(const double adTol[3], int nShape, NW_CURVE* const* apzShape, int nTrim,
                                         NW_CURVE* const* apzTrim, int bElevate, NF_SURFACE** ppzOut,
                                         double* pdDeviation);
int ax_DetermineInitialSurfaceFromCurves(const double adTol[3], int bClosure, int nShape, NW_CURVE* const* apzShape,
                                         int nTrim, NW_CURVE* const* apzTrim, int bElevate, int bNoCylinder,
                                         NF_SURFACE** ppzOut, double* pdDeviation);

// Circle fit of nPoint points (x, y, z each) in the plane's frame; the
// first nArc points give the angle range (radians, followed continuously)
// and the height range along the plane's normal. Deviations are the largest
// radial distances outside and inside the radius. 0; -1 no circle; a
// positive code.
int ax_CalcCenterAndRadiusOfCyl(const double adTol[3], int nPoint, int nArc, const double* adPoints,
                                const NF_PLANE* pzPlane, double adCentre[3], double* pdRadius, double* pdOutside,
                                double* pdInside, double* pdStartAngle, double* pdEndAngle, double* pdLowHeight,
                                double* pdHighHeight);

#endif
