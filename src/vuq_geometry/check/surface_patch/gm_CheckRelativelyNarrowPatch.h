// Spans of a surface much narrower than their neighbours, in u and in v.
#ifndef GM_CHECK_RELATIVELY_NARROW_PATCH_H
#define GM_CHECK_RELATIVELY_NARROW_PATCH_H

#include "nurbs/zb/zb_types.h"

// Both narrow-patch scans without the insertion test into new span arrays
// (ax_calloc, freed by the caller with ax_free; an empty one is handed out
// as null). Every output is required and nulled on entry; nothing is handed
// out on failure. 0; 1 null output; 11, 12 control-point counts; 13, 14
// allocation; 21 a failing scan.
int gm_CheckRelativelyNarrowPatch2(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int bJointsOnly,
                                   int* pnU, int** ppiSpansU, int* pnV, int** ppiSpansV);
// Joints only.
int gm_CheckRelativelyNarrowPatch(const double adTol[3], double dRatio, NF_SURFACE* pzSurface, int* pnU,
                                  int** ppiSpansU, int* pnV, int** ppiSpansV);

#endif
