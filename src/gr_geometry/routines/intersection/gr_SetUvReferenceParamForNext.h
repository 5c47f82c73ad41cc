// The reference uv point that the next edge use of a loop starts from.
#ifndef GR_SET_UV_REFERENCE_PARAM_FOR_NEXT_H
#define GR_SET_UV_REFERENCE_PARAM_FOR_NEXT_H

#include "gr_geometry/routines/intersection/gr_UvReference.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// When the next item has no valid uv geometry yet and this one (boundary
// flag not 5 or 6) has its uv curve, the uv point at the end of use (its end
// for iDir 1, else its start) and the surface are installed with the two
// setters and *piSet becomes 1; else *piSet 0. 0; 1 null out; 23, 24 the end
// or start parameter; 26 the evaluation.
int gr_SetUvReferenceParamForNext(const double adTol[3], int32_t iBndFlag, int32_t iDir, NF_SURFACE* pzSurface,
                                  const NW_CURVE* pzUv, int32_t iGeomStatus, int32_t iNextGeomStatus,
                                  GR_SET_REF_UV_FUNC pfSetUv, GR_SET_REF_SURF_FUNC pfSetSurface, int32_t* piSet);

#endif
