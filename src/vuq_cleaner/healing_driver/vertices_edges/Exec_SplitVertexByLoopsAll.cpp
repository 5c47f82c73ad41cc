#include "vuq_cleaner/healing_driver/vertices_edges/Exec_SplitVertexByLoopsAll.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateDegenCrvAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/st_RemoveDegenCrvInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_SplitVertexByLoops.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

bool st_IsModel(const HealStepTarget& zTarget)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL;
}

void st_LogIf(const char* acStep, int iRc, const char* acCallee)
{
    if (iRc > 0)
        ax_ErrorClear(acStep, iRc, acCallee, __FILE__, __LINE__);
}

// Every vertex of the body, over a snapshot: splitting adds vertices.
int st_SplitEachVertex(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTable(pzBody, AX_LIST_BODY_VERTEX, ax_SplitVertexByLoopsInVertex, AX_WALK_GO_ON);
}

int st_SplitEachVertexForTarget(const HealStepTarget& zTarget)
{
    return st_IsModel(zTarget) ? ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_SplitEachVertex, AX_WALK_GO_ON)
                               : st_SplitEachVertex(zTarget.pzElement);
}

int st_RemoveDegenCrvForTarget(const HealStepTarget& zTarget)
{
    return st_IsModel(zTarget) ? ax_RemoveDegenCrvAll() : st_RemoveDegenCrvInBody(zTarget.pzElement);
}

}  // namespace

int ax_SplitVertexByLoopsInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_SplitVertexByLoopsInBody", 1, "NULL input");
    // Splitting adds vertices to the list: walk a snapshot of it.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_VERTEX, &n, &apz) != 0) {
        void* pv = apz;
        ax_free(&pv);
        return ax_Fail("ax_SplitVertexByLoopsInBody", 2, "ax_GetAllElement");
    }
    const std::vector<AX_ELEMENT*> vVertex(apz, apz + (apz == nullptr ? 0 : n));
    void* pv = apz;
    ax_free(&pv);
    int iRc = 0;
    for (AX_ELEMENT* pzVertex : vVertex)
        if (ax_SplitVertexByLoopsInVertex(pzVertex) != 0) {
            ax_Warn("ax_SplitVertexByLoopsInBody", 3, "ax_SplitVertexByLoopsInVertex");
            iRc = 3;
        }
    return iRc;
}

int ax_SplitVertexByLoopsAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_SplitVertexByLoopsInBody, AX_WALK_GO_ON);
}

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
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME, 1, iRc, "ax_GetTol");
    st_LogIf(NAME, st_RemoveDegenCrvForTarget(zTarget), "ax_RemoveDegenCrvAll");
    st_LogIf(NAME, st_SplitEachVertexForTarget(zTarget), "ax_SplitVertexByLoopsInVertex");
    const int iDegen = st_IsModel(zTarget) ? ax_CreateDegenCrvAll(adTol, 1)
                                           : ax_CreateDegenCrvInBody(adTol, zTarget.pzElement, 1);
    st_LogIf(NAME, iDegen, "ax_CreateDegenCrvAll");
    return st_IsModel(zTarget) ? ax_InsertCurveIntoInvalidLoopAll()
                               : ax_InsertCurveIntoInvalidLoopInBody(zTarget.pzElement);
}
