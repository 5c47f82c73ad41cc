// Which pole boundaries of a surface a boundary chain starts at, so that the
// fitting keeps them in place.
#ifndef GM_CHECK_POLE2_KEEP_ORIGINAL_POSITION_H
#define GM_CHECK_POLE2_KEEP_ORIGINAL_POSITION_H

#include "nurbs/zb/zb_types.h"

// iPoleU, iPoleV: pole codes (0 none, 1 start, 2 end, 3 both). A present pole
// is met when some curve's start point lies closer than the point tolerance
// to the pole's control point. *piKeepU, *piKeepV: 1 only the start pole met,
// 2 only the end pole, 3 both, 0 neither. 0; 1 null output or unreadable
// orders and counts; 11 to 14 a pole control point (u start, u end, v start,
// v end); 21 curve terminals.
int gm_CheckPole2KeepOriginalPosition(const double adTol[3], const NF_SURFACE* pzSurface, int iPoleU, int iPoleV,
                                      int nCurve, NW_CURVE* const* apzCurves, int* piKeepU, int* piKeepV);

#endif
