// Whether a curve crosses or touches itself, and where: the control polygon
// first rules out curves that run forward within 45 degrees of their chord,
// the curve is cut where its polygon turns back (no piece can then meet
// itself), and the pieces are intersected with one another. Also the test
// for control points that zig-zag.
#ifndef GR_IS_SELF_INTERSECTING_CURVE_H
#define GR_IS_SELF_INTERSECTING_CURVE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// pzCtx may be null (defaults). adTol: point, underflow, fitting tolerance;
// dModelTol0, dModelTol3 (degrees) go to the curve-curve intersection. d:
// the distance under which two places touch; dDist2 is not used.
// bLocalResolution narrows the terminal tolerance at short joint spans;
// bRecursive cuts one fold at a time instead of all at once; the scan of
// the pieces stops once more than nLimit intersections were found. *pn is
// required; *ppdPairs (optional; (t_a, t_b) per intersection, both
// parameters of the curve, t_a < t_b's piece; ts_free; null for none) is
// written only when the pieces were intersected. 0, or the failing step's
// code (1 "NULL pointer", 2 the polygon test, 4, 5, 10, 11, 21 to 26, 31,
// 32 cutting, 41 open/closed, 42 the intersection of the pieces); on
// failure *pn is 0 and nothing is handed out.
int gr_IsSelfIntersectingCurve3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                double dModelTol3, NW_CURVE* pzCurve, double d, double dDist2, int bLocalResolution,
                                int bRecursive, int32_t nLimit, int32_t* pn, double** ppdPairs);
// As above; *pnFailed (optional) counts the pairs of pieces whose test
// failed and were left out (the curve is then not fully checked).
int gr_IsSelfIntersectingCurve4(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                double dModelTol3, NW_CURVE* pzCurve, double d, double dDist2, int bLocalResolution,
                                int bRecursive, int32_t nLimit, int32_t* pn, double** ppdPairs, int32_t* pnFailed);
// Cut all at once, no local resolution, limit 100.
int gr_IsSelfIntersectingCurve(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                               double dModelTol3, NW_CURVE* pzCurve, double d, int32_t* pn, double** ppdPairs);
// The caller's way of cutting, no local resolution, limit 100.
int gr_IsSelfIntersectingCurve(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                               double dModelTol3, NW_CURVE* pzCurve, double d, int bRecursive, int32_t* pn,
                               double** ppdPairs);

// *pbMay 0 when every leg of the control polygon lies within 45 degrees of
// the first-to-last chord, pointing forward (the curve cannot meet itself);
// 1 otherwise or when the chord has no length. 0; 1 null argument; 3 the
// polygon measure failed.
int gr_CheckNbcMaySelfInt(const double adTol[3], NW_CURVE* pzCurve, int* pbMay);

// Control legs that turn back by more than 135 degrees. Without a count
// (pnCount null) *pbReversed is 1 only for a turn back followed by a turn
// forward again; with a count every such turn is counted and *pbReversed is
// 1 when any was. A closed curve is judged in its two halves. 0; 1 null
// flag; 3 open/closed; 4 range; 5 halving; 6, 7 a half; 11 to 13 control
// points; 14 "Degenerate curve?".
int gr_IsNbcWithCptReversal2(const double adTol[3], NW_CURVE* pzCurve, int* pbReversed, int32_t* pnCount);
int gr_IsNbcWithCptReversal(const double adTol[3], NW_CURVE* pzCurve, int* pbReversed);

#endif
