#include "vuq_cleaner/healing_driver/vertices_edges/Exec_HealUvEdgeGapAll.h"

#include "vuq_cleaner/face_surface_repair/ax_HealUvEdgeGapAll.h"
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepRow.h"
#include "vuq_cleaner/repair_steps/ax_RecalcInaccurateUvcAll.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListType.h"

namespace {

// HEAL_EDGE_ON_FACE value under which UV3D gaps are healed.
const int ST_HEAL_EDGE_ON_FACE_UV3D = 3;

// The gap healing first: its changed UV curves are the ones measured next.
int st_HealGapThenRecalc(AX_ELEMENT* pzBody)
{
    const int iGap = ax_HealUvEdgeGapInBody(pzBody);
    if (st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE) != ST_HEAL_EDGE_ON_FACE_UV3D ||
        st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) == 0)
        return iGap;
    return iGap | st_OnEach<AX_LIST_BODY_EDGE, ax_RecalcInaccurateUvc>(pzBody);
}

}  // namespace

int Exec_HealUvEdgeGapAll(const HealStepTarget& zTarget)
{
    if (st_RepairSwitch(AX_SW_FIT_VERTEX_UV3D) != 1)
        return 0;
    ax_ReportStatus("check adjacent uv curve gap (using UV3D) and repair gap!!");
    return st_ForTarget(zTarget, st_HealGapThenRecalc);
}
