/*
 * Projects a curve's samples in order onto one surface, each from the previous foot, and stops at
 * the first that lies farther than dTol. One projection object is prepared before the loop and
 * serves every sample. A uv curve only offers a second start for samples that miss. Neither a miss
 * nor an unusable uv curve is an error.
 */
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum : int {
    GM_COS_RC_NULL = 1,
    GM_COS_RC_KNOTS = 2,
    GM_COS_RC_COPY = 3,
    GM_COS_RC_EVALUATE = 11,
    GM_COS_RC_PROJECT = 12,
};

const char* const s_acName = "gm_CheckCurveOnSurf3";

int st_Fail(int iCode, const char* acText)
{
    erPush(s_acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Order 2 without weights takes 8, where twice the order would give only 4. Order 4 takes 8, or 32
// when rational.
int st_SamplesPerSpan(const NW_CURVE* pz)
{
    return pz->ratflg != 0 ? 8 * pz->mord : (pz->mord == 2 ? 8 : 2 * pz->mord);
}

} // namespace

int gm_CheckCurveOnSurf3(const double adTol[3], double dTol, const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface,
                         const NW_CURVE* pzUvCurve, const double adStartUv[2], int* pbOnSurf, double* pdMaxDist)
{
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || pbOnSurf == nullptr)
        return st_Fail(GM_COS_RC_NULL, "NULL pointer");
    *pbOnSurf = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    std::vector<double> vT;
    if (!vuq::st_SpanSamples(pzCurve, st_SamplesPerSpan(pzCurve), 1e-8, &vT))
        return st_Fail(GM_COS_RC_KNOTS, "nwGetDbl");
    vuq::st_SurfaceProjection zProjection;
    if (!zProjection.Init(adTol, pzSurface))
        return st_Fail(GM_COS_RC_COPY, "nfCpyNbf");

    // The projections run with these tolerances; the caller's come back.
    gmThreadTolerances zThreadTol;
    zThreadTol.Set(adTol);
    // Marks the height of the error stack, so that only reports added by the walk are dropped at
    // its end. The failure returns inside the loop skip that and keep theirs.
    int32_t nKeep = 0;
    erGetNum(&nKeep);

    double u = adStartUv != nullptr ? adStartUv[0] : zProjection.MidU();
    double v = adStartUv != nullptr ? adStartUv[1] : zProjection.MidV();
    double dUv0 = 0.0, dUv1 = 0.0;
    const double dT0 = vT.front(), dT1 = vT.back();
    // The last condition protects the division by dT1 - dT0 in the loop.
    const bool bUv =
        pzUvCurve != nullptr && gm_GetCurveParamRange(pzUvCurve, &dUv0, &dUv1) == 0 && dT1 - dT0 > zTol.undflw;
    double dMax = 0.0;
    bool bOn = true;
    for (double t : vT) {
        double adP[3];
        if (nwGtPtVc(&zTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
            return st_Fail(GM_COS_RC_EVALUATE, "nwCvVect");
        // The uv curve's point at the proportional parameter is the better
        // start when it is nearer than the previous foot.
        double uBest = u, vBest = v, dBest = -1.0;
        if (!zProjection.Project(adP, dTol, &uBest, &vBest, &dBest))
            return st_Fail(GM_COS_RC_PROJECT, "gr_SfPrp1_2");
        if (bUv && dBest > dTol) {
            // Samples from 10 to 20 and a uv range from 0 to 2 take t = 15 to w = 1; the clamp
            // catches rounding at the ends.
            const double w = std::clamp(dUv0 + (dUv1 - dUv0) * (t - dT0) / (dT1 - dT0), dUv0, dUv1);
            double adUv[3], uu = 0.0, vv = 0.0, dd = -1.0;
            if (nwGtPtVc(&zTol, 0, w, pzUvCurve, adUv, nullptr, nullptr) == 0) {
                uu = adUv[0];
                vv = adUv[1];
                // A failed second projection is ignored and the first foot stands.
                if (zProjection.Project(adP, dTol, &uu, &vv, &dd) && dd < dBest) {
                    uBest = uu;
                    vBest = vv;
                    dBest = dd;
                }
            }
        }
        u = uBest;
        v = vBest;
        // After a miss this is the largest distance up to that sample, not over the whole curve.
        dMax = std::max(dMax, dBest);
        if (dBest > dTol) {
            bOn = false;
            break;
        }
    }
    // Projections that ended without converging leave reports: no failure.
    erClearTo(nKeep);
    *pbOnSurf = bOn ? 1 : 0;
    if (pdMaxDist != nullptr)
        *pdMaxDist = dMax;
    return 0;
}
