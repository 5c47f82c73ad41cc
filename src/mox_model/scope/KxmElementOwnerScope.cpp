/*
 * Keeps an owner's attributes, aliases, imported elements and extra elements in four rings, and
 * creates, moves, transforms, deletes and archives them. Two counters feed the rings: one hands
 * out alias indices, the other attribute ids, and both belong to this scope alone, so members
 * arriving from another scope are renumbered. References to elements of other owners are built
 * either from a loaded alias or from a path, and unloading turns the first kind into the second.
 * Loops that may change a ring run over a copy from CollectMembers. Changes to the counters are
 * announced with PrepareChange before the value is written, except when an archive is read.
 */
#include "mox_model/scope/KxmElementOwnerScope.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmVuqElementOwnerEvent.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmImportedElement.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

namespace mox {

KXM_IMPLEMENT_RUNTIME_CLASS(KxmElementOwnerScope, KxmObject)

namespace {

// Archives of these schemas on carry the extra-element ring and the
// attribute id counter.
constexpr int32_t EXTRA_ELEMENT_SCHEMA = 20;
constexpr int32_t ATTRIBUTE_ID_SCHEMA = 50;

// The owner element of the element that a path names: the element the owner
// path resolves to, or the root when the path has one step or its owner
// path finds nothing.
KxmSmartPtr<KxmElementOwner> st_GetOwnerElementOfAlias(const KxmAliasPath& zPath)
{
    KxmSmartPtr<KxmElementOwner> pzOwner;
    const KxmAliasPath zOwnerPath = zPath.GetOwnerPath();
    if (zOwnerPath.IsValid()) {
        const KxmSmartPtr<KxmElementAlias> pzAlias = zOwnerPath.FindAlias(nullptr);
        if (!pzAlias.IsNull()) {
            std::vector<KxmSmartPtr<KxmElement>> zElements;
            pzAlias->Resolve(&zElements);
            // Resolve appends nothing for an alias without a linked element, so an owner alias
            // that was found but whose element is not loaded stops here instead of falling back to
            // the root as a missing alias does.
            KXU_ASSERT(zElements.size() == 1);
            zElements.front().DynamicCast(pzOwner);
            return pzOwner;
        }
    }
    // The callers check the result for null before they create any object.
    zPath.GetRootElement().DynamicCast(pzOwner);
    return pzOwner;
}

// Used when walking a copied member list: a member may have left the scope since the copy was
// made, and its current scope tells.
template <class T>
bool st_IsIn(const T& pzMember, const KxmElementOwnerScope* pScope)
{
    return !pzMember.IsNull() && pzMember->GetElementOwnerScope().Get() == pScope;
}

} // namespace

// The alias counter holds the next index to give, so it starts at 1; index 0 is kept as the
// request to choose one. The attribute counter holds the last id given, so it starts at 0 and the
// first attribute also gets 1.
KxmElementOwnerScope::KxmElementOwnerScope()
    : m_zAttributeRUH(this), m_zAliasRUH(this), m_zImportedElementRUH(this), m_zExtraElementRUH(this),
      m_uNextAliasIndex(1), m_uAttributeIdCounter(0)
{
}

KxmElementOwnerScope::~KxmElementOwnerScope()
{
    // A destructor is noexcept by default, so an exception leaving it would end the program; hence
    // the clearing guard here in place of the KXU_GUARD of the other methods.
    KXU_GUARD_CLEAR("KxmElementOwnerScope::~KxmElementOwnerScope", "ignore unexpected exception", [&] {
        m_zExtraElementRUH.RemoveAll(false);
        m_zImportedElementRUH.RemoveAll(false);
        m_zAliasRUH.RemoveAll(false);
        m_zAttributeRUH.RemoveAll(false);
    });
}

bool KxmElementOwnerScope::IsExtraElementSerializable() const
{
    return true;
}

// ---- Members ----

void KxmElementOwnerScope::GiveAttributeId(KxmAttribute* pAttribute)
{
    // The counter is raised before use: at 4 it becomes 5 and the attribute gets 5. Any id the
    // attribute had before is overwritten. Scope and attribute are each marked changed before
    // their own value is written.
    PrepareChange();
    ++m_uAttributeIdCounter;
    pAttribute->PrepareChange();
    pAttribute->SetElementIdForMoxInternalUse(static_cast<int32_t>(m_uAttributeIdCounter));
}

void KxmElementOwnerScope::AddAttribute(const KxmSmartPtr<KxmAttribute>& pzAttribute)
{
    KXU_GUARD("KxmElementOwnerScope::AddAttribute", [&] {
        KXU_ASSERT(!pzAttribute.IsNull());
        // A null position appends. The id follows the insertion, so an attribute that fails to
        // enter the ring uses up no number.
        m_zAttributeRUH.Insert(nullptr, &pzAttribute->GetOwnerRUHForMoxInternalUse());
        GiveAttributeId(pzAttribute.Get());
    });
}

void KxmElementOwnerScope::InsertAttribute(const KxmSmartPtr<KxmAttribute>& pzPosition,
                                           const KxmSmartPtr<KxmAttribute>& pzInsertedAttribute)
{
    KXU_GUARD("KxmElementOwnerScope::InsertAttribute", [&] {
        KXU_ASSERT(!pzInsertedAttribute.IsNull());
        // The ring links the hooks embedded in the attributes, not the attributes themselves, so
        // the position has to be translated to its hook; null passes through and means the end.
        KxmAttributeOwnerRUH* pzPos = pzPosition.IsNull() ? nullptr : &pzPosition->GetOwnerRUHForMoxInternalUse();
        m_zAttributeRUH.Insert(pzPos, &pzInsertedAttribute->GetOwnerRUHForMoxInternalUse());
        GiveAttributeId(pzInsertedAttribute.Get());
    });
}

void KxmElementOwnerScope::AddExtraElement(const KxmSmartPtr<KxmExtraElement>& pzElement)
{
    KXU_GUARD("KxmElementOwnerScope::AddExtraElement", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        m_zExtraElementRUH.Insert(nullptr, &pzElement->GetMasterRUHForMoxInternalUse());
    });
}

