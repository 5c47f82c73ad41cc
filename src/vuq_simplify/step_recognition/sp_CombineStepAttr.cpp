#include "vuq_simplify/step_recognition/sp_CombineStepAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CombineStepAttrInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("sp_CombineStepAttrInBody");
}
