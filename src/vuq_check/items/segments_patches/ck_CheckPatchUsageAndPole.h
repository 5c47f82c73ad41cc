// Checks 160, 161 and 117: knot spans of a surface that are narrow beside
// their neighbours, knot spans that no face on the surface uses, and edges
// whose curve runs through a pole of the surface.
#ifndef CK_CHECK_PATCH_USAGE_AND_POLE_H
#define CK_CHECK_PATCH_USAGE_AND_POLE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"

#include <cstdio>

// 160: spans narrower than dRatio times a neighbour (1 / dRatio the ratio
// asked of the geometry). dRatio below the parameter tolerance checks
// nothing. 0; 1 must-be-checked; 2 tolerances; 11 surface; 12 the scan; 14
// the record.
int ck_CheckSurfaceRelativelyNarrowPatch(AX_ELEMENT* pzTSur, double dRatio, int* pbFound);
int ck_CheckSurfaceRelativelyNarrowPatchInBody(AX_ELEMENT* pzBody, double dRatio);
int ck_WriteLogSurfaceRelativelyNarrowPatch(AX_ELEMENT* pzAttr, FILE* pzLog);

// 161: spans outside the UV boxes of all faces on the surface (shrunk by
// the model's UV tolerance); runs whose knots coincide are not reported.
// 0; 1 must-be-checked; 11 the search; 12 the record.
int ck_CheckSurfaceUnusedPatch(AX_ELEMENT* pzTSur, int* pbFound);
int ck_CheckSurfaceUnusedPatchInBody(AX_ELEMENT* pzBody);
int ck_WriteLogSurfaceUnusedPatch(AX_ELEMENT* pzAttr, FILE* pzLog);

// 117: the places where the edge of the UV curve passes through a pole of
// pzInfo within dTol, recorded on the UV curve. 0; 1 the edge; 2
// must-be-checked; 11 the pole test; 12 the record.
int ck_CheckEdgePassPole(AX_ELEMENT* pzUvc, double dTol, const AX_DEGEN_INFO* pzInfo, int* pbFound);
// Every UV curve of the faces on every trimmed surface with a pole.
int ck_CheckEdgePassPoleInBody(AX_ELEMENT* pzBody, double dTol);
int ck_WriteLogEdgePassPole(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
