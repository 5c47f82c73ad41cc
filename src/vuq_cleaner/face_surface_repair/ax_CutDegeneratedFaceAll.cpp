#include "vuq_cleaner/face_surface_repair/ax_CutDegeneratedFaceAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CutDegeneratedFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CutDegeneratedFaceInBody");
}

int ax_CutDegeneratedFaceAll()
{
    return st_ForEachLoadedBody(ax_CutDegeneratedFaceInBody);
}
