#include "vuq_simplify/fillet_recognition/sp_BreakG1BlockByConnectivityInLoop.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Until the G1 blocks of fillet sides are built the breaking refuses.
int sp_BreakG1BlockByConnectivityInLoop(const double* /*adTol*/, double /*dGapLimit*/, double /*dAngleLimit*/,
                                        int /*nPart*/, AX_ELEMENT* const* /*apzPart*/, int /*bPickOne*/,
                                        int /*iCircularDir*/, int* pnBlock, AX_ELEMENT*** papzBlock)
{
    if (pnBlock != nullptr)
        *pnBlock = 0;
    if (papzBlock != nullptr)
        *papzBlock = nullptr;
    return AX_NOT_AVAILABLE("sp_BreakG1BlockByConnectivityInLoop");
}
