// Staying inside one shell when crossing edges: the next uv-curve around an
// edge whose face the shell uses, and whether a shell uses a face.
#ifndef AX_GET_UVC_NEXT_IN_EDGE_AND_SHELL_H
#define AX_GET_UVC_NEXT_IN_EDGE_AND_SHELL_H

#include "hdr/ax_ElementRecord.h"

// The next uv-curve around the edge (any, without a shell; else the first
// whose face the shell uses); the uv-curve itself when the walk comes back
// to it. 0; 99 a null argument or a failed accessor (logged).
int ax_GetUvcNextInEdgeAndShell(AX_ELEMENT* pzUvc, AX_ELEMENT* pzShell, AX_ELEMENT** ppzUvcNext);
// *pbIsIn 1 when a use of the face lies in the shell (that use into
// *ppzTFace, which may be null); without a shell 1 when the face has no use
// at all. 0; 99 a null face or flag, or a failed accessor (logged).
int ax_IsFaceInShell(AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, int* pbIsIn, AX_ELEMENT** ppzTFace);

#endif
