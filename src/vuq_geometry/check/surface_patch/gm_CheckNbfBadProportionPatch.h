// Patches of a NURBS surface much longer in one parameter direction than in
// the other.
#ifndef GM_CHECK_NBF_BAD_PROPORTION_PATCH_H
#define GM_CHECK_NBF_BAD_PROPORTION_PATCH_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dRatio (at least 1): a patch
// is listed when its short side over its long side is below 1 / dRatio.
// All outputs required; *pnCount is 0 and the lists null on entry. Lists (u
// span, v span, direction: 1 long in v, 0 long in u; short over long), from
// ax_calloc, grow from 64 entries by doubling; the caller frees them with
// ax_free, also after a failure. 0; 1 null pointer; 2 invalid threshold
// ratio; 11 orders; 12, 13 knots; 21, 25, 31-34 allocation; 22, 23, 26, 27
// iso-curves; 41, 42 lengths; 51, 53 span indices; 52, 54 listing.
int gm_CheckNbfBadAspectPatch(const double adTol[3], NF_SURFACE* pzSurface, double dRatio, int* pnCount,
                              int** ppiUSpans, int** ppiVSpans, int** ppiDirections, double** ppdRatios);

#endif
