#include "vuq_cleaner/face_surface_repair/ax_HealByProjectVeryLargeFaceInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealByProjectVeryLargeFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_HealByProjectVeryLargeFaceInBody");
}
