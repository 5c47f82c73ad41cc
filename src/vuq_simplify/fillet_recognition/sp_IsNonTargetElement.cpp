#include "vuq_simplify/fillet_recognition/sp_IsNonTargetElement.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_IsNonTargetElement(AX_ELEMENT* /*pzElement*/, int* /*pbIsNonTarget*/, int* /*pbIsStrong*/)
{
    return AX_NOT_AVAILABLE("sp_IsNonTargetElement");
}
