// Areas of faces, shells, volumes and bodies, measured on the faces'
// triangle meshes (made with a mesh tolerance pair: distance in mm, angle
// in degrees), plain or projected along a direction.
#ifndef AX_CALCULATE_FACE_AREA_H
#define AX_CALCULATE_FACE_AREA_H

#include "hdr/ax_ElementRecord.h"

// Modes of the projected area: the signed area projected onto the plane
// normal to the direction (the sum of A . d over the triangles' vector
// areas A), or the area across it (the sum of sqrt(|A|^2 - (A . d)^2)).
// Every other mode is the plain area. The direction is used as given.
enum : unsigned { AX_FACE_AREA_PLAIN = 0, AX_FACE_AREA_ALONG_DIR = 1, AX_FACE_AREA_ACROSS_DIR = 2 };

// The face's UV curves are computed from its edges first and its mesh is
// prepared with the pair. A face without edges has area 0. 0; 1 "NULL
// Output" (or a null face); 2 "NULL Input" (no direction for modes 1, 2);
// 6 the edges; 11 reading the mesh; 12 preparing it, or "there is no mesh
// data" (also for a mesh without triangles: a face the mesher could make
// nothing of); 13 the area sum; 14 the UV curves could not be computed; 99.
int ax_CalculateFaceAreaProjectInDir(const double adMeshTol[2], AX_ELEMENT* pzFace, unsigned uMode,
                                     const double adDir[3], double* pdArea);
// The plain area.
int ax_CalculateFaceArea(const double adMeshTol[2], AX_ELEMENT* pzFace, double* pdArea);

// Sums of the plain areas over the faces of a shell's face uses (a face
// used twice counts twice), a volume's shells and a body's volumes; the
// first failing face stops the sum and nothing is handed out. 0; 1 "NULL
// Output"; 21 (shell) or 11 (volume, body) a failed face.
int ax_CalculateShellFaceArea(const double adMeshTol[2], AX_ELEMENT* pzShell, double* pdArea);
int ax_CalculateVolumeFaceArea(const double adMeshTol[2], AX_ELEMENT* pzVolume, double* pdArea);
int ax_CalculateBodyFaceArea(const double adMeshTol[2], AX_ELEMENT* pzBody, double* pdArea);

#endif
