#include "vuq_cleaner/face_surface_repair/ax_RemoveTooBadSelfIntSurfaceAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveTooBadSelfIntSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveTooBadSelfIntSurfaceInBody");
}

int ax_RemoveTooBadSelfIntSurfaceAll()
{
    return st_ForEachLoadedBody(ax_RemoveTooBadSelfIntSurfaceInBody);
}
