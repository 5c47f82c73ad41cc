/*
 * Reads the current model's angle tolerance and passes it with the caller's arguments to
 * gr_CalcTabCylData, whose return code comes back unchanged; if that read fails, the outputs are
 * not touched.
 */
#include "vuq_geometry/interface/utility/gm_CalcTabCylData.h"

#include "gr_geometry/routines/intersection/gr_CalcTabCylData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_CalcTabCylData(const double adTol[3], NF_SURFACE* pzSurface, double adDir[3], double* pdLength,
                      NW_CURVE** ppzProfile)
{
    double dAngle = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 3, &dAngle))
        return ax_Fail("gm_CalcTabCylData", iRc, "ax_GetModelTolerance");
    return gr_CalcTabCylData(adTol, dAngle, pzSurface, adDir, pdLength, ppzProfile);
}
