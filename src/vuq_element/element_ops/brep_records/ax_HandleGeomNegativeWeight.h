// The marks of geometry left with negative weights: an edge's curve
// (attribute type 55), a uv-curve (type 56, kept on its edge and its face)
// and a trimmed surface (type 57).
#ifndef AX_HANDLE_GEOM_NEGATIVE_WEIGHT_H
#define AX_HANDLE_GEOM_NEGATIVE_WEIGHT_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_EDGE_NEGATIVE_WEIGHT = 55, AX_ATTR_TSUR_NEGATIVE_WEIGHT = 57 };

// 0; 1 body; 2 largest attribute id; 3 creation; 4 attaching to the edge
// (3 for the trimmed surface).
int ax_MarkEdgeNegativeWeight(AX_ELEMENT* pzEdge);
int ax_MarkTSurNegativeWeight(AX_ELEMENT* pzTSur);
// The mark goes on the uv-curve's edge, then on its face, not on the
// uv-curve. 0; 1 body; 2 largest attribute id; 3 creation; 4 the edge; 5
// attaching to it; 6 the face; 7 attaching to it.
int ax_MarkUvcNegativeWeight(AX_ELEMENT* pzUvc);

// The marked edge. 0; 1 null output ("NULL pointer"); 11 attribute type;
// 12 not type 55 ("Illegal attribute type!"); 21 related elements; 22 not
// exactly one, 24 not an edge ("Illegal related element!").
int ax_GetInfoEdgeNegativeWeight(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);
// The marked trimmed surface. 0; 1 null output; 2 attribute type; 3 not
// type 57; 11 related elements; 12 not exactly one, 14 not a trimmed
// surface.
int ax_GetInfoTSurNegativeWeight(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur);
// The edge and the face of a uv-curve mark. 0; 1 a null output ("NULL
// pointer"); 11 attribute type; 12 not type 56; 21 related elements; 22
// not exactly two; 24 the first is not an edge; 26 the second is not a
// face.
int ax_GetInfoUvcNegativeWeight(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFace);

#endif
