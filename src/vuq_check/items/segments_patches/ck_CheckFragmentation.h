// Checks 120, 189, 121, 122 and 123: curves, UV-3D curves and surfaces cut
// into too many polynomial pieces, and surfaces or single patches much
// longer in one parameter direction than in the other. Pieces are counted
// on the distinct knots (closer than the parameter tolerance merged).
#ifndef CK_CHECK_FRAGMENTATION_H
#define CK_CHECK_FRAGMENTATION_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// 120: more than iLargest segments. pbFound untouched when the edge is not
// to be checked. 0; 1 must-be-checked; 2 tolerances; 11 curve; 12 knots; 13
// the record.
int ck_CheckCurveMaxNumSeg(AX_ELEMENT* pzEdge, int32_t iLargest, int* pbFound);
int ck_CheckCurveMaxNumSegInBody(AX_ELEMENT* pzBody, int32_t iLargest);
int ck_WriteLogCurveMaxNumSeg(AX_ELEMENT* pzAttr, FILE* pzLog);

// 189: the UV-3D curve of the UV curve has more than iLargest segments.
// The UV-3D curve is made when missing and dropped again under switch
// NOT_KEEP_UV3D. 0; 1 null argument or must-be-checked; 2 a negative
// threshold; 3 tolerances; 10 edge; 11 its curve; 12 its degenerate flag;
// 21 preparing the UV-3D curve; 22 reading it or its knots; 30 the record.
int ck_CheckUv3dMaxNumSeg(AX_ELEMENT* pzUvc, int32_t iLargest, int* pbFound);
// Every UV curve of every edge; the first failing UV curve of an edge ends
// that edge's test.
int ck_CheckUv3dMaxNumSegInBody(AX_ELEMENT* pzBody, int32_t iLargest);
int ck_WriteLogUv3dMaxNumSeg(AX_ELEMENT* pzAttr, FILE* pzLog);

// 121: more than iLargest patches (U patches times V patches). 0; 1
// must-be-checked; 2 tolerances; 11 surface; 12, 13 the U and V knots; 14
// the record.
int ck_CheckSurfaceMaxNumPatch(AX_ELEMENT* pzTSur, int32_t iLargest, int* pbFound);
int ck_CheckSurfaceMaxNumPatchInBody(AX_ELEMENT* pzBody, int32_t iLargest);
int ck_WriteLogSurfaceMaxNumPatch(AX_ELEMENT* pzAttr, FILE* pzLog);

// 122: patches whose aspect ratio exceeds dRatio (at least 1). 0; 1
// must-be-checked; 2 tolerances; 11 surface; 21 the measure; 22 the record.
int ck_CheckSurfaceBadAspectPatch(AX_ELEMENT* pzTSur, double dRatio, int* pbFound);
int ck_CheckSurfaceBadAspectPatchInBody(AX_ELEMENT* pzBody, double dRatio);
int ck_WriteLogSurfaceBadAspectPatch(AX_ELEMENT* pzAttr, FILE* pzLog);

// 123: the whole surface's aspect ratio exceeds dRatio (at least 1). Codes
// as 122.
int ck_CheckSurfaceBadAspect(AX_ELEMENT* pzTSur, double dRatio, int* pbFound);
int ck_CheckSurfaceBadAspectInBody(AX_ELEMENT* pzBody, double dRatio);
int ck_WriteLogSurfaceBadAspect(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
