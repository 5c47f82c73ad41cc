/*
 * Evaluates a curve at both ends and at its mean parameter, stopping at the first failure, so
 * points already evaluated may then be set.
 */
#include "vuq_intersect/analytic_plane/int_IntAnal_RefPoints.h"

#include "nurbs/nw/nw_eval.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

int int_GetReferencePoints(const double adTol[3], const NW_CURVE* pzCurve, double adStart[3], double adMid[3],
                           double adMidTangent[3], double adEnd[3])
{
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return 1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwGtPtVc(&zTol, 0, t0, pzCurve, adStart, nullptr, nullptr) != 0)
        return 2;
    // The mean parameter need not halve the length, and the derivative is not normalised here.
    if (nwGtPtVc(&zTol, 1, 0.5 * (t0 + t1), pzCurve, adMid, adMidTangent, nullptr) != 0)
        return 3;
    if (nwGtPtVc(&zTol, 0, t1, pzCurve, adEnd, nullptr, nullptr) != 0)
        return 4;
    return 0;
}
