// Boundary steps of the local surface projection: when a step leaves the
// parameter square the point is projected onto the boundary curve the step
// crossed (near a corner onto both of the corner's), and the nearer foot
// gives the next (u, v). Collapsed edges need no curve projection.
// Boundary codes: 1 u = 0, 2 u = 1, 3 v = 0, 4 v = 1. Corner codes: 0 none,
// 1 near (0, 0), 2 (1, 0), 3 (0, 1), 4 (1, 1). The pole-edge flag is 1 when
// the foot lies on a collapsed edge. 0 or a code after one entry.
#ifndef NA_SURFACE_PROJECTION_BOUNDARY_H
#define NA_SURFACE_PROJECTION_BOUNDARY_H

#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// (cu, cv) is the last point inside, (au, av) the step's target outside;
// Su and Sv are the tangents at (cu, cv).
int st_CalcNextPointOnBoundary(const double adPnt[3], NF_WORK_SURF* pzWork, double cu, double cv, double au,
                               double av, const double adSu[3], const double adSv[3], int iBoundary, int iCorner,
                               double dCandDist, double adFoot[3], double* pdU, double* pdV, double* pdDist,
                               int* piBoundary, int* piPoleEdge);
// Projection onto the boundary curve iBoundary; the curve is built into the
// work surface when neither it nor the surface holds it.
int st_cvprp1(const double adPnt[3], NF_WORK_SURF* pzWork, int iBoundary, double cu, double cv, double au,
              double av, double dCandDist, double adFoot[3], double* pdU, double* pdV, double* pdDist,
              int* piPoleEdge);

} // extern "C"

#endif
