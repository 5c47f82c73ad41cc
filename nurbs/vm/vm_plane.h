// Principal axes of point sets and best-fit planes and lines. Failures push
// one error-stack entry under the function's name.
#ifndef VM_PLANE_H
#define VM_PLANE_H

extern "C" {

// Right-handed orthonormal frame of n points (n x 3 doubles): dir1 along the
// largest spread, dir2 the middle one, normal the thin direction; the plane
// through the centroid with that normal fits best.
int vmInfinitePlaneFromPoints(double dTol, int n, const double* adPts, double adCentroid[3], double adDir1[3],
                              double adDir2[3], double adNormal[3]);
// Best-fit plane whose in-plane axes follow the best-fit line of the points.
int vmInfinitePlaneFromPointsEx7(double dTol, int n, const double* adPts, double adPoint[3], double adDir1[3],
                                 double adDir2[3], double adNormal[3]);
// Least-squares line of the points in the (ax1, ax2) plane; -1 and -2 for
// a degenerate fit are not logged.
int st_CalcAxisVector(double dTol, int n, const double* adPts, const double adCentroid[3], const double adNrm[3],
                      const double adAx1[3], const double adAx2[3], double adPoint[3], double adDir[3],
                      double adPerp[3], double* pdResid);

} // extern "C"

#endif
