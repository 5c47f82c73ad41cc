// The methods of the silhouette division, shared by its source files. Each
// takes a face whose only face use gives its sense and the unit direction,
// and writes both counts and, where an address is given, an ax_calloc array
// of the up or low faces (the caller's, freed with ax_free); the arrays are
// not written after a failure.
#ifndef ST_DIVIDE_FACE_AT_SILHOUETTE_LINE_H
#define ST_DIVIDE_FACE_AT_SILHOUETTE_LINE_H

#include "hdr/ax_ElementRecord.h"

// Whether the face's normal at the UV point (null: a sampling point inside
// the face), taken in the sense of its first face use, has a positive
// component along the direction. 0; 99.
int st_CheckFaceDirection(AX_ELEMENT* pzFace, const double adDirection[3], const double* adUv, bool* pbIsUpper);

// Cylinders and cones: cut along the generator lines of the silhouette.
// 0; a code per failed step; 99.
int st_DivideSilhouetteFaceCone(AX_ELEMENT* pzFace, const double adDirection[3], int* pnFaceUp,
                                AX_ELEMENT*** pppzFaceUp, int* pnFaceLow, AX_ELEMENT*** pppzFaceLow);
// Every other form except planes: cut along the silhouette curves traced
// on the face's tessellation (adMeshTol) and refined onto the surface.
// 0; 99.
int st_DivideSilhouetteFaceNurbs(const double adMeshTol[2], AX_ELEMENT* pzFace, const double adDirection[3],
                                 int* pnFaceUp, AX_ELEMENT*** pppzFaceUp, int* pnFaceLow,
                                 AX_ELEMENT*** pppzFaceLow);

#endif
