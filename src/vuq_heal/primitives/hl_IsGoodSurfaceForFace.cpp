#include "vuq_heal/primitives/hl_IsGoodSurfaceForFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_IsGoodSurfaceForFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface,
                            int* pbGood)
{
    (void)adTol;
    (void)dTol;
    (void)pzFace;
    (void)pzSurface;
    if (pbGood == nullptr)
        return ax_Fail("hl_IsGoodSurfaceForFace", 1, "NULL pointer");
    *pbGood = 0;
    return AX_NOT_AVAILABLE("hl_IsGoodSurfaceForFace");
}
