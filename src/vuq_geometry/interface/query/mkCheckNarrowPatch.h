// Narrow strips inside a NURBS surface: for each parameter direction, the
// neighbouring distinct knots whose iso-curves lie closer together than the
// fitting tolerance. Distance kind 1 compares the largest distance both
// ways (after the iso-curves' ends are found within the tolerance), kind 0
// the smallest. The confirmation along cross sections is not made yet, so
// a strip that narrows only in part is reported as narrow.
#ifndef MK_CHECK_NARROW_PATCH_H
#define MK_CHECK_NARROW_PATCH_H

#include "nurbs/zb/zb_types.h"

enum : int { MK_NARROW_MINIMUM = 0, MK_NARROW_MAXIMUM = 1 };

// adTol: point coincidence, underflow, fitting. The counts are required;
// each array output (may be null) receives, when the count is not 0, an
// ax_calloc block of the lower knot's span index or of the distance, which
// the caller frees with ax_free. 0; 1 null counts or arguments; 4 a kind
// other than 0 or 1; 11, 12 the search in u or in v failed.
int mkCheckNarrowPatch2(const double adTol[3], const NF_SURFACE* pzSurface, int iKind, int* pnU, int** ppiU,
                        double** ppdU, int* pnV, int** ppiV, double** ppdV);

#endif
