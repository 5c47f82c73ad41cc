/*
 * Runs the fillet-corner merging object on a body with the current model's settings. The model
 * entry packs the step value for the walk, the adapter unpacks and checks it, and the body step
 * builds and sets up the object before executing it. A failure code from the object becomes a
 * warning and the step still returns 0; only an exception gives 99.
 */
#include "vuq_cleaner/topology_repair/ax_MergeFilletCornerInBody.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_simplify/fillet_removal/KspSTMergeFilletCorner.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <initializer_list>

namespace {

const char* const s_acName = "ax_MergeFilletCornerInBody";

enum : int {
    ST_RUN = 1,
    ST_TOL_FIT = 2,
    ST_RC_EXCEPTION = 99,
};

}  // namespace

void st_SetUpMergeFilletCorner(KspSTMergeFilletCorner* pzMerge)
{
    const _AX_MODEL* pzModel = ax_GetModel();
    const double dRadiusMin = ax_GetMergeFilletCornerCheckRadiusMin(pzModel);
    const double dRadiusMax = ax_GetMergeFilletCornerCheckRadiusMax(pzModel);
    const double dApproximate = ax_GetMergeFilletCornerApxTol(pzModel);
    const double dRadiusCoinc = ax_GetMergeFilletCornerRadiusCoincTol(pzModel);
    const double dAngle = ax_GetMergeFilletCornerAngleTol(pzModel);
    double dFit = ax_GetMergeFilletCornerFitTol(pzModel);
    // Stands as the cap if the call below writes nothing, since its result is not checked. A fit
    // tolerance of 0.05 against a model tolerance of 0.01 becomes 0.01.
    double dTol2 = 0.01;
    ax_GetTolByIndex(ST_TOL_FIT, &dTol2);
    dFit = std::min(dFit, dTol2);

    pzMerge->SetApproximateTolerance(dApproximate);
    pzMerge->SetCheckRadiusMax(dRadiusMax);
    pzMerge->SetCheckRadiusMin(dRadiusMin);
    pzMerge->SetAngleTolerance(dAngle);
    pzMerge->SetRadiusCoincidenceTolerance(dRadiusCoinc);
    pzMerge->SetFitTolerance(dFit);

    // The presets are themselves a valid colour, so 100, 100, 100 is set if the model call leaves
    // them untouched.
    int32_t aiMerged[3] = {100, 100, 100}, aiNotMerged[3] = {100, 100, 100};
    ax_GetMergeFilletCornerColor(pzModel, &aiMerged[0], &aiMerged[1], &aiMerged[2]);
    if (st_IsColorValid(aiMerged[0], aiMerged[1], aiMerged[2]))
        pzMerge->SetColor(KspSTMergeFilletCorner::COLOR_MERGED, {aiMerged[0], aiMerged[1], aiMerged[2]});
    ax_GetNoMergeFilletCornerColor(pzModel, &aiNotMerged[0], &aiNotMerged[1], &aiNotMerged[2]);
    if (st_IsColorValid(aiNotMerged[0], aiNotMerged[1], aiNotMerged[2]))
        pzMerge->SetColor(KspSTMergeFilletCorner::COLOR_NOT_MERGED, {aiNotMerged[0], aiNotMerged[1], aiNotMerged[2]});
}

int ax_MergeFilletCornerInBody(AX_ELEMENT* pzBody, int iValue)
{
    // Other values leave before the object is built, so a step switched off costs nothing and
    // counts as success.
    if (iValue != ST_RUN)
        return 0;
    return KXU_GUARD_RC(s_acName, static_cast<int>(ST_RC_EXCEPTION), [&] {
        KspSTMergeFilletCorner zMerge;
        st_SetUpMergeFilletCorner(&zMerge);
        // The object's failure is the body's state, not healing's: healing
        // goes on with the next step.
        if (const int iRc = zMerge.DoExecute(pzBody))
            ax_Warn(s_acName, iRc, "KspSTMergeFilletCorner::DoExecute");
        return 0;
    });
}

int st_MergeFilletCornerInBody(AX_ELEMENT* pzBody, const int* piValue)
{
    return KXU_GUARD_RC("st_MergeFilletCornerInBody", static_cast<int>(ST_RC_EXCEPTION), [&] {
        // The throw is caught by the guard around it and comes out as 99, not as an exception to
        // the walk.
        if (piValue == nullptr)
            throw KxuRuntimeError("pfFlag != 0", __FILE__, __LINE__);
        return ax_MergeFilletCornerInBody(pzBody, *piValue);
    });
}

int ax_MergeFilletCornerAll(int iValue)
{
    // The array is local, which is enough because the walk has finished when this function
    // returns.
    const int32_t aiData[1] = {iValue};
    return st_ForEachLoadedBody(
        [](AX_ELEMENT* pzBody, int64_t lData) { return st_MergeFilletCornerInBody(pzBody, st_UnpackStepData(lData)); },
        aiData);
}

bool st_IsColorValid(int iRed, int iGreen, int iBlue)
{
    // The cast folds both bounds into one comparison: -1 becomes 4294967295 and fails just as 256
    // does, while 0 and 255 pass.
    for (const int i : {iRed, iGreen, iBlue})
        if (static_cast<unsigned int>(i) > 255u)
            return false;
    return true;
}
