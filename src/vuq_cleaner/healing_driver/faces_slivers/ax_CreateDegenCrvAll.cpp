/*
 * Adds degenerate UV curves to one body or to the loaded bodies of the current model. Both entry
 * points pack the tolerances and the flag into a context record and start a walk; the model walk
 * calls the body entry point for each body, which in turn walks its trimmed surfaces. The record
 * lives on the caller's stack, so it has to outlast the walk.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateDegenCrvAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"

namespace {

struct StDegenCrvData {
    double adTol[3];
    int iFlag;
};

int st_CleanDgnCrvOnSurface(void* pContext, AX_ELEMENT* pzTSur)
{
    const StDegenCrvData* pz = static_cast<const StDegenCrvData*>(pContext);
    // The flag is reduced to 0 or 1 only here, so 5 arrives as 1. A result of -1 becomes 0, while
    // 3 is passed on as 3.
    const int iRc = ax_CleanDgnCrvOnSurface(pz->adTol, pz->iFlag != 0 ? 1 : 0, pzTSur);
    // -1: the cleaning took the trimmed surface away, nothing to report.
    return iRc < 0 ? 0 : iRc;
}

int st_CreateDegenCrvOfBody(void* pContext, AX_ELEMENT* pzBody)
{
    const StDegenCrvData* pz = static_cast<const StDegenCrvData*>(pContext);
    return ax_CreateDegenCrvInBody(pz->adTol, pzBody, pz->iFlag);
}

}  // namespace

int ax_CreateDegenCrvInBody(const double* pdTol, AX_ELEMENT* pzBody, int iFlag)
{
    if (pdTol == nullptr || pzBody == nullptr)
        return ax_Fail("ax_CreateDegenCrvInBody", 1, "NULL pointer");
    StDegenCrvData z{{pdTol[0], pdTol[1], pdTol[2]}, iFlag};
    return ax_DoForAllWithTolByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, st_CleanDgnCrvOnSurface, &z, AX_WALK_GO_ON, 0,
                                            100);
}

int ax_CreateDegenCrvAll(const double* pdTol, int iFlag)
{
    if (pdTol == nullptr)
        return ax_Fail("ax_CreateDegenCrvAll", 1, "NULL pointer");
    StDegenCrvData z{{pdTol[0], pdTol[1], pdTol[2]}, iFlag};
    return ax_DoForAllLoadedBodyInModelWithTol(ax_GetModel(), st_CreateDegenCrvOfBody, &z, AX_WALK_GO_ON);
}
