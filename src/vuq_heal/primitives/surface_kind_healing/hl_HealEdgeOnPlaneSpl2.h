// A new curve for a bad edge between a plane and a spline surface: their
// intersection recomputed, a side curve of the spline surface, or the
// intersection with the spline surface extended so that the plane cuts it.
#ifndef HL_HEAL_EDGE_ON_PLANE_SPL2_H
#define HL_HEAL_EDGE_ON_PLANE_SPL2_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. adUv: the edge's start
// vertex on the other surface (u, v), then on the plane. pzPlaneSurf: the
// plane face's surface with its plane form. *piBndFlag: the other uv-curve's
// boundary flag, updated to the new curve. *ppzNewCurve, *ppzNewOther (an
// extended free-form copy of the other surface) are the caller's and may
// stay null on 0; *piNewForm the new surface's form, -1 when none.
// 0; -100 no new curve, or one whose end moves more than the limit of
// modification; -200 the curve lies on the plane but the other surface has
// to be refitted; 1 the limit; 11 the healing failed otherwise; 12 the
// movement.
int hl_HealEdgeOnPlaneSpl2(const double adTol[3], NW_CURVE* pzCurve, const double adUv[4], NF_SURFACE* pzPlaneSurf,
                           NF_SURFACE* pzOther, int* piBndFlag, NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewOther,
                           int* piNewForm);

#endif
