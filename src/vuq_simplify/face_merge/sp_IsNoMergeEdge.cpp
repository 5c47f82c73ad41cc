/*
 * Tests for a no-merge mark by counting the edge's attributes of that type, so several marks on
 * one edge still give 1. When the lookup fails, the output is left unwritten.
 */
#include "vuq_simplify/face_merge/sp_IsNoMergeEdge.h"

#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_IsNoMergeEdge(AX_ELEMENT* pzEdge, int* pbIsNoMerge)
{
    static const char* const acName = "sp_IsNoMergeEdge";
    if (pbIsNoMerge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_NO_MERGE_EDGE, &nAttr, zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    *pbIsNoMerge = nAttr > 0 ? 1 : 0;
    return 0;
}
