// Analytic curve forms: constructors of line, circle and ellipse records, and
// the conversion of a form record into the exact NURBS curve that carries a
// copy of the form. Records and curves made here belong to the caller
// (nwFreGeo, nwFreNbs). Functions return 0 or a positive code after one
// error-stack entry; a failing converter leaves no curve behind.
#ifndef NW_ANALYTIC_H
#define NW_ANALYTIC_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// iNormalise nonzero: the direction vectors are made unit (v_vec is not made
// orthogonal to u_vec); 0: copied as given.
int ac_CreateLine2(const double adOrigin[3], const double adDirVec[3], int iNormalise, double dTBgn, double dTEnd,
                   NW_LINE** ppzLine);
int ac_CreateLine(const double adOrigin[3], const double adDirVec[3], double dTBgn, double dTEnd, NW_LINE** ppzLine);
int ac_CreateCircle2(const double adOrigin[3], const double adUVec[3], const double adVVec[3], int iNormalise,
                     double dRad, double dBgnAng, double dEndAng, NW_CIRCLE** ppzCircle);
int ac_CreateCircle(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dRad,
                    double dBgnAng, double dEndAng, NW_CIRCLE** ppzCircle);
// Always normalises.
int ac_CreateEllipse(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dURad,
                     double dVRad, double dBgnAng, double dEndAng, NW_ELLIPSE** ppzEllipse);

// Dispatch by the form's code; dClsTol serves the closed test of circles and
// ellipses.
int nwCvAnalNb(const ZB_TOL* pzTol, double dClsTol, const void* pForm, NW_CURVE** ppzCurve);
int nwLineToNURB(const ZB_TOL* pzTol, const NW_LINE* pzLine, NW_CURVE** ppzCurve);
int nwCircleToNURB(const ZB_TOL* pzTol, double dClsTol, const NW_CIRCLE* pzCircle, NW_CURVE** ppzCurve);
int nwEllipseToNURB(const ZB_TOL* pzTol, double dClsTol, const NW_ELLIPSE* pzEllipse, NW_CURVE** ppzCurve);
// y = alpha x^2 in the frame (origin, u_vec, v_vec) for x from tbgn to tend,
// built about the focus by nwCvPrNb. 15 "Invalid constant" for |alpha| below
// undflw; 20 "Invalid parameter" unless tbgn < tend.
int nwParabolaToNURB(const ZB_TOL* pzTol, const NW_PARABOLA* pzParabola, NW_CURVE** ppzCurve);
// origin + alpha sec(phi) u_vec + beta tan(phi) v_vec, phi from bgnang to
// endang inside (-pi/2, pi/2), built about the focus by nwCvHpNb and
// reversed. 4 "Invalid parameter" for angles outside or out of order; 5
// "Invalid constant" unless alpha >= undflw, 6 for |beta| below undflw.
int nwHyperbolaToNURB(const ZB_TOL* pzTol, const NW_HYPERBOLA* pzHyperbola, NW_CURVE** ppzCurve);

} // extern "C"

#endif
