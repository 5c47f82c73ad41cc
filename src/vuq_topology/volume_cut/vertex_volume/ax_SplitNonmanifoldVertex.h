// Splitting a vertex whose faces form several fans (two cones touching at
// their tips, two sheets meeting in a point): every fan but the first gets
// a vertex of its own, and wire edges standing alone at the vertex share
// one more. Also the walk around a vertex from a uv-curve to the next one
// of its loop at that vertex.
#ifndef AX_SPLIT_NONMANIFOLD_VERTEX_H
#define AX_SPLIT_NONMANIFOLD_VERTEX_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// iJoinMode > 0 then joins the edges meeting smoothly at each resulting
// vertex (ax_cntncv2 with that mode). *pbSplit 1 when the vertex was split;
// *ppzVertex null when the join at the given vertex removed it.
// 0; 12 collecting the fans; 13 a split; 14 joining at a new vertex, 15 at
// the given one; 31 a null pointer; 99.
int ax_SplitNonmanifoldVertex2(AX_ELEMENT** ppzVertex, int iJoinMode, int* pbSplit);
// Join mode 3.
int ax_SplitNonmanifoldVertex(AX_ELEMENT** ppzVertex, int* pbSplit);

// The next non-degenerate uv-curve of pzUvc's loop round the vertex of the
// use pzVxe (a use of pzUvc's edge), and the use of its edge there
// (ppzNextVxe may be null); degenerate uv-curves passed over are appended
// to pvSkipped when given. 0; 1 null input; 2 null output; 11 "ax_getdir";
// 12 the use's connection; 13 the neighbour walk; 14 the neighbour (none
// when every other uv-curve of the loop is degenerate); 21, 22 the
// neighbour edge's uses; 31, 32 the vertices of the uses; 99 "Invalid
// topology" (the uses lie on different vertices) or an exception.
int ax_GetNonDegenNextUvcInLoopSharingVertex(AX_ELEMENT* pzUvc, AX_ELEMENT* pzVxe, AX_ELEMENT** ppzNextUvc,
                                             AX_ELEMENT** ppzNextVxe, std::vector<AX_ELEMENT*>* pvSkipped);

#endif
