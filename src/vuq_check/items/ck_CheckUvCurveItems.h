// Check items on the UV curves of the faces of a body: 196 "Face With
// Degenerate Edge" (a face with degenerate UV curves), 197 "Face With
// On-Boundary Edge" (a face with UV curves along a side of its surface's
// parameter domain), 198 "Edge-UV Gap" (a UV curve whose image on the
// surface leaves its edge by more than the threshold) and 204 "Edge without
// UV" (a UV curve without precise 2D geometry).
//
// Categories walk the body's faces, a failing element logged and passed
// over (99 interrupted).
#ifndef CK_CHECK_UV_CURVE_ITEMS_H
#define CK_CHECK_UV_CURVE_ITEMS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// 196, 197: one record a face, each defective UV curve once, loops in the
// face's order and UV curves in loop order. 0; 1 "Null pointer"; 2
// ck_ElementMustBeChecked; 3 the loops; 4 a face without loops; 5 the
// vector; 10 a loop's UV curves; 11 the degenerate test (196) or the
// boundary flag (197); 20 the array; 21 the record.
int ck_CheckFaceWithDegenUvc(AX_ELEMENT* pzFace, int* pbFound);
int ck_CheckFaceWithDegenUvcInBody(AX_ELEMENT* pzBody);
int ck_CheckFaceWithOnBndUvc(AX_ELEMENT* pzFace, int* pbFound);
int ck_CheckFaceWithOnBndUvcInBody(AX_ELEMENT* pzBody);

// 198 through one UV curve; a gap equal to the threshold is none. Within a
// face each edge is tested once, through its first UV curve. 0; 1 null
// pbFound; 3 ck_ElementMustBeChecked; 11 the measurement; 31 the record.
int ck_CheckEdgeUvGap(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound);
int ck_CheckEdgeUvGapInBody(AX_ELEMENT* pzBody, double dThreshold);

// 204, whatever the selection. 0; 1 null pbFound; 11 the geometry status;
// 13 the record.
int ck_CheckEdgeWithoutUv(AX_ELEMENT* pzUvc, int* pbFound);
int ck_CheckEdgeWithoutUvInBody(AX_ELEMENT* pzBody);

// Log writers. 196, 197: 1 null attribute or stream ("NULL pointer"); 11
// the record; 12 the face's id; 21 a UV curve's edge; 22 its id. 198: 1 null
// stream ("NULL file pointer"); 11 the record; 21 the edge's id; 22 the
// face's. 204: 1 null stream; 11 the record; 13 the edge; 14 the face; 21,
// 22 their ids.
int ck_WriteLogFaceWithDegenUvc(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogFaceWithOnBndUvc(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogEdgeUvGap(AX_ELEMENT* pzAttr, FILE* pzLog);
int ck_WriteLogEdgeWithoutUv(AX_ELEMENT* pzAttr, FILE* pzLog);

// The collection shared by 196 and 197: pfTest answers for one UV curve
// whether it belongs in the face's record (non-zero: failure, code 11), and
// pfRecord makes the record.
typedef int (*ST_UVC_TEST)(AX_ELEMENT* pzUvc, int* pbDefect);
typedef int (*ST_FACE_UVC_RECORD)(AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc, AX_ELEMENT** ppzAttr);
int st_CheckFaceUvcs(const char* acName, AX_ELEMENT* pzFace, ST_UVC_TEST pfTest, const char* acTest,
                     ST_FACE_UVC_RECORD pfRecord, const char* acRecord, int* pbFound);

#endif
