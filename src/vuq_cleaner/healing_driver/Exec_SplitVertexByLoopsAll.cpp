#include "vuq_cleaner/healing_driver/Exec_SplitVertexByLoopsAll.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_DoForAll.h"

int ax_SplitVertexByLoopsInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_SplitVertexByLoopsInBody", 1, "NULL input");
    return AX_NOT_AVAILABLE("ax_SplitVertexByLoopsInBody");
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

int ax_InsertCurveIntoInvalidLoopAll()
{
    return AX_NOT_AVAILABLE("ax_InsertCurveIntoInvalidLoopAll");
}

int Exec_InsertCurveIntoInvalidLoop(const HealStepTarget& zTarget)
{
    (void)zTarget;
    const int iInsert = ax_InsertCurveIntoInvalidLoopAll();
    // Inserted curves leave vertices shared by loops that no longer meet there.
    return iInsert | ax_SplitVertexByLoopsAll();
}
