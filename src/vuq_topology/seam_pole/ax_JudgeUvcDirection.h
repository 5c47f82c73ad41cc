// Deciding the direction flags left unknown in a loop.
//
// On a closed surface the seam decides: the ends of the UV curves next to
// a seam are placed on its sides from their 3D curves, and a UV curve
// whose start side is the side at which the loop leaves the UV curve
// before it (past UV curves on the seam) runs along its edge. What stays
// undecided (also every UV curve on an open surface) is decided one UV
// curve at a time as running along its edge, each decision passed on
// around the loop. Seam UV curves (boundary flags 5, 6) then take the side
// on which the loop uses them, and side flags are graded whole (1 to 4) or
// part (11 to 14) of their side. Undecided boundary flags are decided from
// the 2D curves first.
#ifndef AX_JUDGEUVCDIRECTION_H
#define AX_JUDGEUVCDIRECTION_H

#include "hdr/ax_ElementRecord.h"

// 0 when every long UV curve (edge curve longer than model tolerance 2) has
// a direction; 1 model tolerance; 11 reading the loop; 12 the face; 13 its
// surface; 14 its open/closed state; 21 the boundary flags; 23 the sides at
// the seam; 26 setting a direction; 30 setting a seam's side.
int ax_JudgeUvcDirection(const double adTol[3], AX_ELEMENT* pzLoop);

#endif
