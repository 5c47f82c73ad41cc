// Element properties of attributes: generic relations from the attribute
// (master) to the elements it refers to, labelled with the key's code.
#include "mox_model/object/KxmAttribute.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

// The elements a relation stands for: its slave, or what the alias of an
// element reference resolves to (assembly elements stand for themselves).
void st_GetElementFromAttrUse(const KxmGenericRUHListRelation* pRelation, int32_t* pnCount,
                              std::vector<KxmSmartPtr<KxmElement>>* pvecElement)
{
    // pnCount is written without a check, so it must not be null; pvecElement may be null when
    // just the count is wanted. Elements are appended behind what the vector already holds, so a
    // caller can gather several relations into one list.
    KXU_GUARD("st_GetElementFromAttrUse", [&] {
        *pnCount = 0;
        KxmSmartPtr<KxmElement> pzSlave = pRelation->GetSlaveElement();
        KxmSmartPtr<KxmImportedElementBase> pzReference;
        // The cast comes first, so IsAssyElement is asked only of a real reference. An assembly
        // element fails the second test and falls through to be counted as the slave itself.
        if (pzSlave.DynamicCast(pzReference) && !pzReference->IsAssyElement()) {
            const KxmSmartPtr<KxmElementAlias> pzAlias = pzReference->GetReferredElementAlias();
            // A reference without an alias adds nothing and leaves the count at 0.
            if (pzAlias.IsNull())
                return;
            // Resolved into a local vector first: its size is the count of this relation alone,
            // which the size of pvecElement would not give once earlier relations have added
            // theirs.
            std::vector<KxmSmartPtr<KxmElement>> vecResolved;
            pzAlias->Resolve(&vecResolved);
            if (pvecElement != nullptr)
                pvecElement->insert(pvecElement->end(), vecResolved.begin(), vecResolved.end());
            *pnCount = static_cast<int32_t>(vecResolved.size());
            return;
        }
        if (pzSlave.IsNull())
            return;
        if (pvecElement != nullptr)
            pvecElement->push_back(pzSlave);
        *pnCount = 1;
    });
}

} // namespace

namespace {

// The relation list position of an insertion: the relation to the position
// element under the code (null: the end).
KxmGenericRUHListRelation* st_PositionRelation(KxmAttribute* pzAttr, int32_t iCode,
                                               const KxmSmartPtr<KxmElement>& pzPosition)
{
    if (pzPosition.IsNull())
        return nullptr;
    KxmGenericRUHListRelation* pPositionRelation = pzAttr->FindConnectingRelation(iCode, pzPosition);
    // A position related under another key does not count, because the search uses the code of
    // this key. The text of the condition reaches the error log, where a test looks for it, so
    // rewording it changes the message.
    KXU_ASSERT(pPositionRelation != 0);
    return pPositionRelation;
}

} // namespace

KxmGenericRUHListRelation* KxmAttribute::InsertElementProperty(const char* acKey,
                                                               KxmGenericRUHListRelation** ppRelation,
                                                               const KxmSmartPtr<KxmElement>& pzElement)
{
    // The empty position puts the new relation at the end of the list.
    return InsertElementPropertyAt(acKey, ppRelation, KxmSmartPtr<KxmElement>(), pzElement);
}

KxmGenericRUHListRelation* KxmAttribute::InsertElementProperty(const char* acKey,
                                                               const KxmSmartPtr<KxmElement>& pzPosition,
                                                               const KxmSmartPtr<KxmElement>& pzElement)
{
    return InsertElementPropertyAt(acKey, nullptr, pzPosition, pzElement);
}

