/*
 * Keeps the numbered alias by which an element of a scope is referred to. Three hooks tie it in:
 * one to the scope that holds it, one to the element it stands for, and a ring of the imported
 * elements that refer to it. Instead of an element it can carry the indices of other aliases in
 * the same scope, to which it forwards. Deletion, forwarding and replacement all work by changing
 * these links, while paths are built from the indices of the aliases up the chain of owners.
 */
#include "mox_model/scope/KxmElementAlias.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLexicalCastUtil.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmElementAlias, KxmObject)

namespace {

// The decimal digits of an alias index.
std::string st_LexicalCast(uint64_t uValue)
{
    const std::string strValue = KxuLexicalCastToString(uValue);
    KXU_ASSERT(!strValue.empty());
    return strValue;
}

} // namespace

KxmElementAlias::KxmElementAlias() : m_zScopeRUH(this), m_zElementRUH(this), m_zReferringRUH(this), m_uAliasIndex(0)
{
}

KxmElementAlias::~KxmElementAlias()
{
    // An exception must not leave a destructor, so this guard swallows it where the other methods
    // use the plain one.
    KXU_GUARD_CLEAR("KxmElementAlias::~KxmElementAlias", "ignore unexpected exception", [&] {
        m_vecForwardingIndex.clear();
        // The referring elements are not held by the ring: they only lose it.
        m_zReferringRUH.RemoveAll(false);
        m_zElementRUH.Unlink(false);
    });
}

void KxmElementAlias::UnlinkElementForMoxInternalUse()
{
    // Having no element is an ordinary state, so deletion and forwarding can call this without
    // asking first.
    if (!m_zElementRUH.IsPaired())
        return;
    m_zElementRUH.Unlink(true);
}

bool KxmElementAlias::IsDeletedObject() const
{
    // Being in a scope is what counts, so an alias that was just made and not yet added also
    // reports itself deleted.
    return !m_zScopeRUH.IsAttached();
}

KxmSmartPtr<KxmElementOwnerScope> KxmElementAlias::GetBelongingScope() const
{
    return m_zScopeRUH.GetPair();
}

KxmSmartPtr<KxmElementOwner> KxmElementAlias::GetElementOwner() const
{
    return KXU_GUARD("KxmElementAlias::GetElementOwner", [&] {
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetBelongingScope();
        // An alias without a scope has no owner and gives null here, while GetAliasPath treats the
        // same state as an error.
        if (pzScope.IsNull())
            return KxmSmartPtr<KxmElementOwner>();
        return pzScope->GetOwnerElement();
    });
}

KxmSmartPtr<KxmElement> KxmElementAlias::GetLinkedElement() const
{
    return m_zElementRUH.GetPair();
}

// Appends to the caller's vector without clearing it. Forwarding indices are not followed, so a
// forwarding alias adds nothing.
void KxmElementAlias::Resolve(std::vector<KxmSmartPtr<KxmElement>>* pvecElements) const
{
    KXU_GUARD("KxmElementAlias::Resolve", [&] {
        KXU_ASSERT(pvecElements != NULL);
        KxmSmartPtr<KxmElement> pzElement = GetLinkedElement();
        if (!pzElement.IsNull())
            pvecElements->push_back(pzElement);
    });
}

