/*
 * Forwards the automatic stitching's pre-processing settings to the current model. Both functions
 * look the model up on each call and fail with 3 before the output is touched; checking index and
 * pointer is left to the model forms, whose codes come back unchanged.
 */
#include "vuq_cleaner/model_cleanup/model_wrappers/ax_GetPreProcessForAutoStitch.h"

#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The model forms need a model: without a current one, 3.
const int ST_NO_MODEL = 3;

}  // namespace

int ax_GetPreProcessForAutoStitch(int iIndex, int* piValue)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail("ax_GetPreProcessForAutoStitch", ST_NO_MODEL, "Model is null");
    return ax_GetModelPreProcessForAutoStitch(pzModel, iIndex, piValue);
}

int ax_SetPreProcessForAutoStitch(int iIndex, int iValue)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail("ax_SetPreProcessForAutoStitch", ST_NO_MODEL, "Model is null");
    return ax_SetModelPreProcessForAutoStitch(pzModel, iIndex, iValue);
}
