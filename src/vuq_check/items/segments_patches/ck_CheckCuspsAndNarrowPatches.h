// Checks 114, 115 (also run as 142), 211, 118 and 119: tangent breaks at
// the knots of an edge curve, creases along the knot lines of a surface,
// points of a surface whose normal vanishes, knot spans of a curve that are
// too short and knot spans of a surface that are too narrow. Check 116,
// degenerate corners, is declared in vuq_check/items/ck_CheckSurfaceUvParallel.h.
#ifndef CK_CHECK_CUSPS_AND_NARROW_PATCHES_H
#define CK_CHECK_CUSPS_AND_NARROW_PATCHES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// 114: adThreshold = distance tolerance, angle tolerance in degrees (model
// tolerance 3 for the test; every model tolerance is restored). pbFound is
// required. 0; 1 null found flag; 2 tolerances or must-be-checked; 11 the
// curve; 12 the test; 21 the record; 99 an exception.
int ck_CheckCurveCusp(AX_ELEMENT* pzEdge, const double* adThreshold, int* pbFound);
int ck_CheckCurveCuspInBody(AX_ELEMENT* pzBody, const double* adThreshold);
int ck_WriteLogCurveCusp(AX_ELEMENT* pzAttr, FILE* pzLog);

// 115 and 142: adThreshold = fitting tolerance, angle tolerance in degrees.
// Both ids record 115. 0; 1 must-be-checked; 2 tolerances; 11 surface; 12
// the test; 14 the record; 99 an exception.
int ck_CheckSurfaceCrease(AX_ELEMENT* pzTSur, const double* adThreshold, int* pbFound);
int ck_CheckSurfaceCreaseInBody(AX_ELEMENT* pzBody, const double* adThreshold);
int ck_WriteLogSurfaceCrease(AX_ELEMENT* pzAttr, FILE* pzLog);

// 211: dAngle in degrees. 0; 1 null surface ("null pointer"); 2
// must-be-checked; 3 tolerances; 4 surface; 11 the test; 12 the record.
int ck_CheckSurfaceZeroNormal(AX_ELEMENT* pzTSur, double dAngle, int* pbFound);
int ck_CheckSurfaceZeroNormalInBody(AX_ELEMENT* pzBody, double dAngle);
int ck_WriteLogSurfaceZeroNormal(AX_ELEMENT* pzAttr, FILE* pzLog);

// 118: dLength in model units. pbFound is required. 0; 1 null found flag;
// 2 must-be-checked or tolerances; 11 the curve; 12 its degenerate flag; 13
// its geometry; 14 the test; 21 the record.
int ck_CheckCurveShortSeg(AX_ELEMENT* pzEdge, double dLength, int* pbFound);
int ck_CheckCurveShortSegInBody(AX_ELEMENT* pzBody, double dLength);
int ck_WriteLogCurveShortSeg(AX_ELEMENT* pzAttr, FILE* pzLog);

// 119: dWidth in model units. 0; 1 must-be-checked; 2 tolerances; 11
// surface; 12 the test; 14 the record.
int ck_CheckSurfaceNarrowPatch(AX_ELEMENT* pzTSur, double dWidth, int* pbFound);
int ck_CheckSurfaceNarrowPatchInBody(AX_ELEMENT* pzBody, double dWidth);
int ck_WriteLogSurfaceNarrowPatch(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
