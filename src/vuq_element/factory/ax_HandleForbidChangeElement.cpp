#include "vuq_element/factory/ax_HandleForbidChangeElement.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const AX_FORBID_TYPE_KEY = "$ForbidType";
const int AX_CONVERSION_TYPE_FORBIDS = 2;

#define ST_CHECK(cond, text)                                     \
    do {                                                         \
        if (!(cond))                                             \
            throw KxuRuntimeError((text), __FILE__, __LINE__);   \
    } while (0)

void st_ReadMarks(AX_ELEMENT* pzElement, st_ElementArray* pzMarks)
{
    ST_CHECK(ax_GetElmRelatedAttribute(pzElement, AX_FORBID_CHANGE_ATTR_TYPE, pzMarks->Count(), pzMarks->Out()) == 0,
             "ax_GetElmRelatedAttribute");
}

mox::KxmSmartPtr<mox::KxmAttribute> st_Qox3Of(AX_ELEMENT* pzAttr)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    ST_CHECK(!pz.IsNull(), "KelElementCast::GetQox3Attribute");
    return pz;
}

} // namespace

int ax_IsElementForbidChange(AX_ELEMENT* pzElement, int* pbForbid, int* piForbidType)
{
    return KXU_GUARD_RC("ax_IsElementForbidChange", 99, [&] {
        ST_CHECK(pzElement != nullptr, "pzElement != NULL");
        ST_CHECK(pbForbid != nullptr, "pbForbid != NULL");
        *pbForbid = 0;
        st_ElementArray zMarks;
        st_ReadMarks(pzElement, &zMarks);
        if (zMarks.Size() == 0)
            return 0;
        *pbForbid = 1;
        if (piForbidType != nullptr) {
            *piForbidType = AX_FORBID_TYPE_PLAIN;
            int32_t iType = 0;
            if (st_Qox3Of(zMarks[0])->GetIntegerProperty(AX_FORBID_TYPE_KEY, &iType))
                *piForbidType = iType;
        }
        return 0;
    });
}

int ax_MarkForbidChangeElement(AX_ELEMENT* pzElement, int iForbidType)
{
    return KXU_GUARD_RC("ax_MarkForbidChangeElement", 99, [&] {
        ST_CHECK(pzElement != nullptr, "pzElement != NULL");
        st_ElementArray zMarks;
        st_ReadMarks(pzElement, &zMarks);
        AX_ELEMENT* pzMark = zMarks.Size() > 0 ? zMarks[0] : nullptr;
        if (pzMark == nullptr) {
            _AX_BODY* pzBody = nullptr;
            ST_CHECK(ax_GetElementBody(pzElement, &pzBody) == 0 && pzBody != nullptr, "ax_GetElementBody");
            int iMaxId = 0;
            ST_CHECK(ax_MaxAttrIdBody(pzBody, &iMaxId) == 0, "ax_MaxAttrIdBody");
            ST_CHECK(ax_CreateAttribute(iMaxId + 1, AX_FORBID_CHANGE_ATTR_TYPE, pzBody, &pzMark) == 0 &&
                         pzMark != nullptr,
                     "ax_CreateAttribute");
            // A mark made before a failing step stays for the caller's clean-up.
            ST_CHECK(ax_AttachAttribute(pzElement, pzMark) == 0, "ax_AttachAttribute");
        }
        st_Qox3Of(pzMark)->SetIntegerProperty(AX_FORBID_TYPE_KEY, iForbidType);
        return 0;
    });
}

namespace {

// Separates each mark from the element and deletes those no element uses
// any more: a mark may be shared, and the others keep it.
void st_UnlinkMarks(AX_ELEMENT* pzElement, const st_ElementArray& zMarks)
{
    for (int i = 0; i < zMarks.Size(); ++i) {
        AX_ELEMENT* pzMark = zMarks[i];
        ST_CHECK(ax_SeparateAttribute(pzElement, pzMark, nullptr) == 0, "ax_SeparateAttribute");
        int nUser = 0;
        ST_CHECK(ax_GetAllElement(pzMark, AX_LIST_ATTRIBUTE_RELELEM, &nUser, nullptr) == 0, "ax_GetAllElement");
        if (nUser == 0)
            ST_CHECK(ax_delatr(&pzMark) == 0, "ax_delatr");
    }
}

} // namespace

int ax_UnlinkForbidChangeElement(AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_UnlinkForbidChangeElement", 99, [&] {
        ST_CHECK(pzElement != nullptr, "pzElement != NULL");
        st_ElementArray zMarks;
        st_ReadMarks(pzElement, &zMarks);
        st_UnlinkMarks(pzElement, zMarks);
        return 0;
    });
}

int ax_UnlinkForbidChangeElementAllOwners(AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_UnlinkForbidChangeElementAllOwners", 99, [&] {
        ST_CHECK(pzElement != nullptr, "pzElement != NULL");
        st_ElementArray zMarks;
        ST_CHECK(ax_GetElmRelatedAttribute2(pzElement, AX_FORBID_CHANGE_ATTR_TYPE, zMarks.Count(), zMarks.Out()) == 0,
                 "ax_GetElmRelatedAttribute2");
        st_UnlinkMarks(pzElement, zMarks);
        return 0;
    });
}

int ax_EdgeIsForbidChange(AX_ELEMENT* pzEdge, int* pbForbid, int* piForbidType)
{
    return ax_IsElementForbidChange(pzEdge, pbForbid, piForbidType);
}

int ax_EdgeIsForbidChange(AX_ELEMENT* pzEdge, int* pbForbid)
{
    return ax_IsElementForbidChange(pzEdge, pbForbid, nullptr);
}

int ax_VertexIsForbidChange(AX_ELEMENT* pzVertex, int* pbForbid)
{
    return ax_IsElementForbidChange(pzVertex, pbForbid, nullptr);
}

bool ax_IsMarginalForbidChangeElement(AX_ELEMENT* pzElement)
{
    int bForbid = 0;
    int iType = AX_FORBID_TYPE_PLAIN;
    return ax_IsElementForbidChange(pzElement, &bForbid, &iType) == 0 && bForbid == 1 &&
           iType == AX_FORBID_TYPE_MARGINAL;
}

bool ax_IsMarginalForbidChangeVertex(AX_ELEMENT* pzVertex)
{
    return ax_IsMarginalForbidChangeElement(pzVertex);
}

bool ax_EdgeIsForbidChangeByConversionType(AX_ELEMENT* pzEdge)
{
    int bForbid = 0;
    if (ax_IsElementForbidChange(pzEdge, &bForbid, nullptr) != 0 || bForbid != 1)
        return false;
    return ax_GetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, nullptr) == AX_CONVERSION_TYPE_FORBIDS;
}
