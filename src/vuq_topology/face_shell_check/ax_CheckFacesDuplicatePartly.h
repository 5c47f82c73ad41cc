// Whether two faces partly duplicate each other, screened first by the
// boxes of their surfaces and meshes, then decided by the mesh overlap test.
#ifndef AX_CHECK_FACES_DUPLICATE_PARTLY_H
#define AX_CHECK_FACES_DUPLICATE_PARTLY_H

#include "hdr/ax_ElementRecord.h"

// dTolMerge: the distance within which the faces lie on each other, also the
// widening of every box. dTolArea: the overlap allowed (< 0: computed for
// the pair). adTolMesh: the mesh tolerance pair the faces are meshed with.
// *pbDuplicate 1 when they partly duplicate each other; pdArea0 and pdArea1
// (may be null) the overlap measured on each face. A merge tolerance below
// the zero tolerance, a face without a mesh and a test that ran out of time
// are reported and answered from what is known.
// 0; 1 "null pointer"; 2 ax_GetTol; 11, 12 the surfaces' boxes; 21, 22
// their oriented boxes; 31 mesh preparation; 32 st_GetFaceNonEmptyMesh; 33
// to 35 the mesh boxes; 41 the mesh test; 99 an exception.
int ax_CheckFacesDuplicatePartly(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, double dTolMerge, double dTolArea,
                                 const double adTolMesh[2], int* pbDuplicate, double* pdArea0, double* pdArea1);

#endif
