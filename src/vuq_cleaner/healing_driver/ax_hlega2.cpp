#include "vuq_cleaner/healing_driver/ax_hlega2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealEdgeOnFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_HealEdgeOnFaceInBody");
}

int ax_hlega2()
{
    return AX_NOT_AVAILABLE("ax_hlega2");
}
