// Moving an edge's vertices back onto the ends of its curve: a vertex
// farther than the distance limit from its curve end is refined from its
// edges and faces (hl_RefineVertexCod3), unless its status says it was
// examined already.
#ifndef AX_MDEDVX_H
#define AX_MDEDVX_H

#include "hdr/ax_ElementRecord.h"

// The limit is model tolerance 11 for a free edge (fewer than two
// uv-curves) when that exceeds the second calculation tolerance, else
// model tolerance 2. Where the model's tolerances ask for it, the single
// sliver face at the vertex is given to the refinement. A failed
// refinement is a warning and the other vertex is still handled. 0; 1 the
// tolerances or the uv-curve count; 2 the sliver-face question; 11, 12, 13
// the start vertex, its point, its coordinates; 21, 22, 23 the same of the
// end vertex; 31 the curve; 32 its end points; 41, 42 the start vertex's
// status and sliver face; 43 its refinement failed; 51, 52, 53 the same of
// the end vertex.
int ax_mdedvx(AX_ELEMENT* pzEdge);

// *ppzFace the one face at the vertex that is a sliver against model
// tolerance 6, null when there is none or more than one. 0; 1 null output
// or the tolerance; 11 the vertex's faces; 12 the sliver test.
int st_GetSliverFaceRelatedToVtx(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzFace);

#endif
