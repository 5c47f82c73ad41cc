#include "vuq_simplify/fillet_removal/sp_GetFilletFaceInArrangedOrder.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetFilletFaceInArrangedOrder(const double /*adTol*/[3], double /*dL1*/, double /*dAngleTol*/, AX_ELEMENT* /*pzBody*/, int /*nFillet*/, const int32_t* /*aiFilletId*/, int* /*pnFace*/, AX_ELEMENT*** /*papzFace*/, int* /*pnFillet*/, AX_ELEMENT*** /*papzFillet*/)
{
    return AX_NOT_AVAILABLE("sp_GetFilletFaceInArrangedOrder");
}
