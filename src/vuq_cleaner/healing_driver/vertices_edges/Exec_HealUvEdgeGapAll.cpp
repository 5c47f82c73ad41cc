#include "vuq_cleaner/healing_driver/vertices_edges/Exec_HealUvEdgeGapAll.h"

#include "vuq_cleaner/healing_driver/step_tables/st_HealStepRow.h"
#include "vuq_cleaner/repair_steps/ax_RecalcInaccurateUvcAll.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/KliListType.h"

namespace {

// HEAL_EDGE_ON_FACE value under which UV3D gaps are healed.
const int ST_HEAL_EDGE_ON_FACE_UV3D = 3;

int st_RecalcInaccurateUvcInBody(AX_ELEMENT* pzBody)
{
    return st_OnEach<AX_LIST_BODY_EDGE, ax_RecalcInaccurateUvc>(pzBody);
}

}  // namespace

int ax_HealUvEdgeGapInBody(AX_ELEMENT* pzBody)
{
    (void)pzBody;
    return AX_NOT_AVAILABLE("ax_HealUvEdgeGapInBody");
}

int ax_HealUvEdgeGapAll()
{
    return st_ForEachLoadedBody(ax_HealUvEdgeGapInBody);
}

int Exec_HealUvEdgeGapAll(const HealStepTarget& zTarget)
{
    if (st_RepairSwitch(AX_SW_FIT_VERTEX_UV3D) != 1)
        return 0;
    ax_ReportStatus("check adjacent uv curve gap (using UV3D) and repair gap!!");
    // The gap healing first: its changed UV curves are the ones measured next.
    const int iGap = st_ForTarget(zTarget, ax_HealUvEdgeGapInBody, ax_HealUvEdgeGapAll);
    if (st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE) != ST_HEAL_EDGE_ON_FACE_UV3D ||
        st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) == 0)
        return iGap;
    const int iRecalc = st_ForTarget(zTarget, st_RecalcInaccurateUvcInBody);
    // The first failure names what happened; an or of two codes would not.
    return iGap != 0 ? iGap : iRecalc;
}
