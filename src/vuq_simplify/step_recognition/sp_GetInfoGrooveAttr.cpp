#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetInfoGrooveAttr(AX_ELEMENT*, int*, AX_ELEMENT***)
{
    return AX_NOT_AVAILABLE("sp_GetInfoGrooveAttr");
}