void KxmElementOwnerScope::AddImportedElement(const KxmSmartPtr<KxmImportedElementBase>& pzElement)
{
    KXU_GUARD("KxmElementOwnerScope::AddImportedElement", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        m_zImportedElementRUH.Insert(nullptr, &pzElement->GetScopeRUHForMoxInternalUse());
    });
}

void KxmElementOwnerScope::SetElementIdToAllAttribute()
{
    KXU_GUARD("KxmElementOwnerScope::SetElementIdToAllAttribute", [&] {
        // A negative id counts as not given; zero and above are left alone. With the counter at 3
        // and ids 3, -1, -1 in the ring, the last two become 4 and 5.
        const std::vector<KxmSmartPtr<KxmAttribute>> vecAttributes = m_zAttributeRUH.CollectMembers();
        for (const KxmSmartPtr<KxmAttribute>& pzAttribute : vecAttributes) {
            if (!pzAttribute.IsNull() && pzAttribute->GetElementId() < 0)
                GiveAttributeId(pzAttribute.Get());
        }
    });
}

// ---- Aliases ----

uint64_t KxmElementOwnerScope::MakeNewAliasIndex()
{
    return KXU_GUARD("KxmElementOwnerScope::MakeNewAliasIndex", [&] {
        // Returns the value from before the step: at 7 it gives 7 and leaves 8. An index is not
        // handed back when the caller fails later or does not use it, so gaps are normal.
        const uint64_t uIndex = m_uNextAliasIndex;
        PrepareChange();
        m_uNextAliasIndex = uIndex + 1;
        return uIndex;
    });
}

