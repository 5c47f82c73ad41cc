// Crossings of two curves in the parameter plane of one surface.
#ifndef GM_IT_UV_UV2_H
#define GM_IT_UV_UV2_H

#include "nurbs/analysis/itUvUv.h"
#include "nurbs/zb/zb_types.h"

// Every crossing of the two 2D curves as pairs (t1, t2) in *ppdPairs
// (ax_calloc, freed by the caller with ax_free; null when none), *pnCount
// pairs. Boxes (u min, v min, u max, v max) and trees may be null; the
// coincidence pair (du, dv) bounds parameter distances worth one point
// tolerance (null: from the surface). With bRetry a collinear overlap clears
// the error stack and answers -2; other failures are logged and answer 99.
int gm_ItUvUv2(const NF_SURFACE* pzSurface, const NW_CURVE* pzC1, const NW_CURVE* pzC2, const double* adBox1,
               const double* adBox2, IT_UVTREE* pzTree1, IT_UVTREE* pzTree2, const double adTol[3],
               const double* adTolCoincUv, int bRetry, int* pnCount, double** ppdPairs);

#endif
