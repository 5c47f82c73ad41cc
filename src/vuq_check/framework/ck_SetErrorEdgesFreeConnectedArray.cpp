#include "vuq_check/framework/ck_SetErrorEdgesFreeConnectedArray.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorEdgesFreeConnectedArray(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ck_SetErrorEdgesFreeConnectedArray";
    if (nEdge <= 0)
        return ax_Fail(acName, 1, "invalid edge num");
    if (apzEdge == nullptr)
        return ax_Fail(acName, 2, "NULL input");
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    _AX_BODY* pzBody = nullptr;
    const int iRc = ax_GetElementCommonBody(nEdge, apzEdge, &pzBody);
    if (iRc > 0)
        return ax_Fail(acName, 11, "ax_GetElementCommonBody");
    if (iRc < 0 || pzBody == nullptr)
        return ax_Fail(acName, 12, "No Common Body");
    int iMaxId = 0;
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0 ||
        ax_CreateAttribute(iMaxId + 1, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, pzBody, &pzAttr) != 0)
        return ax_Fail(acName, 21, "ax_CreateAttribute");
    for (int i = 0; i < nEdge; ++i) {
        const int iAttach = ax_AttachAttribute(apzEdge[i], pzAttr);
        if (iAttach != 0 && iAttach != AX_ATTACH_ALREADY)
            return ax_Fail(acName, 22, "ax_AttachAttribute");
    }
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}
