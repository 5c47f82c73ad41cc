// A vertex on degenerate edges placed on the pole of the surfaces around
// it, each affected surface refitted so that its collapsed side meets the
// vertex exactly.
#ifndef HL_REFINE_VERTEX_COD_ON_DGN_H
#define HL_REFINE_VERTEX_COD_ON_DGN_H

#include "hdr/ax_ElementRecord.h"

// hl_RefineVertexCodOnDgn2 with the modify flag 1.
int hl_RefineVertexCodOnDgn(const double adTol[3], AX_ELEMENT* pzVertex, int* pbModified);

// *pbModified 1 when the vertex now lies on its pole (moved or already
// there; status 2). With bModify 0 the vertex stays and the surfaces are
// refitted to where it is. A move longer than half a contributing face, or
// one that takes a vertex lying on a neighbour face away from it (gap test
// while EXTEND_SURF is 0), is not done. 0; 1 null vertex or output; 2
// forbid-change query; 11 status; 12 coordinates; 21 the pole position;
// 22 the vertex's faces; 31 the modification test; 32 the move; 33 the
// surface refit; 40 the status.
int hl_RefineVertexCodOnDgn2(const double adTol[3], AX_ELEMENT* pzVertex, int bModify, int* pbModified);

#endif
