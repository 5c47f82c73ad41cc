/*
 * Two entry points gather the same settings from the current model and pass them, with the
 * caller's tolerances and surfaces, to the matching rebuild routine. The shared template does the
 * reading and calls back a lambda that adds the remaining arguments.
 */
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"

#include "gr_geometry/routines/evaluation/gr_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const int AX_TOL_DISTANCE = 0;
const int AX_TOL_ANGLE = 3;

template <class Recalc>
int WithModelSettings(const char* acName, Recalc recalc)
{
    double dDist = 0.0, dAttach = 0.0;
    // An unreadable tolerance ends the call with the accessor's code before the rebuild starts, so
    // the output pointer is not touched.
    if (const int iRc = ax_GetTolByIndex(AX_TOL_DISTANCE, &dDist); iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(AX_TOL_ANGLE, &dAttach); iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    const int bHealing = ax_IsCallingProcessHealing(ax_GetModel()) != 0 ? 1 : 0;
    return recalc(bHealing, dDist, dAttach);
}

} // namespace

int gm_RecalcNurbsSurfFromAnalytic(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzNew)
{
    // The lambda runs before this function returns, so capturing by reference is valid. Distance
    // comes before angle; both are doubles, so a swap would still compile.
    return WithModelSettings("gm_RecalcNurbsSurfFromAnalytic", [&](int bHealing, double a, double b) {
        return gr_RecalcNurbsSurfFromAnalytic(bHealing, adTol, a, b, pzSurface, ppzNew);
    });
}

int gm_RecalcNurbsSurfFromAnalytic2(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzNew)
{
    return WithModelSettings("gm_RecalcNurbsSurfFromAnalytic2", [&](int bHealing, double a, double b) {
        return gr_RecalcNurbsSurfFromAnalytic2(bHealing, adTol, a, b, pzSurface, ppzNew);
    });
}
