/*
 * Rejects null output pointers, sets the others to a count of 0 and a null array, and returns
 * AX_NOT_AVAILABLE without touching the face.
 */
#include "vuq_topology/illegal_face/ax_BreakFace2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakFace2(AX_ELEMENT* pzFace, int bInU, double dU, int bInV, double dV, int* pnFace, AX_ELEMENT*** papzFace)
{
    (void)pzFace;
    (void)bInU;
    (void)dU;
    (void)bInV;
    (void)dV;
    if (pnFace == nullptr || papzFace == nullptr)
        return ax_Fail("ax_BreakFace2", 1, "NULL pointer");
    *pnFace = 0;
    *papzFace = nullptr;
    return AX_NOT_AVAILABLE("ax_BreakFace2");
}
