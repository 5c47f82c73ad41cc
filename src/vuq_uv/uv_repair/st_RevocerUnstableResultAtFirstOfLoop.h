// Repair of the UV curves at the start of a loop that were computed from no
// predecessor and landed on another copy of a periodic range or on the
// other side of a seam, so that the loop closes everywhere but between its
// last and its first UV curve.
#ifndef ST_REVOCER_UNSTABLE_RESULT_AT_FIRST_OF_LOOP_H
#define ST_REVOCER_UNSTABLE_RESULT_AT_FIRST_OF_LOOP_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Finds the run of UV curves at the loop's start cut off from the last one
// and computes it again from the last one's end: as a chain for a small
// gap, curve by curve with stricter tests for a gap of more than half the
// surface's range. A rejected recomputation changes nothing. 0, or 10
// tolerances, 11 the walk, 12 the UV-curve count, 13 the connection test,
// 21 the large-gap repair, 31 the small-gap repair (all logged).
int st_RevocerUnstableResultAtFirstOfLoop(AX_ELEMENT* pzLoop, int nSeam, const int32_t* aiSeam);

// Whether the UV curve starts where its predecessor ends (st_IsCoincidentUv
// with dDist); with bCheckLarge a gap of more than half the surface's range
// in u or v gives *pbConnected 0 and *pbLarge 1 without further tests.
// 0; 1 surface, 11 predecessor, 12 its end, 13 this start, 14 range, 15 test.
int st_IsUvcConnectedWithPreviousUvc(const double adTol[3], double dDist, AX_ELEMENT* pzUvc, int bCheckLarge,
                                     int* pbConnected, int* pbLarge);

// *pbLarge 1 when |u1 - u2| or |v1 - v2| exceeds half the surface's range
// in that direction. 0; 1 range.
int st_IsLargeGapInUvc(const NF_SURFACE* pzSurface, const double adA[2], const double adB[2], int* pbLarge);

// *pbClosed (may be null) 1 when every UV curve of the loop starts where
// its predecessor ends; *ppzFirstOpen (may be null) the first that does
// not. A loop without UV curves is not closed. 0; 1 first UV curve; 11 the
// test; 12 the next UV curve.
int ax_IsClosedLoopInUvSpace(const double adTol[3], double dDist, AX_ELEMENT* pzLoop, int* pbClosed,
                             AX_ELEMENT** ppzFirstOpen);

#endif
