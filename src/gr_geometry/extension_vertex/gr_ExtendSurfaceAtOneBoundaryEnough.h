// Extension of a surface at one boundary that is long enough but not
// harmful: capped by the curvature across the boundary, retried shorter or
// longer until the reported length fits, refused when it closes the
// surface by accident, and cut back where its side boundary curves meet.
#ifndef GR_EXTEND_SURFACE_AT_ONE_BOUNDARY_ENOUGH_H
#define GR_EXTEND_SURFACE_AT_ONE_BOUNDARY_ENOUGH_H

#include "nurbs/zb/zb_types.h"

class GrgGeometryRoutines;

// adTol: point coincidence, underflow, fitting; dTolDist, dTolAngle
// (degrees): model tolerances 0 and 3; iBnd 1 to 4. iMode is the driver's
// mode; a non-zero mode estimates by the extension lines only.
// 0 with *ppzOut set (extended, or an unextended copy with *pdRatio 0 when
// the boundary is a pole, its direction is closed or the extension would
// close the surface); -1 when the length cannot be reached, every
// shortened try still folds, or a boundary curve of the result intersects
// itself (*ppzOut null); else a code: 1
// null output or the closedness for division; 2 nfGetInt; 11
// gr_CheckNbfPole; 12 "Illegal fBnd value"; 21, 24, 31 copies; 22 type; 23,
// 28 the distance estimates; 25, 26, 27 the driver; 29, 30 the result's
// closedness; 41 rotation flag; 42 the self-intersection avoidance; 43, 44
// type of the result. The input may get its rotation flag stored; when
// the rotation cannot be decided only the result's type becomes 0. pdRatio
// may be null.
int gr_ExtendSurfaceAtOneBoundaryEnough(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                                        double dTolAngle, NF_SURFACE* pzSurface, int iBnd, double dLength, int iMode,
                                        NF_SURFACE** ppzOut, double* pdRatio);

// Cuts *ppzExtended (pzBefore extended at iBnd, the extension taking the
// share dRatio of its normalised range; dRatio <= 0 unknown) back where its
// side boundary curves come together in the extension. bShortOk ignores a
// self-intersecting compared curve that is short. bRotational with iRot
// (0 rotation along u, 1 along v) cuts a surface extended along its axis
// in the middle of the meeting. 0 (kept, or the kept part replaces
// *ppzExtended); -1 a compared curve intersects itself; 1 "NULL pointer";
// 2 ac_GetNbfOrder; 3, 4 gr_CheckNbfOpnCls; 5 "Illegal flag for fBnd"; 11,
// 12 the measures after and before; 14 "Internal error".
int gr_AvoidSelfIntersectionSurfaceAfterExtension(const GrgGeometryRoutines* pzCtx, const double adTol[3],
                                                  double dTolDist, double dTolAngle, int iBnd, int bShortOk,
                                                  NF_SURFACE* pzBefore, int bRotational, int iRot, double dRatio,
                                                  NF_SURFACE** ppzExtended);

#endif
