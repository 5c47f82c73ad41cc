/*
 * Fetches the current model's tolerances and passes them on with the surface, mapping each failing
 * step to its own return code.
 */
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_NormalizeSurface(NF_SURFACE* pzSurface)
{
    const char* acName = "ax_NormalizeSurface";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetModelCalcTolerances(ax_GetModel(), adTol)) {
        ax_ErrorPush(acName, iRc, "ax_GetModelCalcTolerances", __FILE__, __LINE__);
        return 2;
    }
    // The surface is not tested here, so a null one without tolerances gives 2, not 3.
    if (const int iRc = gr_NormalizeSurface(adTol, pzSurface)) {
        ax_ErrorPush(acName, iRc, "gr_NormalizeSurface", __FILE__, __LINE__);
        return 3;
    }
    return 0;
}
