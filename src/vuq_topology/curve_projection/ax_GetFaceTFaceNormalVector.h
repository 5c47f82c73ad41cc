// The unit normal of a face as its face use sees it.
#ifndef AX_GET_FACE_T_FACE_NORMAL_VECTOR_H
#define AX_GET_FACE_T_FACE_NORMAL_VECTOR_H

#include "hdr/ax_ElementRecord.h"

// The point is projected onto the face's surface; the surface normal there
// (du x dv, unit length) is reversed when the face's first face use runs
// against the face (a face without face use counts as running with it).
// 0; 99 after logging a failure (also where the normal vanishes).
int ax_GetFaceTFaceNormalVector(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3],
                                double adNormal[3]);

#endif