// Checks the position, then asks the element's plug-in how to relate. The element is either
// related directly, or a reference to it is created and the method calls itself with that
// reference as the element. The second pass checks the position and asks the plug-in again, now
// about the reference.
KxmGenericRUHListRelation* KxmAttribute::InsertElementPropertyAt(const char* acKey,
                                                                 KxmGenericRUHListRelation** ppRelation,
                                                                 const KxmSmartPtr<KxmElement>& pzPosition,
                                                                 const KxmSmartPtr<KxmElement>& pzElement)
{
    // The guard carries the public name, so a failure in here is logged as InsertElementProperty
    // whichever form was called.
    return KXU_GUARD("KxmAttribute::InsertElementProperty", [&]() -> KxmGenericRUHListRelation* {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(acKey != NULL);
        // The position is looked for first: a refused insertion makes nothing.
        const int32_t iPositionCode = PrepareGruhMeaningCode(acKey);
        // Called for its assertion alone; the relation found is dropped, since AddGruhPair takes
        // the position element itself. It has to stay ahead of CreateElementReference, or a
        // refused position would leave a new reference in the owner's scope.
        st_PositionRelation(this, iPositionCode, pzPosition);
        // The plug-in of the element decides, not that of the attribute.
        const bool bUseReference =
            pzElement->GetObjectPlugin()->OnUseElementReference(KxmSmartPtr<KxmElement>(this), pzElement);
        if (bUseReference) {
            // The relation goes to a reference in the attribute's own owner
            // that stands for the element through its alias.
            const KxmSmartPtr<KxmElementAlias> pzAlias = pzElement->PrepareElementAlias();
            const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwner();
            // Only this route needs an owner, as the reference is created in the owner's child
            // scope. An attribute without one can still be related directly.
            KXU_ASSERT(!pzOwner.IsNull());
            const KxmSmartPtr<KxmImportedElementBase> pzReference =
                pzOwner->OnGetChildScope()->CreateElementReference(KxmSmartPtr<KxmOccurrence>(), pzAlias);
            // ppRelation is not passed on, so on this route the caller's pointer keeps its value
            // and the relation comes back as the return value only.
            return InsertElementPropertyAt(acKey, nullptr, pzPosition, KxmSmartPtr<KxmElement>(pzReference));
        }
        const int32_t iCode = PrepareGruhMeaningCode(acKey);
        // A duplicate is the same element under the same code; under another key the element may
        // be related again. The position plays no part, so an element already in the list does not
        // move.
        if (FindConnectingRelation(iCode, pzElement) != nullptr)
            return nullptr;
        KxmGenericRUHListRelation* pRelation = AddGruhPair(pzElement, iCode, 0, false, pzPosition);
        if (ppRelation != nullptr)
            *ppRelation = pRelation;
        return pRelation;
    });
}

KxmGenericRUHListRelation* KxmAttribute::InsertElementProperty(const char* acKey,
                                                               const KxmSmartPtr<KxmElement>& pzElement)
{
    // A plain nullptr converts to the relation pointer by a standard conversion, which is
    // preferred to building a smart pointer. This therefore calls the form with ppRelation, not
    // the one with a position.
    return KXU_GUARD("KxmAttribute::InsertElementProperty",
                     [&] { return InsertElementProperty(acKey, nullptr, pzElement); });
}

bool KxmAttribute::GetElementProperty(const char* acKey, int32_t* pnCount,
                                      std::vector<KxmGenericRUHListRelation*>* pvecRelation)
{
    return KXU_GUARD("KxmAttribute::GetElementProperty", [&] {
        // Both results are reset before the key is checked, so they hold no old values even when
        // the assertion throws.
        if (pnCount != nullptr)
            *pnCount = 0;
        if (pvecRelation != nullptr)
            pvecRelation->clear();
        KXU_ASSERT(acKey != NULL);
        const int32_t iCode = PrepareGruhMeaningCode(acKey);
        const KxmGenericRUHList* pList = GetGenericRUHListPointer();
        // An attribute without a relation list is treated like one that has no hook for the code.
        const KxmGenericRUHListRelationHook* pHook = pList != nullptr ? pList->FindRelationHook(iCode) : nullptr;
        // A hook alone is not enough: the attribute must be the master of at least one relation.
        // Relations that point to the attribute do not count.
        if (pHook == nullptr || pHook->GetMasterCount() == 0)
            return false;
        if (pvecRelation != nullptr) {
            // The vector receives plain pointers. They are good only until the relation is
            // removed, because removal deletes it.
            pvecRelation->reserve(static_cast<size_t>(pHook->GetMasterCount()));
            for (KxmGenericRUHListRelation* pRelation : pHook->GetMasterSide())
                pvecRelation->push_back(pRelation);
        }
        if (pnCount != nullptr)
            *pnCount = static_cast<int32_t>(pHook->GetMasterCount());
        return true;
    });
}

