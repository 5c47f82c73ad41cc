// Gap and length measures of the parameter-curve construction.
#ifndef UV_CALC_CRV_LEN_H
#define UV_CALC_CRV_LEN_H

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Chord length of the curve, 2 order - 1 chords per knot span measured from
// the first parameter. 1 null output (or curve), 2 / 3 evaluation.
int uvCalcCrvLen(const NW_CURVE* pzCurve, double* pdLength);

// Distance between the curve point at t and the surface point at (u, v).
int ap_CheckGap(const NW_CURVE* pzCurve, double t, const NF_SURFACE* pzSurface, double u, double v,
                double* pdGap);

// Largest ap_CheckGap over the table's points (from -1e16: an empty table
// gives -1e16). The table must carry its curve and surface.
int uvClPpGp(const UV_PASS_TABLE* pzTable, double* pdMaxGap);

} // extern "C"

#endif
