/*
 * Forwards to nwGetGreville: order 3, knots 0 0 0 1 1 1 and iCpnt 1 give (0 + 1) / 2 = 0.5.
 */
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"

#include "nurbs/nw/nw_knot.h"

int gm_GetNbcGreville(const NW_CURVE* pzCurve, int32_t iCpnt, double* pdGreville)
{
    return nwGetGreville(pzCurve, iCpnt, pdGreville);
}
