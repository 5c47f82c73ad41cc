/*
 * Evaluates a curve point and measures point to curve distance, the latter by sampling for a start
 * value and refining it by projection.
 */
#include "vuq_seam/sm_SeamGeometry.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nw/nw_eval.h"

// Without adD1 a local buffer takes its place, so the evaluator still receives a derivative array
// at order 0.
int sm_CurvePoint(const double adTol[3], double t, const NW_CURVE* pzCurve, double adPoint[3], double* adD1)
{
    const ZB_TOL zTol = sm_ZbTol(adTol);
    double adD1Work[3];
    return nwGtPtVc(&zTol, adD1 != nullptr ? 1 : 0, t, pzCurve, adPoint, adD1 != nullptr ? adD1 : adD1Work, nullptr);
}

int sm_PointCurveDistance(const NW_CURVE* pzCurve, const double adPoint[3], double* pdDist, double* pdParam)
{
    static const int SEEDS = 16;
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    // The valid range lies between the inner knots: with order 4 and 4 control points, knot[3] to
    // knot[4].
    const double t0 = pzCurve->knot[pzCurve->mord - 1], t1 = pzCurve->knot[pzCurve->ncpnt];
    double tSeed = t0, dSeed = -1.0;
    for (int k = 0; k <= SEEDS; ++k) {
        const double t = t0 + (t1 - t0) * k / SEEDS;
        double p[3], dv[3];
        if (ap_GtPtVc(&zTol, 0, t, pzCurve, p, dv, nullptr) != 0)
            return 1;
        const double x = sm_Distance(p, adPoint);
        if (dSeed < 0.0 || x < dSeed) {
            dSeed = x;
            tSeed = t;
        }
    }
    double adFoot[3], t = tSeed, dist = dSeed;
    int iEnd = 0;
    const int iRc = nwCvPrp1(pzCurve, adPoint, tSeed, adFoot, &t, &dist, &iEnd);
    if (iRc != 0 && iRc != -1)
        return iRc;
    // The best sample is kept when the projection ends farther away, so the result never exceeds
    // the sampled distance.
    if (dist > dSeed) {
        dist = dSeed;
        t = tSeed;
    }
    *pdDist = dist;
    if (pdParam != nullptr)
        *pdParam = t;
    return 0;
}
