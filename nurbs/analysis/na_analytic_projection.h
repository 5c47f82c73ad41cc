// Direct projections of a point onto bounded analytic surface forms (plane,
// cylinder, sphere, surface of revolution), and the test that a plane
// surface's parameters follow its form linearly. Each gives the nearest point
// of the bounded form, its form parameters, the distance and clamp flags;
// every output but the foot may be null. adPair = (pnttol, undflw).
#ifndef NA_ANALYTIC_PROJECTION_H
#define NA_ANALYTIC_PROJECTION_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// *piFlag 1 when the surface is one bilinear rectangle (orders and counts 2,
// not rational); then its corner and edge vectors (each optional).
// 0, 1 null flag output, 2 or 3 when the normal or distance cannot be made.
int nfIsPlaneCoordinated(const double adPair[2], const NF_SURFACE* pzSrf, double adOrigin[3], double adUEdge[3],
                         double adVEdge[3], int* piFlag);

// Flags: 0 inside, 1 clamped to the start bound, 2 to the end bound.
// 0, or 1 (pushed: "bad input arguments") for a null pair, form or foot.
int nfPlnPrp(const double adPair[2], const NF_PLANE* pzPlane, const double adPnt[3], double adFoot[3], double* pdU,
             double* pdV, double* pdDist, int* piUFlag, int* piVFlag);

// Angle flag 1 at bgnang, 2 at endang, -1 within pnttol of the axis; height
// flag 1 at topheight, 2 at botheight. 0; -1 when the point lies on the axis
// (within undflw: angle bgnang, the clamped height, no foot); 1 null form,
// 2 null foot.
int nfCylPrp(const double adPair[2], const NF_CYLINDER* pzCyl, const double adPnt[3], double adFoot[3],
             double* pdAngle, double* pdHeight, double* pdDist, int* piAngFlag, int* piHgtFlag);

// Longitude flag 1 at bgnang, 2 at endang, -1 on the axis; polar flag 1 at
// topang, 2 at botang. 0; -1 when the point is at the centre or on the axis
// (the answer is ambiguous); 1 null form or pair, 2 null foot, 10 empty range.
int nfSphPrp(const double adPair[2], const NF_SPHERE* pzSph, const double adPnt[3], double adFoot[3],
             double* pdLongitude, double* pdPolar, double* pdDist, int* piLonFlag, int* piPolFlag);

// Profile flag 1 at botprm, 2 at topprm; angle flag 1 at bgnang, 2 at
// endang, -1 near the axis.
// 0; 1 null input, 10 empty angle range, 20 or 30 when a profile projection
// fails (also for a profile lying on the axis).
int nfRevPrp(const double adPair[2], const NF_REVOLUTION* pzRev, const double adPnt[3], double adFoot[3],
             double* pdParam, double* pdAngle, double* pdDist, int* piPrmFlag, int* piAngFlag);

} // extern "C"

#endif
