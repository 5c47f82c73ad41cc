#include "vuq_cleaner/topology_repair/ax_AvoidFaceWithAcuteConEdgesAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AvoidFaceWithAcuteConEdgesInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_AvoidFaceWithAcuteConEdgesInBody");
}

int ax_AvoidFaceWithAcuteConEdgesAll()
{
    return st_ForEachLoadedBody(ax_AvoidFaceWithAcuteConEdgesInBody);
}
