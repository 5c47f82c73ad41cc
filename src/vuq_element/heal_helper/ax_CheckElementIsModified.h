// Whether a B-rep element changed since it was read: a modification counter
// above 0 on the element or on its geometry holder, read without changing
// anything. An element made by healing counts as modified.
#ifndef AX_CHECK_ELEMENT_IS_MODIFIED_H
#define AX_CHECK_ELEMENT_IS_MODIFIED_H

#include "hdr/ax_ElementRecord.h"

// *pbModified 1 modified, 0 not. Every function: 0; 1 null flag ("NULL
// pointer"); else the code of the accessor that failed (11-13, 21-23,
// 31-33, 41-45 by step), the flag holding what was written so far.
int ax_CheckVertexIsModified(AX_ELEMENT* pzVertex, int* pbModified);
// The flag is written only when modified: the caller clears it.
int ax_CheckTSurIsModified(AX_ELEMENT* pzTSur, int* pbModified);
// With bNeighbour the face's loops count too.
int ax_CheckFaceIsModified(AX_ELEMENT* pzFace, int bNeighbour, int* pbModified);
// The edge, its curve and its vertices; with bNeighbour also the faces that
// use it (their counter and trimmed surface only). An edge without UV
// curves then fails with 42.
int ax_CheckEdgeIsModified(AX_ELEMENT* pzEdge, int bNeighbour, int* pbModified);

#endif
