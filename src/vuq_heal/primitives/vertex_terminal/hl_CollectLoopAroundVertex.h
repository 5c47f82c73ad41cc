// The loops that pass through a vertex, once for every time they pass,
// after the degenerate edges that closure repairs leave at the vertex have
// lost the UV curves that lie inside their surfaces.
#ifndef HL_COLLECT_LOOP_AROUND_VERTEX_H
#define HL_COLLECT_LOOP_AROUND_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// *pnLoop starts at 0; *ppzLoops receives an array from ax_calloc (freed by
// the caller with ax_free), untouched when the vertex's edges have no UV
// curves. A loop is listed again only for a face of create status 3 that
// passes the vertex more than once. 0; 1 the vertex's edges (or a null
// argument); 2 an edge's UV-curve count; 3 no room; 4 an edge's first UV
// curve; 5 a UV curve's loop; 6 a loop's face; 7 a face's create status;
// 8 a loop's edges or the next UV curve of an edge; 9 an edge's vertices;
// else the failing clean-up's code.
int hl_CollectLoopAroundVertex(AX_ELEMENT* pzVertex, int* pnLoop, AX_ELEMENT*** ppzLoops);

#endif
