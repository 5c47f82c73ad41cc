// The bends of a curve: the parameters where its tangent has turned by more
// than an angle since the last bend, and its total turning.
#ifndef GM_GET_NBC_BENDING_PARAM_H
#define GM_GET_NBC_BENDING_PARAM_H

#include "nurbs/zb/zb_types.h"

// dAngle in radians. The curve is sampled as the point-near-curve test
// samples it; the first and last samples are never bends.
// *pnBends, *ppdBends (optional, from ax_calloc; free with ax_free) and
// *pdTotal (optional, including the turn to the last sample) are cleared on
// entry and written on success only.
// 0; 1 null count; 31 sampling; 32 fewer than two samples; 33 work array;
// 34, 41, 51 a zero tangent; 42, 52 an angle; 99 an exception.
int gm_GetNbcBendingParam(const double adTol[3], double dAngle, const NW_CURVE* pzCurve, int* pnBends,
                          double** ppdBends, double* pdTotal);

#endif
