#include "mox_model/rep/KxmOccTreeScope.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmOccTreeScope, KxmElementOwnerScope)

namespace {

// Deletes the elements in order; one that an earlier deletion already took
// with it is left alone.
template <class T>
void st_DeleteAll(const std::vector<KxmSmartPtr<T>>& vecElements)
{
    for (const KxmSmartPtr<T>& pzElement : vecElements) {
        if (!pzElement.IsNull() && !pzElement->IsDeletedObject())
            pzElement->DeleteElement();
    }
}

} // namespace

KxmOccTreeScope::KxmOccTreeScope()
    : m_zTreeRUH(this),
      m_zRootRUH(this),
      m_zOccurrenceRUH(this),
      m_zOccInstRUH(this),
      m_iOccurrenceCounter(0),
      m_iOccInstCounter(0)
{
}

// The members go in reverse order of declaration: instances, occurrences,
// the root link, then the tree link; each releases what its ring or link holds.
KxmOccTreeScope::~KxmOccTreeScope() = default;

void KxmOccTreeScope::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmOccTreeScope::SerializeContents", [&] {
        KxmElementOwnerScope::SerializeContents(ar);
        if (ar.IsStoring()) {
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_iOccurrenceCounter));
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_iOccInstCounter));
        } else {
            // Counters are signed: a larger number read would turn negative.
            const uint32_t uOccurrenceCounter = ar.ReadCompactUInt32();
            KXU_ASSERT(uOccurrenceCounter <= 0x7FFFFFFF);
            const uint32_t uOccInstCounter = ar.ReadCompactUInt32();
            KXU_ASSERT(uOccInstCounter <= 0x7FFFFFFF);
            m_iOccurrenceCounter = static_cast<int32_t>(uOccurrenceCounter);
            m_iOccInstCounter = static_cast<int32_t>(uOccInstCounter);
        }
    });
}

void KxmOccTreeScope::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmOccTreeScope::SerializeRelations", [&] {
        KxmElementOwnerScope::SerializeRelations(ar);
        // The tree's holding side carries the pairing outside object-reference
        // archives; this side only takes its index there.
        if (ar.IsSchemaLess())
            m_zTreeRUH.Serialize(ar);
        else if (ar.IsSerializeContentsPhase())
            ar.MapTypedHookPointer(&m_zTreeRUH, m_zTreeRUH.IsPaired(), &KxmOccTreeScopeTreeRUH::s_cTypeKey);
        m_zRootRUH.Serialize(ar);
        m_zOccurrenceRUH.Serialize(ar);
        m_zOccInstRUH.Serialize(ar);
    });
}

KxmSmartPtr<KxmElementOwner> KxmOccTreeScope::OnGetOwnerElement() const
{
    return KXU_GUARD("KxmOccTreeScope::OnGetOwnerElement",
                     [&] { return KxmSmartPtr<KxmElementOwner>(m_zTreeRUH.GetPair()); });
}

KxmSmartPtr<KxmOccTree> KxmOccTreeScope::GetOccTree() const
{
    return m_zTreeRUH.GetPair();
}

void KxmOccTreeScope::OnDeleteElement()
{
    KXU_GUARD("KxmOccTreeScope::OnDeleteElement", [&] {
        // Every place where this tree is shown inside another tree loses the
        // instance that shows it.
        KxmSmartPtr<KxmOccurrence> pzRoot = GetRootOccurrence();
        std::vector<KxmSmartPtr<KxmOccInst>> vecShowing;
        for (const KxmSmartPtr<KxmOccurrence>& pzDerived : pzRoot->GetDerivedOccurrenceList()) {
            if (pzDerived.IsNull())
                continue;
            KxmSmartPtr<KxmOccInst> pzParent = pzDerived->GetParentOccInst();
            if (!pzParent.IsNull())
                vecShowing.push_back(pzParent);
        }
        st_DeleteAll(vecShowing);
        pzRoot = nullptr;

        st_DeleteAll(m_zOccurrenceRUH.CollectMembers());
        st_DeleteAll(m_zOccInstRUH.CollectMembers());
        m_zTreeRUH.Unlink(true);
        KxmElementOwnerScope::OnDeleteElement();
    });
}

int32_t KxmOccTreeScope::AdvanceOccurrenceCounterForMoxInternalUse(bool bAnnounce)
{
    // Ids are positive 32-bit numbers; the range ends instead of wrapping.
    KXU_ASSERT(m_iOccurrenceCounter < 0x7FFFFFFF);
    if (bAnnounce)
        PrepareChange();
    return ++m_iOccurrenceCounter;
}

int32_t KxmOccTreeScope::AdvanceOccInstCounterForMoxInternalUse(bool bAnnounce)
{
    KXU_ASSERT(m_iOccInstCounter < 0x7FFFFFFF);
    if (bAnnounce)
        PrepareChange();
    return ++m_iOccInstCounter;
}

