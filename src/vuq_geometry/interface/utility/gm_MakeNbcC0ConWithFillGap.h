// A curve broken at gaps split and joined again with the gaps filled.
#ifndef GM_MAKE_NBC_C0_CON_WITH_FILL_GAP_H
#define GM_MAKE_NBC_C0_CON_WITH_FILL_GAP_H

#include "nurbs/zb/zb_types.h"

// The code of nwMakeC0ConWithFillGap.
int gm_MakeNbcC0ConWithFillGap(const double adTol[3], double dGapTol, const NW_CURVE* pzCurve, int* piChanged,
                               NW_CURVE** ppzCurve);

#endif
