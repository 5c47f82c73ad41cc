// Shared steps of the marks that repairs leave on elements for the log: a
// mark is an attribute of a fixed type made in the element's body with the
// next free attribute id, and attached to the marked elements.
#ifndef ST_MARK_ATTRIBUTE_H
#define ST_MARK_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace vuq {

// The step of reading a mark that failed.
enum class st_MarkStep { None, Type, WrongType, Related, Count, ElementType, WrongElement };

// The related elements of a mark, with their element types; fails at the
// first step that does not hold (the mark must be of iAttrType and relate
// exactly nExpected elements).
inline st_MarkStep st_ReadMarkElements(AX_ELEMENT* pzAttr, int iAttrType, int nExpected,
                                       std::vector<AX_ELEMENT*>* pvpzElement, std::vector<int>* pviType)
{
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return st_MarkStep::Type;
    if (iType != iAttrType)
        return st_MarkStep::WrongType;
    int nElement = 0;
    char* acType = nullptr;
    AX_ELEMENT** apzElement = nullptr;
    const int iRelated = ax_GetAttrRelatedElement(pzAttr, &nElement, &acType, &apzElement);
    for (int i = 0; iRelated == 0 && i < nElement && apzElement != nullptr && acType != nullptr; ++i) {
        pvpzElement->push_back(apzElement[i]);
        pviType->push_back(static_cast<unsigned char>(acType[i]));
    }
    void* pv = acType;
    ax_free(&pv);
    pv = apzElement;
    ax_free(&pv);
    if (iRelated != 0)
        return st_MarkStep::Related;
    if (static_cast<int>(pvpzElement->size()) != nExpected || nElement != nExpected)
        return st_MarkStep::Count;
    return st_MarkStep::None;
}

// The step of making a mark that failed.
enum class st_NewMarkStep { None, Body, MaxId, Create };

// A new attribute of the type in the element's body, with the id one above
// the body's largest; not attached yet. With bNeedMaxId false an unreadable
// largest id counts as 0.
inline st_NewMarkStep st_NewMark(AX_ELEMENT* pzElement, int iAttrType, bool bNeedMaxId, AX_ELEMENT** ppzAttr)
{
    *ppzAttr = nullptr;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
        return st_NewMarkStep::Body;
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0) {
        if (bNeedMaxId)
            return st_NewMarkStep::MaxId;
        iMaxId = 0;
    }
    if (ax_CreateAttribute(iMaxId + 1, iAttrType, pzBody, ppzAttr) != 0 || *ppzAttr == nullptr)
        return st_NewMarkStep::Create;
    return st_NewMarkStep::None;
}

// The codes a reader gives each failed step, and its text for a wrong
// number of related elements.
struct st_MarkReadCodes {
    int iAttrType, iIllegalType, iRelated, iCount, iElementType;
    const char* acCountText;
};

// 0 for st_MarkStep::None, else the reader's failure for the step.
inline int st_FailMarkRead(const char* acName, st_MarkStep eStep, const st_MarkReadCodes& z)
{
    switch (eStep) {
    case st_MarkStep::None:
        return 0;
    case st_MarkStep::Type:
        return ax_Fail(acName, z.iAttrType, "ax_GetAttrType");
    case st_MarkStep::WrongType:
        return ax_Fail(acName, z.iIllegalType, "Illegal attribute type!");
    case st_MarkStep::Related:
        return ax_Fail(acName, z.iRelated, "ax_GetAttrRelatedElement");
    case st_MarkStep::Count:
        return ax_Fail(acName, z.iCount, z.acCountText);
    default:
        return ax_Fail(acName, z.iElementType, "ax_GetElementType");
    }
}

// 0 for st_NewMarkStep::None, else the marker's failure for the step.
inline int st_FailNewMark(const char* acName, st_NewMarkStep eStep, int iBody, int iMaxId, int iCreate)
{
    switch (eStep) {
    case st_NewMarkStep::None:
        return 0;
    case st_NewMarkStep::Body:
        return ax_Fail(acName, iBody, "ax_GetElementBody");
    case st_NewMarkStep::MaxId:
        return ax_Fail(acName, iMaxId, "ax_MaxAttrIdBody");
    default:
        return ax_Fail(acName, iCreate, "ax_CreateAttribute");
    }
}

} // namespace vuq

#endif
