#include "vuq_cleaner/healing_driver/ax_AvoidSphereWithPoleAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AvoidSphereWithPoleInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_AvoidSphereWithPoleInBody");
}

int ax_AvoidSphereWithPoleAll()
{
    return AX_NOT_AVAILABLE("ax_AvoidSphereWithPoleAll");
}
