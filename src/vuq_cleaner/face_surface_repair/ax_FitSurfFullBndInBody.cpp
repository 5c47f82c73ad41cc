#include "vuq_cleaner/face_surface_repair/ax_FitSurfFullBndInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_FitSurfFullBndInBody(AX_ELEMENT*, int, int)
{
    return AX_NOT_AVAILABLE("ax_FitSurfFullBndInBody");
}

int ax_FitSurfFullBndAll(int iOption1, int iOption2)
{
    return st_ForEachLoadedBodyWith<ax_FitSurfFullBndInBody>(iOption1, iOption2);
}
