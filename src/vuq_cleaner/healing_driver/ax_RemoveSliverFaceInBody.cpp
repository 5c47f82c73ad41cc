#include "vuq_cleaner/healing_driver/ax_RemoveSliverFaceInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveSliverFaceInBody(AX_ELEMENT* pzBody, double dTol)
{
    (void)dTol;
    if (pzBody == nullptr)
        return ax_Fail("ax_RemoveSliverFaceInBody", 1, "NULL input");
    return AX_NOT_AVAILABLE("ax_RemoveSliverFaceInBody");
}

int ax_RemoveSliverFaceAll(double dTol)
{
    (void)dTol;
    return AX_NOT_AVAILABLE("ax_RemoveSliverFaceAll");
}
