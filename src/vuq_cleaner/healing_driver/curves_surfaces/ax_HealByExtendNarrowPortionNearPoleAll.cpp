/*
 * Runs the shared extension healer with both follow-up stages on; the body and model forms must
 * keep the same five values.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtendNarrowPortionNearPoleAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionWithRepairLevelInBody.h"

int ax_HealByExtendNarrowPortionNearPoleInBody(AX_ELEMENT* pzBody, int bTrim)
{
    return st_HealByExtentionOptionSetInBody(pzBody, 2, 1, 0, 1, 1, bTrim);
}

int ax_HealByExtendNarrowPortionNearPoleAll(int bTrim)
{
    return st_HealByExtentionOptionSetAll(2, 1, 0, 1, 1, bTrim);
}
