// Recognition of analytic curves in NURBS curves: straight lines, circular
// arcs and, for quadratic curves, parabolas, hyperbolas and ellipses, within
// a caller's tolerance, with the matching form record made on request (owned
// by the caller, freed with nwFreGeo). Result ids are the curve form codes:
// 1 line, 3 circle, 4 ellipse, 5 parabola, 6 hyperbola, 0 none. Functions
// return 0 (a negative answer is no failure) or a positive code after one
// error-stack entry.
#ifndef NW_RECOGNIZE_H
#define NW_RECOGNIZE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Dispatch by order: 2, 3, anything else. ppForm may be null.
int nwApNbAn(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piId, void** ppForm);
int ap_CheckCurveOrder2(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piId, void** ppForm);
int ap_CheckCurveOrder3(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piId, void** ppForm);
int ap_CheckCurveOrderGeneral(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piId, void** ppForm);

// Line through the first and last control point followed within dTol;
// *ppzLine (when given) gets tbgn 0 and tend the chord length.
int nwApNbLn(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piLine, NW_LINE** ppzLine);
// Circular arc through three curve points followed within dTol both ways;
// *ppzCircle (when given) runs from angle 0 at the start point.
int nwApNbCr(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piCircle, NW_CIRCLE** ppzCircle);
// Does the curve follow the arc of dAngle from adU towards adV?
int nwCheckNbs2CirApx(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, const double adCentre[3],
                      const double adU[3], const double adV[3], double dRadius, double dAngle, int* piCircle);
// Is the curve point at t on the circle (and in its plane, when adNormal is given)?
int ap_CheckPointOnCircle(const ZB_TOL* pzTol, double dTol, const double adCentre[3], const double* adNormal,
                          double dRadius, double t, const NW_CURVE* pzCurve, int* piOn);
// Conic of a quadratic curve; *piId -1 when none (dTol is not used).
int nwApNbCo(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piId, void** ppForm);

// Straightness of the control polygon alone: the ends, their difference and
// the largest deviation of an inner control point seen.
int gm_IsLinearCurve(const ZB_TOL* pzTol, double dTol, const NW_CURVE* pzCurve, int* piLine, double adEnds[2][3],
                     double adDir[3], double* pdMaxDev);

} // extern "C"

#endif
