/*
 * Reads the removal check mode and the fill mode of each step-like attribute type from the
 * simplify settings.
 */
#include "vuq_simplify/step_removal/st_GetRemovalCheckMode.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

int st_GetRemovalCheckMode(int iAttrType)
{
    switch (iAttrType) {
    case ST_STEP_TYPE_GENERAL_STEP:
        return sp_GetStepRemovalCheckMask514();
    case ST_STEP_TYPE_GROOVE:
        return sp_GetStepRemovalCheckMask515();
    case ST_STEP_TYPE_STEP:
        return sp_GetStepRemovalCheckMask();
    default:
        // 0 is also a regular check mode, so the result does not tell an unknown type apart.
        return 0;
    }
}

int st_GetRemovalFillMode(int iAttrType)
{
    switch (iAttrType) {
    case ST_STEP_TYPE_GENERAL_STEP:
        return sp_GetStepRemovalMode();
    case ST_STEP_TYPE_GROOVE:
        return sp_GetGrooveRemovalMode();
    case ST_STEP_TYPE_STEP:
        return sp_GetStepWorkBodyMode();
    default:
        return 0;
    }
}
