/*
 * Compares, at each sample of the curve, its surface point with the surface point reached when one
 * parameter is held constant, and accepts the curve only when no sample differs by more than the
 * tolerance. The constant is the mean of the two end values, so neither end is favoured. Distances
 * are taken in model space, so the same slant in parameters weighs more where the surface is
 * stretched. A failing step is recorded under its callee's code but returned as this function's
 * own step number.
 */
#include "vuq_uv/ax_IsIsoparametric2DCurve.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "nurbs/uv/uv_AdjustParamBySurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>

namespace {

const char* const ISO_NAME = "ax_IsIsoparametric2DCurve";
const char* const ISO_SOURCE = "src/vuq_uv/ax_IsIsoparametric2DCurve";

// The record carries the callee's code; the result is our own step.
int Fail(int iStep, int iCalleeCode, const char* acCallee, int iLine)
{
    ax_ErrorPush(ISO_NAME, iCalleeCode, acCallee, ISO_SOURCE, iLine);
    return iStep;
}

double Distance(const double a[3], const double b[3])
{
    const double dx = a[0] - b[0];
    const double dy = a[1] - b[1];
    const double dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

int ax_IsIsoparametric2DCurve(const double adTol[2], double dDistTol, NW_CURVE* pzUvCurve, NF_SURFACE* pzSurface,
                              int iDirection, int* pbIsIso)
{
    // Declared outside the guarded body so that the free after it is reached whichever return the
    // body takes.
    void* pParams = nullptr;
    const int iRc = KXU_GUARD_RC(ISO_NAME, 99, [&]() -> int {
        // Once both pointers pass, the result is set to 0, so a later failure leaves 0 and not the
        // caller's old value.
        if (pbIsIso == nullptr || adTol == nullptr) {
            ax_ErrorPush(ISO_NAME, 1, "NULL pointer", ISO_SOURCE, __LINE__);
            return 1;
        }
        *pbIsIso = 0;
        double adStart[3] = {0, 0, 0};
        double adEnd[3] = {0, 0, 0};
        int iCode = gm_GetNbcTerminals(adTol, pzUvCurve, 0, adStart, adEnd, nullptr, nullptr);
        if (iCode != 0)
            return Fail(11, iCode, "gm_GetNbcTerminals", __LINE__);
        const int iCoord = iDirection == 0 ? 0 : 1;
        // A curve from u = 0.3 to u = 0.305 is compared with u = 0.3025, so each end is 0.0025
        // away in u.
        const double dConstant = (adStart[iCoord] + adEnd[iCoord]) / 2.0;

        int iOrder = 0;
        iCode = ac_GetNbcOrder(pzUvCurve, &iOrder);
        if (iCode != 0)
            return Fail(12, iCode, "ac_GetNbcOrder", __LINE__);

        int nSample = 0;
        double* adParams = nullptr;
        iCode = gm_SamplePointsOnCurve(adTol[1], pzUvCurve, iOrder, &nSample, &adParams);
        // Taken over before the code is checked, so that the release at the end also covers a
        // failed call.
        pParams = adParams;
        if (iCode != 0)
            return Fail(13, iCode, "gm_SamplePointsOnCurve", __LINE__);

        for (int i = 0; i < nSample; ++i) {
            double adUv[3] = {0, 0, 0};
            iCode = ax_gtptvc(adTol, 0, adParams[i], pzUvCurve, adUv, nullptr, nullptr);
            if (iCode != 0)
                return Fail(21, iCode, "ax_gtptvc", __LINE__);
            // Copied before the adjustment below changes adUv in place; the two points are then
            // brought into the surface's range separately.
            double adIso[2] = {adUv[0], adUv[1]};
            adIso[iCoord] = dConstant;

            double adOnCurve[3], adOnIso[3];
            if ((iCode = uvAdjustParamBySurfParamRange(pzSurface, &adUv[0], &adUv[1])) != 0)
                return Fail(22, iCode, "ax_sfvect", __LINE__);
            if ((iCode = ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adOnCurve, nullptr, nullptr)) != 0)
                return Fail(23, iCode, "ax_sfvect", __LINE__);
            if ((iCode = uvAdjustParamBySurfParamRange(pzSurface, &adIso[0], &adIso[1])) != 0)
                return Fail(24, iCode, "ax_sfvect", __LINE__);
            if ((iCode = ax_sfvect(adTol, 0, adIso[0], adIso[1], pzSurface, adOnIso, nullptr, nullptr)) != 0)
                return Fail(25, iCode, "ax_sfvect", __LINE__);
            // A distance equal to the tolerance still passes. The first larger one settles the
            // answer, which is a result and not a failure, so 0 is returned.
            if (Distance(adOnCurve, adOnIso) > dDistTol)
                return 0;
        }
        *pbIsIso = 1;
        return 0;
    });
    ax_free(&pParams);
    return iRc;
}
