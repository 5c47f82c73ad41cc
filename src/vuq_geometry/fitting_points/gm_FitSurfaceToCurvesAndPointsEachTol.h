// Deformation of a surface until constraint curves, points and
// curve-tolerance points lie within their own tolerances, in rounds of
// measuring, control-point insertion and weighted refits.
#ifndef GM_FIT_SURFACE_TO_CURVES_AND_POINTS_EACH_TOL_H
#define GM_FIT_SURFACE_TO_CURVES_AND_POINTS_EACH_TOL_H

#include "nurbs/zb/zb_types.h"

// The ends that are not step failures.
enum : int {
    GM_FIT_CP_MET = 0,
    GM_FIT_CP_START_MEETS = -1,
    GM_FIT_CP_NO_PROGRESS = -2,
    GM_FIT_CP_SHAPE_FAILED = -3,
    GM_FIT_CP_LIMIT = -100,
    GM_FIT_CP_NULL_OUTPUT = 1,
};

// pdTol: distance, zero and stagnation tolerance. Curves come in pairs (on
// or near the start surface, target with the same parameterisation);
// points as x, y, z triples, their (u, v) on the start surface optional
// (projected when null). The start surface and the caller's curves are
// only read. *ppzNbfOut and *ppzNbfAccept (nfFreNbf) belong to the caller.
// 0 met after at least one round; -1 the start surface meets the
// tolerances (only *pdFirstGap set); -2 no further progress; -3 a new
// surface failed the shape check; -100 time (10 s), weight or round (200)
// limit; each negative end other than -1 hands out a surface. 1 null
// ppzNbfOut; 2 to 30 a step failed (no output); 99 an exception.
int gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
    const double* pdTol, double dCurveTol, double dAcceptTol, double dPointTol, const NF_SURFACE* pzNbfInit,
    int nCurve, NW_CURVE* const* ppzCurveOnSrf, NW_CURVE* const* ppzCurve, int nPoint, const double* pPointOnSrf,
    const double* pPoint, const double* pPointUv, double dFlexibility, int bKeepCurveState, int bCheckShape,
    int bRaiseOrder, int iConstraintType, NF_SURFACE** ppzNbfOut, NF_SURFACE** ppzNbfAccept, double* pdFirstGap,
    double* pdGap, double* pdAcceptGap, int iMode, int nCurvePoint, const double* pCurvePointOnSrf,
    const double* pCurvePoint, const double* pCurvePointUv);

#endif
