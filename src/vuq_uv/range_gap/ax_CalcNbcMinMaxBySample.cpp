/*
 * Evaluates a curve at sampled parameters, folds the points into a running box and counts, per
 * coordinate, the steps up and down. The entry function checks pointers and clears the trends, the
 * inner function samples and evaluates, and Trend turns each pair of counts into a sign. The first
 * sample seeds both the box and the previous point, so the samples have to be taken in order along
 * the curve.
 */
#include "vuq_uv/range_gap/ax_CalcNbcMinMaxBySample.h"

#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nw/nw_eval.h"

#include <algorithm>

namespace {

const char* const NAME = "ax_CalcNbcMinMaxBySample";
enum : int { AX_RC_EXCEPTION = 99 };

struct ParamHolder {
    double* p = nullptr;
    ~ParamHolder()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

int32_t Trend(int nUp, int nDown)
{
    // One step up against eleven down is dropped, as 0.1 * 11 > 1, giving -1; against ten it is
    // kept, as 1.0 > 1 fails, giving 0.
    if (nUp > 0 && 0.1 * nDown > nUp)
        nUp = 0;
    if (nDown > 0 && nDown < 0.1 * nUp)
        nDown = 0;
    if (nUp > 0 && nDown == 0)
        return 1;
    if (nUp == 0 && nDown > 0)
        return -1;
    return 0;
}

int CalcNbcMinMaxBySample(const double adTol[3], NW_CURVE* pz, double* adMin, double* adMax, int32_t* aiTrend)
{
    if (pz->mord < 1)
        return ax_Fail(NAME, 11, "ac_GetNbcOrd");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const int nStep = pz->ratflg != 0 ? 3 * pz->mord : pz->mord;
    double adPrev[3] = {0.0, 0.0, 0.0};
    ParamHolder zParam;
    int n = 0;
    if (gm_SamplePointsOnCurve(adTol[1], pz, nStep, &n, &zParam.p) != 0 || zParam.p == nullptr || n < 1)
        return ax_Fail(NAME, 21, "gm_SamplePointsOnCurve");
    if (nwGtPtVc(&zTol, 0, zParam.p[0], pz, adPrev, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 12, "nwGtPtVc");
    // The box goes straight to the caller, so a failure at a later sample leaves it covering the
    // samples before that one, with the trends still 0.
    std::copy(adPrev, adPrev + 3, adMin);
    std::copy(adPrev, adPrev + 3, adMax);
    int anUp[3] = {0, 0, 0}, anDown[3] = {0, 0, 0};
    for (int i = 1; i < n; ++i) {
        double ad[3] = {0.0, 0.0, 0.0};
        if (nwGtPtVc(&zTol, 0, zParam.p[i], pz, ad, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 13, "nwGtPtVc");
        for (int k = 0; k < 3; ++k) {
            adMin[k] = std::min(adMin[k], ad[k]);
            adMax[k] = std::max(adMax[k], ad[k]);
            if (ad[k] > adPrev[k] + adTol[0])
                ++anUp[k];
            else if (ad[k] < adPrev[k] - adTol[0])
                ++anDown[k];
            // Moves on even when the step was too small to count, so a slow drift in steps below
            // adTol[0] leaves the trend at 0.
            adPrev[k] = ad[k];
        }
    }
    for (int k = 0; k < 3; ++k)
        aiTrend[k] = Trend(anUp[k], anDown[k]);
    return 0;
}

} // namespace

int ax_CalcNbcMinMaxBySample(const double adTol[3], NW_CURVE* pzCurve, double adMin[3], double adMax[3],
                             int32_t aiTrend[3])
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (adMin == nullptr || adMax == nullptr || aiTrend == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        aiTrend[0] = aiTrend[1] = aiTrend[2] = 0;
        if (adTol == nullptr || pzCurve == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return CalcNbcMinMaxBySample(adTol, pzCurve, adMin, adMax, aiTrend);
    });
}
