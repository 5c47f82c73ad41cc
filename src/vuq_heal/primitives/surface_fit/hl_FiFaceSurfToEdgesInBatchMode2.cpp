/*
 * Takes the effort limits from the environment, hands them to the surface fitter and refits the
 * face while they hold. The guard object has to exist before the first limit is set, otherwise the
 * old values would be lost.
 */
#include "vuq_heal/primitives/surface_fit/hl_FiFaceSurfToEdgesInBatchMode2.h"

#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/KgmAutoRestoreFittingLimits.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToCurves4.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

#include <cstdlib>

namespace {

// mog_atoi saturates, so a huge value is the largest int, never undefined.
int st_EnvironmentInt(const char* acName, int iDefault)
{
    // Only an unset variable gives the default; an empty one is still converted.
    const char* ac = std::getenv(acName);
    return ac == nullptr ? iDefault : static_cast<int>(mog_atoi(ac));
}

} // namespace

int hl_FiFaceSurfToEdgesInBatchMode2(AX_ELEMENT* pzFace, int* pbChanged, double* pdGapBefore, double* pdGapAfter)
{
    const KgmAutoRestoreFittingLimits zRestore;
    const int iIteration = st_EnvironmentInt("QRV_FIT_SURF_MAX", 10);
    if (iIteration > 0)
        gm_SetMaxIteration4FittingSurface(iIteration);
    gm_SetLimitTime4FittingSurface(st_EnvironmentInt("QRV_FIT_SURF_TIME", 60));
    int iKeepG1 = 0;
    ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, &iKeepG1);
    const int iRc = hl_FitFaceSurfToEdges(pzFace, iKeepG1, pbChanged, pdGapBefore, pdGapAfter);
    // An interruption keeps its own code and raises no error, so callers can tell it from a failed
    // fit.
    if (iRc == GM_FIT_INTERRUPTED)
        return iRc;
    if (iRc != 0)
        return ax_Fail("hl_FiFaceSurfToEdgesInBatchMode2", 12, "hl_FitFaceSurfToEdges");
    return 0;
}
