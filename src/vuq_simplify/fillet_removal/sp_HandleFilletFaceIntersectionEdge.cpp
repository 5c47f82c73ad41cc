/*
 * Marks an edge with an attribute that ties it to a fillet face, two side faces and up to two end
 * edges, and reads that mark back. The elements carry no labels: the reader goes by position, so
 * it relies on the order in which the writer attached them, namely edge, fillet face, side faces,
 * end edges. A short text on the attribute tells which of the two ends are present. Writer and
 * reader must therefore change together.
 */
#include "vuq_simplify/fillet_removal/sp_HandleFilletFaceIntersectionEdge.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstdio>
#include <memory>

namespace {

// ax_free takes the address of a pointer, so the deleter passes that of its own copy. The smart
// pointer built on it frees the list arrays and texts on every return path.
struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};
template <class T>
using st_AxPtr = std::unique_ptr<T, st_AxFree>;

// Whether the element is of the type; -1 when its type cannot be read.
int st_IsOfType(AX_ELEMENT* pz, int iType)
{
    char cType = AX_TYPE_NONE;
    if (pz == nullptr || ax_GetElementType(pz, &cType) != 0)
        return -1;
    // The cast keeps a type code above 127 from comparing as negative where char is signed.
    return static_cast<unsigned char>(cType) == iType ? 1 : 0;
}

} // namespace

// Both outputs are written only on success, and the attribute only when a mark is found, so a
// caller should set its handle to null beforehand. With several marks on the element, the first
// one is returned.
int sp_IsFilletFaceIntersectionEdge(AX_ELEMENT* pzElement, int* pbMarked, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_IsFilletFaceIntersectionEdge";
    if (pbMarked == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetElmRelatedAttribute(pzElement, SP_ATTR_TYPE_FILLET_FACE_INTERSECTION_EDGE, &n, &apz);
    // Ownership is taken before the return code is tested, so an array handed out by a failing
    // call is freed too.
    st_AxPtr<AX_ELEMENT*> zAttr(apz);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    *pbMarked = n > 0 && apz != nullptr ? 1 : 0;
    if (*pbMarked != 0 && ppzAttr != nullptr)
        *ppzAttr = apz[0];
    return 0;
}

// An edge that already has a mark is left as it is and 0 is returned, so the faces and ends of the
// first mark stand even if this call names others.
int sp_MarkFilletFaceIntersectionEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFilletFace, AX_ELEMENT* const apzSideFace[2],
                                      AX_ELEMENT* const apzEndEdge[2])
{
    static const char* const acName = "sp_MarkFilletFaceIntersectionEdge";
    int bMarked = 0;
    if (sp_IsFilletFaceIntersectionEdge(pzEdge, &bMarked, nullptr) != 0)
        return ax_Fail(acName, 1, "sp_IsFilletFaceIntersectionEdge");
    if (bMarked != 0)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    // The new id is one above the highest in the body, so 7 gives 8 and no existing attribute id
    // is reused.
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &iMaxId) != 0)
        return ax_Fail(acName, 12, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, SP_ATTR_TYPE_FILLET_FACE_INTERSECTION_EDGE, reinterpret_cast<AX_ELEMENT*>(pzBody),
                           &pzAttr) != 0 ||
        pzAttr == nullptr)
        return ax_Fail(acName, 13, "ax_CreateAttribute");
    // The attach order from here on is the layout the reader expects: index 0 the edge, 1 the
    // fillet face, 2 and 3 the side faces.
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0)
        return ax_Fail(acName, 14, "ax_AttachAttribute");
    if (ax_AttachAttribute(pzFilletFace, pzAttr) != 0)
        return ax_Fail(acName, 15, "ax_AttachAttribute");
    for (int i = 0; i < 2; ++i)
        if (ax_AttachAttribute(apzSideFace != nullptr ? apzSideFace[i] : nullptr, pzAttr) != 0)
            return ax_Fail(acName, 16, "ax_AttachAttribute");
    AX_ELEMENT* const apzEnd[2] = {apzEndEdge != nullptr ? apzEndEdge[0] : nullptr,
                                   apzEndEdge != nullptr ? apzEndEdge[1] : nullptr};
    void* pv = nullptr;
    // Four bytes hold two one-digit flags, the blank between them and the terminator.
    if (ax_calloc(4, 1, &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 21, "ax_calloc");
    st_AxPtr<char> zText(static_cast<char*>(pv));
    // The flags keep the slot of a lone end edge: with only the second end given the text is "0
    // 1", and that edge becomes element 4.
    std::snprintf(zText.get(), 4, "%1d %1d", apzEnd[0] != nullptr ? 1 : 0, apzEnd[1] != nullptr ? 1 : 0);
    const char* const aacText[1] = {zText.get()};
    if (ax_addatr(pzAttr, 1, aacText) != 0)
        return ax_Fail(acName, 22, "ax_addatr");
    for (AX_ELEMENT* pzEnd : apzEnd)
        if (pzEnd != nullptr && ax_AttachAttribute(pzEnd, pzAttr) != 0)
            return ax_Fail(acName, 23, "ax_AttachAttribute");
    return 0;
}

