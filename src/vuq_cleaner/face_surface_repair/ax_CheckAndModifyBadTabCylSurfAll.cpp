#include "vuq_cleaner/face_surface_repair/ax_CheckAndModifyBadTabCylSurfAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CheckAndModifyBadTabCylSurfInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CheckAndModifyBadTabCylSurfInBody");
}

int ax_CheckAndModifyBadTabCylSurfAll()
{
    return st_ForEachLoadedBody(ax_CheckAndModifyBadTabCylSurfInBody);
}
