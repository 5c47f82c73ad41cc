/*
 * Returns AX_NOT_AVAILABLE under its own name and leaves both outputs unwritten.
 */
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetRelatedGeneralStepAttr(AX_ELEMENT*, int*, AX_ELEMENT***)
{
    return AX_NOT_AVAILABLE("sp_GetRelatedGeneralStepAttr");
}
