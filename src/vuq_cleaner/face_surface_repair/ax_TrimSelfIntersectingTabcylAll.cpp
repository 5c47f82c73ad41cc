#include "vuq_cleaner/face_surface_repair/ax_TrimSelfIntersectingTabcylAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_TrimSelfIntersectingTabcylInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_TrimSelfIntersectingTabcylInBody");
}
