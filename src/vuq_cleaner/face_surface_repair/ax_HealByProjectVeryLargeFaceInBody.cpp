#include "vuq_cleaner/face_surface_repair/ax_HealByProjectVeryLargeFaceInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealByProjectVeryLargeFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_HealByProjectVeryLargeFaceInBody");
}

int ax_HealByProjectVeryLargeFaceAll()
{
    return st_ForEachLoadedBody(ax_HealByProjectVeryLargeFaceInBody);
}
