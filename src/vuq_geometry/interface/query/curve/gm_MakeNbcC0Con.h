// A curve made C0 where a knot is repeated as often as the order.
#ifndef GM_MAKE_NBC_C0_CON_H
#define GM_MAKE_NBC_C0_CON_H

#include "nurbs/zb/zb_types.h"

// The code of nwMakeC0Con; *piChanged 1 with a new curve when a knot and a
// control point were dropped.
int gm_MakeNbcC0Con(const double adTol[3], const NW_CURVE* pzCurve, int* piChanged, NW_CURVE** ppzCurve);

#endif
