// Crossings of two UV curves of one surface.
#ifndef GM_IT_UV_UV_H
#define GM_IT_UV_UV_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adTol: point coincidence, underflow, fitting. *pnParam and *paadParam
// (parameter on curve 1, on curve 2; the caller frees it with ax_free) are
// 0 and null on entry and set on success. The boxes (4 doubles), prepared
// data and start step (2 doubles) may be null. With bFlag set, the
// intersection's -2 (nothing applies) is returned; 99 on any failure, a
// null count or pairs pointer included.
int gm_ItUvUv2(NF_SURFACE* pzSurface, NW_CURVE* pzUv1, NW_CURVE* pzUv2, const double adBox1[4],
               const double adBox2[4], const void* pPrepared1, const void* pPrepared2, const double adTol[3],
               const double adStep[2], int bFlag, int32_t* pnParam, double** paadParam);
// Without boxes, prepared data or step, flag 0.
int gm_ItUvUv(NF_SURFACE* pzSurface, NW_CURVE* pzUv1, NW_CURVE* pzUv2, const double adTol[3], int32_t* pnParam,
              double** paadParam);

#endif
