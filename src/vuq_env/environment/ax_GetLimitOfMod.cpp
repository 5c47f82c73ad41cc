/*
 * Derives the modification limit from the current model's tolerances, and keeps one process-wide
 * modify number behind three pairs of accessors. It also maps command codes to switch numbers.
 * Each tolerance read that fails is pushed on the error stack and ends the calculation before the
 * output is written.
 */
#include "vuq_env/environment/ax_GetLimitOfMod.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <omp.h>

#include <algorithm>
#include <cassert>

namespace {

// Shared by all three accessor pairs, so a value set through one name is seen through the others.
int s_iModifyNumLimit = -1;

const int SWITCH_CODE_FIRST = 100;
const int SWITCH_CODE_LAST = 220;

} // namespace

int ax_GetLimitOfMod(double* pdLimit)
{
    if (pdLimit == nullptr) {
        ax_ErrorPush("ax_GetLimitOfMod", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    _AX_MODEL* pzModel = ax_GetModel();
    double dLimitTol = 0.0;
    int iCode = ax_GetModelTolerance(pzModel, 10, &dLimitTol);
    if (iCode != 0) {
        ax_ErrorPush("ax_GetLimitOfMod", iCode, "ax_GetModelTolerance", __FILE__, __LINE__);
        return 1;
    }
    // An explicit tolerance 10 is returned as it is, without the cap of 20; zero or less means it
    // must be derived.
    if (dLimitTol > 0.0) {
        *pdLimit = dLimitTol;
        return 0;
    }

    double dCoincOrg = 0.0;
    if ((iCode = ax_GetModelTolCoincOrg(pzModel, &dCoincOrg)) != 0) {
        ax_ErrorPush("ax_GetLimitOfMod", iCode, "ax_GetModelTolCoincOrg", __FILE__, __LINE__);
        return 11;
    }
    double dTol2 = 0.0;
    if ((iCode = ax_GetModelTolerance(pzModel, 2, &dTol2)) != 0) {
        ax_ErrorPush("ax_GetLimitOfMod", iCode, "ax_GetModelTolerance", __FILE__, __LINE__);
        return 12;
    }
    // Tolerances 6 and 5 are read by index without passing the model, and both failures return 13.
    double dTol6 = 0.0;
    if ((iCode = ax_GetTolByIndex(6, &dTol6)) != 0) {
        ax_ErrorPush("ax_GetLimitOfMod", iCode, "ax_GetTolByIndex", __FILE__, __LINE__);
        return 13;
    }
    double dTol5 = 0.0;
    if ((iCode = ax_GetTolByIndex(5, &dTol5)) != 0) {
        ax_ErrorPush("ax_GetLimitOfMod", iCode, "ax_GetTolByIndex", __FILE__, __LINE__);
        return 13;
    }
    // With a largest tolerance of 0.001 the limit is 0.1; with 0.3 the product 30 is cut to 20.
    const double dLargest = std::max({dCoincOrg, dTol2, dTol6, dTol5});
    *pdLimit = std::min(100.0 * dLargest, 20.0);
    return 0;
}

int ax_GetModifyNumLimit()
{
    return s_iModifyNumLimit;
}

void ax_SetModifyNumLimit(int iLimit)
{
    // Worker threads read this number without a lock, so it may change only while no parallel
    // region runs. The check vanishes when NDEBUG is defined.
    assert(!omp_in_parallel());
    s_iModifyNumLimit = iLimit;
}

int ax_GetCheckedModifyNum()
{
    return ax_GetModifyNumLimit();
}

void ax_SetCheckedModifyNum(int iModifyNum)
{
    ax_SetModifyNumLimit(iModifyNum);
}

int ax_GetCheckedModifyLevel()
{
    return ax_GetModifyNumLimit();
}

void ax_SetCheckedModifyLevel(int iLevel)
{
    ax_SetModifyNumLimit(iLevel);
}

void ax_SetSwitchOn(int iCode)
{
    // Code 100 reaches switch 1 and code 220 switch 121; switch 0 has no code.
    if (iCode >= SWITCH_CODE_FIRST && iCode <= SWITCH_CODE_LAST)
        ax_SetSwitch(iCode - 99, 1);
}

void ax_SetSwitchOff(int iCode)
{
    if (iCode >= SWITCH_CODE_FIRST && iCode <= SWITCH_CODE_LAST)
        ax_SetSwitch(iCode - 99, 0);
}
