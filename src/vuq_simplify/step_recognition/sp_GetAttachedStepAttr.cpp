#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetAttachedStepAttr(AX_ELEMENT*, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_GetAttachedStepAttr");
}

int sp_GetAttachedClosedFaceChainAttr(AX_ELEMENT*, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_GetAttachedClosedFaceChainAttr");
}
