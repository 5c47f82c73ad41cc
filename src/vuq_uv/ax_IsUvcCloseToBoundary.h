// Which boundaries of its surface a UV curve comes close to.
#ifndef AX_IS_UVC_CLOSE_TO_BOUNDARY_H
#define AX_IS_UVC_CLOSE_TO_BOUNDARY_H

#include "hdr/ax_ElementRecord.h"

// adTol: point coincidence, underflow, fitting. aiFlags[k - 1] becomes 1
// for each boundary k (1 u-min, 2 u-max, 3 v-min, 4 v-max, not degenerate)
// that the extreme point of the UV curve's control polygon towards it lies
// closer to than dDist in 3D; the flags are never cleared. A boundary that
// the loop neighbour before or after lies on (by its boundary flag) is not
// tested. 0; 1 "NULL pointer"; 2 "No UV geometry"; 11 the 2D geometry, the
// neighbours or their flags; 12 the extreme points; 21 the surface; 22 its
// parameter range; 31 a boundary curve; 32 a surface point; 33 a
// projection.
int ax_IsUvcCloseToBoundary(const double adTol[3], double dDist, AX_ELEMENT* pzUvc, int aiFlags[4]);

#endif
