/*
 * Splits vertices by their loops: the model entry passes the body entry to st_ForEachLoadedBody,
 * and the body entry walks the vertex list with ax_SplitVertexByLoopsInVertex as the visitor.
 */
#include "vuq_cleaner/face_surface_repair/ax_SplitVertexByLoopsAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/illegal_face/ax_SplitVertexByLoops.h"

int ax_SplitVertexByLoopsAll()
{
    return st_ForEachLoadedBody(ax_SplitVertexByLoopsInBody);
}

int ax_SplitVertexByLoopsInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_SplitVertexByLoopsInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // A split adds vertices to the list being walked, so the table form visits only those
        // present at the start.
        return st_WalkDone(acName, "ax_DoForAllByTablePB",
                           ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_VERTEX, ax_SplitVertexByLoopsInVertex,
                                                AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}
