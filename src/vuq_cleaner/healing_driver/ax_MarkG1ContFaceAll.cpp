/*
 * No mark is set on a face: both forms just return the AX_NOT_AVAILABLE code.
 */
#include "vuq_cleaner/healing_driver/ax_MarkG1ContFaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_MarkG1ContFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_MarkG1ContFaceInBody");
}

int ax_MarkG1ContFaceAll()
{
    return AX_NOT_AVAILABLE("ax_MarkG1ContFaceAll");
}
