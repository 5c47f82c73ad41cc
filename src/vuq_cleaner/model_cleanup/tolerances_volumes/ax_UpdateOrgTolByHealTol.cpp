/*
 * Lowers the current model's original coincidence tolerance to its point tolerance (model
 * tolerance 0) if the execution count is positive.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateOrgTolByHealTol.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_UpdateOrgTolByHealTol()
{
    static const char* const NAME = "ax_UpdateOrgTolByHealTol";
    _AX_MODEL* pzModel = ax_GetModel();
    int32_t nExecution = 0;
    if (ax_GetModelNumExecution(pzModel, &nExecution) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelNumExecution");
    if (nExecution <= 0)
        return 0;
    double dOrg = 0.0;
    if (ax_GetModelTolCoincOrg(pzModel, &dOrg) != 0)
        return ax_Fail(NAME, 2, "ax_GetModelTolCoincOrg");
    double dPoint = 0.0;
    if (ax_GetModelTolerance(pzModel, 0, &dPoint) != 0)
        return ax_Fail(NAME, 3, "ax_GetModelTolerance");
    // The value can go down but not up: with a point tolerance of 0.01, 0.05 becomes 0.01 while
    // 0.001 stays and nothing is written.
    if (dOrg > dPoint && ax_SetModelTolCoincOrg(pzModel, dPoint) != 0)
        return ax_Fail(NAME, 4, "ax_SetModelTolCoincOrg");
    return 0;
}
