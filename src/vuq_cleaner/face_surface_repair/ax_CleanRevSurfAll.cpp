#include "vuq_cleaner/face_surface_repair/ax_CleanRevSurfAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanRevSurfInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CleanRevSurfInBody");
}

int ax_CleanRevSurfAll()
{
    return AX_NOT_AVAILABLE("ax_CleanRevSurfAll");
}
