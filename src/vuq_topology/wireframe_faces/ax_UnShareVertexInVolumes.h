// Unsharing a vertex: when the edges at a vertex belong to different shells
// (or volumes), the first group of vertex-edge uses stays on the vertex and
// every further group moves onto a copy of it (with the vertex's
// non-assembly attributes). Before that, isolated edges that hang on a
// vertex which face edges also use move together onto a vertex of their
// own. The current body is the same before and after the call.
//
// *pbUnShared (required) 1 when a vertex was made, else 0; *pnVertex
// (optional: the group count) and *ppzVertices (optional: an array from
// ax_calloc, the given vertex first, then the copies in group order, freed
// with ax_free) are written only when the grouping split the vertex.
//
// 0; 1 null flag ("NULL pointer"); 10 the isolated-edge split; 11 the
// classification; 12 the splitting. What was split or moved before a
// failure stays.
#ifndef AX_UNSHARE_VERTEX_IN_VOLUMES_H
#define AX_UNSHARE_VERTEX_IN_VOLUMES_H

#include "hdr/ax_ElementRecord.h"

int ax_UnShareVertexInShells(AX_ELEMENT* pzVertex, int* pbUnShared, int* pnVertex, AX_ELEMENT*** ppzVertices);
int ax_UnShareVertexInVolumes(AX_ELEMENT* pzVertex, int* pbUnShared, int* pnVertex, AX_ELEMENT*** ppzVertices);

// Moves the nVxe vertex-edge uses onto a new copy of the vertex made in the
// body of the first use (*ppzNew, optional). 0; 1 a count below 1 or a null
// array ("Invalid input"); 11 the body; 12, 13 making it current; 21 the
// copy; 22 its attributes; 31 restoring the current body; 41, 42 moving a
// use.
int ax_CreateUnSharedVertex(AX_ELEMENT* pzVertex, int nVxe, AX_ELEMENT** apzVxe, AX_ELEMENT** ppzNew);

#endif
