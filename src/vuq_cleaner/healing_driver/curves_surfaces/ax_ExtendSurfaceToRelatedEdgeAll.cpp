/*
 * Runs the shared extension healer with both follow-up stages off, so a body is finished as soon
 * as its edge loop ends.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfaceToRelatedEdgeAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionWithRepairLevelInBody.h"

int ax_ExtendSurfaceToRelatedEdgeInBody(AX_ELEMENT* pzBody, int bTrim)
{
    return st_HealByExtentionOptionSetInBody(pzBody, 0, 0, 1, 0, 0, bTrim);
}

int ax_ExtendSurfaceToRelatedEdgeAll(int bTrim)
{
    return st_HealByExtentionOptionSetAll(0, 0, 1, 0, 0, bTrim);
}
