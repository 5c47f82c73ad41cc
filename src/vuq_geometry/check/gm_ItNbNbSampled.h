// The curve-curve intersection behind gm_ItNbNb and its older forms
// (private to the intersection entry points).
#ifndef GM_IT_NB_NB_SAMPLED_H
#define GM_IT_NB_NB_SAMPLED_H

#include "nurbs/zb/zb_types.h"

#include <array>
#include <vector>

// Samples both curves per knot span, takes the closest approach of every
// pair of sample chords that come within dTol (plus the chords' bend) as a
// start and refines it (itCCbisrch with zTol). Refined pairs closer than
// dTol are kept unless an earlier one lies within dMerge of it (on curve 1,
// and on curve 2 when bBoth). Sorted by t1. 0; 2 an evaluation or
// refinement failed.
int gm_ItNbNbSampled(const ZB_TOL& zTol, double dBoxTol, double dTol, double dMerge, bool bBoth, const NW_CURVE* pzC1,
                     const NW_CURVE* pzC2, std::vector<std::array<double, 2>>* pvFound);

#endif
