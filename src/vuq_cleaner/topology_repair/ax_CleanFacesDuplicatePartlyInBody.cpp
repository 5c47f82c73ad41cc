/*
 * Placeholder entries: no body is changed, and the pointer handed in is not even read before the
 * refusal is returned.
 */
#include "vuq_cleaner/topology_repair/ax_CleanFacesDuplicatePartlyInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanFacesDuplicatePartlyInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CleanFacesDuplicatePartlyInBody");
}

int ax_CleanFacesDuplicatePartlyAll()
{
    return st_ForEachLoadedBody(ax_CleanFacesDuplicatePartlyInBody);
}
