/*
 * Runs the shared extension healer with kind 1 at level 0, hence without vertex distances, and
 * with no follow-up stages.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionWithRepairLevelInBody.h"

int ax_HealByExtentionInBody(AX_ELEMENT* pzBody, int bTrim)
{
    return st_HealByExtentionOptionSetInBody(pzBody, 1, 0, 1, 0, 0, bTrim);
}

int ax_HealByExtentionAll(int bTrim)
{
    return st_HealByExtentionOptionSetAll(1, 0, 1, 0, 0, bTrim);
}
