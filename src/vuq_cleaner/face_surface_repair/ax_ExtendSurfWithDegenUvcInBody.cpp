#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithDegenUvcInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ExtendSurfWithDegenUvcInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ExtendSurfWithDegenUvcInBody");
}

int ax_ExtendSurfWithDegenUvcAll()
{
    return st_ForEachLoadedBody(ax_ExtendSurfWithDegenUvcInBody);
}
