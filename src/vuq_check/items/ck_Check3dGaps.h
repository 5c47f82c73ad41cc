// Check items on gaps in model space, each recording a gap strictly larger
// than its threshold: 105 "Large Edge Face Gap" (an edge's curve off the
// surface of a face that uses it; each edge once per face), 107 "Large
// Curve Gap" (the ends of the edges' curves at a vertex apart), 108 "Edge
// Vertex Gap" (an edge's curve ending away from its vertex; one record per
// use) and 110 "Large Vertex Gap" (a vertex off the surface of a face it
// bounds; each vertex once per face).
//
// Categories walk the body with the threshold (99 interrupted; a failing
// element logged and passed over). Log writers: 0; 1 null stream ("NULL
// file pointer"); 11 the record cannot be read (110: 2); then the line's
// data; the form by the WriteIdentification flag.
#ifndef CK_CHECK_3D_GAPS_H
#define CK_CHECK_3D_GAPS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// 105 for the UV curve's edge against its face's surface; the record holds
// the curve parameter t of the largest gap and the surface's (u, v) there.
// *pbFound is required. The thread's library settings and the model's
// tolerances are restored on every way out. 0; 1 null pbFound; 3
// ck_ElementMustBeChecked2; 4 tolerances; 5 the degenerate flag; 13 the
// geometry or the measurement; 21 the record; 99 an exception.
int ck_CheckEdgeSurfaceGap(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound);
int ck_CheckEdgeSurfaceGapInBody(AX_ELEMENT* pzBody, double dThreshold);
// 21, 22 the record's edge or face; 30 tolerances, 31 the curve (form 2).
int ck_WriteLogEdgeSurfaceGap(AX_ELEMENT* pzAttr, FILE* pzLog);

// 107 at one vertex, also when only an edge at it is to be checked. 0; 1
// null pbFound; 2 ck_ElementMustBeChecked; 3 the edges; 4 an edge's
// ck_ElementMustBeChecked; 20 the measurement; 51 the record.
int ck_CheckEdgeTerminalGap(AX_ELEMENT* pzVertex, double dThreshold, int* pbFound);
int ck_CheckEdgeTerminalGapInBody(AX_ELEMENT* pzBody, double dThreshold);
// 12 an id or the vertex position.
int ck_WriteLogEdgeTerminalGap(AX_ELEMENT* pzAttr, FILE* pzLog);

// 108 at one vertex, every use measured. 0; 1 null pbFound; 2
// ck_ElementMustBeChecked; 11 the position; 12 the uses; 21 an end point;
// 51 the record.
int ck_CheckEdgeVertexGap(AX_ELEMENT* pzVertex, double dThreshold, int* pbFound);
int ck_CheckEdgeVertexGapInBody(AX_ELEMENT* pzBody, double dThreshold);
// One form whatever the flag. 12 an id.
int ck_WriteLogEdgeVertexGap(AX_ELEMENT* pzAttr, FILE* pzLog);

// 110 over the vertices of one face: the surface point at the vertex's UV
// end first, then projections. Outside a check run of the model the
// face's UV curves are made again from the edges first. 0; 1 null
// pbFound; 2 tolerances; 3 ck_ElementMustBeChecked; 11 the trimmed
// surface; 13 the UV curves; 21 the vertices; 22 "no vertex in face"; 23
// the surface; 31 to 36, 41 to 43 a vertex's data and measurement; 51 the
// record.
int ck_CheckVertexSurfaceGap(AX_ELEMENT* pzFace, double dThreshold, int* pbFound);
int ck_CheckVertexSurfaceGapInBody(AX_ELEMENT* pzBody, double dThreshold);
// 12 an id; 13 the trimmed surface; 14 its id.
int ck_WriteLogVertexSurfaceGap(AX_ELEMENT* pzAttr, FILE* pzLog);

// The face's vertices, each once, in the order the loops and their UV
// curves meet them (start vertex of an edge before its end), with the UV
// curve each was first met through and 1 (start) or 2 (end) for which end
// of that curve's edge it is; arrays (ax_calloc, the caller's; each output
// may be null) sized by the face's UV curves. 0; 1 null count; 11 to 13
// allocation; 21 an edge; 22 its vertices; 23 "invalid topology"; the UV
// curves' codes (st_GetFaceAllUvc: 11, 12 "no loop in face", 21, 22, 23,
// 31, 32, 34, 36) pass up unchanged.
int st_GetFaceAllVertex(AX_ELEMENT* pzFace, int* pnVertex, AX_ELEMENT*** ppzVertex, AX_ELEMENT*** ppzUvc,
                        int** ppiConnection);
int st_GetFaceAllUvc(AX_ELEMENT* pzFace, int* pnUvc, AX_ELEMENT*** ppzUvc);

#endif
