#include "vuq_cleaner/face_surface_repair/ax_CleanRevSurfAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanRevSurfInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CleanRevSurfInBody");
}

int ax_CleanRevolutionSurfAll()
{
    return st_ForEachLoadedBody(ax_CleanRevSurfInBody);
}
