#include "vuq_heal/primitives/hl_RecoverGapByExtention4.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_RecoverGapByExtention4(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int iThird, int iFourth,
                              int bUseUv3d, int bKeepBoundary, int* piResult)
{
    (void)adTol;
    (void)dTol;
    (void)pzEdge;
    (void)iThird;
    (void)iFourth;
    (void)bUseUv3d;
    (void)bKeepBoundary;
    if (piResult != nullptr)
        *piResult = 0;
    return AX_NOT_AVAILABLE("hl_RecoverGapByExtention4");
}
