// The element of an edge or face distance attribute of a model comparison:
// the first entry of its "$RelElem" property (the element itself; its
// counterpart, when any, follows).
#ifndef AX_GET_EDGE_DISTANCE_ATTR_INFO_H
#define AX_GET_EDGE_DISTANCE_ATTR_INFO_H

#include "hdr/ax_ElementRecord.h"

// 0 with the edge (face) handle; 10 null input; 20 no object-model
// attribute; 40 no related element, or one of another kind; 99.
int ax_GetEdgeDistanceAttrInfo(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);
int ax_GetFaceDistanceAttrInfo(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace);
// The vertex of a vertex distance attribute ("$rkd-vertex-dist-diff-vertex",
// one entry). 0; 10 null input; 20 no object-model attribute; 30 not
// exactly one entry; 40 the entry is no vertex; 99.
int ax_GetVertexDistanceAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex);

#endif
