/*
 * Makes, finds and copies an owner's attributes through the child scope that the concrete class
 * hands out, and keeps a list of imported elements waiting for an unloaded alias. A full copy
 * takes two passes: the first creates the copies on the target and records each source-to-copy
 * pair in a map, the second runs on the source and uses the finished map to carry over the
 * attribute uses. Loops whose body may change a list walk a vector of smart pointers instead of
 * the list itself. Failed preconditions throw from KXU_ASSERT inside the named guards.
 */
#include "mox_model/object/KxmElementOwner.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmVuqElementOwnerEvent.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

// The class is abstract because OnGetChildScope() is pure virtual, so it is registered without a
// factory: asking its runtime class for an object yields null.
KXM_IMPLEMENT_RUNTIME_CLASS(KxmElementOwner, KxmElement)

KxmElementOwner::KxmElementOwner() = default;

KxmElementOwner::~KxmElementOwner()
{
    // Destructors are noexcept by default, so an exception leaving Clear() would end the program.
    // The cleanup therefore goes through its own guard variant.
    KXU_GUARD_CLEAR("KxmElementOwner::~KxmElementOwner", "unexpected exception", [&] { Clear(); });
}

bool KxmElementOwner::CanHavePersistId() const
{
    return true;
}

bool KxmElementOwner::IsAliasLoaded() const
{
    return true;
}

KxmSmartPtr<KxmAttribute> KxmElementOwner::CreateAttribute()
{
    return KXU_GUARD("KxmElementOwner::CreateAttribute", [&] {
        // The attribute is made in this owner's object family, so a copy of another owner's
        // attribute belongs to the target's family. Its type is left for the caller to set.
        KxmSmartPtr<KxmAttribute> pzAttribute = MogCreateObject<KxmAttribute>(GetObjectFamily());
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
        KXU_ASSERT(!pzScope.IsNull());
        pzScope->AddAttribute(pzAttribute);
        return pzAttribute;
    });
}

KxmSmartPtr<KxmAttribute> KxmElementOwner::GetFirstAttribute()
{
    return KXU_GUARD("KxmElementOwner::GetFirstAttribute", [&] {
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
        KXU_ASSERT(!pzScope.IsNull());
        // The body returns on its first pass, so this just takes the head of the list; an empty
        // list falls through to the null pointer below.
        for (KxmSmartPtr<KxmAttribute> pzAttribute : pzScope->GetAttributeList()) {
            return pzAttribute;
        }
        return KxmSmartPtr<KxmAttribute>();
    });
}

KxmSmartPtr<KxmAttribute> KxmElementOwner::GetFirstAttributeOfType(int32_t iType)
{
    return KXU_GUARD("KxmElementOwner::GetFirstAttributeOfType", [&] {
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
        KXU_ASSERT(!pzScope.IsNull());
        // A linear scan in list order. With types 5, 6, 5 a request for 5 gives the first
        // attribute, and a request for 7 gives null.
        for (KxmSmartPtr<KxmAttribute> pzAttribute : pzScope->GetAttributeList()) {
            if (pzAttribute->GetAttributeType() == iType) {
                return pzAttribute;
            }
        }
        return KxmSmartPtr<KxmAttribute>();
    });
}

int32_t KxmElementOwner::GetAllAttributeOfType(int32_t iType, std::vector<KxmSmartPtr<KxmAttribute>>* pvecOut)
{
    return KXU_GUARD("KxmElementOwner::GetAllAttributeOfType", [&] {
        // Cleared before the scope is even checked, so earlier content is gone also when the
        // assertion throws or nothing matches.
        if (pvecOut != nullptr) {
            pvecOut->clear();
        }
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
        KXU_ASSERT(!pzScope.IsNull());
        int32_t nCount = 0;
        for (KxmSmartPtr<KxmAttribute> pzAttribute : pzScope->GetAttributeList()) {
            if (pzAttribute->GetAttributeType() != iType) {
                continue;
            }
            ++nCount;
            if (pvecOut != nullptr) {
                pvecOut->push_back(pzAttribute);
            }
        }
        return nCount;
    });
}

