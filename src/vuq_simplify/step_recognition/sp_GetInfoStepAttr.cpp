#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetInfoStepAttr(AX_ELEMENT*, int*, AX_ELEMENT***)
{
    return AX_NOT_AVAILABLE("sp_GetInfoStepAttr");
}

int sp_GetInfoGeneralStepAttr(AX_ELEMENT*, int*, AX_ELEMENT***, int*, AX_ELEMENT***, int*, AX_ELEMENT***, double*, double[2][3])
{
    return AX_NOT_AVAILABLE("sp_GetInfoGeneralStepAttr");
}

int sp_GetGeneralStepSideFaces(AX_ELEMENT*, int, int, int*, AX_ELEMENT***)
{
    return AX_NOT_AVAILABLE("sp_GetGeneralStepSideFaces");
}

int sp_IsWallOfGeneralStep(AX_ELEMENT*, int*, AX_ELEMENT***)
{
    return AX_NOT_AVAILABLE("sp_IsWallOfGeneralStep");
}

int sp_GetAllGeneralStepAttrInBody(AX_ELEMENT*, int*, AX_ELEMENT***)
{
    return AX_NOT_AVAILABLE("sp_GetAllGeneralStepAttrInBody");
}

int sp_GetAllGrooveAttrInBody(AX_ELEMENT*, int*, AX_ELEMENT***)
{
    return AX_NOT_AVAILABLE("sp_GetAllGrooveAttrInBody");
}
