// Start point, start direction and start parameters of the trace of one
// intersection curve of a feature face's two side surfaces, derived from
// the side uv curves where the new curve begins.
#ifndef ST_CALC_TEMPORARY_START_POINT_H
#define ST_CALC_TEMPORARY_START_POINT_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting. A start flag set means the curve
// begins at the start of that side's uv curve (side 0 runs with its loop,
// side 1 against it). iCircularDir 0 u, 1 v, -1 none (a bridge). adStartDir
// may be null; adStartUv gets (u, v) on the side-0 then the side-1
// surface. 0; -1 refused (a crease and the side points seen under less
// than 180 degrees minus the maximum fillet angle); 1 null argument or no
// side data ("Internal error"); 2, 3, 4 the side curves and the feature
// surface; 11-16, 21-26 a side from its own uv curve; 31-35, 41-45 a side
// from the opposite side; 51 the start point on both surfaces.
int st_CalcTemporaryStartPoint(const double adTol[3], double dDistTol, int bCrease, int bNotBridge,
                               int iCircularDir, double dExtLength, int bStart0, AX_ELEMENT* pzUvc0, int bStart1,
                               AX_ELEMENT* pzUvc1, NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1,
                               double adStartPoint[3], double* adStartDir, double adStartUv[4]);

// The point of the opposite side across the fillet from a known side point
// (adUv its parameters on the feature surface) and the tangent of the
// opposite curve there. 0; 99 a callee failed.
int st_GetPointOnOppositeSide(const double adTol[3], int bNotBridge, int iCircularDir, NF_SURFACE* pzFeature,
                              const double adUv[2], const double adKnown[3], AX_ELEMENT* pzOppositeUvc,
                              double adPoint[3], double adTangent[3]);

// Where the cross-section line of the feature surface through adUv meets
// the opposite uv curve's 2D curve. 0; -1 no feature surface or not exactly
// one crossing; 99 a callee failed.
int st_GetPointOnOppositeSideFromSrf(const double adTol[3], int iCircularDir, NF_SURFACE* pzFeature,
                                     const double adUv[2], AX_ELEMENT* pzOppositeUvc, double adPoint[3]);

#endif
