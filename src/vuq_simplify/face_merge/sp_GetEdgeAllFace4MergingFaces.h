// The faces of an edge for merging: its uv-curves that lie in a face, and
// those faces, with a uv-curve of an inner loop put in front of those of
// first loops.
#ifndef SP_GET_EDGE_ALL_FACE_4_MERGING_FACES_H
#define SP_GET_EDGE_ALL_FACE_4_MERGING_FACES_H

#include "hdr/ax_ElementRecord.h"

// Both arrays (ax_free, also after a failure) have room for every uv-curve
// of the edge. 0; 1 null output; 11 the uv-curves; 12, 13 allocation; 21,
// 22 the loop and face of a uv-curve; 23 the face's first loop.
int sp_GetEdgeAllFace4MergingFaces(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** papzUvc, AX_ELEMENT*** papzFace);

#endif
