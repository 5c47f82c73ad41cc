// Whether a run of uv-curves of one loop lies on a surface, without
// jumping across the seam of a closed surface.
#ifndef AX_CHECK_UVC_RANGE_IS_ON_NBF_H
#define AX_CHECK_UVC_RANGE_IS_ON_NBF_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Answers.
enum : int {
    AX_RANGE_NOT_ON_SURFACE = 0,
    AX_RANGE_ON_SURFACE = 1,
    AX_RANGE_ON_SURFACE_RELATED = 2, // closed surface, a uv-curve of the run related to A's face
};

// The run: the uv-curves from the one after pzB to the one before pzA (the
// whole loop from pzA when pzA follows pzB). Each edge curve must lie on the
// surface within the check tolerance (below adTole[1]: model tolerance 11,
// or dTol when that is below too); on a closed surface successive (u, v)
// values must not step by more than 0.75 of a closed direction's range,
// nor may a whole loop end that far from where it began. 0; 1 null result
// ("NULL pointer") or "gm_CheckNbfOpnCls"; 2 A's related face; 11
// "ax_GetTolByIndex" or "ax_GetUvcNextInLoop"; 12 "ax_GetUvcPrevInLoop";
// 13 a uv-curve's test; 21 "st_GetLargeParamDiff"; 99.
int ax_CheckUvcRangeIsOnNbf2(const double adTole[3], double dTol, double dCheckTol, AX_ELEMENT* pzA,
                             AX_ELEMENT* pzB, NF_SURFACE* pzSurface, int* piResult);
// Check tolerance -1.
int ax_CheckUvcRangeIsOnNbf(const double adTole[3], double dTol, AX_ELEMENT* pzA, AX_ELEMENT* pzB,
                            NF_SURFACE* pzSurface, int* piResult);

#endif
