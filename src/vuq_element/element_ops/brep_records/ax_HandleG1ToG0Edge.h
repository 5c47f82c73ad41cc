// The mark of an edge whose faces a repair left no longer tangent (G1
// continuity broken beyond the angular tolerance; attribute type 14).
#ifndef AX_HANDLE_G1_TO_G0_EDGE_H
#define AX_HANDLE_G1_TO_G0_EDGE_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_G1_TO_G0_EDGE = 14 };

// 0; 11 body; 12 creation; 13 attaching.
int ax_MarkG1ToG0Edge(AX_ELEMENT* pzEdge);
// The marked edge (ppzEdge may be null). 0; 11 attribute type; 12 not type
// 14 ("Illegal attribute type!"); 21 related elements; 22 not exactly one
// ("invalid num of elements"); 24 not an edge ("invalid element type").
int ax_GetInfoG1ToG0Edge(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);

// The body's marks (ax_GetAllAttributeTypeOwner's array and codes).
int ax_GetAllG1ToG0EdgeAttrInBody(_AX_BODY* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
// One marked edge per mark in a new array (ax_calloc; the caller frees
// it). 0; 1 a null output ("NULL pointer"); 11 listing; 12 allocation; 21
// reading a mark (the count is the number of marks, the array stays handed
// out).
int ax_GetAllG1ToG0EdgeInBody(_AX_BODY* pzBody, int* pnEdge, AX_ELEMENT*** papzEdge);

#endif
