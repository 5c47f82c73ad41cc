/*
 * Collects the attributes related to an element, optionally of one type, and can delete them.
 * Ordinary elements are read through their list of attribute uses, while a model is read through
 * the attributes it owns. A separate path starts from the format-3 element, follows its relations
 * of a given key and can include references made through its alias. Results go out as a count and,
 * if wanted, an array handed to the caller. Deletion first gathers counted references and then
 * works through them.
 */
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementAttrUseListType.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmGenericRUHListIterator.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <string>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

// 0 when the use's attribute has the type (any type for -1), -1 when not;
// 1 or 2 when the attribute or its type cannot be read.
int st_UseOfType(AX_ELEMENT* pzUse, int iAttrType, AX_ELEMENT** ppzAttr)
{
    if (ax_GetAtuAttribute(pzUse, ppzAttr) != 0)
        return 1;
    // For any type the type is not read at all, so code 2 cannot occur. The attribute is already
    // in *ppzAttr, also when the type turns out not to match; callers use it only on 0.
    if (iAttrType == AX_ANY_ATTR_TYPE)
        return 0;
    int32_t iType = 0;
    if (ax_GetAttrType(*ppzAttr, &iType) != 0)
        return 2;
    return iType == iAttrType ? 0 : -1;
}

// The element's related attributes of the type as format-3 attributes
// kept counted, so that deleting one cannot leave another dangling.
int st_KeepRelated(AX_ELEMENT* pzElement, int iAttrType, std::vector<KxmSmartPtr<KxmAttribute>>* pvzAttr)
{
    st_ElementArray zAttr;
    if (ax_GetElmRelatedAttribute(pzElement, iAttrType, zAttr.Count(), zAttr.Out()) != 0)
        return 1;
    for (int i = 0; i < zAttr.Size(); ++i) {
        KxmSmartPtr<KxmAttribute> pzQox3Attr;
        // An attribute that has no format-3 object cannot be kept counted, so the whole collection
        // fails rather than leaving it out.
        if (ax_GetAttrQox3Attribute(zAttr[i], &pzQox3Attr) != 0 || pzQox3Attr.IsNull())
            return 1;
        pvzAttr->push_back(pzQox3Attr);
    }
    return 0;
}

// The attributes at the master end of the element's relations of the key,
// of the type, in relation order.
void st_CollectRelatedByKey(KxmElement* pzElement, int iAttrType, const KxuString& strKey,
                            std::vector<KxmSmartPtr<KxmAttribute>>* pvzAttr)
{
    // No list means no relations, which is an empty result and not an error.
    mox::KxmGenericRUHList* pzList = pzElement->GetGenericRUHListPointer();
    if (pzList == nullptr)
        return;
    // The masters and codes first: nothing changes while the list is walked.
    std::vector<std::pair<KxmSmartPtr<KxmElement>, int32_t>> vzMaster;
    const auto itEnd = mox::KxmGenericRUHListIterator::GetEndIterator(pzList, false, true, 0);
    for (auto it = mox::KxmGenericRUHListIterator::GetWholeBeginIterator(pzList, false, true); it != itEnd; ++it)
        vzMaster.emplace_back(*it, it.GetCurrentMeaningCode());
    for (const auto& zMaster : vzMaster) {
        KxmSmartPtr<KxmAttribute> pzAttr;
        // Masters that are no attributes or are deleted already are passed over.
        if (!zMaster.first.DynamicCast(pzAttr) || pzAttr->IsDeletedObject())
            continue;
        if (iAttrType != AX_ANY_ATTR_TYPE && pzAttr->GetAttributeType() != iAttrType)
            continue;
        // The code is turned into a key by the element whose list was walked, so a reference
        // resolves its own codes. Nothing removes duplicates: an attribute related twice under the
        // key is entered twice.
        if (pzElement->GetGruhKeyStringFromMeaningCode(zMaster.second) == strKey)
            pvzAttr->push_back(pzAttr);
    }
}

// The element references that refer to the element through its alias.
std::vector<KxmSmartPtr<mox::KxmImportedElementBase>> st_ReferencesTo(KxmElement* pzElement)
{
    // An element without an owner or without an alias has no references to offer, and the result
    // is empty.
    const KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzElement->GetElementOwner();
    if (pzOwner.IsNull())
        return {};
    const KxmSmartPtr<mox::KxmElementAlias> pzAlias = pzOwner->LookupElementAliasFor(KxmSmartPtr<KxmElement>(pzElement));
    if (pzAlias.IsNull())
        return {};
    return pzAlias->CollectReferringElements();
}

} // namespace

