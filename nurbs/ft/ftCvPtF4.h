// One end of a curve moved onto a point, the change spread along the curve
// by a blend; the result keeps the curve's order, knots and point count.
#ifndef FT_CV_PT_F4_H
#define FT_CV_PT_F4_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// iEnd 1 the start, 2 the end; iTrim 0 moves the end without trimming or
// extending. Runs under adPair with fitting tolerance 2 pnttol, restored on
// return; failures are reported under "ftCvPtF6".
int ftCvPtF4(const NW_CURVE* pzCurve, int iEnd, const double adPoint[3], int iTrim, const double adPair[2],
             NW_CURVE** ppzOut);

} // extern "C"

#endif
