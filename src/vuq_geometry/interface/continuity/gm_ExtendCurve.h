// Extension of a NURBS curve beyond its start, its end or both, by a
// parameter length or by an arc length. The caller's curve is not changed.
#ifndef GM_EXTEND_CURVE_H
#define GM_EXTEND_CURVE_H

#include "nurbs/zb/zb_types.h"

// iEnd 1 the start, 2 the end, 3 both (0 a plain copy). A rational curve is
// first approximated by a non-rational one. *ppzExtended (nulled on entry)
// receives a new curve (nwFreNbs) with knots normalised to 0 .. 1. 0; 1 null
// out pointer; 11 copy; 20 rational test; 21 approximation; 31 the
// extension (also an end flag outside 0 .. 3 or a length not above 0); 41
// normalisation (the extended curve is then still handed out); 99 an
// exception.
int gm_ExtendCurve(const double adTol[3], const NW_CURVE* pzCurve, int iEnd, double dParamLength,
                   NW_CURVE** ppzExtended);

// The same by an arc length, converted to a parameter length at the end(s)
// (the mean of both ends for 3). pdValue (optional) receives the growth of
// the end control polygon. 0; 1 the conversion failed; 2 the extension
// failed; 99 an exception.
int gm_ExtendCurveByLength(const double adTol[3], const NW_CURVE* pzCurve, int iEnd, double dLength,
                           NW_CURVE** ppzExtended, double* pdValue);

#endif
