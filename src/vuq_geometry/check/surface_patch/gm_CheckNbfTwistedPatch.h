// Patches of a NURBS surface across which the normal turns by more than an
// angle.
#ifndef GM_CHECK_NBF_TWISTED_PATCH_H
#define GM_CHECK_NBF_TWISTED_PATCH_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dAngleDeg: degrees. All
// outputs required; *pnCount is 0 and the lists null on entry. The lists
// (u span, v span, largest turn in degrees per patch; ax_calloc, freed by
// the caller with ax_free, also after a failure) grow from 64 entries by
// doubling. 0; 1 null output; 2 type; 11 orders; 12, 13 knots; 14, 15, 21,
// 22 allocation; 51 span indices; 53 listing.
int gm_CheckNbfTwistedPatch(const double adTol[3], NF_SURFACE* pzSurface, double dAngleDeg, int* pnCount,
                            int** ppiUSpans, int** ppiVSpans, double** ppdAngles);

#endif
