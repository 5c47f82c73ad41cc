// Sample parameters of a curve derived from its distinct knots.
#ifndef GR_SAMPLE_POINTS_ON_CURVE_H
#define GR_SAMPLE_POINTS_ON_CURVE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// nPerSpan samples in each of the K - 1 spans between distinct knots (knots
// within dKnotTol merge), the span's start and nPerSpan - 1 equal steps,
// then the last knot: nPerSpan (K - 1) + 1 parameters (ts_free). The
// optional span array gives each sample's span (the last one K - 2).
// 0; 1 a null output; 2 nPerSpan below 1 or too many samples; 3 the knots
// unreadable; 11, 12 no memory ("ts_calloc ").
int st_SamplePointsOnCurve(double dKnotTol, const NW_CURVE* pzCurve, int nPerSpan, int32_t* pnCount,
                           double** ppdParam, int32_t** ppiSpan);
int gr_SamplePointsOnCurve(double dKnotTol, const NW_CURVE* pzCurve, int nPerSpan, int32_t* pnCount,
                           double** ppdParam);

#endif
