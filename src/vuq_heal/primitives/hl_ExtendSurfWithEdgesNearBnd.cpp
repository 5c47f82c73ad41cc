/*
 * Ignores all four arguments and goes straight to the logged refusal, so the face's surface stays
 * unchanged.
 */
#include "vuq_heal/primitives/hl_ExtendSurfWithEdgesNearBnd.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_ExtendSurfWithEdgesNearBnd(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int iOption)
{
    (void)adTol;
    (void)dTol;
    (void)pzFace;
    (void)iOption;
    return AX_NOT_AVAILABLE("hl_ExtendSurfWithEdgesNearBnd");
}
