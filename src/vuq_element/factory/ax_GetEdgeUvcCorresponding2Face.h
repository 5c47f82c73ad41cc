// The UV curve by which an edge lies in a face: the first of the edge's UV
// curves, in the edge's order, whose face is the given one (a seam gives
// the first of its two).
#ifndef AX_GET_EDGE_UVC_CORRESPONDING2_FACE_H
#define AX_GET_EDGE_UVC_CORRESPONDING2_FACE_H

#include "hdr/ax_ElementRecord.h"

// *ppzUvc null when there is none. 0; 1 null output ("NULL input"); 11 a
// UV curve's face cannot be read (the walk stops there).
int ax_GetEdgeUvcCorresponding2Face(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT** ppzUvc);

#endif
