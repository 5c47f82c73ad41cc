#include "vuq_topology/face_division/ax_AvoidSelfIntSurfaceByBreak2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AvoidSelfIntSurfaceByBreak2(const double adTol[3], double dThreshold, AX_ELEMENT** ppzFace,
                                   const double adParam[4], int iStyle, int iOption, int* pbDone, int* pnFace,
                                   AX_ELEMENT*** papzFace)
{
    (void)adTol;
    (void)dThreshold;
    (void)adParam;
    (void)iStyle;
    (void)iOption;
    if (ppzFace == nullptr || pbDone == nullptr || pnFace == nullptr || papzFace == nullptr)
        return ax_Fail("ax_AvoidSelfIntSurfaceByBreak2", 1, "NULL pointer");
    *pbDone = 0;
    *pnFace = 0;
    *papzFace = nullptr;
    return AX_NOT_AVAILABLE("ax_AvoidSelfIntSurfaceByBreak2");
}
