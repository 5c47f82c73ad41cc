#include "vuq_topology/face_division/ax_CutOffFaceSelfIntPortion.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CutOffFaceSelfIntPortion(AX_ELEMENT* pzFace, int* pbDone, int bHealEdges)
{
    (void)pzFace;
    (void)bHealEdges;
    if (pbDone == nullptr)
        return ax_Fail("ax_CutOffFaceSelfIntPortion", 1, "NULL pointer");
    *pbDone = 0;
    return AX_NOT_AVAILABLE("ax_CutOffFaceSelfIntPortion");
}
