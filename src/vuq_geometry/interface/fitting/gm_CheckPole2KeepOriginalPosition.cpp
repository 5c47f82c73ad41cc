/*
 * Collects one control point for each pole the codes name, then walks the curves and ticks off the
 * poles that a start point touches. One index order runs through the flags, the control points and
 * the error codes 11 to 14, and the ticks are packed back into codes of 0 to 3 at the end. The
 * walk stops early once no pole is left to meet.
 */
#include "vuq_geometry/interface/fitting/gm_CheckPole2KeepOriginalPosition.h"

#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <cmath>

namespace {

const char* const s_acName = "gm_CheckPole2KeepOriginalPosition";

} // namespace

int gm_CheckPole2KeepOriginalPosition(const double adTol[3], const NF_SURFACE* pzSurface, int iPoleU, int iPoleV,
                                      int nCurve, NW_CURVE* const* apzCurves, int* piKeepU, int* piKeepV)
{
    if (piKeepU == nullptr || piKeepV == nullptr || adTol == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *piKeepU = 0;
    *piKeepV = 0;
    int32_t nU = 0, nV = 0;
    if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, &nU, &nV, nullptr, nullptr)) {
        ax_ErrorPush(s_acName, iRc, "nfGetInt", __FILE__, __LINE__);
        return 1;
    }
    // Poles in the order u start, u end, v start, v end.
    const bool abHas[4] = {iPoleU == 1 || iPoleU == 3, iPoleU == 2 || iPoleU == 3, iPoleV == 1 || iPoleV == 3,
                           iPoleV == 2 || iPoleV == 3};
    // A collapsed side is a single point, so one corner stands for it. The u start and the v start
    // both use (0, 0), so one curve can meet both.
    const int32_t aiCpt[4][2] = {{0, 0}, {nU - 1, 0}, {0, 0}, {0, nV - 1}};
    double aadPole[4][3] = {};
    bool abMet[4] = {false, false, false, false};
    int nOpen = 0;
    for (int k = 0; k < 4; ++k) {
        if (!abHas[k])
            continue;
        if (const int iRc = ac_GetNbfCptOrd(adTol[1], pzSurface, aiCpt[k][0], aiCpt[k][1], aadPole[k])) {
            ax_ErrorPush(s_acName, iRc, "ac_GetNbfCptOrd", __FILE__, __LINE__);
            return 11 + k;
        }
        ++nOpen;
    }
    // Without a pole the curves are not looked at, so a null array passes here whatever nCurve
    // says.
    if (nOpen == 0)
        return 0;
    if (nCurve > 0 && apzCurves == nullptr)
        return ax_Fail(s_acName, 21, "NULL pointer");
    for (int c = 0; c < nCurve && nOpen > 0; ++c) {
        double adStart[3], adEnd[3];
        if (const int iRc = gm_GetNbcTerminals(adTol, apzCurves[c], 0, adStart, adEnd, nullptr, nullptr)) {
            ax_ErrorPush(s_acName, iRc, "gm_GetNbcTerminals", __FILE__, __LINE__);
            return 21;
        }
        for (int k = 0; k < 4; ++k) {
            // A pole already met is skipped, so nOpen falls once per pole and not once per curve.
            if (!abHas[k] || abMet[k])
                continue;
            const double dx = adStart[0] - aadPole[k][0], dy = adStart[1] - aadPole[k][1],
                         dz = adStart[2] - aadPole[k][2];
            // A distance equal to the tolerance does not count, and adEnd takes no part in the
            // test.
            if (std::sqrt(dx * dx + dy * dy + dz * dz) < adTol[0]) {
                abMet[k] = true;
                --nOpen;
            }
        }
    }
    *piKeepU = (abMet[0] ? 1 : 0) + (abMet[1] ? 2 : 0);
    *piKeepV = (abMet[2] ? 1 : 0) + (abMet[3] ? 2 : 0);
    return 0;
}
