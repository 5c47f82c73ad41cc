/*
 * Runs two healing steps on a target that is either the whole model or one body, each behind its
 * own repair switch. Both remove the degenerate curves before they split vertices by loops. The
 * first step returns the code of that split; the second only logs it, creates the degenerate
 * curves again and returns the code of the curve insertion.
 */
#include "vuq_cleaner/healing_driver/vertices_edges/Exec_SplitVertexByLoopsAll.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateDegenCrvAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/st_RemoveDegenCrvInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

bool st_IsModel(const HealStepTarget& zTarget)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL;
}

// Codes of zero or below pass silently; a positive one is logged under the step's name and then
// dropped, so the step goes on.
void st_LogIf(const char* acStep, int iRc, const char* acCallee)
{
    if (iRc > 0)
        ax_ErrorClear(acStep, iRc, acCallee, __FILE__, __LINE__);
}

int st_SplitEachVertexForTarget(const HealStepTarget& zTarget)
{
    return st_IsModel(zTarget) ? ax_SplitVertexByLoopsAll() : ax_SplitVertexByLoopsInBody(zTarget.pzElement);
}

int st_RemoveDegenCrvForTarget(const HealStepTarget& zTarget)
{
    return st_IsModel(zTarget) ? ax_RemoveDegenCrvAll() : st_RemoveDegenCrvInBody(zTarget.pzElement);
}

}  // namespace

int Exec_SplitVertexByLoopsAll(const HealStepTarget& zTarget)
{
    if (st_RepairSwitch(AX_SW_UNSHARE_VERTEX) == 0)
        return 0;
    ax_ReportStatus("Split vertices shared by different loops!!");
    st_LogIf("Exec_SplitVertexByLoopsAll", st_RemoveDegenCrvForTarget(zTarget), "ax_RemoveDegenCrvAll");
    return st_SplitEachVertexForTarget(zTarget);
}

int Exec_InsertCurveIntoInvalidLoop(const HealStepTarget& zTarget)
{
    static const char* const NAME = "Exec_InsertCurveIntoInvalidLoop";
    if (st_RepairSwitch(AX_SW_INSERT_CV_BAD_LOOP) == 0)
        return 0;
    ax_ReportStatus("Inserting edges into loop gap!!");
    double adTol[3] = {0.0, 0.0, 0.0};
    // Only the creation of degenerate curves uses the tolerances, but they are read first, so a
    // failure here ends the step before anything is removed.
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME, 1, iRc, "ax_GetTol");
    st_LogIf(NAME, st_RemoveDegenCrvForTarget(zTarget), "ax_RemoveDegenCrvAll");
    st_LogIf(NAME, st_SplitEachVertexForTarget(zTarget), "ax_SplitVertexByLoopsAll");
    // Placed after the split, so the degenerate curves are made for the vertices as the split left
    // them, and before the insertion, which then finds them in place.
    const int iDegen = st_IsModel(zTarget) ? ax_CreateDegenCrvAll(adTol, 1)
                                           : ax_CreateDegenCrvInBody(adTol, zTarget.pzElement, 1);
    st_LogIf(NAME, iDegen, "ax_CreateDegenCrvAll");
    return st_IsModel(zTarget) ? ax_InsertCurveIntoInvalidLoopAll()
                               : ax_InsertCurveIntoInvalidLoopInBody(zTarget.pzElement);
}