KxmSmartPtr<KxmElementAlias> KxmElementOwnerScope::LookupElementAliasById(uint64_t uIndex) const
{
    return KXU_GUARD("KxmElementOwnerScope::LookupElementAliasById", [&] {
        // The comparison uses the raw object, and a smart pointer is made only for the alias that
        // matches.
        for (auto it = m_zAliasRUH.Begin(); it != m_zAliasRUH.End(); ++it) {
            if (it.GetRawObject()->GetAliasIndex() == uIndex)
                return *it;
        }
        return KxmSmartPtr<KxmElementAlias>();
    });
}

KxmSmartPtr<KxmElementAlias> KxmElementOwnerScope::CreateElementAlias(const KxmSmartPtr<KxmElement>& pzElement)
{
    return KXU_GUARD("KxmElementOwnerScope::CreateElementAlias",
                     [&] { return CreateElementAliasWithSpecifiedIndex(0, pzElement); });
}

KxmSmartPtr<KxmElementAlias>
KxmElementOwnerScope::CreateElementAliasWithSpecifiedIndex(uint64_t uIndex, const KxmSmartPtr<KxmElement>& pzElement)
{
    return KXU_GUARD("KxmElementOwnerScope::CreateElementAliasWithSpecifiedIndex", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        // With the counter at 5: index 0 yields 5 and moves the counter to 6; 5 does the same
        // without a search, relying on indices in use lying below the counter; 9 is searched for
        // and moves the counter to 10, leaving 5 to 8 unused; 3 is searched for and leaves the
        // counter at 5.
        if (uIndex == 0) {
            uIndex = MakeNewAliasIndex();
        } else if (uIndex == m_uNextAliasIndex) {
            PrepareChange();
            m_uNextAliasIndex = uIndex + 1;
        } else {
            const KxmSmartPtr<KxmElementAlias> pzOldAlias = LookupElementAliasById(uIndex);
            // Two aliases with one index would make LookupElementAliasById return whichever comes
            // first in the ring, so a taken index is refused before anything is created.
            KXU_ASSERT(pzOldAlias.IsNull());
            // Smaller free indices are taken as they are; the gaps that larger
            // ones leave stay.
            if (m_uNextAliasIndex <= uIndex) {
                PrepareChange();
                m_uNextAliasIndex = uIndex + 1;
            }
        }
        const KxmSmartPtr<KxmElementAlias> pzAlias = MogCreateObject<KxmElementAlias>(GetObjectFamily());
        KXU_ASSERT(!pzAlias.IsNull());
        // The ring owns the alias and keeps it alive after the local pointer is gone.
        m_zAliasRUH.Insert(nullptr, &pzAlias->GetScopeRUHForMoxInternalUse());
        pzAlias->SetAliasIndexForMoxInternalUse(uIndex);
        pzAlias->LinkElementForMoxInternalUse(pzElement.Get());
        // The element stores the index as well, so that it outlives the alias: after
        // UnloadAllAlias it is what remains to bring the alias back under the same number. Alias
        // and element must therefore agree, and code that renumbers one has to renumber the other.
        pzElement->PrepareChange();
        pzElement->SetSavedAliasIndexForMoxInternalUse(static_cast<int64_t>(uIndex));
        return pzAlias;
    });
}

// ---- Imported elements ----

KxmSmartPtr<KxmImportedElement> KxmElementOwnerScope::CreateImportedElement(const KxmSmartPtr<KxmElementAlias>& pzAlias)
{
    return KXU_GUARD("KxmElementOwnerScope::CreateImportedElement", [&] {
        KXU_ASSERT(!pzAlias.IsNull());
        const KxmSmartPtr<KxmImportedElement> pzElement = MogCreateObject<KxmImportedElement>(GetObjectFamily());
        KXU_ASSERT(!pzElement.IsNull());
        // The alias is set before the element enters the ring. For a loaded alias, the assembly
        // element in CreateElementReference needs the opposite order.
        pzElement->SetLoadedImportedElementData(pzAlias);
        AddImportedElement(pzElement);
        return pzElement;
    });
}

