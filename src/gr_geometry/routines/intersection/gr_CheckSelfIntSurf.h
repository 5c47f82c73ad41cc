// Whether a surface intersects itself: two places far apart on the surface
// that come closer in space than a distance. A cascade from cheap to dear:
// the analytic form, the control net, the boundaries and iso-curves, an
// optional refinement where the net folds, the grid check over a sampled
// mesh and a test of folded corners.
#ifndef GR_CHECK_SELF_INT_SURF_H
#define GR_CHECK_SELF_INT_SURF_H

#include "nurbs/zb/zb_types.h"

class GrgGeometryRoutines;

// pzCtx may be null (defaults). adTol: point, underflow, fitting tolerance.
// dModelTol0, dModelTol3: model tolerances 0 and 3 (3 attaches analytic
// forms). iKeepPole non-zero computes undetermined pole flags without
// storing them; bRefine refines the net where it folds; bStrict is the
// stricter variant (no corner test). *piFound is required; adPlace (u1, v1,
// u2, v2) is optional and meaningful only with found 1. pnUnchecked
// (optional) receives the number of sub-tests that failed and were taken as
// "no hit" (0 means the surface was fully checked). The surface may get a
// polynomial form, pole flags and an analytic form stored.
// 0; 1 null piFound; 11 boundary prediction; 12 grid check; 13 grid check of
// the refined surface; 21 knot insertion; 101 control-net prediction.
int gr_CheckSelfIntSurf2_opt(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                             double dModelTol3, double dDist, NF_SURFACE* pzSurface, int iKeepPole, int bRefine,
                             int bStrict, int* piFound, double* adPlace, int* pnUnchecked = nullptr);

// The same with keep-pole-flags 0, refine 1, strict 0.
int gr_CheckSelfIntSurf2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                         double dModelTol3, double dDist, NF_SURFACE* pzSurface, int* piFound, double* adPlace,
                         int* pnUnchecked = nullptr);

#endif
