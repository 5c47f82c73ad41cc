/*
 * Fits a surface to curves by running one fitter up to three times with different settings on a
 * private, non-rational copy of the start surface. The first converged trial ends the search;
 * otherwise the results are kept side by side and the one with the smallest gap is chosen at the
 * end. Holders own the surfaces in between, so early returns free them.
 */
#include "vuq_heal/primitives/hl_CalcSurfaceFitToCurves.h"

#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToCurves4.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <utility>

namespace {

const char* const NAME = "hl_CalcSurfaceFitToCurves";

// Owns one surface and frees it at scope exit; copying is deleted because two holders would free
// the same surface. A result leaves by swapping p with the caller's null pointer, which leaves the
// destructor nothing to free.
struct SurfHolder {
    NF_SURFACE* p = nullptr;
    SurfHolder() = default;
    SurfHolder(const SurfHolder&) = delete;
    SurfHolder& operator=(const SurfHolder&) = delete;
    ~SurfHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// Per trial: order raised with the sampled evaluation, the preparation of
// the constraint points, the distance-check setting.
struct Trial {
    int bRaiseOrder, iSelect, bKeepMid;
};
constexpr Trial ST_TRIALS[3] = {{0, 2, 1}, {0, 0, 0}, {1, 1, 1}};

} // namespace

int hl_CalcSurfaceFitToCurves(const double adTol[3], double dFitTol, const NF_SURFACE* pzStart, int nCurve,
                              NW_CURVE* const* apzCurve, int iUnused, NF_SURFACE** ppzOut, double* pdNewGap)
{
    (void)iUnused;
    if (ppzOut == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *ppzOut = nullptr;
    if (adTol == nullptr || pzStart == nullptr || nCurve < 1 || apzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iType = 0;
    if (ac_GetNbfType(pzStart, &iType) == 0 && iType == NF_TYPE_PLANE)
        return AX_NOT_AVAILABLE(NAME);
    SurfHolder zStart;
    if (nfCpyNbf(pzStart, &zStart.p) != 0 || zStart.p == nullptr)
        return ax_Fail(NAME, 11, "nfCpyNbf");
    int bRatU = 0, bRatV = 0;
    if (gm_CheckNbfRational(adTol, zStart.p, &bRatU, &bRatV) != 0)
        return ax_Fail(NAME, 33, "gm_CheckNbfRational");
    if (bRatU || bRatV) {
        SurfHolder zApx;
        if (mkApNb38(adTol, zStart.p, &zApx.p) != 0 || zApx.p == nullptr)
            return ax_Fail(NAME, 41, "mkApNb38");
        // After the swap zApx holds the rational copy and frees it at the end of this block.
        std::swap(zStart.p, zApx.p);
    }
    int iBendCheck = 0;
    ax_GetSwitch(AX_SW_FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY, &iBendCheck);

    SurfHolder azOut[3];
    double adGap[3] = {-1.0, -1.0, -1.0};
    int aiRc[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const Trial& t = ST_TRIALS[i];
        aiRc[i] = gm_FitSurfaceToCurves4(adTol, dFitTol, -1.0, zStart.p, nCurve, apzCurve, -1.0, 0, iBendCheck != 0,
                                         t.bRaiseOrder, t.iSelect, t.bKeepMid, -1.0, &azOut[i].p, nullptr, nullptr,
                                         &adGap[i], nullptr);
        // An interruption ends the whole search; surfaces from earlier trials are dropped with
        // their holders.
        if (aiRc[i] == GM_FIT_INTERRUPTED)
            return GM_FIT_INTERRUPTED;
        if (aiRc[i] == GM_FIT_CONVERGED && azOut[i].p != nullptr) {
            if (pdNewGap != nullptr)
                *pdNewGap = adGap[i];
            std::swap(*ppzOut, azOut[i].p);
            return 0;
        }
    }
    // Trials without a surface are skipped, and the strict comparison keeps the earlier trial on a
    // tie. With gaps 0.03 and 0.01 and no third surface, iBest goes from 0 to 1 and stays there.
    int iBest = -1;
    for (int i = 0; i < 3; ++i)
        if (azOut[i].p != nullptr && (iBest < 0 || adGap[i] < adGap[iBest]))
            iBest = i;
    if (iBest >= 0) {
        if (pdNewGap != nullptr)
            *pdNewGap = adGap[iBest];
        std::swap(*ppzOut, azOut[iBest].p);
        return GM_FIT_NOT_CONVERGED;
    }
    // Only positive codes count as failures here, and the first one is reported; if there is none,
    // the answer is that nothing was made.
    for (const int iRc : aiRc)
        if (iRc > 0)
            return ax_Fail(NAME, iRc, "gm_FitSurfaceToCurves4");
    return GM_FIT_NOTHING_TO_DO;
}
