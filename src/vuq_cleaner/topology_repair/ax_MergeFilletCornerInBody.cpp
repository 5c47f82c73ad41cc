#include "vuq_cleaner/topology_repair/ax_MergeFilletCornerInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_MergeFilletCornerInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_MergeFilletCornerInBody");
}
