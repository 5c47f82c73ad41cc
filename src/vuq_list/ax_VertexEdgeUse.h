// Getters of a vertex-edge use's own fields, whose handle is the object
// header of its KxmBrepTVertex; the lists read the edge and the connection
// to find a use again. A failure pushes one record under the function's
// name.
#ifndef AX_VERTEX_EDGE_USE_H
#define AX_VERTEX_EDGE_USE_H

#include "hdr/ax_ElementRecord.h"

// The handle of the use's edge, null when it has none. 1 null use, 2 null
// output ("NULL pointer"), 3 a handle of another kind ("Invalid Type").
int ax_GetVxeEdge(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzEdge);
// The connection: 1 start vertex of the edge, 2 end vertex, -1 unknown.
// Codes as above.
int ax_GetVxeConnection(AX_ELEMENT* pzVxe, int* piConnection);
// Dummy field 0 or 1: 1 null use, 2 null output, 3 "Index is out of range".
int ax_GetVxeDummy(AX_ELEMENT* pzVxe, int iIndex, int* piValue);

#endif
