// The geometry origin of an edge, UV curve or trimmed surface: an integer
// code ("$GeometryOrigin") that the check restrictions read to decide
// whether the element must be checked.
#ifndef AX_HANDLE_ELEM_GEOMETRY_ORIGIN_H
#define AX_HANDLE_ELEM_GEOMETRY_ORIGIN_H

#include "hdr/ax_ElementRecord.h"

// Getters: *pbExist 1 and *piOrigin the origin when recorded, else 0 and
// -1. Every function: 0; 99 (null argument, an element of another kind:
// "element type is not appropriate"; logged).
int ax_GetEdgeGeometryOrigin(AX_ELEMENT* pzEdge, int* pbExist, int* piOrigin);
int ax_GetTSurGeometryOrigin(AX_ELEMENT* pzTSur, int* pbExist, int* piOrigin);
int ax_GetUvcGeometryOrigin(AX_ELEMENT* pzUvc, int* pbExist, int* piOrigin);
int ax_SetEdgeGeometryOrigin(AX_ELEMENT* pzEdge, int iOrigin);
int ax_SetTSurGeometryOrigin(AX_ELEMENT* pzTSur, int iOrigin);
int ax_SetUvcGeometryOrigin(AX_ELEMENT* pzUvc, int iOrigin);
int ax_RemoveEdgeGeometryOrigin(AX_ELEMENT* pzEdge);
int ax_RemoveTSurGeometryOrigin(AX_ELEMENT* pzTSur);
int ax_RemoveUvcGeometryOrigin(AX_ELEMENT* pzUvc);

#endif
