#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfPoleCutOffAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ExtendSurfPoleCutOffInBody(AX_ELEMENT*, int, int, int)
{
    return AX_NOT_AVAILABLE("ax_ExtendSurfPoleCutOffInBody");
}

int ax_ExtendSurfPoleCutOffAll(int bExtend, int bCap, int bFitVertex)
{
    return st_ForEachLoadedBodyWith<ax_ExtendSurfPoleCutOffInBody>(bExtend, bCap, bFitVertex);
}
