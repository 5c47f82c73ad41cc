#include "vuq_cleaner/face_surface_repair/ax_HealByProjectOnPriorityFaceInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealByProjectOnPriorityFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_HealByProjectOnPriorityFaceInBody");
}

int ax_HealByProjectOnPriorityFaceAll()
{
    return st_ForEachLoadedBody(ax_HealByProjectOnPriorityFaceInBody);
}
