// Sample parameters of a NURBS curve: each knot span in equal steps.
#ifndef GM_SAMPLE_POINTS_ON_CURVE_H
#define GM_SAMPLE_POINTS_ON_CURVE_H

#include "nurbs/zb/zb_types.h"

// The curve's distinct knots over its parameter range (k of them, merged
// within dTol) give *pnCount = m (k - 1) + 1 parameters: every span cut into
// m steps, then the last knot. *ppdParams comes from ax_calloc; the caller
// releases it with ax_free. 0, or 1 null argument, 2 m < 1, 3 no memory.
int gm_SamplePointsOnCurve(double dTol, NW_CURVE* pzCurve, int m, int* pnCount, double** ppdParams);

#endif
