// Check items of geometry too small to be meant: 164 "Indistinct Curve
// Knots", 165 "Tiny Surface or Patch (Surface)", 166 "Tiny Surface or Patch
// (Patch)", 168 "Degenerate Surface Boundary (Patch)", 169 "Indistinct
// Surface Knots" and 171 "Tiny Face"; 167 "Degenerate Surface Boundary
// (Surface)" is in ck_CheckSurfaceSmallBnd.h, which the healing calls.
//
// Element tests record with the setters of the small-geometry records and
// set *pbFound 1 when they did. The area tests measure on meshes refined in
// up to three rounds, after the analytic area and an area estimate by
// projection, either of which may clear the element at once; with the
// CalcPreciseValue flag they go on refining where they would stop early.
// Categories walk the body's edges (164), trimmed surfaces (165 to 169) or
// faces (171); a failing element is logged and passed over.
#ifndef CK_SMALL_GEOMETRY_ITEMS_H
#define CK_SMALL_GEOMETRY_ITEMS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_check/items/ck_CheckSurfaceSmallBnd.h"

#include <cstdio>

// 164: knots j of the edge's curve with L <= |knot j - knot j - 1| <= dGap,
// L the knot-gap lower bound when set (0 or more), else calculation
// tolerance entry 1. 0; 1 null pbFound; 11 must-be-checked; 12 tolerances;
// 21, 22 the curve; 23 its knot count; 26 its knots; 41 the record.
int ck_CheckCurveSmallKnotGap(AX_ELEMENT* pzEdge, double dGap, int* pbFound);
int ck_CheckCurveSmallKnotGapInBody(AX_ELEMENT* pzBody, double dGap);

// 169: distinct knots of the surface i with L < knot i - knot i - 1 < limit
// (both exclusive), adGap [0] in U, [1] in V. 0; 1 must-be-checked or null
// arguments; 2 tolerances; 11 the geometry; 21, 31 the knots in U, V; 41 the
// record.
int ck_CheckSurfaceSmallKnotGap(AX_ELEMENT* pzTSur, const double adGap[2], int* pbFound);
int ck_CheckSurfaceSmallKnotGapInBody(AX_ELEMENT* pzBody, const double* adGap);

// 168: the patches with a boundary as 167 counts it. 0; 1 must-be-checked
// or null arguments; 2 tolerances; 11 the geometry; 12 the patch test; 14
// the record.
int ck_CheckSurfacePatchSmallBnd(AX_ELEMENT* pzTSur, const double adThreshold[2], int* pbFound);
int ck_CheckSurfacePatchSmallBndInBody(AX_ELEMENT* pzBody, const double* adThreshold);

// 165: a trimmed surface of area below dArea (an unbounded plane passes).
// 0; 1 must-be-checked or null pbFound; 2 tolerances; 3 geometry; 4 type;
// 5, 6 the open/closed flags (given back on every way out); 11 the mesh; 12
// its area or polygons; 13, 21 the record.
int ck_CheckSurfaceSmallArea(AX_ELEMENT* pzTSur, double dArea, int* pbFound);
int ck_CheckSurfaceSmallAreaInBody(AX_ELEMENT* pzBody, double dArea);

// 166: the patches (spans of distinct knots) of area below dArea, each
// measured on a face made over the patch alone; a patch no face can be made
// over counts with area 0. 0; 1 must-be-checked or null pbFound; 2
// tolerances; 3 geometry; 4 type; 12 the spans; 21 a patch; 13 the table or
// the record.
int ck_CheckSurfacePatchSmallArea(AX_ELEMENT* pzTSur, double dArea, int* pbFound);
int ck_CheckSurfacePatchSmallAreaInBody(AX_ELEMENT* pzBody, double dArea);

// 171: a group of faces whose summed area is below dArea, recorded on its
// first face with the sum. 0 (also for n < 1); 1 must-be-checked or null
// pbFound; 2 tolerances; 12 a face's area; 13, 14 its mesh; 21 the record.
int ck_CheckFaceSmallArea(int nFace, AX_ELEMENT* const* apzFace, double dArea, int* pbFound);
int ck_CheckFaceSmallArea(AX_ELEMENT* pzFace, double dArea, int* pbFound);
// The whole-body category: the faces to be checked, grouped by their
// identification attribute when the grouping flag is set, one group each
// otherwise; a failing group is logged and passed over. 0; 5 tolerances;
// 11 the faces; 13 must-be-checked; 20 the grouping; 99 an exception.
int ck_CheckFaceSmallAreaInBody(AX_ELEMENT* pzBody, double dArea);

// Log writers: 0; 1 null stream ("NULL file pointer"); 11 the record; 12 an
// id; then per writer: 164 13 the edge's curve, 14 its knot count, 15
// memory, 16 its knots; 165 to 168 13 the surface geometry, form 2 20 the
// tolerances, 21 the surface's face, 22 its ranges, 23 to 26 patch knots,
// 28 (165: 23) the point; 166 32 to 35 the knots of a patch line; 167 2 the
// tolerances; 169 21 the id.
int ck_WriteLogCurveSmallKnotGap(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogSurfaceSmallArea(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogSurfacePatchSmallArea(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogSurfaceSmallBnd(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogSurfacePatchSmallBnd(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogSurfaceSmallKnotGap(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogFaceSmallArea(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
