// The isolated elements of a body (direct members of its comp rep, not
// reached through the B-rep topology: a wire edge, for example), the shells
// in no volume, and the volumes. Arrays come from ax_calloc; the caller
// frees them with ax_free. The element arrays are handed out only when
// asked (slots beyond the count are null).
#ifndef AX_GET_ALL_ISO_ELM_H
#define AX_GET_ALL_ISO_ELM_H

#include "hdr/ax_ElementRecord.h"

// 1 null count ("NULL Pointer"); 2 "ax_GetAllElement" (a null body
// included); 3 "ax_calloc"; 4 (no record) when an isolated test raised.
int ax_GetAllIsoEdge(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** pppzEdge);
int ax_GetAllIsoFace(AX_ELEMENT* pzBody, int* pnFace, AX_ELEMENT*** pppzFace);
int ax_GetAllIsoTSur(AX_ELEMENT* pzBody, int* pnTSur, AX_ELEMENT*** pppzTSur);
int ax_GetAllIsoVertex(AX_ELEMENT* pzBody, int* pnVertex, AX_ELEMENT*** pppzVertex);
// The same for shells whose volume is null; 4 "ax_GetShellVolume".
int ax_GetAllIsoShell(AX_ELEMENT* pzBody, int* pnShell, AX_ELEMENT*** pppzShell);
// The volumes of the body (list type 14); codes of ax_GetAllElement.
int ax_GetAllVolume(AX_ELEMENT* pzBody, int* pnVolume, AX_ELEMENT*** pppzVolume);

#endif
