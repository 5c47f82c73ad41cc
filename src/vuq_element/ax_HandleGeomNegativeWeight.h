// The marks of geometry left with negative weights: an edge's curve
// (attribute type 55) and a trimmed surface (type 57).
#ifndef AX_HANDLE_GEOM_NEGATIVE_WEIGHT_H
#define AX_HANDLE_GEOM_NEGATIVE_WEIGHT_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_EDGE_NEGATIVE_WEIGHT = 55, AX_ATTR_TSUR_NEGATIVE_WEIGHT = 57 };

// 0; 1 body; 2 largest attribute id; 3 creation; 4 attaching to the edge
// (3 for the trimmed surface).
int ax_MarkEdgeNegativeWeight(AX_ELEMENT* pzEdge);
int ax_MarkTSurNegativeWeight(AX_ELEMENT* pzTSur);

// The marked edge. 0; 1 null output ("NULL pointer"); 11 attribute type;
// 12 not type 55 ("Illegal attribute type!"); 21 related elements; 22 not
// exactly one, 24 not an edge ("Illegal related element!").
int ax_GetInfoEdgeNegativeWeight(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);
// The marked trimmed surface. 0; 1 null output; 2 attribute type; 3 not
// type 57; 11 related elements; 12 not exactly one, 14 not a trimmed
// surface.
int ax_GetInfoTSurNegativeWeight(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur);

#endif
