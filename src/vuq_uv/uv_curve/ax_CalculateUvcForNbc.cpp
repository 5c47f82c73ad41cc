/*
 * Reads two tolerances of the current model, then hands them with the curve, the surface and the
 * model's geometry routines to gr_CalculateUvcForNbc; the first step that fails ends the call with
 * its code.
 */
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/ax_mkuvc2.h"

namespace {

const char* const NAME = "ax_CalculateUvcForNbc";

} // namespace

int ax_CalculateUvcForNbc(const double adTol[3], NW_CURVE* pz3D, NF_SURFACE* pzSurface, NW_CURVE** ppz2D)
{
    // Cleared ahead of the checks, so that a refused call also leaves null and no stale pointer
    // the caller might free.
    if (ppz2D != nullptr)
        *ppz2D = nullptr;
    if (adTol == nullptr || pz3D == nullptr || pzSurface == nullptr || ppz2D == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double dTol0 = 0.0, dTol3 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return ax_Fail(NAME, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(3, &dTol3))
        return ax_Fail(NAME, iRc, "ax_GetTolByIndex");
    const GrgGeometryRoutines zRoutines(ax_GetModel());
    // A code 1 from here equals that of the null check above; only the recorded text tells them
    // apart.
    if (const int iRc = gr_CalculateUvcForNbc(&zRoutines, adTol, dTol0, dTol3, pz3D, pzSurface, ppz2D))
        return ax_Fail(NAME, iRc, "gr_CalculateUvcForNbc");
    return 0;
}
