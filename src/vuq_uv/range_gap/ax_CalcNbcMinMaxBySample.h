// The coordinate box of a NURBS curve from samples, and whether each
// coordinate rises or falls along the curve.
#ifndef AX_CALC_NBC_MIN_MAX_BY_SAMPLE_H
#define AX_CALC_NBC_MIN_MAX_BY_SAMPLE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Samples: each knot span in the curve's order (three times it for a
// rational curve) of steps. aiTrend per coordinate: 1 increasing, -1
// decreasing, 0 neither (steps against the trend below a tenth of those
// with it are ignored; steps within the fine tolerance do not count).
// 0; 1 a missing output; 11 order; 12 rational flag or first evaluation;
// 21 sampling; 13 a later evaluation.
int ax_CalcNbcMinMaxBySample(const double adTol[3], NW_CURVE* pzCurve, double adMin[3], double adMax[3],
                             int32_t aiTrend[3]);

#endif
