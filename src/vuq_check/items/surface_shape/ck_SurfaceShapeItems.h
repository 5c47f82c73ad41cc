// Check items on the NURBS geometry of a trimmed surface: 137 "Large Patch
// Gap", 139 "Narrow Surface or Patch (Surface)", 145 "Small Surface Radius
// of Curvature", 140 "High-Degree Surface", 187 "High-Degree Planar
// Surface", 215 (a surface of revolution of high degree around its axis),
// 141 "Analytic surface", 143 "Folded Surface" and 144 "Wavy Surface". 138
// is in ck_CheckSurfacePatchG2.h.
//
// Each element test returns 0 whether or not the surface failed; *pbFound
// (required unless stated) is 1 when a record was made, 0 when the surface
// passed; a surface not to be checked returns 0 at once. Categories walk
// the body's trimmed surfaces with the threshold (progress 0 to 100; a
// failing surface is logged and passed over). Log writers: 0; 1 null
// stream ("NULL file pointer"); 11 the record; 12 the id; one form
// whatever the WriteIdentification flag unless stated.
#ifndef CK_SURFACE_SHAPE_ITEMS_H
#define CK_SURFACE_SHAPE_ITEMS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// The tolerances within which 187 takes a surface for a plane and 215 a
// free-form surface for a surface of revolution; 0.001 at start. Each
// setter stores its value and returns it. Process-wide: set outside checks.
double ck_SetPlanarHighDegreeTolerance(double dTol);
double ck_SetRevolutionHighDegreeTolerance(double dTol);

// 137: control rows farther apart than dGap across a patch boundary. 0; 1
// null found flag; 2 ck_ElementMustBeChecked2; 11 the geometry; 12 the gap
// search; 21 the record.
int ck_CheckSurfacePatchG0(AX_ELEMENT* pzTSur, double dGap, int* pbFound);
int ck_CheckSurfacePatchG0InBody(AX_ELEMENT* pzBody, double dGap);
// 21 "invalid gap direction data".
int ck_WriteLogSurfacePatchG0(AX_ELEMENT* pzAttr, FILE* pzLog);

// 139: narrower than dWidth across U or across V (a width not measured
// stays -1). 0; 1 ck_ElementMustBeChecked2; 2 ax_GetTol; 11 the geometry;
// 12 the test or the record.
int ck_CheckSurfaceSmall(AX_ELEMENT* pzTSur, double dWidth, int* pbFound);
int ck_CheckSurfaceSmallInBody(AX_ELEMENT* pzBody, double dWidth);
// By the WriteIdentification flag. 13 the geometry; 20 ax_GetTol, 21 the
// first face, 22 the parameter range, 28 the surface point (form 2).
int ck_WriteLogSurfaceSmall(AX_ELEMENT* pzAttr, FILE* pzLog);

// 145: the largest curvature above 1 / dRadius, with its radius and (u,
// v); a radius below calculation tolerance 1 is noted with code 0 and
// nothing is tested. 0; 1 ax_GetTol or null found flag; 2
// ck_ElementMustBeChecked2; 11 the geometry; 12 the search; 13 "invalid
// max curvature"; 14 the record.
int ck_CheckSurfaceMinCurvatureRadius(AX_ELEMENT* pzTSur, double dRadius, int* pbFound);
int ck_CheckSurfaceMinCurvatureRadiusInBody(AX_ELEMENT* pzBody, double dRadius);
int ck_WriteLogSurfaceMinCurvatureRadius(AX_ELEMENT* pzAttr, FILE* pzLog);

// 140: an order (degree + 1) in U or V above iOrder. 0; 1
// ck_ElementMustBeChecked2 or null found flag; 11 the geometry; 12, 13 the
// orders; 14 the record.
int ck_CheckSurfaceMaxOrder(AX_ELEMENT* pzTSur, int32_t iOrder, int* pbFound);
int ck_CheckSurfaceMaxOrderInBody(AX_ELEMENT* pzBody, int32_t iOrder);
int ck_WriteLogSurfaceMaxOrder(AX_ELEMENT* pzAttr, FILE* pzLog);

// 187: a plane (within the planar tolerance) of a degree above iDegree. 0;
// 1 ck_ElementMustBeChecked2 or null found flag; 5 ax_GetTol; 6 the
// geometry; 11 the recognition; 12, 13 the orders; 14 the record.
int ck_CheckSurfacePlanarHighDegree(AX_ELEMENT* pzTSur, int32_t iDegree, int* pbFound);
int ck_CheckSurfacePlanarHighDegreeInBody(AX_ELEMENT* pzBody, int32_t iDegree);
int ck_WriteLogSurfacePlanarHighDegree(AX_ELEMENT* pzAttr, FILE* pzLog);

// 215: a surface of revolution (analytic, or free-form within the
// revolution tolerance) whose degree around its axis is above iDegree;
// planes and helices pass. 0; 1 ck_ElementMustBeChecked2 or null found
// flag; 2 ax_GetTol; 3 the geometry; 4 its type; 5 the rotation direction;
// 6 the recognition; 7 the order; 8 the record.
int ck_CheckSurfaceRevolutionHighDegree(AX_ELEMENT* pzTSur, int32_t iDegree, int* pbFound);
int ck_CheckSurfaceRevolutionHighDegreeInBody(AX_ELEMENT* pzBody, int32_t iDegree);
// 1 also a null record ("NULL pointer").
int ck_WriteLogSurfaceRevolutionHighDegree(AX_ELEMENT* pzAttr, FILE* pzLog);

// 141: any analytic type (1 to 9) is recorded with its code. 0; 1
// ck_ElementMustBeChecked2 or null found flag; 11 the geometry; 21 the
// type; 22 the record; 99 an exception. The category takes the table's
// threshold and does not read it.
int ck_CheckSurfaceAnalytic(AX_ELEMENT* pzTSur, int* pbFound);
int ck_CheckSurfaceAnalyticInBody(AX_ELEMENT* pzBody, double dUnused);
// 21 "invalid type".
int ck_WriteLogSurfaceAnalytic(AX_ELEMENT* pzAttr, FILE* pzLog);

// 143: patches whose sampled normals turn by more than dAngle degrees. 0;
// 1 ck_ElementMustBeChecked2 or null found flag; 2 ax_GetTol; 11 the
// geometry; 12 the search; 14 the record.
int ck_CheckSurfaceTwist(AX_ELEMENT* pzTSur, double dAngle, int* pbFound);
int ck_CheckSurfaceTwistInBody(AX_ELEMENT* pzBody, double dAngle);
// 21 the geometry; 22 to 25 a knot.
int ck_WriteLogSurfaceTwist(AX_ELEMENT* pzAttr, FILE* pzLog);

// 144: patches with more than nCount inflection points on one sampled
// iso-curve; the record names the first patch of the largest count. 0; 1
// ax_GetTol or null found flag; 2 ck_ElementMustBeChecked2; 11 the
// geometry; 21 the search; 22 the record.
int ck_CheckSurfaceInflection(AX_ELEMENT* pzTSur, int32_t nCount, int* pbFound);
int ck_CheckSurfaceInflectionInBody(AX_ELEMENT* pzBody, int32_t nCount);
// 13 the recorded patch's inflection points or bounds.
int ck_WriteLogSurfaceInflection(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