KxmSmartPtr<KxmImportedElement> KxmElementOwnerScope::CreateImportedElement(const KxmAliasPath& zAliasPath)
{
    return KXU_GUARD("KxmElementOwnerScope::CreateImportedElement", [&] {
        KXU_ASSERT(zAliasPath.IsValid());
        // The owner is resolved before the element is created, so a path that leads to no owner
        // fails without leaving a new member in the scope.
        const KxmSmartPtr<KxmElementOwner> pzAliasOwner = st_GetOwnerElementOfAlias(zAliasPath);
        KXU_ASSERT(!pzAliasOwner.IsNull());
        const KxmSmartPtr<KxmImportedElement> pzElement = MogCreateObject<KxmImportedElement>(GetObjectFamily());
        KXU_ASSERT(!pzElement.IsNull());
        // The empty occurrence marks a plain imported element; the assembly element passes a real
        // one in the same place.
        pzElement->OnSetUnloadedAlias(KxmSmartPtr<KxmOccurrence>(), zAliasPath, pzAliasOwner);
        AddImportedElement(pzElement);
        return pzElement;
    });
}

KxmSmartPtr<KxmImportedElementBase>
KxmElementOwnerScope::CreateElementReference(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                             const KxmSmartPtr<KxmElementAlias>& pzAlias)
{
    return KXU_GUARD("KxmElementOwnerScope::CreateElementReference", [&] {
        KXU_ASSERT(!pzAlias.IsNull());
        KXU_ASSERT(pzAlias->GetBelongingScope() != KxmElementOwnerScopePtr(this));
        // CreateImportedElement already adds its element to the ring, so this branch returns
        // without calling AddImportedElement.
        if (pzOcc.IsNull())
            return KxmSmartPtr<KxmImportedElementBase>(CreateImportedElement(pzAlias));
        const KxmSmartPtr<KxmAssyElement> pzElement = MogCreateObject<KxmAssyElement>(GetObjectFamily());
        KXU_ASSERT(!pzElement.IsNull());
        // Its checks need the element in this scope already.
        AddImportedElement(pzElement);
        pzElement->SetLoadedAssyElementData(pzOcc, pzAlias);
        return KxmSmartPtr<KxmImportedElementBase>(pzElement);
    });
}

KxmSmartPtr<KxmImportedElementBase> KxmElementOwnerScope::CreateElementReference(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                                                 const KxmAliasPath& zAliasPath)
{
    return KXU_GUARD("KxmElementOwnerScope::CreateElementReference", [&] {
        KXU_ASSERT(zAliasPath.IsValid());
        // Resolved ahead of the branch, so both kinds of reference reject a path without an owner
        // in the same way. The imported-element branch resolves the path again by itself.
        const KxmSmartPtr<KxmElementOwner> pzAliasOwner = st_GetOwnerElementOfAlias(zAliasPath);
        KXU_ASSERT(!pzAliasOwner.IsNull());
        if (pzOcc.IsNull())
            return KxmSmartPtr<KxmImportedElementBase>(CreateImportedElement(zAliasPath));
        const KxmSmartPtr<KxmAssyElement> pzElement = MogCreateObject<KxmAssyElement>(GetObjectFamily());
        KXU_ASSERT(!pzElement.IsNull());
        pzElement->OnSetUnloadedAlias(pzOcc, zAliasPath, pzAliasOwner);
        AddImportedElement(pzElement);
        return KxmSmartPtr<KxmImportedElementBase>(pzElement);
    });
}

// ---- Copies and moves ----

