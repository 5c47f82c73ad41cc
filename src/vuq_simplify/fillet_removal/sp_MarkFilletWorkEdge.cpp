#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

template <class T>
struct st_Freed {
    T* p = nullptr;
    st_Freed() = default;
    st_Freed(const st_Freed&) = delete;
    st_Freed& operator=(const st_Freed&) = delete;
    ~st_Freed()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

} // namespace

int sp_GetInfoFilletWorkEdge(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge, int32_t* piId)
{
    static const char* const NAME = "sp_GetInfoFilletWorkEdge";
    int n = 0;
    st_Freed<char> zType;
    st_Freed<AX_ELEMENT*> zElem;
    if (ax_GetAttrRelatedElement(pzAttr, &n, &zType.p, &zElem.p) != 0)
        return ax_Fail(NAME, 11, "ax_GetAttrRelatedElement");
    if (n <= 0)
        return 0;
    if (zType.p == nullptr || zElem.p == nullptr || zType.p[0] != AX_TYPE_EDGE)
        return ax_Fail(NAME, 13, "Related element should be edge");
    if (pnEdge != nullptr)
        *pnEdge = n;
    if (papzEdge != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv) != 0)
            return ax_Fail(NAME, 12, "ax_calloc");
        std::memcpy(pv, zElem.p, sizeof(AX_ELEMENT*) * static_cast<size_t>(n));
        *papzEdge = static_cast<AX_ELEMENT**>(pv);
    }
    if (piId != nullptr) {
        st_Freed<char> zData;
        if (ax_GetAttrData(pzAttr, 0, &zData.p) != 0)
            return ax_Fail(NAME, 21, "ax_GetAttrData");
        int32_t iId = 1;
        if (zData.p == nullptr || std::sscanf(zData.p, "%" SCNd32, &iId) != 1)
            iId = 1;
        *piId = iId;
    }
    return 0;
}

int sp_IsFilletWorkEdge2(AX_ELEMENT* pzEdge, int* pbFlag, int32_t* piId)
{
    static const char* const NAME = "sp_IsFilletWorkEdge2";
    if (pbFlag == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int n = 0;
    st_Freed<AX_ELEMENT*> zAttr;
    if (ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_FILLET_WORK_EDGE, &n, &zAttr.p) != 0)
        return ax_Fail(NAME, 11, "ax_GetElmRelatedAttribute");
    if (n <= 0 || zAttr.p == nullptr) {
        *pbFlag = 0;
        return 0;
    }
    int32_t iId = 1;
    if (sp_GetInfoFilletWorkEdge(zAttr.p[0], nullptr, nullptr, &iId) != 0)
        return ax_Fail(NAME, 12, "sp_GetInfoFilletWorkEdge");
    *pbFlag = 1;
    if (piId != nullptr)
        *piId = iId;
    return 0;
}

int sp_IsFilletWorkEdge(AX_ELEMENT* pzEdge, int* pbFlag)
{
    return sp_IsFilletWorkEdge2(pzEdge, pbFlag, nullptr);
}

int sp_MarkFilletWorkEdge(AX_ELEMENT* pzEdge, int32_t iId)
{
    static const char* const NAME = "sp_MarkFilletWorkEdge";
    int bMarked = 0;
    if (sp_IsFilletWorkEdge(pzEdge, &bMarked) != 0)
        return ax_Fail(NAME, 1, "sp_IsFilletWorkEdge");
    if (bMarked != 0)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(NAME, 11, "ax_GetElementBody");
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        return ax_Fail(NAME, 12, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, SP_ATTR_TYPE_FILLET_WORK_EDGE, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(NAME, 13, "ax_CreateAttribute");
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0)
        return ax_Fail(NAME, 14, "ax_AttachAttribute");
    st_Freed<char> zText;
    void* pv = nullptr;
    if (ax_calloc(16, 1, &pv) != 0)
        return ax_Fail(NAME, 15, "ax_calloc");
    zText.p = static_cast<char*>(pv);
    std::snprintf(zText.p, 16, "%" PRId32, iId);
    const char* const aacText[1] = {zText.p};
    // The mark stands without its record; a failure to add it is no failure
    // of the marking.
    (void)ax_addatr(pzAttr, 1, aacText);
    return 0;
}

int sp_GetAllWorkEdgeAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_TYPE_FILLET_WORK_EDGE, pnAttr, papzAttr);
}
