// How far a point lies from the surface of a trimmed surface, and where its
// foot lies: an estimate on the trimmed surface's mesh (made on demand and
// left attached), refined by a projection onto the surface from it.
#ifndef AX_CHECK_DIST_FROM_POINT_TO_SURFACE_H
#define AX_CHECK_DIST_FROM_POINT_TO_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances (only the foot's evaluation uses them).
// pdDistance, adUv and adFoot may each be null. A projection that fails
// leaves the mesh estimate, its parameters brought into the surface's range.
// 0; 11 no surface geometry; 41 the mesh estimate; 42 the parameter range;
// 62 the foot's evaluation (distance and parameters are written by then).
// Nothing is written before 62.
int ax_CheckDistFromPointToSurface(const double adTol[3], const double adPoint[3], AX_ELEMENT* pzTSur,
                                   double* pdDistance, double adUv[2], double adFoot[3]);

#endif