KxmAliasPath KxmElementAlias::GetAliasPath() const
{
    return KXU_GUARD("KxmElementAlias::GetAliasPath", [&] {
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetBelongingScope();
        KXU_ASSERT(!pzScope.IsNull());
        std::string strText = st_LexicalCast(m_uAliasIndex);
        KxmSmartPtr<KxmElement> pzCurrent(pzScope->GetOwnerElement());
        KXU_ASSERT(!pzCurrent.IsNull());
        // Climbs from the scope's owner to the element without an owner, putting each index in
        // front. With index 7 here, 4 for the owner and 2 for the owner above it, the text grows
        // from 7 to 4/7 to 2/4/7, and the path starts at the topmost element. If the scope's owner
        // is itself topmost, the text is just 7.
        for (;;) {
            const KxmSmartPtr<KxmElementOwner> pzParent = pzCurrent->GetElementOwner();
            if (pzParent.IsNull())
                return KxmAliasPath(pzCurrent, strText);
            // The owner's alias in its own owner's scope, made on demand.
            const KxmSmartPtr<KxmElementAlias> pzAlias = pzCurrent->PrepareElementAlias();
            KXU_ASSERT(!pzAlias.IsNull());
            strText = st_LexicalCast(pzAlias->GetAliasIndex()) + "/" + strText;
            pzCurrent = pzParent;
        }
    });
}

void KxmElementAlias::AddReferringElement(const KxmSmartPtr<KxmImportedElementBase>& pzImportedElementBase)
{
    KXU_GUARD("KxmElementAlias::AddReferringElement", [&] {
        KXU_ASSERT(!pzImportedElementBase.IsNull());
        KxmReferredAliasRUH* pHook = &pzImportedElementBase->GetAliasRUHForMoxInternalUse();
        // Comes before the PrepareChange calls, so adding a member again marks neither side as
        // changed.
        if (m_zReferringRUH.IsMember(pHook))
            return;
        PrepareChange();
        pzImportedElementBase->PrepareChange();
        // Leaves the ring of the alias it was in, which is marked changed.
        m_zReferringRUH.Insert(nullptr, pHook);
    });
}

std::vector<KxmSmartPtr<KxmImportedElementBase>> KxmElementAlias::CollectReferringElements() const
{
    return KXU_GUARD("KxmElementAlias::CollectReferringElements", [&] { return m_zReferringRUH.CollectMembers(); });
}

void KxmElementAlias::DeleteElement()
{
    KXU_GUARD("KxmElementAlias::DeleteElement", [&] {
        // Alive until the end of the call, whoever else lets go of it.
        KxmSmartPtr<KxmElementAlias> pzSelf(this);
        // Works on a collected list, because deleting the imported elements can change the ring
        // while the loop runs.
        const std::vector<KxmSmartPtr<KxmImportedElementBase>> vecReferring = m_zReferringRUH.CollectMembers();
        for (const KxmSmartPtr<KxmImportedElementBase>& pzReferring : vecReferring) {
            if (!pzReferring.IsNull())
                pzReferring->DeleteElement();
        }
        UnlinkElementForMoxInternalUse();
        // After this the alias is in no scope, which is what IsDeletedObject reports.
        if (m_zScopeRUH.IsAttached())
            m_zScopeRUH.Detach(false);
        // May drop the last reference and destroy this object, so no member may be used after it.
        pzSelf.Release();
    });
}

void KxmElementAlias::ForwardToAliases(const std::vector<KxmSmartPtr<KxmElementAlias>>& vecAliases)
{
    KXU_GUARD("KxmElementAlias::ForwardToAliases", [&] {
        // All targets are checked and their indices gathered before anything changes, so a failed
        // check leaves the element link and the old forwarding as they were. An empty list still
        // unlinks the element and clears the forwarding.
        std::vector<uint64_t> vecIndex;
        vecIndex.reserve(vecAliases.size());
        for (auto it = vecAliases.begin(); it != vecAliases.end(); ++it) {
            KXU_ASSERT(!it->IsNull());
            // Only the index is stored and it is later looked up in this alias's own scope, so an
            // alias of another scope could not be found again.
            KXU_ASSERT(GetBelongingScope() == (*it)->GetBelongingScope());
            vecIndex.push_back((*it)->GetAliasIndex());
        }
        UnlinkElementForMoxInternalUse();
        PrepareChange();
        m_vecForwardingIndex = std::move(vecIndex);
    });
}