bool KxmAttribute::GetElementPropertyAsElement(const char* acKey, int32_t* pnCount,
                                               std::vector<KxmSmartPtr<KxmElement>>* pvecElement)
{
    return KXU_GUARD("KxmAttribute::GetElementPropertyAsElement", [&] {
        if (pnCount != nullptr)
            *pnCount = 0;
        if (pvecElement != nullptr)
            pvecElement->clear();
        std::vector<KxmGenericRUHListRelation*> vecRelation;
        if (!GetElementProperty(acKey, nullptr, &vecRelation))
            return false;
        // The total counts elements, not relations. If one alias resolves to three elements and
        // another reference has no alias, the total is 3 + 0 = 3. The answer is true whenever a
        // relation exists, even with a total of 0.
        int32_t nTotal = 0;
        for (const KxmGenericRUHListRelation* pRelation : vecRelation) {
            int32_t nElement = 0;
            st_GetElementFromAttrUse(pRelation, &nElement, pvecElement);
            nTotal += nElement;
        }
        if (pnCount != nullptr)
            *pnCount = nTotal;
        return true;
    });
}

bool KxmAttribute::AddElementReference(const char* acKey, const KxmSmartPtr<KxmImportedElementBase>& pzReference,
                                       const KxmSmartPtr<KxmElementOwner>& pzTargetOwner, KxmElementMap* pzMap)
{
    return KXU_GUARD("KxmAttribute::AddElementReference", [&] {
        KXU_ASSERT(!pzReference.IsNull());
        if (pzTargetOwner.IsNull())
            return false;
        // What the reference is specified by: its occurrence, or the copy of
        // that occurrence. A reference without one refers through its alias
        // alone.
        KxmSmartPtr<KxmOccurrence> pzOcc = pzReference->GetSpecifyingOcc();
        // Only the occurrence goes through the copy map; the alias or alias path is taken from the
        // source reference unchanged.
        if (pzMap != nullptr && !pzOcc.IsNull()) {
            const KxmSmartPtr<KxmElement> pzImage =
                pzMap->FindElement(KxmSmartPtr<KxmElement>(pzOcc.GetObjectHeader()));
            // An occurrence that was not copied ends the call here, before a reference is created
            // in the target scope.
            if (pzImage.IsNull())
                return false;
            pzOcc = KxmSmartPtr<KxmOccurrence>(pzImage.GetObjectHeader());
        }
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzTargetOwner->OnGetChildScope();
        KXU_ASSERT(!pzScope.IsNull());
        KxmSmartPtr<KxmImportedElementBase> pzNewReference;
        const KxmSmartPtr<KxmElementAlias> pzAlias = pzReference->GetReferredElementAlias();
        if (!pzAlias.IsNull()) {
            pzNewReference = pzScope->CreateElementReference(pzOcc, pzAlias);
        } else {
            // Without an alias object the path takes its place; an invalid path leaves nothing to
            // refer to.
            const KxmAliasPath zPath = pzReference->GetReferredElementAliasPath();
            if (!zPath.IsValid())
                return false;
            pzNewReference = pzScope->CreateElementReference(pzOcc, zPath);
        }
        // The new reference takes the normal insertion route, including the question to its
        // plug-in.
        InsertElementProperty(acKey, KxmSmartPtr<KxmElement>(pzNewReference));
        return true;
    });
}

