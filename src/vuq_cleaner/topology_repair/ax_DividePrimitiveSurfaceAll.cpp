#include "vuq_cleaner/topology_repair/ax_DividePrimitiveSurfaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DividePrimitiveSurfaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DividePrimitiveSurfaceInBody");
}
