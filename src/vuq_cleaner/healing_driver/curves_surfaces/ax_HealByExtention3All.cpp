/*
 * Differs from the kind 2 clean-up set in the extension kind alone; both functions must pass the
 * same values.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtention3All.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionWithRepairLevelInBody.h"

int ax_HealByExtention3InBody(AX_ELEMENT* pzBody, int bTrim)
{
    return st_HealByExtentionOptionSetInBody(pzBody, 3, 1, 0, 1, 0, bTrim);
}

int ax_HealByExtention3All(int bTrim)
{
    return st_HealByExtentionOptionSetAll(3, 1, 0, 1, 0, bTrim);
}