void KxmElementOwnerScope::CreateAliasIdMapForReference(KxmElementMap* pzElementMap,
                                                        std::map<uint64_t, uint64_t>* pmapAliasId)
{
    KXU_GUARD("KxmElementOwnerScope::CreateAliasIdMapForReference", [&] {
        KXU_ASSERT(pzElementMap != NULL);
        KXU_ASSERT(pmapAliasId != NULL);
        const std::vector<KxmSmartPtr<KxmElementAlias>> vecAliases = m_zAliasRUH.CollectMembers();
        for (const KxmSmartPtr<KxmElementAlias>& pzAlias : vecAliases) {
            // An alias gets no entry when nothing refers to it, when its element is not loaded or
            // when the element was not copied. Users of the map must expect such indices to be
            // missing.
            if (pzAlias.IsNull() || pzAlias->GetReferringElementCount() == 0)
                continue;
            std::vector<KxmSmartPtr<KxmElement>> vecElements;
            pzAlias->Resolve(&vecElements);
            if (vecElements.empty())
                continue;
            const KxmSmartPtr<KxmElement> pzNewElement = pzElementMap->FindElement(vecElements.front());
            if (pzNewElement.IsNull())
                continue;
            const KxmSmartPtr<KxmElementAlias> pzNewAlias = pzNewElement->PrepareElementAlias();
            KXU_ASSERT(!pzNewAlias.IsNull());
            // If alias 4 names an element whose copy has alias 2, the entry is 4 to 2. An entry
            // the caller already has for the same old index is kept, since emplace does not
            // overwrite.
            pmapAliasId->emplace(pzAlias->GetAliasIndex(), pzNewAlias->GetAliasIndex());
        }
    });
}

void KxmElementOwnerScope::MoveAllElementsInElementOwnerFrom(const KxmSmartPtr<KxmElementOwnerScope>& pzSource)
{
    KXU_GUARD("KxmElementOwnerScope::MoveAllElementsInElementOwnerFrom", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        // Without this return, a move onto itself would give the attributes new ids and replace
        // the aliases for nothing.
        if (pzSource.Get() == this)
            return;
        KxmElementOwnerScope* pSource = pzSource.Get();
        // Each insertion takes the member out of the source's ring first.
        for (const KxmSmartPtr<KxmImportedElementBase>& pzElement : pSource->m_zImportedElementRUH.CollectMembers()) {
            // The loop runs over a copy, so a member that left the source in the meantime is
            // skipped rather than pulled in from its new place.
            if (st_IsIn(pzElement, pSource))
                m_zImportedElementRUH.Insert(nullptr, &pzElement->GetScopeRUHForMoxInternalUse());
        }
        for (const KxmSmartPtr<KxmAttribute>& pzAttribute : pSource->m_zAttributeRUH.CollectMembers()) {
            if (st_IsIn(pzAttribute, pSource)) {
                m_zAttributeRUH.Insert(nullptr, &pzAttribute->GetOwnerRUHForMoxInternalUse());
                // Both scopes count their ids from 1, so the old id could already be in use here.
                // An attribute with id 3 arriving when this counter stands at 7 becomes 8.
                GiveAttributeId(pzAttribute.Get());
            }
        }
        for (const KxmSmartPtr<KxmExtraElement>& pzElement : pSource->m_zExtraElementRUH.CollectMembers()) {
            if (st_IsIn(pzElement, pSource))
                m_zExtraElementRUH.Insert(nullptr, &pzElement->GetMasterRUHForMoxInternalUse());
        }
        // Aliases are replaced, not moved, because their indices are unique only within one scope.
        // The test below keeps those whose element already belongs to this scope, so the caller
        // must have moved the child elements before calling.
        for (const KxmSmartPtr<KxmElementAlias>& pzOldAlias : pSource->m_zAliasRUH.CollectMembers()) {
            if (pzOldAlias.IsNull() || pzOldAlias->GetBelongingScope().Get() != pSource)
                continue;
            std::vector<KxmSmartPtr<KxmElement>> vecElements;
            pzOldAlias->Resolve(&vecElements);
            // Aliases of elements that stayed elsewhere stay in the source.
            if (vecElements.empty() || vecElements.front()->GetElementOwnerScope().Get() != this)
                continue;
            // The order matters. Creating the new alias takes over the element's link, so the
            // element had to be resolved from the old alias first. The references must then move
            // across before the old alias is deleted, because DeleteElement also deletes the
            // imported elements that still refer to it.
            const KxmSmartPtr<KxmElementAlias> pzNewAlias = CreateElementAlias(vecElements.front());
            KxmElementAlias::ReplaceAliasOfElementReference(pzOldAlias, pzNewAlias);
            pzOldAlias->DeleteElement();
        }
    });
}

