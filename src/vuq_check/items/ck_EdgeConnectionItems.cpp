#include "vuq_check/items/ck_EdgeConnectionItems.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ck_CheckEdgesAcuteConnection(AX_ELEMENT*, int, double, int* pbAcute)
{
    if (pbAcute != nullptr)
        *pbAcute = 0;
    return AX_NOT_AVAILABLE("ck_CheckEdgesAcuteConnection");
}

int ck_CheckEdgeSurfaceGap(AX_ELEMENT*, double, int* pbGap)
{
    if (pbGap != nullptr)
        *pbGap = 0;
    return AX_NOT_AVAILABLE("ck_CheckEdgeSurfaceGap");
}
