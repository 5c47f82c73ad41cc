/*
 * Forwards to nfGetGreville, which serves both directions at once; indices (2, -1) fill only
 * adGreville[0].
 */
#include "vuq_geometry/check/routine_entry/gm_GetNbfGreville.h"

#include "nurbs/nw/nw_knot.h"

int gm_GetNbfGreville(const NF_SURFACE* pzSurface, const int32_t aiIndex[2], double adGreville[2])
{
    return nfGetGreville(pzSurface, aiIndex, adGreville);
}
