// Separation of the non-manifold edges of an approximated body: where
// cuboids touch along an edge, the edge's extra face uses get edges of
// their own before the free-edge loops are salvaged.
#ifndef ST_UNSTITCH_NON_MANIFOLD_EDGE_H
#define ST_UNSTITCH_NON_MANIFOLD_EDGE_H

#include "hdr/ax_ElementRecord.h"

// Every edge of the body that has more than two uses; edges made here are
// not visited, a failing edge is logged and the others still processed.
// 0; 99 the edge list cannot be read or an exception.
int st_UnstitchNonManifoldEdgeAllInBody(AX_ELEMENT* pzBody);

// One edge: spike uses removed first; three planar uses of which two face
// one axis lose one of those two; any other count above two gets every use
// detached; an edge left manifold gets its end vertices split into fans.
// Every query that decides the edit runs before it, so a failed query
// leaves the edge as it was. 0 (also nothing to do); 99 a failed query or
// an exception.
int st_UnstitchOneNonManifoldEdge(AX_ELEMENT* pzEdge);

#endif
