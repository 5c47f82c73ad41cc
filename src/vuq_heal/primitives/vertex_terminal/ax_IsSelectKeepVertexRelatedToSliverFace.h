// Vertex decisions at the ends of a sliver face (a long, very narrow face
// between two neighbour faces): which end vertex of a sliver edge to keep
// when the edge is collapsed, and whether a recomputed vertex position
// would make the sliver worse. A vertex is a real corner only where the
// neighbour face's boundary bends there.
#ifndef AX_IS_SELECT_KEEP_VERTEX_RELATED_TO_SLIVER_FACE_H
#define AX_IS_SELECT_KEEP_VERTEX_RELATED_TO_SLIVER_FACE_H

#include "hdr/ax_ElementRecord.h"

// pzEdge an edge of the sliver face from pzStart to pzEnd. *pbFlag 1 and
// *ppzKeep the vertex to keep when a choice is made; 0 and null otherwise.
// 0; 1 null output; 11 the edge's UV curve on the face; 12 its degenerate
// flag; 13, 14 its previous, next UV curve; 15 neighbour information; 16 its
// direction flag; 21 vertex coordinates; 22 vertex-surface gaps; 23 the
// parallel test; 31 tolerances; 32 the G1 test; 33 the shorter-edge test.
int ax_IsSelectKeepVertexRelatedToSliverFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                                             AX_ELEMENT* pzSliverFace, int* pbFlag, AX_ELEMENT** ppzKeep);

// *pbBad 1 when moving pzVertex of the sliver face to adNew would take it
// farther from the terminals of the edges along the face's bent side. 0;
// 11 the vertex-edge uses; 12 the edge of a use; 13 UV curves of an edge;
// 14 face of a UV curve; 15 neighbour information; 21 vertex-surface gaps;
// 22 the parallel test; 31 tolerances; 32 the G1 test; 33 the shorter-edge
// test; 34 vertex coordinates; 35, 36 an edge's start, end use; 37 the
// vertex of a use; 38 an edge terminal.
int st_IsBadCodForVtxRelatedToSliverFace(AX_ELEMENT* pzVertex, AX_ELEMENT* pzSliverFace, const double adNew[3],
                                         int* pbBad);

#endif
