// The uv curves of a face's outer loop that run along a whole side of its
// surface's parameter rectangle.
#ifndef AX_GET_FACE_FULL_BND_UVC_H
#define AX_GET_FACE_FULL_BND_UVC_H

#include "hdr/ax_ElementRecord.h"

// apzUvc[k] for the sides v = v-start, v = v-end, u = u-start, u = u-end in
// this order: the first uv curve of the outer loop (the first loop of type
// 0, else the first loop) whose 2D curve stays on that side within the
// model's UV tolerance 0 and reaches both of its corners; null where there
// is none. A uv curve without 2D geometry lies on no side. 0; 1 null
// arguments; 2 the face's surface; 3 its loops; 4 a loop's uv curves; 5 a
// 2D curve.
int ax_GetFaceFullBndUvc(AX_ELEMENT* pzFace, AX_ELEMENT* apzUvc[4]);

#endif
