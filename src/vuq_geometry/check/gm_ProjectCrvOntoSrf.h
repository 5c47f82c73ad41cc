// Projection of a curve onto a surface with the current model's settings
// and tolerances.
#ifndef GM_PROJECT_CRV_ONTO_SRF_H
#define GM_PROJECT_CRV_ONTO_SRF_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adTol: the calculation tolerances. adStartUv: (u, v) of the curve's start
// point on the surface, or null to find it. The projected curve is the
// caller's (nwFreNbs). Reads model tolerances 0 and 3 and the model's UV
// tolerance 0 (a failure returns the reader's code), builds the settings
// of the current model and projects (gr_ProjectCrvOntoSrf): 0; 11 the
// projection failed; 12 it collapsed to a point.
int gm_ProjectCrvOntoSrf(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                         NW_CURVE** ppzResult);
// The same through gr_ProjectCrvOntoSrf2: a collapse gives 0, *piCollapsed
// 1 and no curve.
int gm_ProjectCrvOntoSrf2(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                          const double adStartUv[2], NW_CURVE** ppzResult, int32_t* piCollapsed);

#endif
