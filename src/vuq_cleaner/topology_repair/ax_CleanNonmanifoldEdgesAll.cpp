#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldEdgesAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanNonmanifoldEdgesInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CleanNonmanifoldEdgesInBody");
}
