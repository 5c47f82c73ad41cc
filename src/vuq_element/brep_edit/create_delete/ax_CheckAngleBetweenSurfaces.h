// The angle check between the two faces of a manifold edge: the faces and
// their surfaces (the second turned round when both uv-curves run the same
// way), the start parameters moved to the uv-curves' side of a seam, and
// the check of the geometry layer, whose values and outputs pass through
// unchanged. The short forms fix what they do not take: the angle bound
// -1.0, no distance check (bound 0.0), the sampling angle -1.0, no early
// result. The record of the smallest and of the largest angle holds the
// two surfaces' points there: 6 doubles each.
#ifndef AX_CHECK_ANGLE_BETWEEN_SURFACES_H
#define AX_CHECK_ANGLE_BETWEEN_SURFACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// 0; -1 "non-manifold" (not two uv-curves) or no answer; -2 "non-manifold"
// (a uv-curve in no face); 11 the uv-curves; 12 a loop; 16 a sense; 21 a
// surface; 22 a copy; 23 the transposition; 24 a start parameter; 31 the
// edge's curve; 32 the check failed.
int ax_CheckAngleBetweenSurfaces5(const double adTol[3], double dSamplingAngle, double dAngleBound, AX_ELEMENT* pzEdge,
                                  int bDistanceCheck, int bEarlyResult, double dDistanceBound, int* pbDistanceExceeded,
                                  int* piEarlyResult, double* pdMinAngle, double* pdMinParam, double* adMinRecord,
                                  double* pdMaxAngle, double* pdMaxParam, double* adMaxRecord);
int ax_CheckAngleBetweenSurfaces4(const double adTol[3], double dSamplingAngle, double dAngleBound, AX_ELEMENT* pzEdge,
                                  int bDistanceCheck, double dDistanceBound, int* pbDistanceExceeded,
                                  double* pdMinAngle, double* pdMinParam, double* adMinRecord, double* pdMaxAngle,
                                  double* pdMaxParam, double* adMaxRecord);
int ax_CheckAngleBetweenSurfaces3(const double adTol[3], double dAngleBound, AX_ELEMENT* pzEdge, int bDistanceCheck,
                                  double dDistanceBound, int* pbDistanceExceeded, double* pdMinAngle,
                                  double* pdMinParam, double* adMinRecord, double* pdMaxAngle, double* pdMaxParam,
                                  double* adMaxRecord);
int ax_CheckAngleBetweenSurfaces2(const double adTol[3], double dAngleBound, AX_ELEMENT* pzEdge, double* pdMinAngle,
                                  double* pdMinParam, double* adMinRecord, double* pdMaxAngle, double* pdMaxParam,
                                  double* adMaxRecord);
int ax_CheckAngleBetweenSurfaces(const double adTol[3], AX_ELEMENT* pzEdge, double* pdMinAngle, double* pdMinParam,
                                 double* adMinRecord, double* pdMaxAngle, double* pdMaxParam, double* adMaxRecord);

// Moves the start parameter of each uv-curve to its side of a seam: on a
// surface closed or periodic in a direction, the boundary flag (read through
// the exchange of u and v for a transposed surface: 1<->3, 2<->4, 5<->6,
// 11<->13, 12<->14) picks the start or the end of the range, any other flag
// the start of the uv-curve's 2D curve; on a surface with a collapsed side
// the open directions are taken from the 2D curve too. 0; 11 closedness; 12
// boundary flag; 13, 14 degeneracy; 21 to 24 u on the closed direction; 31
// to 34 v; 41, 42 u and 51, 52 v from the 2D curve on a degenerate surface.
// What was adjusted before a failure stays adjusted.
int ax_AdjustStartParamOnSeam(const double adTol[3], AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, NF_SURFACE* pzSurface1,
                              NF_SURFACE* pzSurface2, int bTransposed1, int bTransposed2, double adStart1[2],
                              double adStart2[2]);

#endif
