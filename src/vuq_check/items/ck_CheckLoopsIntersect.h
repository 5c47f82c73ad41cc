// Check 112 on one face: UV curves of two different loops whose edges' 3D
// curves cross, duplicate each other or belong to one edge. Pairs whose
// boxes lie apart by more than the tolerance are not tested. Least form:
// record mode 0 only (the partly-small records of mode 1 come with check
// 218).
#ifndef CK_CHECK_LOOPS_INTERSECT_H
#define CK_CHECK_LOOPS_INTERSECT_H

#include "hdr/ax_ElementRecord.h"

// One "Intersecting Loops" record (ck_SetErrorLoopsIntersect) per pair,
// with the crossing parameters, or with count -1 for one edge or duplicate
// curves; *pbFound (optional) 1 when one was made. 0 (also when the face is
// not to be checked); 1 the selection; 11 the loops; 12 a pair of loops;
// 90 record mode other than 0; 99 an exception.
int ck_CheckLoopsIntersectInFace(AX_ELEMENT* pzFace, double dTol, int iRecordMode, int* pbFound);
// 0; 11, 12 the UV curves of either loop; 13 a pair of curves; 99.
int ck_Check2LoopsIntersect(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2, double dTol, int iRecordMode, int* pbFound);
// 0; 1 the same UV curve twice ("2 uvc is same"); 2, 3 degeneracy; 11, 12
// edges; 21 the record; 22, 23 curves; 31 tolerances; 32 duplicate test;
// 33 intersection.
int ck_Check2UvcIntersect(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dTol, int iRecordMode, int* pbFound);

#endif
