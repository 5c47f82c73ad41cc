/*
 * Runs the trimming over the faces of a body and then, under two conditions, the pole avoidance
 * over the same body. Mode and pole flag travel to the body visitor in a StTrimArgs, and each body
 * builds one option record that its face visits share by address. Both records sit on the stack of
 * the function that starts the walk, so they are valid just for the duration of that walk.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_TrimBaseSrfAll2.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_AvoidSphereWithPoleAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

int st_TrimFaceVisit(AX_ELEMENT* pzFace, int64_t lData)
{
    const auto* pzOption = reinterpret_cast<const AX_TRIM_BASE_SURF_OPTION*>(static_cast<intptr_t>(lData));
    // The callee takes the address of the face pointer; it gets a local copy, so a change to the
    // pointer does not get back to the walk.
    AX_ELEMENT* pz = pzFace;
    return ax_CheckAndTrimBaseSurf(&pz, pzOption);
}

struct StTrimArgs {
    int iMode;
    int iPoleFlag;
};

int st_TrimBodyVisit(AX_ELEMENT* pzBody, int64_t lData)
{
    const auto* pz = reinterpret_cast<const StTrimArgs*>(static_cast<intptr_t>(lData));
    return st_TrimBaseSrfInBody(pzBody, pz->iMode, pz->iPoleFlag);
}

} // namespace

int st_TrimBaseSrfInBody(AX_ELEMENT* pzBody, int iMode, int iPoleFlag)
{
    static const char* const acName = "st_TrimBaseSrfInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_TRIM_BASE_SURF_OPTION zOption{-1.0, iMode % 10, iPoleFlag};
    // An unreadable model tolerance is no failure: the error record is cleared and -1.0 is put
    // back, in case the failed call has written to the field.
    if (ax_GetModelTolCoincOrg(ax_GetModel(), &zOption.tolerance) != 0) {
        erClear();
        zOption.tolerance = -1.0;
    }
    if (const int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_TrimFaceVisit, AX_WALK_GO_ON,
                                                          static_cast<int64_t>(reinterpret_cast<intptr_t>(&zOption)),
                                                          0, 100))
        return st_StepFail(acName, 11, iRc, "ax_CheckAndTrimBaseSurfOfFace");
    // The whole mode is tested here, not its last digit: mode 10 trims with 0 but still reaches
    // this step, while mode 0 does not.
    if (iMode != 0 && st_RepairSwitch(AX_SW_NON_SEAM_SPHERE) != 0) {
        if (const int iRc = ax_AvoidSphereWithPoleInBody(pzBody))
            return st_StepFail(acName, 12, iRc, "ax_AvoidSphereWithPoleInBody");
    }
    return 0;
}

int ax_TrimBaseSrfAll2(int iMode, int iPoleFlag)
{
    StTrimArgs z{iMode, iPoleFlag};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_TrimBodyVisit, AX_WALK_GO_ON,
                                                static_cast<int64_t>(reinterpret_cast<intptr_t>(&z)));
}

int ax_TrimBaseSrfAll(int iMode)
{
    return ax_TrimBaseSrfAll2(iMode, 0);
}