void KxmElementOwnerScope::RefreshElementAliasListForVuqInternalUse(
    std::vector<KxmSmartPtr<KxmElementAlias>>* pvecAliases)
{
    KXU_GUARD("KxmElementOwnerScope::RefreshElementAliasListForVuqInternalUse", [&] {
        // The two modes differ in more than the vector. Aliases handed out are only detached from
        // the ring here, ready for RestoreElementAliasListForVuqInternalUse; without a vector,
        // deleting them also deletes the imported elements that refer to them.
        if (pvecAliases != nullptr)
            pvecAliases->clear();
        for (const KxmSmartPtr<KxmElementAlias>& pzAlias : m_zAliasRUH.CollectMembers()) {
            if (pzAlias.IsNull() || pzAlias->GetBelongingScope().Get() != this)
                continue;
            if (pvecAliases != nullptr) {
                // The vector's reference keeps the alias once the ring lets go.
                pvecAliases->push_back(pzAlias);
                pzAlias->GetScopeRUHForMoxInternalUse().Detach(false);
            } else {
                pzAlias->DeleteElement();
            }
        }
        // The counter restarts only after the aliases have left, as a new alias 1 would otherwise
        // clash with an old one.
        PrepareChange();
        m_uNextAliasIndex = 1;
    });
}

void KxmElementOwnerScope::RestoreElementAliasListForVuqInternalUse(
    const std::vector<KxmSmartPtr<KxmElementAlias>>& vecAliases)
{
    KXU_GUARD("KxmElementOwnerScope::RestoreElementAliasListForVuqInternalUse", [&] {
        for (const KxmSmartPtr<KxmElementAlias>& pzAlias : vecAliases) {
            KXU_ASSERT(!pzAlias.IsNull());
            // The index is drawn before it is known whether the alias will be kept. With three
            // aliases and a counter at 1, if the second one's element is deleted, the ring ends up
            // with 1 and 3, and 2 stays unused.
            const uint64_t uIndex = MakeNewAliasIndex();
            pzAlias->SetAliasIndexForMoxInternalUse(uIndex);
            std::vector<KxmSmartPtr<KxmElement>> vecElements;
            pzAlias->Resolve(&vecElements);
            bool bUpdated = false;
            for (const KxmSmartPtr<KxmElement>& pzElement : vecElements) {
                // A deleted element keeps its saved index and does not count as a reason to
                // restore the alias. An alias that resolves to nothing is left out in the same
                // way.
                if (pzElement->IsDeletedObject())
                    continue;
                pzElement->PrepareChange();
                pzElement->SetSavedAliasIndexForMoxInternalUse(static_cast<int64_t>(uIndex));
                bUpdated = true;
            }
            // An alias of deleted elements stays out and dies with the vector.
            if (bUpdated)
                m_zAliasRUH.Insert(nullptr, &pzAlias->GetScopeRUHForMoxInternalUse());
        }
    });
}

