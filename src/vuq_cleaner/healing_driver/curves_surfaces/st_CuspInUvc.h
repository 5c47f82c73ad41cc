// Cusps of UV curves, shared by the cusp breaking and the boundary repair of
// edges: the edge-curve parameters at which a UV curve's 2D curve turns
// sharply (the kink test) or, with switch 173 BREAK_CUSP_IN_UVC bit 4, at
// which it loses continuity at a knot.
#ifndef ST_CUSP_IN_UVC_H
#define ST_CUSP_IN_UVC_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

enum : int { AX_BREAK_CUSP_BY_KNOT = 0x4 };

// Appends to *pvParam the edge-curve parameters (strictly inside the
// curve's range by the underflow tolerance) of the cusps of the UV curve's
// 2D curve; *pbFound 1 when the 2D curve has cusps at all. A UV curve
// without 2D curve or on a surface boundary (flag other than 0 and -1) has
// none. dAngleTol (degrees) replaces model tolerance 3 for the kink test
// when above 0; the tolerances are back on every way out. 0; 11 the 2D
// curve; 12 the boundary flag; 13 tolerances; 14 the cusp test; 15 the
// angle tolerance; 21 the surface; 22 to 24 a cusp's point and projection;
// 71, 81 the edge curve's range; 99 an exception.
int st_CheckCuspInOneUvc(AX_ELEMENT* pzUvc, NW_CURVE* pzEdgeCurve, double dAngleTol, std::vector<double>* pvParam,
                         int* pbFound);

// The distinct inner knots of the curve where its continuity is below
// iOrder: by knot multiplicity (C = degree - multiplicity) and, with
// bGeometric, by comparing the curve's ends there (st_CheckCurveContinuity
// with the coincidence tolerance and 0.1 degrees). *piMinContinuity the
// lowest continuity met (the degree when none), *pbAnyBelow 1 when some
// knot's multiplicity alone is below iOrder. pvKnot may be null. 0; 10 the
// curve's counts; 11 a multiplicity; 15 the geometric test.
int st_CheckCurveCn(const double adTol[3], const NW_CURVE* pzCurve, int iOrder, int bGeometric, int* piMinContinuity,
                    int* pbAnyBelow, std::vector<double>* pvKnot);

// The continuity of the curve at t from its left and right ends there:
// -1 the points are farther apart than dPosTol; 0 position only; 1 also the
// first derivatives turn by at most dAngle1 degrees (or one is not longer
// than the coincidence tolerance) and differ by at most dD1Tol; 2 the
// second derivatives likewise with dAngle2 and dD2Tol. 0; 1 the polynomial
// form; 2 an evaluation.
int st_CheckCurveContinuity(const double adTol[3], double dPosTol, double dAngle1, double dD1Tol, double dAngle2,
                            double dD2Tol, const NW_CURVE* pzCurve, double t, int* piContinuity);

#endif
