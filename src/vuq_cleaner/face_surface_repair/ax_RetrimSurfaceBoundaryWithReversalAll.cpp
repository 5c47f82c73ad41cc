#include "vuq_cleaner/face_surface_repair/ax_RetrimSurfaceBoundaryWithReversalAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RetrimSurfaceBoundaryWithReversalInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RetrimSurfaceBoundaryWithReversalInBody");
}

int ax_RetrimSurfaceBoundaryWithReversalAll()
{
    return st_ForEachLoadedBody(ax_RetrimSurfaceBoundaryWithReversalInBody);
}
