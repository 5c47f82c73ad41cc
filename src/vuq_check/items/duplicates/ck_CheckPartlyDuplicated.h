// Items 207, 209 and 212: faces whose meshes, edges whose curves and
// trimmed surfaces whose surfaces run together over a part of them. The measures go into the records
// (ck_SetErrorFacesDuplicatePartly, ck_SetErrorCurvesDuplicatePartly):
// per face the overlap area, per edge the length of the common part and
// its parameter range. The thresholds are the distance tolerance and the
// least overlap (area or length).
#ifndef CK_CHECK_PARTLY_DUPLICATED_H
#define CK_CHECK_PARTLY_DUPLICATED_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// Every pair of faces of the body whose meshes (0.1, 5.0) overlap. 0; 1
// null body; 2 the search; 3 a record (those made before stay).
int ck_CheckFacesDuplicatePartlyInBody(AX_ELEMENT* pzBody, const double adThreshold[2]);
// The pair A, B. *pbFound 1 when it recorded. 0; 1 null argument; 2 the
// test; 3 the record.
int ck_CheckFacesDuplicatePartly(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, const double adThreshold[2],
                                 int* pbFound);
// ",,id1,id2,area1,area2". 0; 1 null argument; 2 the record; 11 an id.
int ck_WriteLogFacesDuplicatePartly(AX_ELEMENT* pzAttr, FILE* pzLog);

// Every pair of edges of the body, degenerate curves left out, whose boxes
// and oriented boxes meet. 0; 1 null argument; 2 the edges; 8 the
// tolerances; 11 to 15 an edge's curve, flag, geometry or boxes; 21 the
// oriented-box test; 22 the overlap test; 23 a record.
int ck_CheckCurvesDuplicatePartlyInBody(AX_ELEMENT* pzBody, const double adThreshold[2]);
// The pair A, B without box tests. *pbFound 1 when it recorded. 0; 1 null
// argument; 2 to 4 a curve; 11 the overlap test; 12 the record.
int ck_CheckCurvesDuplicatePartly(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, const double adThreshold[2],
                                  int* pbFound);
// ",,id1,id2,length1,start1,end1,length2,start2,end2". 0; 1 null stream; 2
// the record; 3, 4 an id.
int ck_WriteLogCurvesDuplicatePartly(AX_ELEMENT* pzAttr, FILE* pzLog);

// Every pair of trimmed surfaces of the body, each meshed (0.1, 5.0) on a
// temporary face: after the mesh boxes, an exact test (both on each
// other), an embedding test (one on the other), then the mesh overlap
// test. A surface found identical to an earlier one takes copies of that
// one's records. A failing test of a pair is reported and the pair goes
// on. 0; 1 null argument; 2 the tolerances; 3 the surfaces; 11 a mesh box;
// 21, 22 an id; 23 a copy; 24 the oriented boxes; 31 a record.
int ck_CheckSurfacesDuplicatePartlyInBody(AX_ELEMENT* pzBody, const double adThreshold[2]);
// The pair A, B (no exact test). *pbFound (may be null) 1 when it
// recorded. 0; 1 null argument; 2 tolerances; 3 to 6 the surface boxes; 16,
// 18 the mesh boxes; 22 the embedding test; 32 the record.
int ck_CheckSurfacesDuplicatePartly(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, const double adThreshold[2],
                                    int* pbFound);
// ",,id1,id2,area1,area2". 0; 1 null argument; 2 the record; 11 an id.
int ck_WriteLogSurfacesDuplicatePartly(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
