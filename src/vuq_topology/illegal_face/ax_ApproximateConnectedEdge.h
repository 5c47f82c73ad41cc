// The curve of an edge made by joining edges, tidied after the joins.
#ifndef AX_APPROXIMATE_CONNECTED_EDGE_H
#define AX_APPROXIMATE_CONNECTED_EDGE_H

#include "hdr/ax_ElementRecord.h"

// An edge whose id is above iIndex (made after that id was the body's
// largest) gets its curve replaced by ax_ApproximateConnectedCurve of it,
// the uv geometry of its uv-curves kept (the shape stays within the
// fitting tolerance); other edges are left alone. 0; 11 the id; 12 the
// curve; 13 the approximation; 14 the replacement.
int ax_ApproximateConnectedEdge(AX_ELEMENT* pzEdge, int iIndex);

#endif
