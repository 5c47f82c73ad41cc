#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_GetInfoStepAttr(AX_ELEMENT* pzAttr, int* piNumRel, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "sp_GetInfoStepAttr";
    if (piNumRel == nullptr)
        return ax_Fail(acName, 10, "piNumRel is NULL");
    *piNumRel = 0;
    if (papzFace != nullptr)
        *papzFace = nullptr;
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 20, "ax_GetAttrType");
    if (iType != AX_SP_STEP && iType != AX_SP_CLOSED_FACE_CHAIN)
        return ax_Fail(acName, 30, "Illegal attribute type!!");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAttrRelatedElementType(pzAttr, AX_TYPE_FACE, &n, &apz) != 0) {
        st_Take(0, apz);
        return ax_Fail(acName, 40, "ax_GetAttrRelatedElementType");
    }
    *piNumRel = n;
    if (papzFace != nullptr)
        *papzFace = apz;
    else
        st_Take(0, apz);
    return 0;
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
