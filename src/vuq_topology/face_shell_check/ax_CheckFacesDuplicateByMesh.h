// Whether every part of a set of faces A lies on a set of faces B within a
// distance: the edges of A are screened against B first, then the mesh
// points and triangle centres of A. The faces of B are taken to lie on the
// surface of the first of them.
#ifndef AX_CHECK_FACES_DUPLICATE_BY_MESH_H
#define AX_CHECK_FACES_DUPLICATE_BY_MESH_H

#include "hdr/ax_ElementRecord.h"

// adTolMesh: the mesh tolerance pair both sets are meshed with. dTol: the
// largest distance at which a point of A still lies on B. *pbDuplicate 1
// when A lies on B; 0 also when a face of A has no mesh points to show it.
// The model tolerances are as before on every way out.
// 0; 1 "NULL pointer"; 2 "invalid input" (a count below 1); 11, 12 a model
// tolerance; 13, 14 the meshes of B; 21 the edges of A; 22, 23 the surface
// of B; 24 ax_GetTol; 30 to 34 the edge screen; 42, 43 the meshes of A; 51
// the mesh sampling; 99 an exception.
int ax_CheckFacesDuplicateByMesh(const double adTolMesh[2], int nFaceA, AX_ELEMENT** apzFaceA, int nFaceB,
                                 AX_ELEMENT** apzFaceB, double dTol, int* pbDuplicate);

#endif
