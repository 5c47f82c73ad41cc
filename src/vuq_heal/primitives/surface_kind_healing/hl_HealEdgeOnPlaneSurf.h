// Healing of a bad edge between a plane face and another face: the edge is
// recomputed as the plane's intersection with the other surface, moved onto
// a side of it, or the other surface is extended so that the plane cuts it.
#ifndef HL_HEAL_EDGE_ON_PLANE_SURF_H
#define HL_HEAL_EDGE_ON_PLANE_SURF_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// pzUvc1, pzUvc2: the edge's uv-curves (either may be the plane face's).
// *pbHealed 1 when a new edge curve or other surface was stored.
// asSurfStatus (may be null): per trimmed-surface id, set to 2 for the
// other face's trimmed surface when geometry moved on it.
// 0 done (healed or nothing to do); -100 no acceptable new geometry,
// nothing stored; -200 stored, but the other surface has to be refitted
// (its uv-curve is gap-marked); otherwise the failing step: 1, 2 the edge's
// curve, the plane; 3 to 10 the uv-curves' trimmed surfaces, start
// parameters and boundary flag; 11 the other surface; 101 the bad-edge
// test; 15 the partial-boundary heal; 16, 39 ids; 17, 18 re-reading after
// it; 13 the other surface's form; 14 the analytic heal; 32 the spline
// heal; 33 the validation; 35, 40, 36 storing the curve, the plane, the
// other surface; 37 the boundary flag; 38, 101, 102 the gap marks. Composite
// codes are the callee's code x 100 + the step.
int hl_HealEdgeOnPlaneSurf(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2,
                           AX_ELEMENT* pzPlaneFace, int* pbHealed, int16_t* asSurfStatus);

#endif
