// Whether a point near a surface boundary lies beyond it.
#ifndef GR_CHECK_PNT_OUT_OF_BND_H
#define GR_CHECK_PNT_OUT_OF_BND_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// adFoot: the point's foot on boundary fBnd (1 v-start, 2 v-end, 3 u-start,
// 4 u-end) at dFootParam. *piOut 1 when the point lies on the outer side of
// the boundary, or within dTol of the foot; never on a boundary whose
// direction is closed for division. pdSigned (may be null) gets the distance
// along the outward vector. 0; 1 null out; 3 periodic codes; 4 the division
// codes failed (answer still given); 11 the outward vector.
int gr_CheckPntOutOfBnd(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                        double dTol, const double adPoint[3], const double adFoot[3], double dFootParam,
                        int32_t fBnd, NF_SURFACE* pzSurface, int32_t* piOut, double* pdSigned = nullptr);

#endif
