// The uv curves of a face's outer loop that run along a whole side of its
// surface's parameter rectangle, by their boundary flags.
#ifndef AX_GET_FACE_FULL_BND_UVC_H
#define AX_GET_FACE_FULL_BND_UVC_H

#include "hdr/ax_ElementRecord.h"

// apzUvc[k] for the sides v = v-start, v = v-end, u = u-start, u = u-end in
// this order: the uv curve of the face's first outer loop whose boundary
// flag is k + 1 (an unknown flag is computed first; a degenerate uv curve
// also counts with the flag's second form k + 11); null where there is
// none. 0; 1 null arguments; 11 the loop cannot be read; 12 a uv curve
// failed, or two claim one side of a surface closed across it; -1 two uv
// curves claim one side of a surface open across it (logged "same full
// boundary flag is assigned to different edges").
int ax_GetFaceFullBndUvc(AX_ELEMENT* pzFace, AX_ELEMENT* apzUvc[4]);

#endif
