/*
 * Clamps the current model's original coincidence tolerance between two optional bounds and writes
 * it back if it changed.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateOrgTolByTolUpperLowerBnd.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_UpdateOrgTolByTolUpperLowerBnd(double dLower, double dUpper)
{
    static const char* const NAME = "ax_UpdateOrgTolByTolUpperLowerBnd";
    _AX_MODEL* pzModel = ax_GetModel();
    double dOrg = 0.0;
    if (ax_GetModelTolCoincOrg(pzModel, &dOrg) != 0)
        return ax_Fail(NAME, 11, "ax_GetModelTolCoincOrg");
    double dZero = 0.0;
    if (ax_GetModelTolerance(pzModel, 1, &dZero) != 0)
        return ax_Fail(NAME, 12, "ax_GetModelTolerance");
    if (dOrg <= dZero)
        return 0;
    double dNew = dOrg;
    // The lower bound is tested first and wins if the bounds cross: with 0.01 below and 0.005
    // above, 0.001 becomes 0.01, whereas 0.02 becomes 0.005.
    if (dLower > 0.0 && dLower > dOrg)
        dNew = dLower;
    else if (dUpper > 0.0 && dUpper < dOrg)
        dNew = dUpper;
    if (dNew != dOrg && ax_SetModelTolCoincOrg(pzModel, dNew) != 0)
        return ax_Fail(NAME, 13, "ax_SetModelTolCoincOrg");
    return 0;
}
