// The UV curves of one face whose edges meet at a vertex, each once: edge
// by edge in the vertex's order, and within an edge in the edge's order (a
// seam gives both of its UV curves in the face).
#ifndef AX_GET_VERTEX_ALL_UVC_IN_FACE_H
#define AX_GET_VERTEX_ALL_UVC_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// bSkipDegenerateEdges passes over edges whose curve is degenerate. Both
// outputs are optional; the array comes from ax_calloc (freed by the caller
// with ax_free; a block of no elements for count 0). 0; 99 after logging.
int ax_GetVertexAllUvcInFace(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, int bSkipDegenerateEdges, int* pnUvc,
                             AX_ELEMENT*** pppzUvc);

#endif
