// Sheet holes and ignored vertices while the fillet work edges are filled.
// A loop the free-edge filling leaves open becomes a sheet hole whose edges
// are work edges; the edges of every new hole are kept in a temporary
// element group so that the hole can be declared again after the healing.
// In strict filling, vertices that sit only on free non-work edges are
// marked to be ignored while the filling runs.
#ifndef ST_CREATE_SHEET_HOLE_H
#define ST_CREATE_SHEET_HOLE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The ignore-vertex mark: a marker of this type on a vertex.
enum : int { SP_ATTR_IGNORE_VERTEX = 1000047 };

// The remaining-free-edge handler of the filling: a sheet hole over the
// edges, each marked as fillet work edge with value 1. Failures of these
// calls leave an unfilled free loop and are not reported: 0, or 99 on an
// exception.
int st_CreateSheetHole(int nEdge, AX_ELEMENT** apzEdge);

// Raises *piMaxId to the largest id of the body's sheet-hole attributes;
// unchanged when none is larger. 11 ax_GetAllAttributeTypeOwner, 12
// ax_getidx, 3 null argument.
int st_GetSheetHoleMaxId(_AX_BODY* pzBody, int32_t* piMaxId);

// Appends a temporary element group of the edges of every sheet hole whose
// id is above iMaxId to *papzGroup (grown by one each, ax_realloc; the
// caller deletes the groups and frees the array). After a failure the count
// and array still describe every group made. 11 ax_GetAllAttributeTypeOwner,
// 12 ax_getidx, 13 sp_GetInfoSheetHoleAttr, 14 ax_realloc, 15
// ax_CreateTempElementGroup, 3 null argument.
int st_CreateTempAttrForSheetHole(_AX_BODY* pzBody, int32_t iMaxId, int* pnGroup, AX_ELEMENT*** papzGroup);

// Declares again the holes of the groups whose edges still form exactly one
// closed loop of edges with one face use each and carry no sheet hole. The first failing
// call stops: 11 ax_GetAttrAllElements, 12 ax_GetElmRelatedAttribute, 13
// ax_ClassifyEdgesIntoEdgeLoops, 14 ax_GetEdgeNumUvc, 15
// sp_CreateSheetHoleAttr.
int st_RestoreSheetHoleAttr(int nGroup, AX_ELEMENT* const* apzGroup);

// Marks the vertices of the face's first loop at which every edge is
// degenerate or a free non-work edge. 0 or 99.
int st_MarkIgnoreVtxInFace(AX_ELEMENT* pzFace);

// Deletes the body's ignore-vertex marks on vertices (and marks related to
// nothing); marks on other elements stay. 0 or 99.
int st_UnmarkIgnorVtxInBody(_AX_BODY* pzBody);

#endif
