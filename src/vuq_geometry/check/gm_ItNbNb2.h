// All meetings of two curves: the older form, without the model's
// tolerances (gm_ItNbNb.h holds the forms of the geometry layer).
#ifndef GM_IT_NB_NB2_H
#define GM_IT_NB_NB2_H

#include "nurbs/zb/zb_types.h"

// Parameter pairs (t1, t2) at which the curves come closer than d, at most
// *pn (in: the room of adPairs in pairs; out: the count), ordered by t1.
// dReserved is not used (-1.0). This form samples both curves per knot span,
// takes the closest approach of every pair of sample chords as a start and
// refines it with itCCbisrch; meetings closer than d in both parameters'
// points are kept once. Overlapping stretches give their sampled points. 0;
// 1 a null argument; 2 a refinement failed; 3 more meetings than room.
int gm_ItNbNb2(double d, double dReserved, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pn, double* adPairs);

#endif
