// Removing the 2D geometry of every uv-curve below an element
// (ax_RemoveUvc2DGeometry on each): the uv-curves of an edge or of a loop,
// of each loop of a face, of each face of a trimmed surface.
#ifndef AX_REMOVE_UV_GEOMETRY_H
#define AX_REMOVE_UV_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"

// 0 (also without children); 1 a null, wrong-kind or deleted element; the
// first failing code otherwise, which ends the walk.
int ax_RemoveEdgeUvGeometry(AX_ELEMENT* pzEdge);
int ax_RemoveLoopUvGeometry(AX_ELEMENT* pzLoop);
int ax_RemoveFaceUvGeometry(AX_ELEMENT* pzFace);
int ax_RemoveTSurUvGeometry(AX_ELEMENT* pzTSur);

#endif
