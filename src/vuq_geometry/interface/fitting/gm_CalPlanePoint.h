// Orthogonal projection of a point onto a plane.
#ifndef GM_CAL_PLANE_POINT_H
#define GM_CAL_PLANE_POINT_H

// adNormal must be of unit length. adFoot may be the input point; pdDist
// (the absolute distance) may be null. 1 for a null point, origin, normal
// or foot.
int gm_CalPlanePoint(const double adPoint[3], const double adOrigin[3], const double adNormal[3], double adFoot[3],
                     double* pdDist);

#endif