// Works in two passes over the uses, first counting the matches and then filling an array of
// exactly that size. A null papzAttr asks for the count only.
int ax_GetElmRelatedAttribute(AX_ELEMENT* pzElement, int iAttrType, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    const char* const acName = "ax_GetElmRelatedAttribute";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzElement == nullptr || pnAttr == nullptr)
            return ax_Fail(acName, 10, "NULL pointer");
        // The list that holds the attribute uses depends on the kind of element, so it has to be
        // determined first.
        int iListType = 0;
        if (ax_GetElementAttrUseListType(pzElement, &iListType) != 0)
            return ax_Fail(acName, 1, "ax_GetElementAttrUseListType");
        st_ElementArray zUses;
        if (ax_GetAllElement(pzElement, iListType, zUses.Count(), zUses.Out()) != 0)
            return ax_Fail(acName, 2, "ax_GetAllElement");
        int nAttr = 0;
        // For any type each use counts without being read. An unreadable attribute is then noticed
        // only in the second pass, with code 6, and not at all when just the count is wanted.
        if (iAttrType == AX_ANY_ATTR_TYPE) {
            nAttr = zUses.Size();
        } else {
            for (int i = 0; i < zUses.Size(); ++i) {
                AX_ELEMENT* pzAttr = nullptr;
                const int iRc = st_UseOfType(zUses[i], iAttrType, &pzAttr);
                if (iRc > 0)
                    return ax_Fail(acName, iRc == 1 ? 3 : 4, iRc == 1 ? "ax_GetAtuAttribute" : "ax_GetAttrType");
                if (iRc == 0)
                    ++nAttr;
            }
        }
        // Without a match *papzAttr is not written and keeps the caller's value, so callers must
        // go by the count.
        if (nAttr != 0 && papzAttr != nullptr) {
            st_ElementArray zOut;
            if (!zOut.Allocate(nAttr))
                return ax_Fail(acName, 5, "ax_calloc");
            // The counter starts again as the write position. The same test runs over the same
            // uses, so it ends at the count that sized the array.
            nAttr = 0;
            for (int i = 0; i < zUses.Size(); ++i) {
                AX_ELEMENT* pzAttr = nullptr;
                const int iRc = st_UseOfType(zUses[i], iAttrType, &pzAttr);
                if (iRc > 0)
                    return ax_Fail(acName, iRc == 1 ? 6 : 7, iRc == 1 ? "ax_GetAtuAttribute" : "ax_GetAttrType");
                if (iRc == 0)
                    zOut.Get()[nAttr++] = pzAttr;
            }
            *papzAttr = zOut.Detach();
        }
        *pnAttr = nAttr;
        return 0;
    });
}

// Passes 0 for bWithElements, so for a model the attributes that are related to elements are left
// out.
int ax_GetElmRelatedAttribute2(AX_ELEMENT* pzElement, int iAttrType, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetElmRelatedAttribute3(pzElement, iAttrType, 0, pnAttr, papzAttr);
}

// Handles the model separately, since its attributes are found by ownership. For other elements
// bWithElements has no effect and the call goes on to ax_GetElmRelatedAttribute, whose failures
// all become 13.
int ax_GetElmRelatedAttribute3(AX_ELEMENT* pzElement, int iAttrType, int bWithElements, int* pnAttr,
                               AX_ELEMENT*** papzAttr)
{
    const char* const acName = "ax_GetElmRelatedAttribute3";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzElement == nullptr || pnAttr == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            return ax_Fail(acName, 2, "ax_GetElementType");
        // Plain char may be signed, and a type code above 127 would then be negative and never
        // equal the constant without the cast.
        if (static_cast<unsigned char>(cType) != AX_TYPE_MODEL) {
            if (ax_GetElmRelatedAttribute(pzElement, iAttrType, pnAttr, papzAttr) != 0)
                return ax_Fail(acName, 13, "ax_GetElmRelatedAttribute");
            return 0;
        }
        // The model's own attributes, of the type (of every type for -1).
        st_ElementArray zOwned;
        const int iRc = iAttrType == AX_ANY_ATTR_TYPE
                            ? ax_GetAllElement(pzElement, AX_LIST_MODEL_ATTRIBUTE, zOwned.Count(), zOwned.Out())
                            : ax_GetAllAttributeTypeOwner(pzElement, iAttrType, zOwned.Count(), zOwned.Out());
        if (iRc != 0)
            return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
        st_ElementArray zKept;
        // Sized for the case that nothing is dropped. With 5 owned attributes of which 2 are
        // related to elements, 3 entries are used and the count says 3.
        if (!zKept.Allocate(zOwned.Size()))
            return ax_Fail(acName, 11, "ax_calloc");
        int nKept = 0;
        for (int i = 0; i < zOwned.Size(); ++i) {
            // Only the number of related elements matters here, so no arrays are asked for. Any
            // number but 0 drops the attribute.
            if (bWithElements == 0) {
                int nElement = 0;
                if (ax_GetAttrRelatedElement(zOwned[i], &nElement, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 12, "ax_GetAttrRelatedElement");
                if (nElement != 0)
                    continue;
            }
            zKept.Get()[nKept++] = zOwned[i];
        }
        *pnAttr = nKept;
        // Here an empty result stores null, unlike ax_GetElmRelatedAttribute, which leaves the
        // pointer alone.
        if (papzAttr != nullptr)
            *papzAttr = nKept > 0 ? zKept.Detach() : nullptr;
        return 0;
    });
}

