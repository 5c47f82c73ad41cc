// Getters of a face use: the face it uses, the shell that holds it, the
// orientation of the use and its dummy fields. The handle is the use's
// object header.
#ifndef AX_GET_TFACE_DATA_H
#define AX_GET_TFACE_DATA_H

#include "hdr/ax_ElementRecord.h"

// 1 or -1, 0 when not set. 1 null use, 2 null output.
int ax_GetTFaceDirection(AX_ELEMENT* pzTFace, int* piDirection);
// 99 for a null use or output and an index other than 0 and 1.
int ax_GetTFaceDummy(AX_ELEMENT* pzTFace, int iIndex, int* piValue);
int ax_GetTFaceFace(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzFace);
int ax_GetTFaceNextInFace(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzNext);
int ax_GetTFacePrevInFace(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzPrev);
int ax_GetTFaceShell(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzShell);
int ax_GetTFaceNextInShell(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzNext);
int ax_GetTFacePrevInShell(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzPrev);

#endif
