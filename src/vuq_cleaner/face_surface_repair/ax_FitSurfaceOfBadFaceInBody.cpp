#include "vuq_cleaner/face_surface_repair/ax_FitSurfaceOfBadFaceInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_FitSurfaceOfBadFaceInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_FitSurfaceOfBadFaceInBody");
}

int ax_FitSurfaceOfBadFaceAll(int iFlag)
{
    return st_ForEachLoadedBodyWith<ax_FitSurfaceOfBadFaceInBody>(iFlag);
}