void KxmElementOwnerScope::UnloadAllAlias()
{
    KXU_GUARD("KxmElementOwnerScope::UnloadAllAlias", [&] {
        const KxmSmartPtr<KxmElementOwner> pzAliasOwner = OnGetOwnerElement();
        KXU_ASSERT(!pzAliasOwner.IsNull());
        const std::vector<KxmSmartPtr<KxmElementAlias>> vecAliases = m_zAliasRUH.CollectMembers();
        for (const KxmSmartPtr<KxmElementAlias>& pzAlias : vecAliases) {
            // The path is taken while the alias is still in its scope, since it is built through
            // the owners above it. This is why the references are converted in a first loop and
            // the aliases detached in a second.
            const KxmAliasPath zPath = pzAlias->GetAliasPath();
            // The referring elements are collected first because the conversion makes them let go
            // of the alias. Each keeps its own occurrence; the path and the owner are shared by
            // all references to this alias.
            for (const KxmSmartPtr<KxmImportedElementBase>& pzReferring : pzAlias->CollectReferringElements())
                pzReferring->OnSetUnloadedAlias(pzReferring->GetSpecifyingOcc(), zPath, pzAliasOwner);
        }
        // The elements keep their alias indices, so the aliases come back
        // with the same ones. An alias that somebody still holds lets go of
        // its element too: the element's next alias must be one of the scope.
        for (const KxmSmartPtr<KxmElementAlias>& pzAlias : vecAliases) {
            // Passes over an alias that is no longer in this very ring, so that one which has
            // moved elsewhere since the copy is not torn out of its new place.
            if (pzAlias->GetScopeRUHForMoxInternalUse().GetPairRUH() != &m_zAliasRUH)
                continue;
            // The copied vector still holds the alias, so it stays valid through both calls even
            // when the ring had the last other reference.
            pzAlias->UnlinkElementForMoxInternalUse();
            pzAlias->GetScopeRUHForMoxInternalUse().Detach(false);
        }
    });
}

// ---- Transformation ----

void KxmElementOwnerScope::TransformAllAttribute(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmElementOwnerScope::TransformAllAttribute", [&] {
        KXU_ASSERT(adTransform != NULL);
        // The post step follows directly after each attribute's own transformation, so it may run
        // while later attributes are still untransformed.
        for (const KxmSmartPtr<KxmAttribute>& pzAttribute : m_zAttributeRUH.CollectMembers()) {
            pzAttribute->TransformProperties(dZeroTol, adTransform);
            pzAttribute->OnPostTransformProperties(dZeroTol, adTransform);
        }
        const KxmSmartPtr<KxmElementOwner> pzOwner = OnGetOwnerElement();
        KxmModelSession* pSession = GetModelSessionPointer();
        // The attributes are already transformed at this point; without an owner or a session only
        // the event is left out.
        if (pzOwner.IsNull() || pSession == nullptr)
            return;
        KxmVuqElementOwnerEvent event;
        event.m_iType = KXM_ELEMENT_OWNER_EVENT_POST_TRANSFORM_ALL_ATTRIBUTE;
        event.m_pzOwner = pzOwner;
        event.m_dValue = dZeroTol;
        // The number of bytes comes from the event's matrix, not from the argument, so adTransform
        // must point to at least that many doubles.
        std::memcpy(event.m_adMatrix, adTransform, sizeof(event.m_adMatrix));
        pSession->GetVuqElementOwnerEventDispatcher().Dispatch(event);
    });
}

void KxmElementOwnerScope::TransformAllElementReference(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmElementOwnerScope::TransformAllElementReference", [&] {
        KXU_ASSERT(adTransform != NULL);
        // Same two steps per element as for attributes, but no event is sent.
        for (const KxmSmartPtr<KxmImportedElementBase>& pzElement : m_zImportedElementRUH.CollectMembers()) {
            pzElement->TransformProperties(dZeroTol, adTransform);
            pzElement->OnPostTransformProperties(dZeroTol, adTransform);
        }
    });
}

void KxmElementOwnerScope::TransformElementOwnerScope(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmElementOwnerScope::TransformElementOwnerScope", [&] {
        // Attributes go first, and their event is sent from within this call, so its receivers see
        // the imported and extra elements not yet transformed.
        TransformAllAttribute(dZeroTol, adTransform);
        TransformAllElementReference(dZeroTol, adTransform);
        for (const KxmSmartPtr<KxmExtraElement>& pzElement : m_zExtraElementRUH.CollectMembers())
            pzElement->OnTransform(dZeroTol, adTransform);
    });
}

