// Two curves joined into one even when their ends do not quite meet.
#ifndef GM_FORCE_TO_CONNECT_2_NBS_H
#define GM_FORCE_TO_CONNECT_2_NBS_H

#include "nurbs/zb/zb_types.h"

// The library join at its closest ends with the point tolerance 1.2 times
// the larger of the smallest end gap and adTol[0]. *ppzJoined (nulled on
// entry) is new; the caller frees it with nwFreNbs. 0; 1 null argument; 11,
// 12 the end points of curve 1, 2; 13 the join.
int gm_ForceToConnect2Nbs(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, NW_CURVE** ppzJoined);

#endif
