// A straight edge between two vertices of the current body.
#ifndef SP_CREATE_EDGE_CONNECTING_VERTICES_H
#define SP_CREATE_EDGE_CONNECTING_VERTICES_H

#include "hdr/ax_ElementRecord.h"

// The edge runs from the first vertex to the second, in the body that must
// be the current one. 0; 99 (null arguments, another body, coincident
// vertices or a failed creation, logged).
int sp_CreateEdgeConnectingVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                                    AX_ELEMENT** ppzEdge);
// The same where the two vertices may coincide: closer than model
// tolerance 5, the next vertex is merged into the first, *ppzNextVtx
// becomes null and no edge is made; otherwise the line edge gets the next
// free edge id of the body. 0; 99 (null outputs, a failed read, merge or
// creation, logged).
int sp_CreateEdgeConnectingVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzFirstVtx, AX_ELEMENT** ppzNextVtx,
                                    AX_ELEMENT** ppzConnectingEdge);

#endif
