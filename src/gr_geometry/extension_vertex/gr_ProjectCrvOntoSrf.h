// Projection of a NURBS curve onto a NURBS surface: a new cubic that lies
// on the surface within the fitting tolerance.
#ifndef GR_PROJECT_CRV_ONTO_SRF_H
#define GR_PROJECT_CRV_ONTO_SRF_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// pzCtx may be null (its source-system coincidence tolerance then counts
// as 0). adTol: point coincidence, underflow, fitting. dDistTol and
// dAngleTol are model tolerances 0 and 3, dUvTol the model's UV tolerance.
// adStartUv: (u, v) of the curve's start point on the surface, or null to
// find it. Iterates, each time projecting the previous result, until the
// ends and the middle move less than max(10 dDistTol, 10 x the context's
// tolerance), at most six times. The result belongs to the caller
// (nwFreNbs); *ppzResult is null on failure. When the projection collapses
// to one point, *piCollapsed (may be null) is 1 and no curve is returned.
// *piNotConverged (may be null) is 1 when the last iteration ended with the
// curve still moving: with code 0 the result is that iteration's curve
// (its ends settled, its middle not), with code 21 there is none. 0; 1 null
// argument; 11 copy; 12 an iteration; 13 terminal movement; 14 middle
// movement; 21 "internal error" (the ends still moving after the last
// iteration).
int gr_ProjectCrvOntoSrf2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
                          double dUvTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                          NW_CURVE** ppzResult, int32_t* piCollapsed, int32_t* piNotConverged);
int gr_ProjectCrvOntoSrf2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
                          double dUvTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                          NW_CURVE** ppzResult, int32_t* piCollapsed);
// The same, a collapse being failure 12 "length of projected curve is
// zero"; any failure of the above is 11 (*piNotConverged as above).
int gr_ProjectCrvOntoSrf(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
                         double dUvTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                         NW_CURVE** ppzResult, int32_t* piNotConverged);
int gr_ProjectCrvOntoSrf(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
                         double dUvTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                         NW_CURVE** ppzResult);

// The steps of one iteration, open to the tests.

// One iteration: projected samples of the curve (marched from foot to foot
// where the feet run smoothly inside an open patch, the general sampling
// elsewhere), a cubic through a growing set of them until all lie within
// the fitting tolerance. *piCollapsed 1
// (no curve) when they make one point. 0; 1 null argument; 2 "Did not
// converge"; 11 sample projection; 15 to 17 memory; 21 initial pass points;
// 22 terminal vectors; 31 interpolation; 32 check; 33 "illegal segment
// number"; 35 pass-point insertion; 41 "internal error".
int st_ProjectCrvOntoSrfOnce(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                             NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                             NW_CURVE** ppzResult, int32_t* piCollapsed);

// The first pass points among n projected points: the first point, the
// first point of each new segment (not within the underflow tolerance of
// the last pass point) and the last point (replacing the last pass point
// when within the tolerance of it). A closed curve of one segment keeps its
// inner point farthest from the start, so that only coincident points give
// one pass point. Output arrays hold n entries. 0; 1 "NULL pointer".
int st_SetInitialPassPnt(const double adTol[3], int32_t n, const int32_t* piSegment, const double* adPoints,
                         const double* adUv, int32_t* piPassIndex, int32_t* pnPass, double* adPass,
                         double* adPassUv);

// Inserts projected point iIndex into the pass points, keeping the index
// table increasing; the arrays must have room for one more. 0; 1 "internal
// error" (no place after the first entry, or the point is a pass point).
int SetPassPnt(int32_t iIndex, int32_t* piPassIndex, const double* adPoints, const double* adUv, int32_t* pnPass,
               double* adPass, double* adPassUv);

// Unit tangents of the projected curve at the first and the last of n
// projected points: the direction in which the foot moves, which is the
// curve's tangent in the surface's tangent plane bent by the surface's
// curvature over the distance to it (that component itself where the bend
// degenerates). 0; 11 a tangent cannot be projected.
int st_SetTerminalVector(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, int32_t n,
                         const double* adParam, const double* adUv, double adVs[3], double adVe[3]);

// The unit component of the curve's tangent at t in the tangent plane of
// the surface at (u, v); the unit tangent itself where a surface derivative
// is shorter than the point-coincidence tolerance. 0; 11 "nwCvVect"; 12
// zero tangent; 21 "nfSfVect"; 22 zero normal; 23 tangent along the normal.
int st_ProjectCrvVecOntoTangentPlane(const double adTol[3], NW_CURVE* pzCurve, double t, NF_SURFACE* pzSurface,
                                     const double adUv[2], double adOut[3]);

#endif
