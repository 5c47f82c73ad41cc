#include "vuq_cleaner/healing_driver/Exec_SplitVertexByLoopsAll.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_SplitVertexByLoops.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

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
    return zTarget.iKind == AX_HEAL_TARGET_MODEL ? ax_SplitVertexByLoopsAll()
                                                 : ax_SplitVertexByLoopsInBody(zTarget.pzElement);
}

int Exec_InsertCurveIntoInvalidLoop(const HealStepTarget& zTarget)
{
    (void)zTarget;
    const int iInsert = ax_InsertCurveIntoInvalidLoopAll();
    // Inserted curves leave vertices shared by loops that no longer meet there.
    return iInsert | ax_SplitVertexByLoopsAll();
}
