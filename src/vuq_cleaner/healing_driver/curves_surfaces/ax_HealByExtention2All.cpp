/*
 * Runs the shared extension healer with kind 2, level 1 and the clean-up of changed faces, but
 * without fitting.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtention2All.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionWithRepairLevelInBody.h"

int ax_HealByExtention2InBody(AX_ELEMENT* pzBody, int bTrim)
{
    return st_HealByExtentionOptionSetInBody(pzBody, 2, 1, 0, 1, 0, bTrim);
}

int ax_HealByExtention2All(int bTrim)
{
    return st_HealByExtentionOptionSetAll(2, 1, 0, 1, 0, bTrim);
}
