#include "vuq_cleaner/repair_steps/st_NarrowPatchWalk.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

namespace {

int st_FacesOfBody(AX_ELEMENT* pzBody, int64_t lData)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_FACE, reinterpret_cast<StFaceFunction>(lData), AX_WALK_GO_ON);
}

}  // namespace

int st_WalkFacesOfTarget(const HealStepTarget& zTarget, StFaceFunction pfFace)
{
    const int64_t lData = reinterpret_cast<int64_t>(pfFace);
    if (zTarget.iKind == AX_HEAL_TARGET_MODEL)
        return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_FacesOfBody, AX_WALK_GO_ON, lData);
    return st_FacesOfBody(zTarget.pzElement, lData);
}

int st_WalkFacesInTurn(const HealStepTarget& zTarget, const StFaceFunction* apfFace, int n)
{
    int iRc = 0;
    for (int i = 0; i < n; ++i)
        iRc = st_WalkFacesOfTarget(zTarget, apfFace[i]);
    return iRc;
}
