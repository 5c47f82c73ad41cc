// Check items on the images of UV curves on their surfaces: 203
// "Self-Intersecting Curve (UV)" over the edges of a body (the single and
// many UV-curve tests are in ck_CheckUv3dSelfInt.h), 205 the ends of the
// curves meeting at a vertex lying apart, and the log writer of 206 (runs
// of free edges, made by ck_CheckEdgesFreeConnectedArrayInBody).
//
// Element tests: *pbFound (may be null) is 1 when a record was made. Log
// writers: the form of the line by the WriteIdentification flag (0 the
// catalogue's message when its conversions are those of the built-in text,
// 1 ids and identifications, 2 identifications and a point).
#ifndef CK_CHECK_UV_CURVE_END_ITEMS_H
#define CK_CHECK_UV_CURVE_END_ITEMS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// 203 on every UV curve of a non-degenerate edge: a failing UV curve is
// logged and the next is tested. 0; 1 ax_GetEdgeCurve; 2
// ax_GetCurveDegenFlag; 3 ax_GetEdgeAllUvc.
int ck_CheckEdgeWithUv3dSelfInt(AX_ELEMENT* pzEdge, double dTol, int* pbFound);
// The element function of the walk: 0; 1 null threshold; 2 the edge test.
int st_CheckUv3dSelfInt(AX_ELEMENT* pzEdge, double* pdTol);
// Every edge of the body (progress 0 to 100; a failing edge is logged and
// the walk goes on). The walk's code.
int ck_CheckUv3dSelfIntInBody(AX_ELEMENT* pzBody, double dTol);
// 0; 99 any failure (logged).
int ck_WriteLogUv3dSelfInt(AX_ELEMENT* pzAttr, FILE* pzLog);

// 205 at one vertex: the end points at the vertex of its edges' UV curves
// (on their surfaces) and 3D curves, compared between different vertex-edge
// uses; the farthest pair is recorded when it lies farther apart than dTol.
// 0; 1 null vertex; 2 ck_ElementMustBeChecked2; 11 the uses; 12 an edge;
// 13 its degeneracy or its selection; 14 a 3D end point; 15 the UV curves;
// 16 the connection; 17 a UV curve's selection; 18 its end point; 21, 22
// the edges of the pair; 31 the record; 99 an exception.
int ck_CheckEdgeUv3dTerminalGap(AX_ELEMENT* pzVertex, double dTol, int* pbFound);
// The element function of the walk: 0; 1 null threshold; 2 the vertex test.
int st_CheckEdgeUv3dTerminalGap(AX_ELEMENT* pzVertex, double* pdTol);
// Every vertex of the body (progress 0 to 100). The walk's code.
int ck_CheckEdgeUv3dTerminalGapInBody(AX_ELEMENT* pzBody, double dTol);
// 0; 1 null stream; 2 the record; 3 an id; 5, 6 the edges'
// identifications; 7 the vertex position; 11 the vertex's identification.
int ck_WriteLogEdgeUv3dTerminalGap(AX_ELEMENT* pzAttr, FILE* pzLog);

// The count, then each edge id, on one line. 0; 1 null stream; 11 the
// record; 21 an id.
int ck_WriteLogEdgesFreeConnectedArray(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
