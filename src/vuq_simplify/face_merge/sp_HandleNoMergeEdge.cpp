/*
 * Keeps the no-merge property of an edge as an attribute in the edge's body, so no state is held
 * here. Marking creates the attribute and then attaches it; the query goes from the edge to its
 * attributes and needs just their number, so an edge marked twice still answers 1. The third
 * function goes the other way, from an attribute to its edge. Failures are reported through
 * ax_Fail with a code for the step that failed.
 */
#include "vuq_simplify/face_merge/sp_HandleNoMergeEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int sp_MarkNoMergeEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "sp_MarkNoMergeEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 11, "ax_GetElementBody");
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
            return ax_Fail(acName, 12, "ax_MaxAttrIdBody");
        AX_ELEMENT* pzAttr = nullptr;
        // The id is the body's largest plus one: with 7 as the largest, the mark gets 8.
        if (ax_CreateAttribute(iMaxId + 1, SP_ATTR_TYPE_NO_MERGE_EDGE, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acName, 13, "ax_CreateAttribute");
        if (ax_AttachAttribute(pzEdge, pzAttr) != 0) {
            // A mark on nothing would stay in the body for no edge.
            ax_delatr(&pzAttr);
            return ax_Fail(acName, 14, "ax_AttachAttribute");
        }
        return 0;
    });
}

int sp_IsNoMergeEdge(AX_ELEMENT* pzEdge, int* pbIsNoMerge)
{
    static const char* const acName = "sp_IsNoMergeEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbIsNoMerge == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int n = 0;
        // Null in place of the list asks for the count alone, so there is no array to free.
        if (ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_NO_MERGE_EDGE, &n, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
        *pbIsNoMerge = n > 0 ? 1 : 0;
        return 0;
    });
}

int sp_GetInfoNoMergeEdge(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "sp_GetInfoNoMergeEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        int n = 0;
        char* acType = nullptr;
        AX_ELEMENT** apzElm = nullptr;
        const int iRc = ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apzElm);
        // The first element and its type are copied out before both arrays are freed, which
        // happens ahead of the return code check so that a failure leaks nothing. A missing type
        // array leaves cFirst at 0 and ends in code 13.
        AX_ELEMENT* pzFirst = (iRc == 0 && n > 0 && apzElm != nullptr) ? apzElm[0] : nullptr;
        const char cFirst = (iRc == 0 && n > 0 && acType != nullptr) ? acType[0] : 0;
        void* pv = apzElm;
        ax_free(&pv);
        pv = acType;
        ax_free(&pv);
        if (iRc != 0)
            return ax_Fail(acName, 11, "ax_GetAttrRelatedElement");
        // Success without an output: the caller must preset *ppzEdge to recognise this case.
        if (n <= 0)
            return 0;
        if (cFirst != AX_TYPE_EDGE)
            return ax_Fail(acName, 13, "Related element should be edge");
        if (ppzEdge != nullptr)
            *ppzEdge = pzFirst;
        return 0;
    });
}
