/*
 * Carries the negative-weight marking from bodies to their trimmed surfaces and UV curves; the
 * marking itself is done by the st_Mark functions. Trimmed surfaces are listed by the body
 * directly, while UV curves are reached through the body's edges in a nested walk.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_MarkNegativeWeightWalks.h"

#include "vuq_cleaner/repair_steps/ax_MarkGeomNegativeWeightAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Visitor for one edge. Its code goes back to the edge walk in ax_MarkUvcNegativeWeightInBody.
int EdgeUvcs(AX_ELEMENT* pzEdge)
{
    return ax_DoForAll(pzEdge, AX_LIST_EDGE_UVC, st_MarkUvcNegativeWeight, AX_WALK_GO_ON);
}

// Fits the body form to a visitor that also receives a data word; the word is not used.
int BodyUvcs(AX_ELEMENT* pzBody, int64_t) { return ax_MarkUvcNegativeWeightInBody(pzBody); }

}  // namespace

int ax_MarkTSurNegativeWeightInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MarkTSurNegativeWeightInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    if (const int iRc = ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, st_MarkTSurNegativeWeight, AX_WALK_GO_ON, 0, 100))
        return st_StepFail(acName, 11, iRc, "ax_DoForAllPB");
    return 0;
}

int ax_MarkUvcNegativeWeightInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MarkUvcNegativeWeightInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // A UV curve is found through its edge, so one that no edge lists is not visited.
    if (const int iRc = ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, EdgeUvcs, AX_WALK_GO_ON, 0, 100))
        return st_StepFail(acName, 11, iRc, "ax_DoForAllPB");
    return 0;
}

int ax_MarkUvcNegativeWeightAll()
{
    return st_ForEachLoadedBody(BodyUvcs, nullptr);
}
