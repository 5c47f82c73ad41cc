/*
 * Puts a no-merge attribute on an edge in three steps: find the body of the edge, create the
 * attribute there under a new id, attach it to the edge. sp_IsNoMergeEdge finds it by the same
 * type.
 */
#include "vuq_simplify/face_merge/sp_MarkNoMergeEdge.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_simplify/face_merge/sp_IsNoMergeEdge.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <climits>

int sp_MarkNoMergeEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "sp_MarkNoMergeEdge";
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    int iMax = 0;
    // The new id is the largest in the body plus one, so 41 gives 42. INT_MAX is refused because
    // adding one would overflow.
    if (ax_MaxAttrIdBody(pzBody, &iMax) != 0 || iMax == INT_MAX)
        return ax_Fail(acName, 12, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMax + 1, SP_ATTR_TYPE_NO_MERGE_EDGE, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 13, "ax_CreateAttribute");
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0) {
        // A mark on nothing would stay in the body for good.
        ax_delatr(&pzAttr);
        return ax_Fail(acName, 14, "ax_AttachAttribute");
    }
    return 0;
}
