/*
 * Answers each body with the not-available code, so no edge or UV curve is changed here.
 */
#include "vuq_cleaner/face_surface_repair/ax_HealUvGapInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_HealUvGapInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_HealUvGapInBody");
}

int ax_HealUvGapAll()
{
    return st_ForEachLoadedBody(ax_HealUvGapInBody);
}
