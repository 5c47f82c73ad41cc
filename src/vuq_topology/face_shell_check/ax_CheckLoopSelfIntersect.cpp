#include "vuq_topology/face_shell_check/ax_CheckLoopSelfIntersect.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_GetLoopSelfIntersectPoint(int fCheckWithUv3d, int bSingleCurve, int bOmit, AX_ELEMENT* pzLoop, double dTol1,
                                 double dTol2, int* pnIntPoint, double** padIntPoint)
{
    (void)fCheckWithUv3d;
    (void)bSingleCurve;
    (void)bOmit;
    (void)pzLoop;
    (void)dTol1;
    (void)dTol2;
    if (pnIntPoint != nullptr)
        *pnIntPoint = 0;
    if (padIntPoint != nullptr)
        *padIntPoint = nullptr;
    return AX_NOT_AVAILABLE("ax_GetLoopSelfIntersectPoint");
}
