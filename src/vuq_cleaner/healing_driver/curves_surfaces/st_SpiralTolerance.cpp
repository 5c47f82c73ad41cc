/*
 * Fills the caller's adTol and then adjusts its third entry alone, after all three reads have
 * succeeded; a failed read returns at once through st_StepFail with its own step number.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/st_SpiralTolerance.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <algorithm>

int st_SpiralTolerance(const char* acCaller, double adTol[3])
{
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acCaller, 5, iRc, "ax_GetTol");
    _AX_MODEL* pzModel = ax_GetModel();
    double dTol0 = 0.0, dOrg = 0.0;
    if (const int iRc = ax_GetModelTolerance(pzModel, 0, &dTol0))
        return st_StepFail(acCaller, 6, iRc, "ax_GetModelTolerance");
    if (const int iRc = ax_GetModelTolCoincOrg(pzModel, &dOrg))
        return st_StepFail(acCaller, 7, iRc, "ax_GetModelTolCoincOrg");
    const double dLarger = std::max(dTol0, dOrg);
    // The entry is never lowered: with 0.01 and 0.02 read, 0.015 becomes 0.02 but 0.05 stays.
    if (dLarger > adTol[2])
        adTol[2] = dLarger;
    return 0;
}