KxmSmartPtr<KxmOccurrence> KxmOccTreeScope::CreateOccurrence(const KxmSmartPtr<KxmOccurrence>& pzBaseOcc)
{
    return KXU_GUARD("KxmOccTreeScope::CreateOccurrence", [&] {
        // The number is used up first, so that a failed creation keeps it.
        const int32_t iId = AdvanceOccurrenceCounterForMoxInternalUse(true);
        KxmSmartPtr<KxmOccurrence> pzOcc = MogCreateObject<KxmOccurrence>(GetObjectFamily());
        KXU_ASSERT(!pzOcc.IsNull());
        if (!pzBaseOcc.IsNull())
            pzOcc->SetBaseOccurrenceForVuqInternalUse(pzBaseOcc);
        pzOcc->PrepareChange();
        pzOcc->SetElementIdForMoxInternalUse(iId);
        m_zOccurrenceRUH.Insert(nullptr, &pzOcc->GetOwnerScopeRUHForMoxInternalUse());
        return pzOcc;
    });
}

KxmSmartPtr<KxmOccInst> KxmOccTreeScope::CreateOccInst(const KxmSmartPtr<KxmOccInst>& pzBaseInst)
{
    return KXU_GUARD("KxmOccTreeScope::CreateOccInst", [&] {
        KxmSmartPtr<KxmOccInst> pzInst = MogCreateObject<KxmOccInst>(GetObjectFamily());
        KXU_ASSERT(!pzInst.IsNull());
        if (!pzBaseInst.IsNull())
            pzInst->SetBaseInstanceForVuqInternalUse(pzBaseInst);
        const int32_t iId = AdvanceOccInstCounterForMoxInternalUse(true);
        pzInst->PrepareChange();
        pzInst->SetElementIdForMoxInternalUse(iId);
        m_zOccInstRUH.Insert(nullptr, &pzInst->GetOwnerScopeRUHForMoxInternalUse());
        return pzInst;
    });
}

void KxmOccTreeScope::LinkRoot(KxmOccurrence* pRoot)
{
    // A former root loses the link and the scope's reference on it; the
    // occurrence list still holds it.
    m_zRootRUH.Set(&pRoot->GetRootRUHForMoxInternalUse());
}

KxmSmartPtr<KxmOccurrence> KxmOccTreeScope::CreateRootOccurrence(KxmCompRep* pzCompRep)
{
    return KXU_GUARD("KxmOccTreeScope::CreateRootOccurrence", [&] {
        KxmSmartPtr<KxmOccurrence> pzRoot = CreateOccurrence(KxmSmartPtr<KxmOccurrence>());
        if (pzCompRep != nullptr)
            pzRoot->SetRepresentation(pzCompRep);
        LinkRoot(pzRoot.Get());
        pzRoot->Configure();
        return pzRoot;
    });
}

KxmSmartPtr<KxmOccurrence> KxmOccTreeScope::GetRootOccurrence()
{
    return KXU_GUARD("KxmOccTreeScope::GetRootOccurrence", [&] {
        if (!m_zRootRUH.IsPaired())
            CreateRootOccurrence(nullptr);
        return m_zRootRUH.GetPair();
    });
}

void KxmOccTreeScope::SetRootOccurrence(const KxmSmartPtr<KxmOccurrence>& pzRoot)
{
    KXU_GUARD("KxmOccTreeScope::SetRootOccurrence", [&] {
        // A tree always has a root once it had one: clearing is not offered.
        KXU_ASSERT(!pzRoot.IsNull());
        KXU_ASSERT(pzRoot->GetParentOccInst().IsNull());
        // The root must be one of this scope's occurrences.
        KXU_ASSERT(m_zOccurrenceRUH.IsMember(&pzRoot->GetOwnerScopeRUHForMoxInternalUse()));
        LinkRoot(pzRoot.Get());
        pzRoot->Configure();
    });
}

KxmSmartPtr<KxmAssyElement> KxmOccTreeScope::CreateAssyElement(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                               const KxmSmartPtr<KxmElementAlias>& pzReferredAlias)
{
    return KXU_GUARD("KxmOccTreeScope::CreateAssyElement", [&] {
        KxmSmartPtr<KxmAssyElement> pzElement = MogCreateObject<KxmAssyElement>(GetObjectFamily());
        KXU_ASSERT(!pzElement.IsNull());
        // The element checks its owner against the occurrence's tree, so it
        // enters the scope first; refused data take it out again.
        AddImportedElement(pzElement);
        try {
            pzElement->SetLoadedAssyElementData(pzOcc, pzReferredAlias);
        } catch (...) {
            pzElement->DeleteElement();
            throw;
        }
        return pzElement;
    });
}

} // namespace mox