KxmSmartPtr<KxmElementAlias> KxmElementOwner::LookupElementAliasFor(
    const KxmSmartPtr<KxmElement>& pzChildElement) const
{
    return KXU_GUARD("KxmElementOwner::LookupElementAliasFor", [&] {
        KXU_ASSERT(!pzChildElement.IsNull());
        // A child of another owner is refused instead of answered with null, so a null result
        // means exactly that this owner's child has no alias.
        KXU_ASSERT(pzChildElement->GetElementOwner().GetPointer() == this);
        // The alias is read from the link kept in the child. No scope is searched and no alias is
        // created.
        return pzChildElement->GetAliasLinkForMoxInternalUse().GetPair();
    });
}

void KxmElementOwner::CopyAllAttributeWithoutElementPropertyFrom(const KxmSmartPtr<KxmElementOwner>& pzSource,
                                                                 KxmElementMap* pzMap)
{
    KXU_GUARD("KxmElementOwner::CopyAllAttributeWithoutElementPropertyFrom", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        KXU_GUARD("st_CopyAllAttributeWithoutElementPropertyFrom", [&] {
            const KxmSmartPtr<KxmElementOwnerScope> pzSourceScope = pzSource->OnGetChildScope();
            KXU_ASSERT(!pzSourceScope.IsNull());
            // A snapshot: copying onto the source itself must not walk the new ones.
            std::vector<KxmSmartPtr<KxmAttribute>> vzSource;
            for (KxmSmartPtr<KxmAttribute> pzAttribute : pzSourceScope->GetAttributeList()) {
                vzSource.push_back(pzAttribute);
            }
            for (const KxmSmartPtr<KxmAttribute>& pzAttribute : vzSource) {
                // Virtual call on the target: a derived class that overrides CreateAttribute()
                // also decides how copies are made and where they go.
                const KxmSmartPtr<KxmAttribute> pzNew = CreateAttribute();
                pzNew->SetAttributeType(pzAttribute->GetAttributeType());
                pzNew->CopyPropertiesFrom(pzAttribute);
                // Attribute uses are left out here. They wait for the second pass, when the map
                // already knows every copy.
                pzNew->CopyElementReferenceRelationFrom(pzAttribute);
                if (pzMap != nullptr) {
                    pzMap->InsertElement(pzAttribute, pzNew);
                }
            }
        });
    });
}

void KxmElementOwner::CopyAllElementPropertyOfAttributeTo(const KxmSmartPtr<KxmElementOwner>& pzTarget,
                                                          KxmElementMap* pzOrgToNew)
{
    KXU_GUARD("KxmElementOwner::CopyAllElementPropertyOfAttributeTo", [&] {
        KXU_ASSERT(pzOrgToNew != NULL);
        KXU_GUARD("st_CopyAllElementPropertyOfAttribute", [&] {
            const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
            KXU_ASSERT(!pzScope.IsNull());
            for (KxmSmartPtr<KxmAttribute> pzAttribute : pzScope->GetAttributeList()) {
                KxmSmartPtr<KxmAttribute> pzNew;
                // Copies are found through the map alone; pzTarget serves only the event below. A
                // source attribute without a copy in the map leaves pzNew null and is skipped.
                pzOrgToNew->FindElement(pzAttribute).DynamicCast(pzNew);
                if (!pzNew.IsNull()) {
                    pzNew->CopyAttrUseRelationsFrom(pzAttribute, pzOrgToNew);
                }
            }
        });
        // Dispatched after the loop, so listeners see the uses already copied. Without a session
        // the copy still stands, but nobody is told.
        KxmModelSession* pSession = GetModelSessionPointer();
        if (pSession != nullptr) {
            KxmVuqElementOwnerEvent zEvent;
            zEvent.m_iType = KXM_ELEMENT_OWNER_EVENT_POST_COPY_ALL_ATTRIBUTE;
            zEvent.m_pzOwner = KxmSmartPtr<KxmElementOwner>(this);
            zEvent.m_pzDestination = pzTarget;
            zEvent.m_pzCopyMap = pzOrgToNew;
            pSession->GetVuqElementOwnerEventDispatcher().Dispatch(zEvent);
        }
    });
}

