#include "vuq_cleaner/face_surface_repair/ax_CleanUvShapeInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanUvShapeInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_CleanUvShapeInBody");
}

int ax_CleanUvShapeAll(int iFlags)
{
    return st_ForEachLoadedBodyWith<ax_CleanUvShapeInBody>(iFlags);
}
