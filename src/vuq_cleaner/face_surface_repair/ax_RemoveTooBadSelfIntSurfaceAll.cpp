#include "vuq_cleaner/face_surface_repair/ax_RemoveTooBadSelfIntSurfaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveTooBadSelfIntSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveTooBadSelfIntSurfaceInBody");
}
