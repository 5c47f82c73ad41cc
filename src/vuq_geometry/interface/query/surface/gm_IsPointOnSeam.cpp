/*
 * Chooses the boundary nearer to the parameter in the given direction, evaluates the surface there
 * and accepts that side if the point lies close enough. The other parameter is kept as given. An
 * error leaves *piSide unwritten.
 */
#include "vuq_geometry/interface/query/surface/gm_IsPointOnSeam.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/nf/nf_eval.h"
#include "ts_utility/ts_runtime.h"

#include <cmath>

namespace {

enum : int { GM_SEAM_RC_NULL = 1, GM_SEAM_RC_RANGE = 2, GM_SEAM_RC_EVALUATE = 3 };

} // namespace

int gm_IsPointOnSeam(const double adTol[3], const NF_SURFACE* pzSurface, int iDirection, const double adUv[2],
                     const double adPoint[3], int* piSide)
{
    static const char* const acName = "gr_IsPointOnSeam";
    if (adTol == nullptr || pzSurface == nullptr || adUv == nullptr || piSide == nullptr ||
        (iDirection != 0 && iDirection != 1)) {
        ts_ErrorPush(acName, GM_SEAM_RC_NULL, "NULL pointer", __FILE__, __LINE__);
        return GM_SEAM_RC_NULL;
    }
    double adRange[4] = {0.0, 0.0, 0.0, 0.0};
    if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0) {
        ts_ErrorPush(acName, GM_SEAM_RC_RANGE, "gr_GetSurfParamRange", __FILE__, __LINE__);
        return GM_SEAM_RC_RANGE;
    }
    // The range is stored as u start, u end, v start, v end, so direction 1 reads entries 2 and 3.
    const double dStart = adRange[2 * iDirection], dEnd = adRange[2 * iDirection + 1];
    // On a range of 0 to 4, a parameter of 1 picks side 1, while 2, exactly the middle, picks side
    // 2.
    const int iSide = adUv[iDirection] < 0.5 * (dStart + dEnd) ? 1 : 2;
    double adAt[2] = {adUv[0], adUv[1]};
    adAt[iDirection] = iSide == 1 ? dStart : dEnd;
    double d = 0.0;
    // Without a point d stays 0, so with a positive adTol[2] the nearer side is reported however
    // far the parameter is from it.
    if (adPoint != nullptr) {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double adS[3];
        if (nfGtPtVc(&zTol, 0, adAt[0], adAt[1], pzSurface, adS, nullptr, nullptr) != 0) {
            ts_ErrorPush(acName, GM_SEAM_RC_EVALUATE, "gr_sfvect", __FILE__, __LINE__);
            return GM_SEAM_RC_EVALUATE;
        }
        d = std::sqrt((adS[0] - adPoint[0]) * (adS[0] - adPoint[0]) + (adS[1] - adPoint[1]) * (adS[1] - adPoint[1]) +
                      (adS[2] - adPoint[2]) * (adS[2] - adPoint[2]));
    }
    *piSide = d < adTol[2] ? iSide : 0;
    return 0;
}