// ---- Deletion ----

void KxmElementOwnerScope::OnDeleteElement()
{
    KXU_GUARD("KxmElementOwnerScope::OnDeleteElement", [&] {
        // Each deletion may change any ring; the copies keep the walks sound.
        for (const KxmSmartPtr<KxmAttribute>& pzAttribute : m_zAttributeRUH.CollectMembers())
            pzAttribute->DeleteElement();
        // Deleting an alias also deletes the imported elements, in any scope,
        // that refer to it.
        for (const KxmSmartPtr<KxmElementAlias>& pzAlias : m_zAliasRUH.CollectMembers())
            pzAlias->DeleteElement();
        // Each ring is copied only when its own loop starts, so imported elements that went away
        // with the attributes or aliases are not visited again.
        for (const KxmSmartPtr<KxmImportedElementBase>& pzElement : m_zImportedElementRUH.CollectMembers())
            pzElement->DeleteElement();
        PrepareChange();
        // Both counters return to their constructor values, so numbering starts again at 1 for
        // aliases and attributes alike.
        m_uNextAliasIndex = 1;
        PrepareChange();
        m_uAttributeIdCounter = 0;
    });
}

// ---- Archive ----

void KxmElementOwnerScope::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmElementOwnerScope::SerializeContents", [&] {
        KxmObject::SerializeContents(ar);
        if (ar.IsStoring())
            ar.WriteCompactSize(m_uNextAliasIndex);
        else
            m_uNextAliasIndex = ar.ReadCompactSize();
        // The mask clears the top bit, so that only the schema number itself is compared.
        const int32_t iSchema = ar.GetObjectSchema(KXM_RUNTIME_CLASS(KxmElementOwnerScope)) & 0x7FFFFFFF;
        // Schema 49 ends after the alias index, schema 50 goes on with the attribute counter, and
        // memento mode includes it whatever the schema. The test applies to storing and loading
        // alike, which keeps both in step; when an older archive is loaded, the counter keeps the
        // value it had.
        if (!ar.IsMementoMode() && iSchema < ATTRIBUTE_ID_SCHEMA)
            return;
        if (ar.IsStoring())
            ar.WriteCompactUInt32(m_uAttributeIdCounter);
        else
            m_uAttributeIdCounter = ar.ReadCompactUInt32();
    });
}

void KxmElementOwnerScope::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmElementOwnerScope::SerializeRelations", [&] {
        KxmObject::SerializeRelations(ar);
        // The same calls store and load, so their order is the archive layout: aliases, imported
        // elements, attributes, then extra elements. It differs from the order in which the
        // members are declared, and changing it would make existing archives unreadable.
        m_zAliasRUH.Serialize(ar);
        m_zImportedElementRUH.Serialize(ar);
        m_zAttributeRUH.Serialize(ar);
        if (IsExtraElementSerializable())
            SerializeExtraElementList(ar);
    });
}

void KxmElementOwnerScope::SerializeExtraElementList(KxmArchive& ar)
{
    KXU_GUARD("KxmElementOwnerScope::SerializeExtraElementList", [&] {
        const int32_t iSchema = ar.GetObjectSchema(KXM_RUNTIME_CLASS(KxmElementOwnerScope)) & 0x7FFFFFFF;
        // Schema 19 has no ring here and 20 does. The check sits in this method, so it also holds
        // for a scope that turns off IsExtraElementSerializable and calls this from its own
        // record. When it fails, the ring is left untouched.
        if (ar.IsMementoMode() || iSchema >= EXTRA_ELEMENT_SCHEMA)
            m_zExtraElementRUH.Serialize(ar);
    });
}

} // namespace mox