void KxmElementOwner::CopyAllAttributeFrom(const KxmSmartPtr<KxmElementOwner>& pzSource, KxmElementMap* pzMap)
{
    KXU_GUARD("KxmElementOwner::CopyAllAttributeFrom", [&] {
        // This pass also asserts that pzSource is not null, which the call through it below relies
        // on. The order matters as well, since the second pass reads the map filled here.
        CopyAllAttributeWithoutElementPropertyFrom(pzSource, pzMap);
        if (pzMap != nullptr) {
            pzSource->CopyAllElementPropertyOfAttributeTo(KxmSmartPtr<KxmElementOwner>(this), pzMap);
        }
    });
}

std::vector<KxmSmartPtr<KxmImportedElementBase>> KxmElementOwner::SnapshotImportedElements() const
{
    std::vector<KxmSmartPtr<KxmImportedElementBase>> vzEntries;
    for (KxmImportedElementBase* pEntry : static_cast<const KxmImportedElementList&>(*this)) {
        // The list holds no references, so these smart pointers keep each entry alive while a
        // caller deletes or moves others.
        vzEntries.emplace_back(pEntry);
    }
    return vzEntries;
}

void KxmElementOwner::AddImportedElementOfReferredUnloadedAlias(
    const KxmSmartPtr<KxmImportedElementBase>& pzImportedElement)
{
    KXU_GUARD("KxmElementOwner::AddImportedElementOfReferredUnloadedAlias", [&] {
        KXU_ASSERT(!pzImportedElement.IsNull());
        AddTail(pzImportedElement.Get());
    });
}

void KxmElementOwner::DeleteAliasUnloadedImportedElement()
{
    KXU_GUARD("KxmElementOwner::DeleteAliasUnloadedImportedElement", [&] {
        // Deleting one entry may take others off the list: walk a snapshot.
        for (const KxmSmartPtr<KxmImportedElementBase>& pzEntry : SnapshotImportedElements()) {
            // An entry that an earlier deletion took off the list is still in the snapshot and
            // gets this call too.
            pzEntry->DeleteElement();
        }
    });
}

void KxmElementOwner::MoveImportedElementOfReferredUnloadedAliasFrom(const KxmSmartPtr<KxmElementOwner>& pzSource)
{
    KXU_GUARD("KxmElementOwner::MoveImportedElementOfReferredUnloadedAliasFrom", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        for (const KxmSmartPtr<KxmImportedElementBase>& pzEntry : pzSource->SnapshotImportedElements()) {
            // An entry can be in one list at a time and AddTail() asserts that it is in none, so
            // it must leave the source first. Moving a list onto itself keeps its order: a, b
            // becomes b, a and then a, b again.
            pzSource->Remove(pzEntry.Get());
            AddTail(pzEntry.Get());
        }
    });
}

void KxmElementOwner::PostLoadAlias(const KxmAliasPath& zPath)
{
    KXU_GUARD("KxmElementOwner::PostLoadAlias", [&] {
        for (const KxmSmartPtr<KxmImportedElementBase>& pzEntry : SnapshotImportedElements()) {
            const KxmAliasPath zEntryPath = pzEntry->GetReferredAliasPath();
            if (zEntryPath == zPath || zPath.IsOwnerOf(zEntryPath)) {
                // The snapshot lets this call take the entry off the list without disturbing the
                // loop.
                pzEntry->FindLoadedAlias();
            }
        }
        const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwner();
        if (!pzOwner.IsNull()) {
            // The unchanged path climbs the owner chain by recursion and stops at the owner that
            // has no owner itself.
            pzOwner->PostLoadAlias(zPath);
        }
    });
}

void KxmElementOwner::MoveElementAliasForVuqInternalUse(const KxmSmartPtr<KxmElementOwner>& pzSource)
{
    KXU_GUARD("KxmElementOwner::MoveElementAliasForVuqInternalUse", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        const KxmSmartPtr<KxmElementOwnerScope> pzSourceScope = pzSource->OnGetChildScope();
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
        KXU_ASSERT(!pzSourceScope.IsNull());
        KXU_ASSERT(!pzScope.IsNull());
        std::vector<KxmSmartPtr<KxmElementAlias>> vzAliases;
        // Both scopes are checked before the source's aliases are touched, so a missing target
        // scope cannot leave them stranded in the local vector.
        pzSourceScope->RefreshElementAliasListForVuqInternalUse(&vzAliases);
        pzScope->RestoreElementAliasListForVuqInternalUse(vzAliases);
    });
}

} // namespace mox
