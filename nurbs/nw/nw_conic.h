// Lines, circular arcs and elliptic arcs as NURBS curves, the thread's
// circle settings (exact rational arcs, type 0, or a degree-5 polynomial
// approximation, type 5; the largest number of segments of a full circle) and
// the conversion between polar and eccentric angles of an ellipse. New curves
// are 3D records with type and flags -1 and no analytic form. Functions
// return 0 or a positive code after one error-stack entry.
#ifndef NW_CONIC_H
#define NW_CONIC_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Line from p0 to p1 (iFlag 0) or to p0 + p1 (iFlag nonzero); *ppzCurve must hold null.
int nwCvLnNb(const ZB_TOL* pzTol, int iFlag, const double adP0[3], const double adP1[3], NW_CURVE** ppzCurve);

// Arc c + cos t u + sin t v for t from dStart to dEnd (radians, at most a
// full turn); segments and representation from the thread's settings.
int nwCvCrNb(const ZB_TOL* pzTol, const double adCenter[3], const double adU[3], const double adV[3], double dStart,
             double dEnd, NW_CURVE** ppzCurve);

// Exact rational arc of nSeg segments of dSegAngle each, from angle dStart.
int ap_CreateCircle(const ZB_TOL* pzTol, const double adCenter[3], const double adU[3], const double adV[3],
                    double dStart, int32_t nSeg, double dSegAngle, NW_CURVE** ppzCurve);
// Degree-5 polynomial approximation of the same arc.
int ap_CreateCircleDim5(const ZB_TOL* pzTol, const double adCenter[3], const double adU[3], const double adV[3],
                        double dStart, int32_t nSeg, double dSegAngle, NW_CURVE** ppzCurve);

// Elliptic arc with semi-axis vectors u and v; dStart and dEnd are polar angles.
int nwCvElNb(const ZB_TOL* pzTol, const double adCenter[3], const double adU[3], const double adV[3], double dStart,
             double dEnd, NW_CURVE** ppzCurve);

// iFlag nonzero: polar to eccentric angle; 0: eccentric to polar.
int nwCvElag(const ZB_TOL* pzTol, int iFlag, double a, double b, double dAngle, double* pdOut);

int nwGetCirCptType(int* piType);
int nwSetCirCptType(int iType);
int nwGetCirMaxNumSeg(int* pnSeg);
int nwSetCirMaxNumSeg(int nSeg);

// Degree-5 unit arc in the xy plane from angle 0 to nSeg * dStep (iType 5).
int nwCirNbs(const ZB_TOL* pzTol, int iType, int32_t nSeg, double dStep, NW_CURVE** ppzCurve);

// Order-6 curve through n points with given first and second derivatives
// (adDiff: 9 numbers a point: position, first, second derivative).
int ap_InterpByDim5Crv(int32_t n, const double* adParam, const double* adDiff, NW_CURVE** ppzIntCrv);

// The six Bezier points (x, y, z each) of one degree-5 piece of length h.
int ap_CreateDim5Bezier(double h, const double adStart[9], const double adEnd[9], double adBez[18]);

} // extern "C"

#endif
