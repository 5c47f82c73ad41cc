// A vertex moved to the position its edges and faces agree on, when that
// position is acceptable: not worse for a named sliver face, and not a
// large move away from its edges while the two faces of one of its edges
// no longer meet.
#ifndef HL_REFINE_VERTEX_COD3_H
#define HL_REFINE_VERTEX_COD3_H

#include "hdr/ax_ElementRecord.h"

// dMaxMove not above 0: the model's MaxVertexMovement. pzSliverFace and
// pbMoved may be null; *pbMoved 1 when the vertex moved. A forbid-change
// vertex stays and keeps its status; otherwise status 1 (examined, kept)
// or 2 (moved). 0; 1 null vertex; 11 the placement on degenerate points;
// 12 the forbid-change query; 21 the plain, 31 the checked recomputation;
// 32 the sliver-face test; 33 the gap test; 34 the vertex's point; 35 its
// coordinates; 36 status 2; 37 status 1.
int hl_RefineVertexCod3(const double adTol[3], double dMaxMove, AX_ELEMENT* pzVertex, AX_ELEMENT* pzSliverFace,
                        int* pbMoved);

#endif
