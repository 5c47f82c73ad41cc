// Moving a vertex: new coordinates on its point; its vertex-surface gap
// marks, measured at the old point, are removed (they are measured again
// when asked for). An unchanged point keeps them.
#ifndef AX_REPLACE_VERTEX_GEOMETRY_H
#define AX_REPLACE_VERTEX_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 no point for the vertex (null, wrong-kind or deleted vertex, or a
// vertex without point); 2 null coordinates; 3 the gap marks could not be
// removed (the point has moved).
int ax_ReplaceVertexGeometry(AX_ELEMENT* pzVertex, const double adPoint[3]);
// The same from the point element. 0; 1 no vertex for the point; 2
// ax_ReplaceVertexGeometry failed.
int ax_ReplacePointGeometry(AX_ELEMENT* pzPoint, const double adPoint[3]);

#endif
