// Getters of a shell: its face uses and the faces they use, its volume, its
// open/closed state and dummy fields. The handle is the shell's object
// header.
#ifndef AX_GET_SHELL_DATA_H
#define AX_GET_SHELL_DATA_H

#include "hdr/ax_ElementRecord.h"

// The face of each face use, in list order and not made unique (a face used
// on both sides comes twice); ppzFaces may be null for the count alone.
// 1 "ax_GetShellAllTFace Error", 2 "ax_GetTFaceFace Error" (the partly
// converted array stays with the caller).
int ax_GetShellAllFace(AX_ELEMENT* pzShell, int* pnFace, AX_ELEMENT*** ppzFaces);
int ax_GetShellAllTFace(AX_ELEMENT* pzShell, int* pnTFace, AX_ELEMENT*** ppzTFaces);
int ax_GetShellFirstTFace(AX_ELEMENT* pzShell, AX_ELEMENT** ppzTFace);
int ax_GetShellDummy(AX_ELEMENT* pzShell, int iIndex, int* piValue);
int ax_GetShellNextInBody(AX_ELEMENT* pzShell, AX_ELEMENT** ppzNext);
int ax_GetShellPrevInBody(AX_ELEMENT* pzShell, AX_ELEMENT** ppzPrev);
int ax_GetShellNextInVolume(AX_ELEMENT* pzShell, AX_ELEMENT** ppzNext);
int ax_GetShellPrevInVolume(AX_ELEMENT* pzShell, AX_ELEMENT** ppzPrev);
// 1 closed, 0 open, -1 unknown. 1 null shell, 2 null output.
int ax_GetShellOpenClose(AX_ELEMENT* pzShell, int* piState);
int ax_GetShellVolume(AX_ELEMENT* pzShell, AX_ELEMENT** ppzVolume);

#endif
