#include "vuq_check/items/ck_CheckSurfaceSmallBnd.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ck_CheckSurfaceSmallBnd(AX_ELEMENT*, const double*, int* pbFound)
{
    if (pbFound != nullptr)
        *pbFound = 0;
    return AX_NOT_AVAILABLE("ck_CheckSurfaceSmallBnd");
}
