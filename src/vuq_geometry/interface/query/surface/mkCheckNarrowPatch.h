// Narrow strips inside a NURBS surface: for each parameter direction, the
// neighbouring distinct knots whose iso-curves lie closer together than the
// fitting tolerance. Distance kind 1 compares the largest distance both
// ways (after the iso-curves' ends are found within the tolerance) and
// confirms the strip along cross sections (the other direction's order per
// span, doubled when rational); kind 0 takes the smallest distance alone.
#ifndef MK_CHECK_NARROW_PATCH_H
#define MK_CHECK_NARROW_PATCH_H

#include "nurbs/zb/zb_types.h"

enum : int { MK_NARROW_MINIMUM = 0, MK_NARROW_MAXIMUM = 1 };

// adTol: point coincidence, underflow, fitting. The counts are required;
// each array output (may be null) receives an ax_calloc block (null when
// the count is 0) of the span index of the strip's lower knot (as nfGetIs
// gives it) or of the distance, which the caller frees with ax_free.
// bStop: stop at the first strip found (the v search is skipped after a u
// strip); bEarlyStop: with kind 0, the distance search ends at the first
// distance below the tolerance, so the distance reported is an upper
// bound of the smallest. 0; 1 null counts or arguments; 4 a kind other
// than 0 or 1; 11, 12 the search in u or in v failed (nothing handed out).
int mkCheckNarrowPatch3(const double adTol[3], const NF_SURFACE* pzSurface, int iKind, int bStop, int bEarlyStop,
                        int* pnU, int** ppiU, double** ppdU, int* pnV, int** ppiV, double** ppdV);
// mkCheckNarrowPatch3 with both switches 0.
int mkCheckNarrowPatch2(const double adTol[3], const NF_SURFACE* pzSurface, int iKind, int* pnU, int** ppiU,
                        double** ppdU, int* pnV, int** ppiV, double** ppdV);
// mkCheckNarrowPatch2 with kind 1.
int mkCheckNarrowPatch(const double adTol[3], const NF_SURFACE* pzSurface, int* pnU, int** ppiU, double** ppdU,
                       int* pnV, int** ppiV, double** ppdV);

#endif
