// Check 220: UV curves of two different loops of one face whose own 3D
// images (UV-3D curves) cross or belong to one edge. Every pair of UV
// curves of every pair of loops is tested; curves that duplicate each
// other are recorded as 112 errors.
#ifndef CK_CHECK_LOOPS_INTERSECT_WITH_UV3D_H
#define CK_CHECK_LOOPS_INTERSECT_WITH_UV3D_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// *pbFound (optional) 1 when a pair was recorded. 0 (also when the face
// is not to be checked); 1 the selection; 11 the loops; 12 a pair of loops
// (the pairs before it keep their records).
int ck_CheckLoopsIntersectWithUv3dInFace(AX_ELEMENT* pzFace, double dTol, int* pbFound);
// 0; 1 null found flag; 11, 12 the UV curves of either loop; 13 a pair.
int ck_Check2LoopsIntersectWithUv3d(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2, double dTol, int* pbFound);
// One edge: a 220 record with count -1; duplicate curves: a 112 record with
// count -1; crossings: a 220 record with the parameters and the 3D points
// of the first crossing on either curve. Under the geometry-origin
// restriction a UV curve of unknown origin stands for its edge's curve. 0;
// 1 null found flag or the same UV curve twice ("2 uvc is same"); 2, 3
// degeneracy; 11, 12 edges; 21 the one-edge record; 22, 23 the curves; 31
// tolerances; 32 duplicate test; 33 the duplicate record or the
// intersection; 34, 35 the points; 36 the record.
int ck_Check2UvcIntersectWithUv3d(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dTol, int* pbFound);

// Check 220 over the faces of the body (progress 0 to 100; a failing face
// is logged and the walk goes on). 1 null body; else the walk's code.
int ck_CheckLoopsIntersectWithUv3dInBody(AX_ELEMENT* pzBody, double dTol);

// 0; 1 null stream ("NULL file pointer"); 11 the record; 12 to 16 as
// ck_WriteLogLoopsIntersect.
int ck_WriteLogLoopsIntersectWithUv3d(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
