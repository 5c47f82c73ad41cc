// The intersection curve of a try position cut back to the part that is
// needed and made an edge of the current body.
#ifndef AX_CREATE_EDGE_4_INTERSECTION_CURVE_H
#define AX_CREATE_EDGE_4_INTERSECTION_CURVE_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// adTole: the model's calculation tolerances; dTol: the caller's length
// tolerance. The cut parameter comes from the known meeting points with the
// neighbours' curves (lower rank preferred); with bCut a meeting point whose
// gap exceeds dTol cuts at parameter 0 and a cut beyond the item's parameter
// limit gives no edge. A piece shorter than model tolerance 5 gives no edge;
// with bDefer an ambiguous item whose piece is short gets cut state -1 and
// waits for ax_RecoverAmbiguousCase2. The piece is cut again at the first
// edge of the key uv-curve's two faces that it crosses. The item gets its
// end vertex (unless it has one), its edge and, where cut, its trimming
// edge and cut side. An item without curve gets no edge.
// 0; 1 "NULL pointer"; 2 model tolerance 5; 21 start parameter; 22
// parameter range; 23, 24 short tests; 25 copy; 26 break; 27 trim; 28 copy
// after a degenerate break; 31 terminals; 32 vertex id; 33 vertex; 41 curve
// element; 42 edge id; 43 edge; 44 vertex attachment; 99. On failure the
// item may hold an end vertex without an edge.
int ax_CreateEdge4IntersectionCurve(const double adTole[3], double dTol, int bCut, AX_INT_TRY_POS* pzItem,
                                    int bDefer);

#endif