// Gathers all matching attributes before the first deletion, because deleting changes the use list
// they are read from. The first failed deletion ends the loop, and what was deleted before it
// stays deleted.
int ax_RemoveRelatedAttribute(AX_ELEMENT* pzElement, int iAttrType)
{
    const char* const acName = "ax_RemoveRelatedAttribute";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<KxmSmartPtr<KxmAttribute>> vzAttr;
        // The inner guard turns an exception during the collection into 1, which is reported as
        // 11. An exception during the deletions reaches the outer guard and gives 99.
        const int iRc = KXU_GUARD_RC(acName, 1, [&] { return st_KeepRelated(pzElement, iAttrType, &vzAttr); });
        if (iRc != 0)
            return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
        for (const KxmSmartPtr<KxmAttribute>& pzQox3Attr : vzAttr) {
            // A deletion may take others of the list along (those that depend on
            // it); those are gone already.
            if (pzQox3Attr->IsDeletedObject())
                continue;
            // The handle is taken only now, after the test for deletion, because an earlier pass
            // of the loop may have removed this attribute.
            AX_ELEMENT* pzAttr = vuq::KelElementCast::GetQox2Attribute(pzQox3Attr);
            if (ax_delatr(&pzAttr) != 0)
                return ax_Fail(acName, 11, "ax_delatr");
        }
        return 0;
    });
}

// Looks at the element's own relations only, by passing 0 for bWithReferences.
int ax_GetQox3ElementRelatedAttribute(KxmElement* pzElement, int iAttrType, const char* acKey, int* pnAttr,
                                      AX_ELEMENT*** papzAttr)
{
    return ax_GetQox3ElementRelatedAttribute2(pzElement, iAttrType, acKey, 0, pnAttr, papzAttr);
}

// Puts the element's own matches first and those of its references after them, so the order of the
// result follows the order of the walks.
int ax_GetQox3ElementRelatedAttribute2(KxmElement* pzElement, int iAttrType, const char* acKey,
                                       int bWithReferences, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("ax_GetQox3ElementRelatedAttribute2", 99, [&] {
        KXU_ASSERT(pzElement != 0);
        KXU_ASSERT(pnAttr != 0);
        KXU_ASSERT(acKey != 0);
        // The key is built once and shared by the element and its references, so all of them are
        // compared with the same string.
        const KxuString strKey(acKey, KxuString::GetCurrentCharSetMode());
        std::vector<KxmSmartPtr<KxmAttribute>> vzAttr;
        st_CollectRelatedByKey(pzElement, iAttrType, strKey, &vzAttr);
        if (bWithReferences != 0) {
            for (const KxmSmartPtr<mox::KxmImportedElementBase>& pzReference : st_ReferencesTo(pzElement)) {
                if (!pzReference.IsNull())
                    st_CollectRelatedByKey(pzReference.Get(), iAttrType, strKey, &vzAttr);
            }
        }
        st_ElementArray zOut;
        // An array is allocated only when it is wanted and there is something to put in it.
        if (papzAttr != nullptr && !vzAttr.empty()) {
            if (!zOut.Allocate(static_cast<int>(vzAttr.size())))
                KXU_THROW("ax_calloc");
            for (size_t i = 0; i < vzAttr.size(); ++i)
                zOut.Get()[i] = vuq::KelElementCast::GetQox2Attribute(vzAttr[i]);
        }
        *pnAttr = static_cast<int>(vzAttr.size());
        // The pointer is stored even when nothing matched, and only after the array has been
        // filled, so a failed allocation leaves both outputs untouched.
        if (papzAttr != nullptr)
            *papzAttr = zOut.Detach();
        return 0;
    });
}
