// Distinct knots of one direction of a surface, within its parameter range.
#ifndef GR_GET_NBF_KNOTS2_H
#define GR_GET_NBF_KNOTS2_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// As gr_GetNbcKnots2 over knots order - 1 to count of direction iUV (0 u,
// 1 v), the rule of full multiplicity applied wherever an entry reaches
// the order. 0; 1 no count output; 11 order, 12 count unreadable; 13 no
// memory; 14 start knot, 21 a later knot unreadable.
int gr_GetNbfKnots2(double dTol, const NF_SURFACE* pzSurface, int iUV, int32_t* pnCount, double** ppdValue,
                    int32_t** ppiMult);
int gr_GetNbfKnots(double dTol, const NF_SURFACE* pzSurface, int iUV, int32_t* pnCount, double** ppdValue);

#endif
