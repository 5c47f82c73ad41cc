// NURBS curves of the analytic conic pieces that the exact plane
// intersections find, optionally reversed so that the new curve runs the
// way the curve it replaces did.
#ifndef INT_CR_CONIC_H
#define INT_CR_CONIC_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting. iReverse 1 hands out the curve
// running from the end of the interval to its start; any other value keeps
// the direction. *piStatus becomes 2 when the piece is shorter than the
// fitting tolerance (the curve is still built) and is never set otherwise.
// 0; 1 the form record; 2 its NURBS conversion; 3 the reversal; 4 the copy;
// 5 a null argument. *ppzOut is written only on success (nwFreNbs).
int int_CrLine(const double adTol[3], const double adOrigin[3], const double adDir[3], double dT0, double dT1,
               int iReverse, NW_CURVE** ppzOut, int* piStatus);
int int_CrCir(const double adTol[3], const double adCentre[3], const double adU[3], const double adV[3],
              double dRadius, double dStart, double dEnd, int iReverse, NW_CURVE** ppzOut, int* piStatus);
int int_CrEll(const double adTol[3], const double adCentre[3], const double adU[3], const double adV[3],
              double dURadius, double dVRadius, double dStart, double dEnd, int iReverse, NW_CURVE** ppzOut,
              int* piStatus);
int int_CrPar(const double adTol[3], const double adVertex[3], const double adU[3], const double adV[3],
              double dAlpha, double dT0, double dT1, int iReverse, NW_CURVE** ppzOut, int* piStatus);
int int_CrHyp(const double adTol[3], const double adCentre[3], const double adU[3], const double adV[3],
              double dAlpha, double dBeta, double dStart, double dEnd, int iReverse, NW_CURVE** ppzOut,
              int* piStatus);

#endif