// A result of 0 does not promise a full answer: a mark with fewer than four elements also gives 0,
// with the outputs null, so callers must test the handles. On a later failure the outputs filled
// so far keep their values.
int sp_GetInfoFilletFaceIntersectionEdge(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFilletFace,
                                         AX_ELEMENT* apzSideFace[2], AX_ELEMENT* apzEndEdge[2])
{
    static const char* const acName = "sp_GetInfoFilletFaceIntersectionEdge";
    // Every output is answered, so that a mark short of elements leaves the
    // caller no handle of an earlier mark.
    if (ppzEdge != nullptr)
        *ppzEdge = nullptr;
    if (ppzFilletFace != nullptr)
        *ppzFilletFace = nullptr;
    for (int i = 0; i < 2; ++i) {
        if (apzSideFace != nullptr)
            apzSideFace[i] = nullptr;
        if (apzEndEdge != nullptr)
            apzEndEdge[i] = nullptr;
    }
    int n = 0;
    char* acType = nullptr;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apz);
    st_AxPtr<char> zType(acType);
    st_AxPtr<AX_ELEMENT*> zElement(apz);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetAttrRelatedElement");
    if (n < 4 || apz == nullptr)
        return 0;
    switch (st_IsOfType(apz[0], AX_TYPE_EDGE)) {
    case -1:
        return ax_Fail(acName, 1, "ax_GetElementType");
    case 0:
        return ax_Fail(acName, 12, "Related element should be edge");
    default:
        break;
    }
    if (ppzEdge != nullptr)
        *ppzEdge = apz[0];
    switch (st_IsOfType(apz[1], AX_TYPE_FACE)) {
    case -1:
        return ax_Fail(acName, 2, "ax_GetElementType");
    case 0:
        return ax_Fail(acName, 13, "Related element should be face");
    default:
        break;
    }
    if (ppzFilletFace != nullptr)
        *ppzFilletFace = apz[1];
    for (int i = 0; i < 2; ++i) {
        const int iIs = st_IsOfType(apz[2 + i], AX_TYPE_FACE);
        if (iIs < 0)
            return ax_Fail(acName, 3, "ax_GetElementType");
        if (iIs == 0)
            return ax_Fail(acName, 14, "Related element should be face");
        if (apzSideFace != nullptr)
            apzSideFace[i] = apz[2 + i];
    }
    // Exactly four elements means that no end edge was attached, so the flag text is not needed
    // and both ends stay null.
    if (apzEndEdge == nullptr || n == 4)
        return 0;
    char* acData = nullptr;
    const int iData = ax_GetAttrData(pzAttr, 0, &acData);
    st_AxPtr<char> zData(acData);
    if (iData != 0 || acData == nullptr)
        return ax_Fail(acName, 21, "ax_GetAttrData");
    int aiFlag[2] = {0, 0};
    if (std::sscanf(acData, "%d %d", &aiFlag[0], &aiFlag[1]) != 2)
        return ax_Fail(acName, 21, "ax_GetAttrData");
    // End edges follow the four fixed elements without gaps, so iNext moves only for a set flag.
    // With "0 1" and n = 5, slot 0 stays null and slot 1 gets element 4. With "1 1" and n = 5, the
    // second flag finds iNext = 5 and fails with 15.
    int iNext = 4;
    for (int i = 0; i < 2; ++i) {
        if (aiFlag[i] == 0)
            continue;
        if (iNext >= n)
            return ax_Fail(acName, 15, "Inconsistent related edge number");
        const int iIs = st_IsOfType(apz[iNext], AX_TYPE_EDGE);
        if (iIs < 0)
            return ax_Fail(acName, 16, "ax_GetElementType");
        if (iIs == 0)
            return ax_Fail(acName, 17, "Related element should be edge");
        apzEndEdge[i] = apz[iNext++];
    }
    return 0;
}
