// A surface boundary made to follow a fitted curve by moving the boundary
// end of every control-point iso-curve across it onto the matching control
// point of the curve, which spreads the change along the iso-curves.
// Boundary flag: 1 u min, 2 u max, 3 v min, 4 v max. All return 0 or a
// positive code after one error-stack entry; new records belong to the
// caller.
#ifndef FT_ADJ_SRF_BND_TO_CRV_H
#define FT_ADJ_SRF_BND_TO_CRV_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

extern "C" {

// The curve must have the surface's order and count along the boundary.
int ftAdjSrfBndToCrv(const double adPair[2], const NF_SURFACE* pzSurface, int iFlag, const NW_CURVE* pzCurve,
                     NF_SURFACE** ppzOut);

// Iso-curves across the boundary (rows for flags 1, 2, columns for 3, 4) and
// the end flag (1 start, 2 end) of their boundary end.
int ap_ExtractCptIsoCurve(const NF_SURFACE* pzSurface, int iFlag, int32_t* pnCurve, NW_CURVE*** pppzCurve,
                          int* piEnd);
int ap_AdjustCptIsoCurveEnds(const double adPair[2], int32_t nCurve, NW_CURVE* const* apzCurve, int iEnd,
                             const NW_CURVE* pzRef, NW_CURVE*** pppzOut);
int ap_MakeSurfaceFromCptIsoCurve(const NF_SURFACE* pzSurface, int32_t nCurve, NW_CURVE* const* apzCurve, int iFlag,
                                  NF_SURFACE** ppzOut);
// Frees every curve and the array and nulls it; 0 also for a null array.
int ap_FreeCrvArray(int32_t nCurve, NW_CURVE*** pppzCurve);

} // extern "C"

#endif
