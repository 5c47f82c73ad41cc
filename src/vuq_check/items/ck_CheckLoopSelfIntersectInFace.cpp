#include "vuq_check/items/ck_CheckLoopSelfIntersectInFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ck_CheckLoopSelfIntersectInFace(AX_ELEMENT*, double, int* pbSelfIntersecting)
{
    if (pbSelfIntersecting != nullptr)
        *pbSelfIntersecting = 0;
    return AX_NOT_AVAILABLE("ck_CheckLoopSelfIntersectInFace");
}
