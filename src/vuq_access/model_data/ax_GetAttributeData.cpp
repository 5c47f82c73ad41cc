#include "vuq_access/model_data/ax_GetAttributeData.h"

#include "vuq_access/model_data/ax_AttrUseHandle.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/st_AttributeDisplay.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstring>
#include <string>

using mox::KxmAttribute;
using st_access::GetFail;
using st_access::NULL_POINTER;

namespace {

// List types of the walks.
enum : int {
    ST_LIST_ELEMENT_ATU = 17,
    ST_LIST_ATTRIBUTE_ATU = 28,
    ST_LIST_MODEL_ATTRIBUTE = 29,
    ST_LIST_BODY_ATTRIBUTE = 30
};

const KxmAttribute* st_AttributeOf(AX_ELEMENT* pzAttr)
{
    return st_access::ObjectOfHandle<KxmAttribute>(pzAttr, AX_TYPE_ATTRIBUTE);
}

// 1 for a null handle ("NULL pointer") or one that is no live attribute.
int st_CheckAttribute(const char* acName, AX_ELEMENT* pzAttr, const KxmAttribute** ppzAttribute)
{
    *ppzAttribute = st_AttributeOf(pzAttr);
    if (*ppzAttribute != nullptr)
        return 0;
    return GetFail(acName, 1, pzAttr == nullptr ? NULL_POINTER : "Invalid attribute");
}

// The attribute inside a guard; raises the check text for a null handle
// and "Invalid attribute" for one that is no live attribute.
const KxmAttribute& st_VerifyAttribute(AX_ELEMENT* pzAttr)
{
    if (pzAttr == nullptr)
        st_access::RaiseCheck("pzAttr != 0");
    const KxmAttribute* pzAttribute = st_AttributeOf(pzAttr);
    if (pzAttribute == nullptr)
        AX_RAISE("Invalid attribute");
    return *pzAttribute;
}

// One rule for the three plain integer getters.
template <class F>
int st_GetAttrValue(const char* acName, AX_ELEMENT* pzAttr, int* piOut, F fnValue)
{
    const KxmAttribute* pzAttribute = nullptr;
    if (const int iRc = st_CheckAttribute(acName, pzAttr, &pzAttribute))
        return iRc;
    if (piOut == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    *piOut = fnValue(*pzAttribute);
    return 0;
}

// The text of record iIndex in the current character-set mode.
std::string st_RecordText(const KxmAttribute& zAttribute, int iIndex)
{
    KxuString strText = zAttribute.GetQox2DataAt(iIndex);
    return strText.GetString();
}

// A use handle must carry the use's type code before it is read as one.
void st_VerifyUse(AX_ELEMENT* pzAtu)
{
    if (!st_access::IsHandleOfType(pzAtu, AX_TYPE_ATTRUSE))
        st_access::RaiseCheck("pzAtu != 0");
}

// The thin walks: the list function's result, nothing else.
int st_Walk(int (*pfWalk)(AX_ELEMENT*, int, AX_ELEMENT**), AX_ELEMENT* pzElement, int iListType, AX_ELEMENT** ppzOut)
{
    return pfWalk(pzElement, iListType, ppzOut);
}

} // namespace

int ax_GetAttrType(AX_ELEMENT* pzAttr, int* piType)
{
    return st_GetAttrValue("ax_GetAttrType", pzAttr, piType,
                           [](const KxmAttribute& z) { return z.GetAttributeType(); });
}

int ax_GetAttrDataLen(AX_ELEMENT* pzAttr, int* pnData)
{
    return st_GetAttrValue("ax_GetAttrDataLen", pzAttr, pnData,
                           [](const KxmAttribute& z) { return z.GetQox2DataLength(); });
}

int ax_GetAttrAllocLen(AX_ELEMENT* pzAttr, int* pnAlloc)
{
    return st_GetAttrValue("ax_GetAttrAllocLen", pzAttr, pnAlloc,
                           [](const KxmAttribute& z) { return z.GetQox2DataAllocationLength(); });
}

int ax_CopyAttrData(AX_ELEMENT* pzAttr, int iIndex, char* acData)
{
    return KXU_GUARD_RC("ax_CopyAttrData", 99, [&] {
        const KxmAttribute& zAttribute = st_VerifyAttribute(pzAttr);
        KXU_ASSERT(acData != 0);
        const std::string strText = st_RecordText(zAttribute, iIndex);
        const size_t nLength = strText.size();
        if (nLength > static_cast<size_t>(AX_ATTR_RECORD_LENGTH)) {
            const int iExcess = static_cast<int>(nLength - AX_ATTR_RECORD_LENGTH);
            GetFail("ax_CopyAttrData", iExcess, "Bytes_owerwrite");
            return iExcess;
        }
        std::memcpy(acData, strText.c_str(), nLength + 1);
        return 0;
    });
}

int ax_GetAttrData(AX_ELEMENT* pzAttr, int iIndex, char** pacData)
{
    return KXU_GUARD_RC("ax_GetAttrData", 99, [&] {
        const KxmAttribute& zAttribute = st_VerifyAttribute(pzAttr);
        KXU_ASSERT(pacData != 0);
        const std::string strText = st_RecordText(zAttribute, iIndex);
        void* pv = nullptr;
        if (ax_calloc(strText.size() + 1, 1, &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        std::memcpy(pv, strText.c_str(), strText.size() + 1);
        *pacData = static_cast<char*>(pv);
        return 0;
    });
}

int ax_GetAttrData2(AX_ELEMENT* pzAttr, int iIndex, int nLength, char* acData)
{
    return KXU_GUARD_RC("ax_GetAttrData2", 99, [&] {
        const KxmAttribute& zAttribute = st_VerifyAttribute(pzAttr);
        KXU_ASSERT(acData != 0);
        KXU_ASSERT(nLength >= 0);
        const size_t n = static_cast<size_t>(nLength);
        std::memset(acData, 0, n + 1);
        if (const char* pcRecord = zAttribute.GetQox2DataBinaryAt(iIndex)) {
            // A binary record holds its 88 bytes and a zero; nothing beyond.
            std::memcpy(acData, pcRecord, std::min<size_t>(n, AX_ATTR_RECORD_LENGTH));
            return 0;
        }
        const std::string strText = st_RecordText(zAttribute, iIndex);
        std::memcpy(acData, strText.data(), std::min(n, strText.size()));
        return 0;
    });
}

int ax_GetAttrOwner(AX_ELEMENT* pzAttr, unsigned char* pcOwnerType, AX_ELEMENT** ppzOwner)
{
    const KxmAttribute* pzAttribute = nullptr;
    if (const int iRc = st_CheckAttribute("ax_GetAttrOwner", pzAttr, &pzAttribute))
        return iRc;
    AX_ELEMENT* pzOwner = nullptr;
    if (ax_GetParentElement(pzAttr, ST_LIST_MODEL_ATTRIBUTE, &pzOwner) != 0)
        return GetFail("ax_GetAttrOwner", 4, "ax_GetParentElement");
    unsigned char cType = AX_TYPE_NONE;
    if (pzOwner != nullptr) {
        char c = 0;
        if (ax_GetElementType(pzOwner, &c) != 0)
            return GetFail("ax_GetAttrOwner", 11, "ax_GetElementType");
        cType = static_cast<unsigned char>(c);
    }
    if (pcOwnerType != nullptr)
        *pcOwnerType = cType;
    if (ppzOwner != nullptr)
        *ppzOwner = pzOwner;
    return 0;
}

int ax_GetAttrAllElements(AX_ELEMENT* pzAttr, int* pnElement, AX_ELEMENT*** pppElement)
{
    const char* acName = "ax_GetAttrAllElements";
    if (pnElement == nullptr)
        return GetFail(acName, 1, NULL_POINTER);
    const KxmAttribute* pzAttribute = nullptr;
    if (const int iRc = st_CheckAttribute(acName, pzAttr, &pzAttribute))
        return iRc;
    *pnElement = 0;
    int nUse = 0;
    st_access::ElementArray zUses;
    if (ax_GetAllElement(pzAttr, ST_LIST_ATTRIBUTE_ATU, &nUse, zUses.Address()) != 0)
        return GetFail(acName, 11, "ax_GetAllElement");
    if (pppElement != nullptr) {
        *pppElement = nullptr;
        if (nUse > 0) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(nUse), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return GetFail(acName, 12, "ax_calloc");
            // The array is the caller's from here on, also when a use fails.
            *pppElement = static_cast<AX_ELEMENT**>(pv);
            for (int i = 0; i < nUse; ++i) {
                if (ax_GetAtuElement(zUses.At(i), &(*pppElement)[i]) != 0)
                    return GetFail(acName, 13, "ax_GetAtuElement");
            }
        }
    }
    *pnElement = nUse;
    return 0;
}

int ax_GetAtuQox3AttrUse(AX_ELEMENT* pzAtu, mox::KxmGenericRUHListRelation** ppzQox3AttrUse)
{
    return KXU_GUARD_RC("ax_GetAtuQox3AttrUse", 99, [&] {
        st_VerifyUse(pzAtu);
        KXU_ASSERT(ppzQox3AttrUse != 0);
        *ppzQox3AttrUse = nullptr;
        mox::KxmGenericRUHListRelation* pzRelation = ax_GetRelationOfAttrUseHandle(pzAtu);
        KXU_ASSERT(pzRelation != 0);
        // A use that relates nothing any more is only in the way.
        if (!pzRelation->IsMasterSideLinked() && !pzRelation->IsSlaveSideLinked()) {
            delete pzRelation;
            return 0;
        }
        *ppzQox3AttrUse = pzRelation;
        return 0;
    });
}

int ax_GetAttrQOX3Layer(AX_ELEMENT* pzAttr, int* piLayer, int* pbFlag)
{
    return KXU_GUARD_RC("ax_GetAttrQOX3Layer", 99, [&] {
        if (pzAttr == nullptr || piLayer == nullptr || pbFlag == nullptr)
            AX_RAISE(NULL_POINTER);
        *piLayer = 0;
        *pbFlag = 0;
        const mox::KxmSmartPtr<KxmAttribute> pzQox3Attr = st_attribute::DisplayAttributeOf(pzAttr);
        KXU_ASSERT(!pzQox3Attr.IsNull());
        int32_t iExtend = 0;
        if (!pzQox3Attr->GetIntegerProperty("$ExtendDispAttr", &iExtend) || (iExtend & 1) == 0)
            return 0;
        int32_t iLayer = -1;
        if (!pzQox3Attr->GetIntegerProperty("$Layer", &iLayer))
            iLayer = -1;
        *piLayer = iLayer;
        *pbFlag = 1;
        const int* piValue = piLayer;
        KXU_ASSERT((*piValue >= -1) && (*piValue <= (0x7fffffff)));
        return 0;
    });
}

int ax_GetAtuAttribute(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzAttr)
{
    return st_Walk(ax_GetParentElement, pzAtu, ST_LIST_ATTRIBUTE_ATU, ppzAttr);
}

int ax_GetAtuElement(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzElement)
{
    return st_Walk(ax_GetParentElement, pzAtu, ST_LIST_ELEMENT_ATU, ppzElement);
}

int ax_GetAtuNextInAttribute(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzAtu)
{
    return st_Walk(ax_GetNextElement, pzAtu, ST_LIST_ATTRIBUTE_ATU, ppzAtu);
}

int ax_GetAtuPrevInAttribute(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzAtu)
{
    return st_Walk(ax_GetPrevElement, pzAtu, ST_LIST_ATTRIBUTE_ATU, ppzAtu);
}

int ax_GetAtuNextInElement(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzAtu)
{
    return st_Walk(ax_GetNextElement, pzAtu, ST_LIST_ELEMENT_ATU, ppzAtu);
}

int ax_GetAtuPrevInElement(AX_ELEMENT* pzAtu, AX_ELEMENT** ppzAtu)
{
    return st_Walk(ax_GetPrevElement, pzAtu, ST_LIST_ELEMENT_ATU, ppzAtu);
}

int ax_GetAttrNextInBody(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAttr)
{
    return st_Walk(ax_GetNextElement, pzAttr, ST_LIST_BODY_ATTRIBUTE, ppzAttr);
}

int ax_GetAttrPrevInBody(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAttr)
{
    return st_Walk(ax_GetPrevElement, pzAttr, ST_LIST_BODY_ATTRIBUTE, ppzAttr);
}

int ax_GetAttrNextInModel(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAttr)
{
    return st_Walk(ax_GetNextElement, pzAttr, ST_LIST_MODEL_ATTRIBUTE, ppzAttr);
}

int ax_GetAttrPrevInModel(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzAttr)
{
    return st_Walk(ax_GetPrevElement, pzAttr, ST_LIST_MODEL_ATTRIBUTE, ppzAttr);
}
