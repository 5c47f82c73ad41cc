#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvParallelCornerInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ExtendSurfWithUvParallelCornerInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ExtendSurfWithUvParallelCornerInBody");
}

int ax_ExtendSurfWithUvParallelCornerAll()
{
    return st_ForEachLoadedBody(ax_ExtendSurfWithUvParallelCornerInBody);
}
