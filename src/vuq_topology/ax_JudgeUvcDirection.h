// Deciding the direction flags left unknown in a loop.
//
// This form decides loops on surfaces that are open in u and v (each
// undecided UV curve whose edge curve is longer than model tolerance 2
// runs along its edge); a loop with such UV curves on a closed surface,
// where the seam must be read, is refused with AX_RC_NOT_AVAILABLE.
#ifndef AX_JUDGEUVCDIRECTION_H
#define AX_JUDGEUVCDIRECTION_H

#include "hdr/ax_ElementRecord.h"

// 0 when every long UV curve has a direction; 1 model tolerance; 11
// counting; 12 the face; 13 its surface; 14 its open/closed state; 26
// setting a flag.
int ax_JudgeUvcDirection(const double adTol[3], AX_ELEMENT* pzLoop);

#endif
