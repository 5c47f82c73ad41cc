/*
 * Refuses every call, first setting *piDivided to 0 when that pointer is given; apzFace is not
 * written, so its entries mean nothing afterwards.
 */
#include "vuq_topology/ax_DivideFaceAsClosedSurface.h"

#include "vuq_geometry/st_NotAvailable.h"

int ax_DivideFaceAsClosedSurface(AX_ELEMENT* pzFace, int iOption1, int iOption2, int iClosedU, int iClosedV, int* piDivided, AX_ELEMENT* apzFace[2])
{
    if (piDivided != nullptr)
        *piDivided = 0;
    return AX_NOT_AVAILABLE("ax_DivideFaceAsClosedSurface");
}
