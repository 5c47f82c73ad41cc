// Collapsed curves, and cutting a curve into pieces at given parameters.
// Functions return 0 or a code after one error-stack entry; pieces are new
// records for the caller (nwFreNbs).
#ifndef NW_BREAK_H
#define NW_BREAK_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// *piDegenerate 1 when the Cartesian control points span less than 1e-4 in
// each of x, y and z, else 0. Weights near zero are refused, negative ones not.
int nwCvDegn(const NW_CURVE* pzCurve, int* piDegenerate);

// n increasing parameters inside the range cut the curve into n + 1 pieces,
// written to appzPiece[0..n] (all nulled first). -1 when a piece would be
// shorter than undflw in parameter; on a later failure the pieces already
// made stay in the array for the caller.
int nwBreakNbcIntoParts(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int32_t n, const double* adParam,
                        NW_CURVE** appzPiece);

// The piece between ts and te of a curve whose knots there have multiplicity
// mord - 1 (interior) or mord (range ends); both ends at the range ends give
// a full copy.
int nwExtractNbcByParameters(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, const double adRange[2],
                             NW_CURVE** ppzPiece);

} // extern "C"

#endif
