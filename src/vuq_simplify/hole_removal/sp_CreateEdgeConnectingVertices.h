// A straight edge between two vertices of the current body.
#ifndef SP_CREATE_EDGE_CONNECTING_VERTICES_H
#define SP_CREATE_EDGE_CONNECTING_VERTICES_H

#include "hdr/ax_ElementRecord.h"

// The edge runs from the first vertex to the second, in the body that must
// be the current one. 0; 99 (null arguments, another body, coincident
// vertices or a failed creation, logged).
int sp_CreateEdgeConnectingVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                                    AX_ELEMENT** ppzEdge);

#endif
