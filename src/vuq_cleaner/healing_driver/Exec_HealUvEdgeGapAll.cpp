#include "vuq_cleaner/healing_driver/Exec_HealUvEdgeGapAll.h"

#include "vuq_cleaner/repair_steps/ax_RecalcInaccurateUvcAll.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

namespace {

// HEAL_EDGE_ON_FACE value under which UV3D gaps are healed.
const int ST_HEAL_EDGE_ON_FACE_UV3D = 3;

}  // namespace

int ax_HealUvEdgeGapInBody(AX_ELEMENT* pzBody)
{
    (void)pzBody;
    return AX_NOT_AVAILABLE("ax_HealUvEdgeGapInBody");
}

int ax_HealUvEdgeGapAll()
{
    return AX_NOT_AVAILABLE("ax_HealUvEdgeGapAll");
}

int Exec_HealUvEdgeGapAll(const HealStepTarget& zTarget)
{
    const bool bInaccurate = st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE) == ST_HEAL_EDGE_ON_FACE_UV3D &&
                             st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) != 0;
    return st_RunHealStep(
        zTarget, st_RepairSwitch(AX_SW_FIT_VERTEX_UV3D) == 1,
        "check adjacent uv curve gap (using UV3D) and repair gap!!",
        [&] {
            // The gap healing comes first: its changed UV curves are the ones measured next.
            const int iGap = ax_HealUvEdgeGapAll();
            return iGap | (bInaccurate ? ax_RecalcInaccurateUvcAll() : 0);
        },
        [&](AX_ELEMENT* pzBody) {
            const int iGap = ax_HealUvEdgeGapInBody(pzBody);
            return iGap | (bInaccurate ? ax_RecalcInaccurateUvcInBody(pzBody) : 0);
        });
}
