#include "vuq_cleaner/face_surface_repair/ax_CreateAxisEdgeForRevSrfAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CreateAxisEdgeForRevSrfInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_CreateAxisEdgeForRevSrfInBody");
}

int ax_CreateAxisEdgeForRevSrfAll(int iOption)
{
    return st_ForEachLoadedBodyWith<ax_CreateAxisEdgeForRevSrfInBody>(iOption);
}
