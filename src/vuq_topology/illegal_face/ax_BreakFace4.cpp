/*
 * Clears whichever outputs are given before testing for null, so even a rejected call leaves them
 * at 0 and null, then returns AX_NOT_AVAILABLE.
 */
#include "vuq_topology/illegal_face/ax_BreakFace4.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakFace4(AX_ELEMENT* pzFace, int, int, double, int, double, int, int, int* pnFace, AX_ELEMENT*** pppzFace)
{
    static const char* const acName = "ax_BreakFace4";
    if (pnFace != nullptr)
        *pnFace = 0;
    if (pppzFace != nullptr)
        *pppzFace = nullptr;
    if (pzFace == nullptr || pnFace == nullptr || pppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}
