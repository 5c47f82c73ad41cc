#include "vuq_cleaner/topology_repair/st_AttachAnalyticLine.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AttachAnalyticLine(AX_ELEMENT*, int64_t)
{
    return AX_NOT_AVAILABLE("st_AttachAnalyticLine");
}
