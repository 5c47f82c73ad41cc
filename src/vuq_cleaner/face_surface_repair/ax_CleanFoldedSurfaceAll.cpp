#include "vuq_cleaner/face_surface_repair/ax_CleanFoldedSurfaceAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanFoldedSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CleanFoldedSurfaceInBody");
}

int ax_CleanFoldedSurfaceAll()
{
    return st_ForEachLoadedBody(ax_CleanFoldedSurfaceInBody);
}
