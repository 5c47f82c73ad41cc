#include "vuq_check/items/ck_CheckEdgeFree.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ck_CheckEdgeFreeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ck_CheckEdgeFreeInBody");
}

int ck_CheckEdgeFreeCreatedInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ck_CheckEdgeFreeCreatedInBody");
}
