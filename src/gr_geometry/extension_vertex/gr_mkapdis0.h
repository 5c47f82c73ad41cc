// One knot vector for a family of curves: pass-point parameters shared by
// all of them, added round after round until every curve's cubic
// interpolant fits; and two curve tests of the approximations.
#ifndef GR_MKAPDIS0_H
#define GR_MKAPDIS0_H

#include "nurbs/zb/zb_types.h"

// How an interpolant is checked against its curve.
enum GrApxCheckMode {
    GR_APX_CHECK_BY_DIVISION = 0, // mcCkApx0, a middle added per failing span
    GR_APX_CHECK_BY_DISTANCE = 1, // the largest distance, its parameter added
};

// adTol: point coincidence, underflow, fitting. n curves with their start
// and end directions (n x 3 doubles each). adParam: nParam values, the
// family's range first and last (also the table's capacity and growth
// step, and the breakpoints the checks sample by). iCurveMode 0 places the
// pass points by the middle curve, 1 each curve by itself; iCheckMode a
// GrApxCheckMode; iKnotMode a GrPassParameterisation. iPassCap > 0 caps the
// pass points of each curve; < 0 starts from crease points and caps at 50 x
// nParam. With iLimitCount a count above nMaxCount ends with *piExceeded 1
// and no arrays (piExceeded then required). 0 or -2 (the rounds ran out or
// a curve did not converge) with *pnKnot = count + 6, *ppdKnot {t0 x 4,
// interior parameters, t1 x 4} and *ppdWorkKnot the interpolants' knots on
// [0, 1] (both ts_free); -1 interrupted; 1 a missing output; 2 no memory;
// 3 the table; 4 the initial pass points; 5 a division; 6 a curve mode
// other than 0 and 1; 7 a table copy.
int gr_mkApDIs0(const double adTol[3], int n, NW_CURVE** apzCurve, const double* adStartVec, const double* adEndVec,
                int nParam, const double* adParam, int iCurveMode, int iCheckMode, int iKnotMode, int iPassCap,
                int iLimitCount, int nMaxCount, int* pnKnot, double** ppdKnot, double** ppdWorkKnot, int* piExceeded);

// Control-point indices where the control polygon (edges shorter than the
// fitting tolerance passed over) turns by more than 45 degrees; none for
// fewer than 100 control points or a curve shorter than dMinLength. nMax >
// 0 caps the count. *ppiIndex may be null (else ts_free). 0; 1 a null
// count; 2 the control points; 3 the length; 4 no memory; 11 to 14 a
// control point; 15 an angle.
int gr_CheckLongNbcCreaseOfCtrlPntPoly(const double adTol[3], double dMinLength, NW_CURVE* pzCurve, int nMax,
                                       int* pnCount, int** ppiIndex);

// *piNeeded 1 when two neighbouring weights differ by more than a factor of
// two; *piNegative 1 when a weight is negative. 0; 1 a null argument; 11
// the count; 12, 13 a weight; 14 a zero weight before the last.
int gr_EquiDistanceSamplingIsNeeded(const double adTol[3], NW_CURVE* pzCurve, int* piNeeded, int* piNegative);

#endif