std::vector<KxmSmartPtr<KxmElementAlias>> KxmElementAlias::GetForwardingAlias() const
{
    return KXU_GUARD("KxmElementAlias::GetForwardingAlias", [&] {
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetBelongingScope();
        KXU_ASSERT(!pzScope.IsNull());
        std::vector<KxmSmartPtr<KxmElementAlias>> vecResult;
        for (uint64_t uIndex : m_vecForwardingIndex) {
            KxmSmartPtr<KxmElementAlias> pzAlias = pzScope->LookupElementAliasById(uIndex);
            // A target that no longer exists is logged and skipped, so the result can be shorter
            // than the stored list.
            if (pzAlias.IsNull()) {
                KxuErrorLog::ErrorClear("KxmElementAlias::GetForwardingAlias", static_cast<int32_t>(uIndex),
                                        "an alias is not found.", __FILE__, __LINE__);
                continue;
            }
            vecResult.push_back(pzAlias);
        }
        return vecResult;
    });
}

void KxmElementAlias::ReplaceAliasOfElementReference(const KxmSmartPtr<KxmElementAlias>& pzOldAlias,
                                                     const KxmSmartPtr<KxmElementAlias>& pzNewAlias)
{
    KXU_GUARD("KxmElementAlias::ReplaceAliasOfElementReference", [&] {
        KXU_ASSERT(!pzOldAlias.IsNull());
        // Collected first, because giving an element its new alias can take it out of the ring
        // being read.
        const std::vector<KxmSmartPtr<KxmImportedElementBase>> vecReferring = pzOldAlias->CollectReferringElements();
        for (const KxmSmartPtr<KxmImportedElementBase>& pzReferring : vecReferring) {
            if (!pzReferring.IsNull())
                pzReferring->ReplaceAlias(pzNewAlias);
        }
    });
}

void KxmElementAlias::SetAliasIndexForMoxInternalUse(uint64_t uIndex)
{
    // Called before the index is written, the same order as in ForwardToAliases.
    PrepareChange();
    m_uAliasIndex = uIndex;
}

void KxmElementAlias::LinkElementForMoxInternalUse(KxmElement* pElement)
{
    KXU_GUARD("KxmElementAlias::LinkElementForMoxInternalUse", [&] {
        KXU_ASSERT(pElement != NULL);
        m_zElementRUH.Set(&pElement->GetAliasLinkForMoxInternalUse());
    });
}

void KxmElementAlias::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmElementAlias::SerializeContents", [&] {
        KxmObject::SerializeContents(ar);
        if (ar.IsStoring()) {
            // Index, number of forwarding indices, then each of them: the reading half below
            // depends on this order.
            ar.WriteCompactSize(m_uAliasIndex);
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_vecForwardingIndex.size()));
            for (uint64_t uIndex : m_vecForwardingIndex)
                ar.WriteCompactSize(uIndex);
            return;
        }
        m_uAliasIndex = ar.ReadCompactSize();
        // This count comes from the archive, so it is checked against the bytes left before memory
        // is reserved for it.
        const uint32_t nForwarding = ar.ReadCompactUInt32();
        // Each index takes at least one byte.
        ar.CheckRemaining(nForwarding, 1);
        std::vector<uint64_t> vecIndex;
        vecIndex.reserve(nForwarding);
        for (uint32_t i = 0; i < nForwarding; ++i)
            vecIndex.push_back(ar.ReadCompactSize());
        // Replaces the old list only once every index has been read.
        m_vecForwardingIndex = std::move(vecIndex);
    });
}

void KxmElementAlias::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmElementAlias::SerializeRelations", [&] {
        // In an ordinary archive the scope's alias ring places the alias and
        // imported elements find it again through their paths.
        KxmObject::SerializeRelations(ar);
        m_zScopeRUH.Serialize(ar);
        m_zElementRUH.Serialize(ar);
        // The ring is part of the record only in memento mode, so a record must be read in the
        // mode it was written in, or the reading would get out of step.
        if (ar.IsMementoMode())
            m_zReferringRUH.Serialize(ar);
    });
}

} // namespace mox
