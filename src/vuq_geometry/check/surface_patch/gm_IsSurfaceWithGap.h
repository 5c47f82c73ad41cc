// Breaks of a NURBS surface (interior knots repeated as often as the order)
// across which the patches lie apart by more than a tolerance.
#ifndef GM_IS_SURFACE_WITH_GAP_H
#define GM_IS_SURFACE_WITH_GAP_H

#include "nurbs/zb/zb_types.h"

// *pnCount (required) counts the gaps; u breaks come before v breaks.
// Optional outputs, nulled on entry and handed out (ax_calloc, freed with
// ax_free) when a break exists: *ppiDirections (0 a u break: the pair holds
// column indices; 1 a v break: row indices), *ppiPairs (before, after),
// *ppdDistances (at the first control row or column found apart). 0; 1 null
// count; 2 tolerances; 11 orders; 12, 13 knot arrays; 14 knots; 21-26 break
// lists; 31, 32 break search; 33-35 outputs; 41-43, 51-53 control points and
// the precise comparison.
int gm_IsSurfaceWithGap2(NF_SURFACE* pzSurface, double dGapTol, int* pnCount, int** ppiDirections, int** ppiPairs,
                         double** ppdDistances);
int gm_IsSurfaceWithGap(NF_SURFACE* pzSurface, double dGapTol, int* pnCount, int** ppiDirections, int** ppiPairs);

#endif
