#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_ReplaceFaceOfGeneralStepAttr(AX_ELEMENT*, int, AX_ELEMENT**, int, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_ReplaceFaceOfGeneralStepAttr");
}

int sp_ReplaceConcaveSideFaceOfGeneralStepAttr(AX_ELEMENT*, int, AX_ELEMENT**, int, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_ReplaceConcaveSideFaceOfGeneralStepAttr");
}

int sp_AppendGeneralStepSideFaces(AX_ELEMENT*, int, int, AX_ELEMENT* const*)
{
    return AX_NOT_AVAILABLE("sp_AppendGeneralStepSideFaces");
}

int sp_AppendGeneralStepSideFaces(AX_ELEMENT*, int, AX_ELEMENT* const*)
{
    return AX_NOT_AVAILABLE("sp_AppendGeneralStepSideFaces");
}

int sp_ReplaceWallFaceOfGrooveAttr(AX_ELEMENT*, int, AX_ELEMENT**, int, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("sp_ReplaceWallFaceOfGrooveAttr");
}

int sp_MarkGeneralStepUnable2Remove(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("sp_MarkGeneralStepUnable2Remove");
}

int sp_IsGeneralStepUnable2Remove(AX_ELEMENT*, int*)
{
    return AX_NOT_AVAILABLE("sp_IsGeneralStepUnable2Remove");
}
