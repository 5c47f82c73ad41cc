// Where two UV curves of one surface cross in its parameter plane.
#ifndef IT_UV_UV_2_H
#define IT_UV_UV_2_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// adTol: point coincidence, underflow, fitting. *ppdPairs (hxCalloc, the
// caller frees it) receives *pnCount pairs (parameter on curve 1, on curve
// 2); a non-positive *pnCount on entry sizes the first array for 500
// pairs, and the array grows until every crossing is stored. The boxes,
// the start step and the prepared data may be null and only narrow the
// search in a fuller form; bFlag would ask for -2 where nothing applies,
// which this form never answers (z of a 3D curve is ignored). 0; 1 a null
// argument; 2 allocation; 3 the crossing search failed.
int itUvUv2(const NF_SURFACE* pzSurface, const NW_CURVE* pzUv1, const NW_CURVE* pzUv2, const double adBox1[4],
            const double adBox2[4], const double adTol[3], const double adStep[2], int32_t bFlag, int32_t* pnCount,
            double** ppdPairs, const void* pPrepared1, const void* pPrepared2);

} // extern "C"

#endif
