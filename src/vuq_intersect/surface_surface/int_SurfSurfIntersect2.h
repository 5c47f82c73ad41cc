// Intersection curves of two NURBS surfaces by the first-generation
// surface-surface intersection: two planes meet in their line, a plane and
// another surface go to the plane against trimmed surface intersection,
// and every other pair is subdivided into the pair tree, swept for start
// points and traced into curves; only a pair of general-type surfaces that
// are planes or cylinders within the fitting tolerance keeps its exact
// lines and conics instead. The call writes caches (normalised knots,
// analytic forms, polynomial patches, boundary curves) on both surfaces:
// prepare them before a parallel region, or give each thread its own.
#ifndef INT_SURF_SURF_INTERSECT2_H
#define INT_SURF_SURF_INTERSECT2_H

#include "nurbs/zb/zb_types.h"

// Why the tracing gave up. A search that gives up answers with this code
// and no curve: the surfaces may well meet.
enum IntSsiAbandon : int {
    INT_SSI_ABANDON_NONE = 0,
    INT_SSI_ABANDON_POINT_LIMIT = 61, // traces ended at the point limit (tangent surfaces?)
    INT_SSI_ABANDON_OVERLAP = 62,     // start points where the surfaces overlap or touch along a curve
    INT_SSI_ABANDON_TRACE = 64,       // a start point whose trace failed lies on no curve
    INT_SSI_ABANDON_CURVES = 65,      // more curves than the call takes
};

// Tracing loop limits.
enum : int {
    INT_SSI_MAX_CURVE = 50,
    INT_SSI_MAX_LIMIT_TRACE = 2, // more traces at the point limit abandon
    INT_SSI_LARGE_PAIR_LIST = 500, // above it one such trace abandons
    INT_SSI_MAX_OVERLAP = 2,
};

// What a call did, for callers that want to know why it gave up or how it
// got its answer. Zero-filled on entry.
struct IntSsiDriverStatus {
    int iAbandon;    // IntSsiAbandon, also the call's result when set
    int nPair;       // pairs of the final list (0 for the plane cases)
    int nTraced;     // curves traced (all freed when abandoned)
    int nPointLimit; // traces that ended at the point limit
    int nOverlap;    // traces refused at start points where the surfaces overlap
    int nNoPoint;    // pairs swept without a common point
    int nContact;    // isolated points where the surfaces touch (no curve)
    int nFailed;     // traces that failed at their start point
    int bCoincident; // 1: the surfaces are one within the tolerance (no curve)
};

// adTol: coincidence, underflow, fitting; dTol the intersection tolerance;
// dAngle (radians, <= 0 none) handed to the tracer. Both surfaces are
// normalised in place and planes get their analytic form. bUseStartPnt 1:
// the first curve is traced from adStartPnt with parameters adStartUv (u, v
// on the first surface, then on the second). iPlaneTrimMode goes to
// int_PlaneTrimSfIntersect. The outputs (may be null) are null and 0 on
// entry: *pnCurve curves in *papzCurve (ax_calloc; each curve nwFreNbs);
// the count is written also without the array; pieces whose ends meet are
// joined into one curve. pzStatus (may be null). Surfaces that touch in
// isolated points only, and surfaces that are one point set within
// max(adTol[2], dTol) however they are parametrised, give no curve and 0.
// 0; 11 "Illegal input" (also a surface, or a start point in use, with a
// value that is not finite, ac_IsNbfFinite); 12, 13 ax_NormalizeSurface;
// 14, 15 ac_GetNbfType; 21, 22 gm_AttachAnalyticSurface and 23, 24
// ac_GetNbfAnalytic of the first, second plane; 25 gm_IntPlanePlane; 26
// gm_CnvLineToNURB; 31 gm_AttachAnalyticSurface, 32 ac_GetNbfPlane, 33
// nfAllocTrimSf or nfCpyNbf, 34 int_PlaneTrimSfIntersect (one plane); 41
// int_SsiTree; 51 int_SsiTreeGetUnmarkedPair; 52 int_SsiTreeFineSweep; 53,
// 54 int_SsiFreeSSIData; 56 int_SsiJoinCurvesAtEnds; 61, 62, 64, 65 the
// tracing gave up (IntSsiAbandon); 99 an exception or no memory.
int int_SurfSurfIntersect2(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1,
                           NF_SURFACE* pzSurf2, int bUseStartPnt, int iPlaneTrimMode, const double adStartPnt[3],
                           const double adStartUv[4], NW_CURVE*** papzCurve, int* pnCurve,
                           IntSsiDriverStatus* pzStatus = nullptr);

#endif
