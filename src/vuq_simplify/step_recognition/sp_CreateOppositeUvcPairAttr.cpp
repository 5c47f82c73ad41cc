/*
 * Clears the caller's pointer, if there is one, so that no stale attribute is left after the
 * refusal.
 */
#include "vuq_simplify/step_recognition/sp_CreateOppositeUvcPairAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CreateOppositeUvcPairAttr(AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return AX_NOT_AVAILABLE("sp_CreateOppositeUvcPairAttr");
}
