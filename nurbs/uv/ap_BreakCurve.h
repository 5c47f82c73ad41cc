// Cutting a 3D curve into pieces smooth enough to be interpolated one by one
// when its parameter curve is built.
#ifndef AP_BREAK_CURVE_H
#define AP_BREAK_CURVE_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Continuity class of a curve at a knot.
enum : int32_t {
    AP_KNOT_GAP = -1,     // the two sides do not meet
    AP_KNOT_KINK = 0,     // they meet, the tangents differ
    AP_KNOT_SMOOTH = 1    // continuous in position and tangent
};

// Cuts the curve at its distinct knots: at every one with kntwis 1, else
// only where it is not smooth (the last span always closes a piece). Pieces
// not longer than dMinLen join the next one; a short tail joins the piece
// before it. *pnCount and *pppzPieces are written on success only; the
// caller frees every piece (nwFreNbs) and then the array (free). The curve
// is only read.
int ap_BreakCurve(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double dMinLen, int32_t kntwis, int32_t* pnCount,
                  NW_CURVE*** pppzPieces);

// Continuity class of the curve at knot value t: positions within dPosTol
// and tangents within dAngle degrees count as smooth.
int st_CheckContinuity(const ZB_TOL* pzTol, double dPosTol, double dAngle, const NW_CURVE* pzCurve, double t,
                       int32_t* piClass);

} // extern "C"

#endif
