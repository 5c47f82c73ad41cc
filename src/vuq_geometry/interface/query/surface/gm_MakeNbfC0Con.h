// A surface made C0 where a knot is repeated as often as the order.
#ifndef GM_MAKE_NBF_C0_CON_H
#define GM_MAKE_NBF_C0_CON_H

#include "nurbs/zb/zb_types.h"

// The code of st_ValidateKnot; *piChanged 1 with a new surface (nfFreNbf)
// when a knot copy and a row of control points were dropped.
int gm_MakeNbfC0Con(const double adTol[3], const NF_SURFACE* pzSurface, int* piChanged, NF_SURFACE** ppzSurface);

#endif
