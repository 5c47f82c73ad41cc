/*
 * Refuses every call at once; the face keeps its surface and none of the options is read.
 */
#include "vuq_topology/ax_TrimTooLargeAnalyticSrf3.h"

#include "vuq_geometry/st_NotAvailable.h"

int ax_TrimTooLargeAnalyticSrf3(AX_ELEMENT* pzFace, int iMode, int iOption, int iAdjustSeam, const int aiSeamOptions[3])
{
    return AX_NOT_AVAILABLE("ax_TrimTooLargeAnalyticSrf3");
}
