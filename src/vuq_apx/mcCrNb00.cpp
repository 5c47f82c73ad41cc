/*
 * Reads tolerance 1 of the current model and hands it, with the caller's arguments unchanged, to
 * gr_mcCrNb00, which computes the cubic's control points; without a readable tolerance, adControls
 * is not touched.
 */
#include "vuq_apx/mcCrNb00.h"

#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int mcCrNb00(int n, const double* adKnot, const double* adPoints, const double adStartTangent[3],
             const double adEndTangent[3], double* adControls)
{
    double dTol = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 1, &dTol))
        return ax_Fail("mcCrNb00", iRc, "ax_GetModelTolerance");
    return gr_mcCrNb00(dTol, n, adKnot, adPoints, adStartTangent, adEndTangent, adControls);
}
