#include "vuq_simplify/face_merge/sp_HandleRemoveBoundaryEdgeAttr.h"

#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_IsRemoveBoundaryEdge(AX_ELEMENT* pzEdge, int* pbFlag)
{
    static const char* const acName = "sp_IsRemoveBoundaryEdge";
    if (pbFlag == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFlag = 0;
    int n = 0;
    if (ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_REMOVE_BOUNDARY_EDGE, &n, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    *pbFlag = n > 0 ? 1 : 0;
    return 0;
}
