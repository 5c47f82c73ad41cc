#include "vuq_heal/primitives/hl_ValidateReplacingEdgeGeom.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_ValidateReplacingEdgeGeom(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzNew, int bLoop, int bRough,
                                 int bJump, int* pbReject)
{
    (void)adTol;
    (void)pzEdge;
    (void)pzNew;
    (void)bLoop;
    (void)bRough;
    (void)bJump;
    (void)pbReject;
    return AX_NOT_AVAILABLE("hl_ValidateReplacingEdgeGeom");
}
