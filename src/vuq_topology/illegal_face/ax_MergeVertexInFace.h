// Merging coincident vertices of a face's loops: two loop vertices within
// model tolerance 0 of each other, on no forbid-change edge, without the
// vertex marker (outside the healing steps) and not the two sides of a
// surface seam, become one; the loop's vertices are then refined and the
// edge ends fitted to them.
#ifndef AX_MERGE_VERTEX_IN_FACE_H
#define AX_MERGE_VERTEX_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// The vertices of the first loop with those of each other loop; a face
// with one loop is left unchanged. 0; 1 null face ("null pointer"); 2 the
// loop list; 3 ax_MergeVertexIn2Loop gave a non-zero result.
int ax_MergeVertexInFace(AX_ELEMENT* pzFace);
// Between two loops, or within one when both are the same loop. 0; -1 when
// loop1 no longer exists after the merging; 1 null loop; 2 loop id; 3
// tolerances; 4 model tolerance; 11, 14 uv-curve lists; 13, 16 record
// building; 31 the loop's vertices; 99. Merges already done stay done.
int ax_MergeVertexIn2Loop(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2);

#endif
