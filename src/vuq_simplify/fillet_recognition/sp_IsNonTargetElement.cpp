/*
 * Sets both flags to 0 where given and refuses, so the zeros do not show that the element is a
 * target.
 */
#include "vuq_simplify/fillet_recognition/sp_IsNonTargetElement.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_IsNonTargetElement(AX_ELEMENT* /*pzElement*/, int* pbNonTarget, int* pbStrong)
{
    if (pbNonTarget != nullptr)
        *pbNonTarget = 0;
    if (pbStrong != nullptr)
        *pbStrong = 0;
    return AX_NOT_AVAILABLE("sp_IsNonTargetElement");
}
