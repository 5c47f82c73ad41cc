// A triangle mesh made for a face becomes the face's mesh.
#ifndef AX_ATTACH_MESH_FOR_FACE_H
#define AX_ATTACH_MESH_FOR_FACE_H

#include "hdr/ax_ElementRecord.h"

// A new mesh of copies of the arrays (nPoint x 3 positions and normals,
// nPoint x 2 (u, v), nTriangle x 3 point indices from 0) with the mesh
// tolerance pair replaces the face's mesh; the caller keeps its arrays.
// 0; 1 null arguments or negative counts; 11 the record; 21 to 24 the
// arrays; 31 to 35 setting them; 41 the face does not take the mesh (its
// present mesh stays then).
int ax_AttachMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int nPoint, const double* adPoint,
                         const double* adNormal, const double* adUv, int nTriangle, const int* aiTriangle);

#endif
