#include "vuq_cleaner/face_surface_repair/ax_CheckSurfaceUvParallelAtCorner.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CheckSurfaceUvParallelAtCorner(double dTol, int iSide, const NF_SURFACE* pzSurface, int* pnCount)
{
    (void)dTol;
    (void)iSide;
    (void)pzSurface;
    if (pnCount == nullptr)
        return ax_Fail("ax_CheckSurfaceUvParallelAtCorner", 1, "NULL pointer");
    *pnCount = 0;
    return AX_NOT_AVAILABLE("ax_CheckSurfaceUvParallelAtCorner");
}
