#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfPoleCutOffAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ExtendSurfPoleCutOffInBody(AX_ELEMENT*, int, int, int)
{
    return AX_NOT_AVAILABLE("ax_ExtendSurfPoleCutOffInBody");
}
