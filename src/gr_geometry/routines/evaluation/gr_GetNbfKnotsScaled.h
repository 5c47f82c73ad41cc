// Distinct knots of one direction of a surface, optionally in arc length.
#ifndef GR_GET_NBF_KNOTS_SCALED_H
#define GR_GET_NBF_KNOTS_SCALED_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// The list of gr_GetNbcKnotsScaled on the iso-parameter curve through the
// middle of the other direction (a curve list: clamped ends at full
// multiplicity); when that fails, the plain list of gr_GetNbfKnots2.
// 0; 5 parameter range unreadable; 6 iUV neither 0 nor 1; 11 no
// iso-parameter curve; 21 the fallback failed.
int gr_GetNbfKnotsScaled(const double adTol[3], double dTol, const NF_SURFACE* pzSurface, int iUV, int iMode,
                         int32_t* pnCount, double** ppdValue, int32_t** ppiMult);

#endif
