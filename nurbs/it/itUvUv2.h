// Where two UV curves of one surface cross in its parameter plane.
#ifndef IT_UV_UV_2_H
#define IT_UV_UV_2_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// adTol: point coincidence, underflow, fitting. *ppdPairs (freed with
// hxMemFre) receives *pnCount pairs (parameter on curve 1, on curve 2). The
// boxes (u min, v min, u max, v max) narrow the search; the prepared data
// are the curves' segment trees (IT_UVTREE) or null; the start step is not
// used. With bFlag, collinear overlapping pieces answer -2. 0; 1 a null
// argument; 3 the crossing search failed.
int itUvUv2(const NF_SURFACE* pzSurface, const NW_CURVE* pzUv1, const NW_CURVE* pzUv2, const double adBox1[4],
            const double adBox2[4], const double adTol[3], const double adStep[2], int32_t bFlag, int32_t* pnCount,
            double** ppdPairs, const void* pPrepared1, const void* pPrepared2);

} // extern "C"

#endif
