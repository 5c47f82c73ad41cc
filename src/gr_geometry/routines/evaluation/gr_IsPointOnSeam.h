// Whether a point lies on the start-side or end-side boundary of a surface
// in one parameter direction (on a closed direction: its seam).
#ifndef GR_IS_POINT_ON_SEAM_H
#define GR_IS_POINT_ON_SEAM_H

#include "nurbs/zb/zb_types.h"

// iDirection 0 the u boundaries, 1 the v boundaries; adPoint may be null.
// *piSide 1 start, 2 end, 0 neither. 0 or a code.
int gr_IsPointOnSeam(const double adTol[3], const NF_SURFACE* pzSurface, int iDirection, const double adUv[2],
                     const double adPoint[3], int* piSide);

#endif
