// Moving the ends of edge curves onto their vertices after other repairs
// moved curves, surfaces or vertices, in one loop, in a face's outer loop,
// for one edge or over a body; over a body the edges that the fitting left
// short are deleted afterwards.
//
// Every fitting calls ax_AdjustCurveTerminalToVertex with the calculation
// tolerances and the switches: 19 HEAL_EDGE_ON_FACE non-zero and equal to
// 3, 234 AVOID_LOOP_SELFINT_CREATION, 196 USE_UV3D_IN_HEALING.
#ifndef AX_FIT_EDGE_TO_VTX_IN_BODY_H
#define AX_FIT_EDGE_TO_VTX_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The edges of the loop's uv-curves that are not degenerate, in loop order;
// stops at the first failure. 0; 1 the calculation tolerances; 3 the
// loop's uv-curves; 4 a test or a fitting failed (recorded under its name).
int ax_FitEdgeTerminalInLoop(AX_ELEMENT* pzLoop);
// ax_FitEdgeTerminalInLoop on the face's first outer loop; a face without
// one is done. 0; 3 the loop's fitting.
int ax_FitEdgeTerminalOfOuterLoop(AX_ELEMENT* pzFace);
// One edge. 0; 1 the calculation tolerances; 2 the fitting.
int st_FitEdgeTerminalToVtx(AX_ELEMENT* pzEdge);
// st_FitEdgeTerminalToVtx on every edge (progress 0 to 100), then
// ax_RemoveShortEdgeAfterFittingEdgeToVtx on a snapshot of the edges;
// failing edges are logged and the walks go on. 0; 1 null body; 11 the
// first walk; 12 the second.
int ax_FitEdgeToVtxInBody(AX_ELEMENT* pzBody);

#endif
