// Recalculation of an edge's intersection curve on its two surfaces, by
// surface kind: a plane with a plane, cylinder, cone or sphere is rebuilt
// exactly; a plane with anything else by the plane-spline iteration; two
// other surfaces by the spline-spline iteration.
#ifndef INT_RECALC_INT_2SRF_H
#define INT_RECALC_INT_2SRF_H

#include "nurbs/zb/zb_types.h"

// dModLimit 0 or less: the default limit. adRefUv1/2 may be null.
// *ppzNewSurface1/2 are nulled on entry; on 0 *ppzNewCurve holds the new
// curve and a plane bounded anew around it comes back as a NURBS surface in
// its slot. Negative answers of the builders pass on unchanged (a curve
// handed out with them belongs to the caller); on a positive code nothing
// is handed out. 0; 1 a null output slot; 11 to 13 the analytic forms;
// 21/31 the plane-spline fallback after the exact construction declined;
// 22/32 the plane-spline recalculation; 23/33 the bounding of the plane;
// 24/34 the bounded plane's NURBS surface; 41 the spline-spline
// recalculation.
int int_ReCalcInt2Srf2(const double adTol[3], double dModLimit, NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                       NF_SURFACE* pzSurface2, const double* adRefUv1, const double* adRefUv2, int bFitEnds,
                       NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewSurface1, NF_SURFACE** ppzNewSurface2);
// The default limit, ends not fitted.
int int_ReCalcInt2Srf(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface1, NF_SURFACE* pzSurface2,
                      const double* adRefUv1, const double* adRefUv2, NW_CURVE** ppzNewCurve,
                      NF_SURFACE** ppzNewSurface1, NF_SURFACE** ppzNewSurface2);

#endif
