#include "vuq_cleaner/face_surface_repair/ax_RefineVertexCodAgainInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RefineVertexCodAgainInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RefineVertexCodAgainInBody");
}

int ax_RefineVertexCodAgainAll()
{
    return st_ForEachLoadedBody(ax_RefineVertexCodAgainInBody);
}
