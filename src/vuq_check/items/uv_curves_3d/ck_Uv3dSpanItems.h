// Check items on the images in 3D of the UV curves of a body: 201, spans of
// a UV curve whose length on the surface is at most the threshold, and
// 202, knots where the 3D tangent turns by more than the threshold angle
// (degrees). Both walk the body's edges and test every UV curve of each
// non-degenerate edge; only UV curves with precise 2D geometry are
// measured. One record an edge, shared by its UV curves.
#ifndef CK_UV3D_SPAN_ITEMS_H
#define CK_UV3D_SPAN_ITEMS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// UV-curve tests: pbFound (may be null) 1 when recorded. 0; 99 any failure
// (logged), a null UV curve included.
int ck_CheckUv3dShortSeg(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound);
int ck_CheckUv3dCusp(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound);

// Edge tests: every UV curve of a non-degenerate edge in order. 0; 1 null
// edge ("null pointer"); 2 ax_GetEdgeCurve; 3 ax_GetCurveDegenFlag; 4
// ax_GetEdgeAllUvc; 5 a UV-curve test failed (the walk stops there).
int ck_CheckEdgeWithUv3dShortSeg(AX_ELEMENT* pzEdge, double dThreshold, int* pbFound);
int ck_CheckEdgeWithUv3dCusp(AX_ELEMENT* pzEdge, double dThreshold, int* pbFound);

// Categories over the body's edges; a failing edge is logged and passed over.
int ck_CheckUv3dShortSegInBody(AX_ELEMENT* pzBody, double dThreshold);
int ck_CheckUv3dCuspInBody(AX_ELEMENT* pzBody, double dThreshold);

// Log writers: one line per related UV curve (form 2: the first only). 0;
// 1 null attribute or stream ("NULL pointer"); 11 the record; 21 the UV
// curve's edge; 22 its id; 23 its face; 24 its id; 31, 32 the edge's and
// face's identification.
int ck_WriteLogUv3dShortSeg(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogUv3dCusp(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
