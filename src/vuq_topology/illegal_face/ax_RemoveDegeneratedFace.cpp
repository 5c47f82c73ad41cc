#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveDegeneratedFace(AX_ELEMENT* pzFace, int* pbRemoved)
{
    (void)pzFace;
    if (pbRemoved == nullptr)
        return ax_Fail("ax_RemoveDegeneratedFace", 1, "NULL pointer");
    *pbRemoved = 0;
    return AX_NOT_AVAILABLE("ax_RemoveDegeneratedFace");
}
