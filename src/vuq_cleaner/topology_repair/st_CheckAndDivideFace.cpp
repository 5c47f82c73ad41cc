#include "vuq_cleaner/topology_repair/st_CheckAndDivideFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CheckAndDivideFace(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_CheckAndDivideFace");
}
