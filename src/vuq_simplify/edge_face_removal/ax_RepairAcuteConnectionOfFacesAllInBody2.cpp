/*
 * For a body that is not null the answer is the not-available result; the three numeric arguments
 * are unnamed and unread.
 */
#include "vuq_simplify/edge_face_removal/ax_RepairAcuteConnectionOfFacesAllInBody2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RepairAcuteConnectionOfFacesAllInBody2(AX_ELEMENT* pzBody, double, int, int)
{
    static const char* const acName = "ax_RepairAcuteConnectionOfFacesAllInBody2";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}
