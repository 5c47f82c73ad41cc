// Dropping the 2D geometry of every UV curve of an edge, so that the UV
// curves are made again from the edge's 3D curve.
#ifndef AX_REMOVE_UVC_2D_GEOMETRY_OF_EDGE_H
#define AX_REMOVE_UVC_2D_GEOMETRY_OF_EDGE_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null edge; 11 the UV curves cannot be read; 12 a removal failed
// (the removals before it stay done).
int ax_RemoveUvc2DGeometryOfEdge(AX_ELEMENT* pzEdge);

#endif
