// How wavy a free-form surface is: the inflection points of its sampled
// iso-parameter curves, per patch, in one patch in detail, or per iso-curve.
#ifndef GM_GET_NBF_INFLECTION_H
#define GM_GET_NBF_INFLECTION_H

#include "nurbs/zb/zb_types.h"

// adTol: coincident, underflow, fitting. Direction 0: an iso-curve at fixed
// u (running in v); 1 at fixed v. Patch (j, k) is the j-th u span by the
// k-th v span between distinct knots. Planes, cylinders, cones, spheres,
// tori and infinite planes give nothing. Arrays come from ax_calloc (ax_free)
// and are null on entry; the counts are 0 on entry.

// The patches whose largest iso-curve inflection count exceeds iLimit: index
// pairs (j, k) (optional), the direction of that iso-curve and the count.
// 1 a null count, directions or counts; 2 type; 11, 12 knots; 21 a patch;
// 31 to 33 result arrays; 34 "illegal Data".
int gm_GetNbfInflection(const double adTol[3], NF_SURFACE* pzSurface, int iLimit, int* pnCount,
                        int** ppiPatchIndices, int** ppiDirections, int** ppiCounts);
// Every inflection point on the sampled iso-curves of patch (j, k): its
// direction, u and v (each array optional). 1 a null count; 2 the patch.
int gm_GetNbfInflection(const double adTol[3], NF_SURFACE* pzSurface, int j, int k, int* pnCount, int** ppiDirections,
                        double** ppdUs, double** ppdVs);
// Every sampled iso-curve with more than iLimit inflection points: its
// direction, fixed parameter and count. 1 a null output; 2 type; 3 poles;
// 14 sampling; 21, 31 iso-curve; 22, 32 inflection count; 23, 33 list.
int gm_GetNbfInflection(const double adTol[3], NF_SURFACE* pzSurface, int iLimit, int* pnCount, int** ppiDirections,
                        double** ppdParams, int** ppiCounts);

#endif
