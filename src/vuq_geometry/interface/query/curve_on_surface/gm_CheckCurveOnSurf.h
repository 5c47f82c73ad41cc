// Whether a 3D curve lies on a surface, the geometry routines' walk
// (gr_CheckCurveOnSurf3) under the current model's tolerances. The form of
// gm_CheckCurveOnSurf3 here is the thirteen-argument one; the kernel's own
// walk of the same name is in gm_CheckCurveOnSurf3.h.
#ifndef GM_CHECK_CURVE_ON_SURF_H
#define GM_CHECK_CURVE_ON_SURF_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adTol: point coincidence, underflow, fitting; dTol the on-surface
// distance. Model tolerance 0 and 3 (degrees) decide when the uv curve's
// point (pzUvCurve, may be null) is taken as reference; adStartUv the start
// (u, v) or null; bNoRecovery 1 skips the recovery search. *pbOnSurf 1 when
// every sample lies within dTol; piSpan, adLastUv and pnCount optional, the
// arrays (ts_free) filled only when pnCount is given. 0; 1 tolerance 0
// unreadable; 2 tolerance 3 unreadable; else gr_CheckCurveOnSurf3's code,
// logged.
int gm_CheckCurveOnSurf4(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                         const NW_CURVE* pzUvCurve, const double adStartUv[2], int bNoRecovery, int* pbOnSurf,
                         int32_t* piSpan, double adLastUv[2], int32_t* pnCount, double** ppdParam,
                         double** ppdPoint, double** ppdUv);
// With the recovery search.
int gm_CheckCurveOnSurf3(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                         const NW_CURVE* pzUvCurve, const double adStartUv[2], int* pbOnSurf, int32_t* piSpan,
                         double adLastUv[2], int32_t* pnCount, double** ppdParam, double** ppdPoint,
                         double** ppdUv);
// Without a uv curve, the distance being the model's tolerance 11, or the
// fitting tolerance of adTol when tolerance 11 lies below its underflow
// tolerance. 1 when tolerance 11 is unreadable, else gm_CheckCurveOnSurf3's.
int gm_CheckCurveOnSurf2(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                         int* pbOnSurf, int32_t* piSpan, double adLastUv[2], int32_t* pnCount, double** ppdParam,
                         double** ppdPoint, double** ppdUv);
// Neither the last (u, v) nor the samples.
int gm_CheckCurveOnSurf(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                        int* pbOnSurf, int32_t* piSpan);

#endif
