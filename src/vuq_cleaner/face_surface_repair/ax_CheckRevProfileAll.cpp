#include "vuq_cleaner/face_surface_repair/ax_CheckRevProfileAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CheckRevProfileInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CheckRevProfileInBody");
}

int ax_CheckRevProfileAll()
{
    return st_ForEachLoadedBody(ax_CheckRevProfileInBody);
}
