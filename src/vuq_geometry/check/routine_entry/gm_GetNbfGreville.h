// The Greville abscissae of one control point of a surface.
#ifndef GM_GET_NBF_GREVILLE_H
#define GM_GET_NBF_GREVILLE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// aiIndex = (u index, v index); a negative index leaves its entry of
// adGreville (u, v) alone. nfGetGreville's codes.
int gm_GetNbfGreville(const NF_SURFACE* pzSurface, const int32_t aiIndex[2], double adGreville[2]);

#endif
