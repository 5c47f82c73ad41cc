// Whether two plane regions overlap by more than a width in both in-plane
// coordinates.
#ifndef ST_IS_REAL_OVERLAPPING_RANGE_BETWEEN_PLANES_H
#define ST_IS_REAL_OVERLAPPING_RANGE_BETWEEN_PLANES_H

// Regions are 2D boxes (umin, vmin, umax, vmax).
// Not built yet: false, with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
bool st_IsRealOverlappingRangeBetweenPlanes(const double ad2DBoxA[4], const double ad2DBoxB[4], double dMinWidth);

#endif
