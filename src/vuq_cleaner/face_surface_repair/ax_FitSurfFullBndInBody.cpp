#include "vuq_cleaner/face_surface_repair/ax_FitSurfFullBndInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_FitSurfFullBndInBody(AX_ELEMENT*, int, int)
{
    return AX_NOT_AVAILABLE("ax_FitSurfFullBndInBody");
}
