// Extension of a NURBS curve beyond its start, its end or both: the curve
// keeps its shape on the old range and the end pieces continue as the same
// polynomials. Also the conversion of a distance at a curve end into a
// parameter increment, and the extension by a length.
//
// Request flag: 0 nothing, 1 the start, 2 the end, 3 both ends. Growth: the
// increase of the length of the Cartesian polygon of the last `mord` control
// points (the larger of the two ends for flag 3).
//
// All return 0 or a positive code after one error-stack entry.
#ifndef NA_FT_EXT_CRV_H
#define NA_FT_EXT_CRV_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// The source reversed into pzDest (same order and count): point i is source
// point ncpnt - 1 - i and knot i the negated knot mord + ncpnt - 1 - i.
int ap_bsinvs(const NW_CURVE* pzSource, NW_CURVE* pzDest);

// Extends the end of pzSource by the parameter increment x into pzDest (same
// order, count and component count). The source's rational flag is decided
// from its weights in place; nothing else of it changes. Null work arrays
// are replaced by local ones.
int ap_expcrv(NW_CURVE* pzSource, double x, double* adPointWork, double* adKnotWork, double* adRatioWork,
              NW_CURVE* pzDest, double* pdGrowth);

// Work arrays: at least mord points of four doubles, 2 mord + ncpnt - 1 knots
// and mord + ncpnt - 1 ratios. pzOut has the curve's order, count and
// component count (a nwCpyNURBS copy, say); flag 0 leaves it untouched.
int ftExtCrv2(NW_CURVE* pzCurve, int reqflg, double x, double* adPointWork, double* adKnotWork,
              double* adRatioWork, NW_CURVE* pzOut, double* pdGrowth);

// The same with its own work arrays; *ppzOut is a new curve for the caller.
int ftExtCrv(NW_CURVE* pzCurve, int reqflg, double x, NW_CURVE** ppzOut, double* pdGrowth);

// Length of the whole Cartesian control polygon.
int ap_GetLength(const NW_CURVE* pzCurve, double* pdLength);

// |distance * span / ((order - 1) * |P1 - P0|)| for adPoints = (P0, P1).
int ap_EstimateParamFrom2CtrlPoints(const ZB_TOL* pzTol, double dDist, const double* adPoints, double dSpan,
                                    int32_t iOrder, double* pdParam);

// iEnd 0 the start, 1 the end.
int ap_CnvDistToParamAtTerminal(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int iEnd, double dDist,
                                double* pdParam);

// Flag 3 gives the mean of the increments at both ends.
int ftCnvDistToParam(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int reqflg, double dDist, double* pdParam);

// Extends by a length converted through the end spans; one correction when
// the growth exceeds twice the length.
int ap_ExtendCurveByLength(const ZB_TOL* pzTol, NW_CURVE* pzCurve, int reqflg, double dLength, double* adPointWork,
                           double* adKnotWork, double* adRatioWork, NW_CURVE* pzOut, double* pdGrowth);

} // extern "C"

#endif
