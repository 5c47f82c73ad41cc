/*
 * Marks an edge by creating an attribute and attaching it, and answers the query by collecting the
 * edge's attributes of that same type. The mark has no value, so its presence alone is the answer.
 */
#include "vuq_element/factory/ax_MarkRemovableEdge.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/element_ops/brep_records/st_MarkAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_MarkRemovableEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_MarkRemovableEdge";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzAttr = nullptr;
    const vuq::st_NewMarkStep eStep = vuq::st_NewMark(pzEdge, AX_ATTR_TYPE_REMOVABLE_EDGE, true, &pzAttr);
    // Both later steps map to 11, so a caller can tell a body problem (1) from a failed creation
    // but not which part of the creation failed.
    if (eStep != vuq::st_NewMarkStep::None)
        return vuq::st_FailNewMark(acName, eStep, 1, 11, 11);
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0)
        return ax_Fail(acName, 12, "ax_AttachAttribute");
    return 0;
}

int ax_EdgeIsMarkedRemovable(AX_ELEMENT* pzEdge, int* pbMarked)
{
    static const char* const acName = "ax_EdgeIsMarkedRemovable";
    if (pzEdge == nullptr || pbMarked == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbMarked = 0;
    st_ElementArray zAttr;
    // Marking an edge twice gives two attributes, so the test below is for more than 0, not
    // exactly 1.
    if (ax_GetElmRelatedAttribute(pzEdge, AX_ATTR_TYPE_REMOVABLE_EDGE, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    *pbMarked = zAttr.Size() > 0 ? 1 : 0;
    return 0;
}
