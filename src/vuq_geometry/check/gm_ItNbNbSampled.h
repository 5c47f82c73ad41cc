// The curve-curve intersection behind gm_ItNbNb and its older forms
// (private to the intersection entry points).
#ifndef GM_IT_NB_NB_SAMPLED_H
#define GM_IT_NB_NB_SAMPLED_H

#include "nurbs/zb/zb_types.h"

#include <array>
#include <vector>

// Halves the Bezier pieces of both curves' spans while their boxes come
// within max(dBoxTol, dTol) of each other, until they are straight; the
// closest approach of two straight pieces' chords is a start pair (curves
// without such pieces: of every two sample chords, 16 per span). A start is
// refined by Newton on the squared distance of the two curves (to their
// crossing or closest pair), or where that runs out of steps by itCCbisrch
// (with zTol, raised to what it accepts) and Newton after it. Refined
// pairs closer than dTol are kept unless an earlier one lies within dMerge
// of it (on curve 1, and on curve 2 when bBoth). Sorted by t1. 0; 2 an evaluation or refinement failed.
int gm_ItNbNbSampled(const ZB_TOL& zTol, double dBoxTol, double dTol, double dMerge, bool bBoth, const NW_CURVE* pzC1,
                     const NW_CURVE* pzC2, std::vector<std::array<double, 2>>* pvFound);

#endif
