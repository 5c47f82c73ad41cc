#include "vuq_cleaner/topology_repair/st_DivideWidePatchForTSur.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideWidePatchForTSur(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_DivideWidePatchForTSur");
}
