/*
 * Both forms return the AX_NOT_AVAILABLE code without looking for poles or narrow portions, and
 * the trim argument does not alter that.
 */
#include "vuq_cleaner/healing_driver/ax_HealByExtendNarrowPortionNearPoleAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealByExtendNarrowPortionNearPoleInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_HealByExtendNarrowPortionNearPoleInBody");
}

int ax_HealByExtendNarrowPortionNearPoleAll(int)
{
    return AX_NOT_AVAILABLE("ax_HealByExtendNarrowPortionNearPoleAll");
}
