#include "vuq_cleaner/topology_repair/ax_ConstrainFreeEdgesAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ConstrainFreeEdgesInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_ConstrainFreeEdgesInBody");
}
