// Foot points of 3D points on the working surface: a coarse grid search from
// the domain centre and a Newton iteration with a grid fallback.
#ifndef FS_PROJECT_POINT_H
#define FS_PROJECT_POINT_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

// Distance of two points; 0 when its square is not above 1e-100.
double fs_PointDistance(const double adA[3], const double adB[3]);

// Six rounds of a 3 x 3 grid halving its steps from the domain centre,
// never leaving the domain widened by 1e-5. 0 or the evaluator's code.
int fs_ProjectPointGrid(FitSurfaceData zData, const double adTarget[3], double adUV[2], double adPoint[3]);

// Newton steps along the tangent plane and normal from the given (u, v),
// then a grid walk when they do not settle; the last evaluation's
// parameters and point come back. 0, the evaluator's or a derivative
// routine's code, or 20 when the record has no breakpoints.
int fs_ProjectPointNewton(FitSurfaceData zData, const double adTarget[3], double adUV[2], double adPoint[3]);

#endif
