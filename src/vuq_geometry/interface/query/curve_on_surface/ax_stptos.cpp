/*
 * Projects a point onto a surface with the model's tolerances: it reads them, sets them for the
 * thread, prepares the projection for the surface and then searches it. Each step runs after the
 * one before has succeeded, and the first failure ends the call with its code.
 */
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"

#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/zb/er_stack.h"

namespace {

enum : int { AX_STPTOS_RC_TOLERANCE = 1, AX_STPTOS_RC_PROJECTION = 2 };

} // namespace

int ax_stptos(const NF_SURFACE* pzSurface, const double adPoint[3], double adFoot[3], double* pdU, double* pdV,
              double* pdDist)
{
    static const char* const acName = "ax_stptos";
    double adTol[3] = {0.0, 0.0, 0.0};
    gmThreadTolerances zKeep;
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0 || !zKeep.Set(adTol)) {
        erPush(acName, AX_STPTOS_RC_TOLERANCE, "ax_GetTol");
        return AX_STPTOS_RC_TOLERANCE;
    }
    vuq::st_SurfaceProjection zProjection;
    // The order matters: the pointers are tested before Init receives the surface, and Global runs
    // after Init has succeeded. A null surface or point gives code 2.
    if (pzSurface == nullptr || adPoint == nullptr || !zProjection.Init(adTol, pzSurface) ||
        zProjection.Global(adPoint, adFoot, pdU, pdV, pdDist, nullptr) != 0) {
        erPush(acName, AX_STPTOS_RC_PROJECTION, "ax_scstpt");
        return AX_STPTOS_RC_PROJECTION;
    }
    return 0;
}
