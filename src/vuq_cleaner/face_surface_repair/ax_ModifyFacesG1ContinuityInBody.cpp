#include "vuq_cleaner/face_surface_repair/ax_ModifyFacesG1ContinuityInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ModifyFacesG1ContinuityInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_ModifyFacesG1ContinuityInBody");
}

int ax_ModifyFacesG1ContinuityAll(int iFlag)
{
    return st_ForEachLoadedBodyWith<ax_ModifyFacesG1ContinuityInBody>(iFlag);
}
