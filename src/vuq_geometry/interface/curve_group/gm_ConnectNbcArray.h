// Orders and orients a group of curves into one chain by repeatedly
// attaching the nearest free curve end at either end of the chain.
#ifndef GM_CONNECT_NBC_ARRAY_H
#define GM_CONNECT_NBC_ARRAY_H

#include "nurbs/zb/zb_types.h"

// dMaxGap <= 0: any gap is bridged. *pppzChain gets n new curves (copies,
// reversed where needed; nwFreNbs each, ax_free the array) in chain order;
// *ppuiIndex (optional) the input index of each, *ppuiReversed (optional)
// 1 where it was reversed. All outputs are nulled on entry and stay null on
// any failure. 0 (nothing handed out for n < 1); -1 a gap exceeds the
// maximum; 1 "null pointer"; 2 to 5 work arrays; 6 copying the first curve;
// 11, 12 the chain's ends; 13 a candidate's ends; 14 a reversed copy; 15 a
// copy.
int gm_ConnectNbcArray(const double adTol[3], double dMaxGap, int n, NW_CURVE* const* apzCurve,
                       NW_CURVE*** pppzChain, unsigned** ppuiIndex, unsigned** ppuiReversed);

#endif
