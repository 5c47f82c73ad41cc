/*
 * Neither the sliver step nor the seam step runs: both forms return the AX_NOT_AVAILABLE code at
 * once.
 */
#include "vuq_cleaner/healing_driver/ax_RemoveDegeneratedFaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveDegeneratedFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveDegeneratedFaceInBody");
}

int ax_RemoveDegeneratedFaceAll()
{
    return AX_NOT_AVAILABLE("ax_RemoveDegeneratedFaceAll");
}
