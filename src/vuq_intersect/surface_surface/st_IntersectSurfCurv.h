// Where a curve of the divided surface (a patch boundary or a middle
// iso-curve) meets the reference surface: the points where it crosses, or
// enters or leaves a stretch on the surface, in curve order; whether it lies
// on the surface altogether; and the thinning of points too close along it.
//
// Failures throw KxuRuntimeError after a record under the function's name;
// a failing surface-curve intersection only counts as no point.
#ifndef ST_INTERSECT_SURF_CURV_H
#define ST_INTERSECT_SURF_CURV_H

#include "vuq_intersect/surface_surface/KitSsi2Option.h"

#include "nurbs/it/itIntPntArray.h"
#include "nurbs/it/itSrfCrvSegPair.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

namespace vuq {

using KitSsi2IntPntList = std::vector<IT_INT_PNT>;

// adRefBox: the reference surface's axis box (xmin, ymin, zmin, xmax, ymax,
// zmax). iMode 0: the crossings only; 1: also the ends of on-surface
// stretches; 2: as 1, but the ends of stretches that run to an end of the
// curve go to *pvzTouch (optional), handed over only when no other point
// remains. *pbOnSurf (optional): every part of the curve examined lies on
// the surface. pzSegBox: the reference surface's segment boxes, or null.
void st_IntersectSurfCurv(const KitSsi2Option& zOption, NF_SURFACE* pzRefNbf, NF_SURFACE* pzTrimmedRefNbf,
                          const double adRefBox[6], NW_CURVE* pzCurve, int iMode, KitSsi2IntPntList* pvzIntPnt,
                          KitSsi2IntPntList* pvzTouch, bool* pbOnSurf, IT_SURF_ALL_SEG_MMBOX* pzSegBox);
// Whether the curve lies on the surface within dTol, from adStartUv or,
// without it, from the projection of the curve's start point.
bool st_IsCurveOnSurf(const KitSsi2Option& zOption, NW_CURVE* pzCurve, NF_SURFACE* pzNbf, const double* adStartUv,
                      const double adBox[6]);
// Whether the curve is shorter than dTol.
bool st_IsShortCurve(const KitSsi2Option& zOption, NW_CURVE* pzCurve);
// Drops every point that lies within a piece shorter than 2 dTol after the
// last point kept.
void st_CullShortSegmentOfIntPnt(const KitSsi2Option& zOption, NW_CURVE* pzCurve, KitSsi2IntPntList* pvzIntPnt);

} // namespace vuq

#endif
