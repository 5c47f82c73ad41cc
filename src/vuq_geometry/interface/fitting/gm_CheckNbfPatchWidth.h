// How wide a strip of a surface between two parameters of one direction is,
// measured across the surface.
#ifndef GM_CHECK_NBF_PATCH_WIDTH_H
#define GM_CHECK_NBF_PATCH_WIDTH_H

#include "nurbs/zb/zb_types.h"

// The strip g..h of direction iDir (0 u, 1 v), at the start, middle and end
// of the other direction: the largest two-leg length P(g) -> P((g + h)/2) ->
// P(h). 0; 1 null output; 2 parameter range; 99 "invalid direction"; 11 to
// 13 the point at g, at the middle, at h.
int gm_CheckNbfPatchWidth(const double adTol[3], NF_SURFACE* pzSurface, int iDir, double g, double h,
                          double* pdWidth);

#endif
