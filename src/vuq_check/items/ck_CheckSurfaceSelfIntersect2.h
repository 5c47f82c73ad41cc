// Check 113 "Self-Intersecting Surface": two places of a trimmed surface's
// surface that meet in space within a distance tolerance; and check 210,
// places where the surface's normal turns over (two points closer than the
// threshold whose normals make more than 90 degrees).
//
// Element tests: *puFound / *pbFound (may be null) is 1 when a record was
// made. Categories walk the body's trimmed surfaces with the threshold
// (99 interrupted; a failing surface logged and passed over). Log writers:
// 0; 1 null stream ("NULL file pointer"); 11 the record cannot be read;
// 12 an id.
#ifndef CK_CHECK_SURFACE_SELF_INTERSECT2_H
#define CK_CHECK_SURFACE_SELF_INTERSECT2_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

#include <cstdio>

// 113 with marks: bMark 1 skips a surface marked clean by an earlier call
// and marks every surface it finds clean. With the strict flag
// (ch_SetFlagCheckSurfaceSelfIntersectStrictly) an intersection with a
// point within 1.1 x dTol of a boundary is dropped. The first intersection
// is recorded ((uA, vA, uB, vB), count 1). 0; 1 ck_ElementMustBeChecked2;
// 2 tolerances; 10 the mark; 11 the surface; 12 the search; 14 the record.
int ck_CheckSurfaceSelfIntersect2(AX_ELEMENT* pzTSur, double dTol, int bMark, unsigned int* puFound);
// The same without marks.
int ck_CheckSurfaceSelfIntersect(AX_ELEMENT* pzTSur, double dTol, unsigned int* puFound);
int ck_CheckSurfaceSelfIntersectInBody(AX_ELEMENT* pzBody, double dTol);
// *pbNear 1 when the surface point at (u, v) lies closer than d to a
// boundary curve (not collapsed) of the surface; bSkipU passes over the
// boundaries u = start and u = end, bSkipV those of v. 0; 1 null output;
// 11 the point cannot be evaluated.
int st_CheckDistFromBoundary(const double adTol[3], double d, NF_SURFACE* pzSurface, double u, double v,
                             int bSkipU, int bSkipV, int* pbNear);
// Forms by the WriteIdentification flag; 20 tolerances, 21 the first face,
// 22 the surface point (form 2).
int ck_WriteLogSurfaceSelfIntersect(AX_ELEMENT* pzAttr, FILE* pzLog);

// 210: the first place the reversed-normal search reports is recorded
// (count 1, six values). 0; 1 null surface ("null pointer"); 2
// ck_ElementMustBeChecked2; 3 tolerances; 4 the surface; 11 the search; 22
// the record; 99 an exception.
int ck_CheckSurfaceReversedNormal(AX_ELEMENT* pzTSur, double dThreshold, int* pbFound);
int ck_CheckSurfaceReversedNormalInBody(AX_ELEMENT* pzBody, double dThreshold);
// One form whatever the flag.
int ck_WriteLogSurfaceReversedNormal(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
