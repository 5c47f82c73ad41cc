#include "vuq_cleaner/face_surface_repair/ax_FitFaceDegenSurfToVertexInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_FitFaceDegenSurfToVertexInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_FitFaceDegenSurfToVertexInBody");
}

int ax_FitFaceDegenSurfToVertexAll(int iFlag)
{
    return st_ForEachLoadedBodyWith<ax_FitFaceDegenSurfToVertexInBody>(iFlag);
}