void KxmAttribute::CopyAttrUseRelationsFrom(const KxmSmartPtr<KxmAttribute>& pzSource, KxmElementMap* pzMap)
{
    KXU_GUARD("KxmAttribute::CopyAttrUseRelationsFrom", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        const KxmGenericRUHList* pList = pzSource->GetGenericRUHListPointer();
        if (pList == nullptr)
            return;
        // The codes first: inserting may change the lists being walked.
        std::vector<int32_t> vecCode;
        for (const KxmGenericRUHListRelationHook* pHook : *pList)
            vecCode.push_back(pHook->GetMeaningCode());
        for (int32_t iCode : vecCode) {
            // The label is carried over as text: the source turns its code into the key, and the
            // insertion prepares a code from that key again.
            KxuString strKey = pzSource->GetGruhKeyStringFromMeaningCode(iCode);
            // The named string keeps the characters behind c_str() alive for the whole pass over
            // this key.
            const std::string strKeyText = strKey.GetString();
            std::vector<KxmGenericRUHListRelation*> vecRelation;
            // Skips codes under which the source is not the master of a relation.
            if (!pzSource->GetElementProperty(strKeyText.c_str(), nullptr, &vecRelation))
                continue;
            // Smart pointers to the slaves are taken before the first insertion, so the loop below
            // does not depend on the relation pointers.
            std::vector<KxmSmartPtr<KxmElement>> vecSlave;
            for (const KxmGenericRUHListRelation* pRelation : vecRelation)
                vecSlave.push_back(pRelation->GetSlaveElement());
            for (const KxmSmartPtr<KxmElement>& pzSlave : vecSlave) {
                if (pzSlave.IsNull())
                    continue;
                KxmSmartPtr<KxmImportedElementBase> pzReference;
                if (pzSlave.DynamicCast(pzReference)) {
                    // A reference is not looked up in the map itself; a new one is made in this
                    // attribute's owner. The result is ignored, so a reference that cannot be
                    // made, for instance for want of an owner, is passed over and the copying goes
                    // on.
                    AddElementReference(strKeyText.c_str(), pzReference, GetElementOwner(), pzMap);
                    continue;
                }
                // An element missing from the copy map has no image to relate.
                KxmSmartPtr<KxmElement> pzTarget = pzMap != nullptr ? pzMap->FindElement(pzSlave) : pzSlave;
                if (!pzTarget.IsNull())
                    InsertElementProperty(strKeyText.c_str(), pzTarget);
            }
        }
    });
}

KxmEnumPropertyType KxmAttribute::OnGetPropertyTypeForVuqInternalUse(const KxmPropertyKey& key) const
{
    return KXU_GUARD("KxmAttribute::OnGetPropertyTypeForVuqInternalUse", [&] {
        // The value map goes first: a key present both there and as an element property reports
        // the type of the map's value.
        if (GetProperty(key, nullptr))
            return GetPropertyType(key);
        // Preparing a relation code changes no element.
        const int32_t iCode = const_cast<KxmAttribute*>(this)->PrepareGruhMeaningCode(key.GetText().c_str());
        if (GetGruhListSize(iCode, true, false) > 0)
            return KxmEnumPropertyType(KXM_PROPTYPE_ELEMENT);
        return KxmEnumPropertyType(KXM_PROPTYPE_UNKNOWN);
    });
}

bool KxmAttribute::OnRemovePropertyForVuqInternalUse(const KxmPropertyKey& key)
{
    return KXU_GUARD("KxmAttribute::OnRemovePropertyForVuqInternalUse", [&] {
        // One call removes one kind. If the key also has relations, they stay and a second call
        // removes them.
        if (GetProperty(key, nullptr)) {
            RemoveProperty(key);
            return true;
        }
        std::vector<KxmGenericRUHListRelation*> vecRelation;
        if (!GetElementProperty(key.GetText().c_str(), nullptr, &vecRelation))
            return false;
        // The vector has at least one entry here, because GetElementProperty answers true only for
        // a master count above 0. All entries share the code, so the first one supplies it.
        const int32_t iCode = vecRelation.front()->GetMeaningCode();
        // Removing a relation deletes it: take the slaves first.
        std::vector<KxmSmartPtr<KxmElement>> vecSlave;
        for (const KxmGenericRUHListRelation* pRelation : vecRelation)
            vecSlave.push_back(pRelation->GetSlaveElement());
        // Each relation is named by its slave and the code, not by the relation pointer, which
        // earlier removals may have left dangling.
        for (const KxmSmartPtr<KxmElement>& pzSlave : vecSlave)
            RemoveGruhPair(pzSlave, iCode);
        return true;
    });
}

} // namespace mox
