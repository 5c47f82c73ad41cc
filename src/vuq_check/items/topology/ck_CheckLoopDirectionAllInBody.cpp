#include "vuq_check/items/topology/ck_CheckLoopDirectionAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ck_CheckLoopDirectionAllInBody(_AX_BODY*)
{
    return AX_NOT_AVAILABLE("ck_CheckLoopDirectionAllInBody");
}
