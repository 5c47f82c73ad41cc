/*
 * Runs the shared extension healer at level 1 without follow-up stages, so changed faces stay as
 * the extension left them.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtention1All.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionWithRepairLevelInBody.h"

int ax_HealByExtention1InBody(AX_ELEMENT* pzBody, int bTrim)
{
    return st_HealByExtentionOptionSetInBody(pzBody, 1, 1, 1, 0, 0, bTrim);
}

int ax_HealByExtention1All(int bTrim)
{
    return st_HealByExtentionOptionSetAll(1, 1, 1, 0, 0, bTrim);
}
