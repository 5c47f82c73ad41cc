// Check 112 "Intersecting Loops": UV curves of two different loops of one
// face whose edges' 3D curves cross, duplicate each other or belong to one
// edge. Pairs of loops, then pairs of UV curves, whose 3D boxes lie apart
// by more than the tolerance are not tested. Record mode 0 records 112
// errors; any other mode records the same findings as 218 errors ("partly
// small face").
#ifndef CK_CHECK_LOOPS_INTERSECT_H
#define CK_CHECK_LOOPS_INTERSECT_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// One record per pair, with the crossing parameters, or with count -1 for
// one edge or duplicate curves; *pbFound (optional) 1 when one was made.
// 0 (also when the face is not to be checked); 1 the selection; 11 the
// loops; 12 a pair of loops (the pairs before it keep their records); 99
// an exception.
int ck_CheckLoopsIntersectInFace(AX_ELEMENT* pzFace, double dTol, int iRecordMode, int* pbFound);
// 0; 1 null found flag; 11, 12 the UV curves of either loop; 13 a pair of
// curves; 99.
int ck_Check2LoopsIntersect(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2, double dTol, int iRecordMode, int* pbFound);
// 0; 1 null found flag or the same UV curve twice ("2 uvc is same"); 2, 3
// degeneracy; 11, 12 edges; 21 the record; 22, 23 curves; 31 tolerances;
// 32 duplicate test; 33 intersection.
int ck_Check2UvcIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dTol, int iRecordMode, int* pbFound);

// Check 112 over the faces of the body (progress 0 to 100; a failing face
// is logged and the walk goes on). 1 null body; else the walk's code.
int ck_CheckLoopsIntersectInBody(AX_ELEMENT* pzBody, double dTol);

// 0; 1 null stream ("NULL file pointer"); 11 the record; 12 the loop of
// the first UV curve; 13 its face; 14 the face's id; 15 a UV curve's edge;
// 16 its id.
int ck_WriteLogLoopsIntersect(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
