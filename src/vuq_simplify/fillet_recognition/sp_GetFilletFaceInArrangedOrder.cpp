/*
 * Refuses without writing the count or the array, so neither may be read or freed afterwards.
 */
#include "vuq_simplify/fillet_recognition/sp_GetFilletFaceInArrangedOrder.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetFilletFaceInArrangedOrder(_AX_BODY* /*pzBody*/, int* /*pnAttr*/, AX_ELEMENT*** /*papzAttr*/)
{
    return AX_NOT_AVAILABLE("sp_GetFilletFaceInArrangedOrder");
}
