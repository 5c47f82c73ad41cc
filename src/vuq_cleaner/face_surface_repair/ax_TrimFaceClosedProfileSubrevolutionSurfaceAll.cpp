#include "vuq_cleaner/face_surface_repair/ax_TrimFaceClosedProfileSubrevolutionSurfaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody");
}
