#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/element_ops/brep_records/st_MarkAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_MarkEdgeOfFaceGroupBorder(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_MarkEdgeOfFaceGroupBorder";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzAttr = nullptr;
    const vuq::st_NewMarkStep eStep = vuq::st_NewMark(pzEdge, AX_ATTR_TYPE_FACE_GROUP_BORDER, true, &pzAttr);
    if (eStep != vuq::st_NewMarkStep::None)
        return vuq::st_FailNewMark(acName, eStep, 1, 11, 11);
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0)
        return ax_Fail(acName, 12, "ax_AttachAttribute");
    return 0;
}

int ax_IsEdgeOfFaceGroupBorder(AX_ELEMENT* pzEdge, int* pbMarked, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_IsEdgeOfFaceGroupBorder";
    if (pzEdge == nullptr || pbMarked == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbMarked = 0;
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    st_ElementArray zAttr;
    if (ax_GetElmRelatedAttribute(pzEdge, AX_ATTR_TYPE_FACE_GROUP_BORDER, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    if (zAttr.Size() > 0) {
        *pbMarked = 1;
        if (ppzAttr != nullptr)
            *ppzAttr = zAttr[0];
    }
    return 0;
}
