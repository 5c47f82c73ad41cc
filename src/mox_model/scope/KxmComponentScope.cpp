#include "mox_model/scope/KxmComponentScope.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <functional>
#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmComponentScope, KxmElementOwnerScope)

namespace {

// The object a smart pointer stands for, as an address to order by.
const KxmObject* st_ObjectOf(const KxmObjectHeader* pHeader)
{
    return pHeader != nullptr ? pHeader->GetObject() : nullptr;
}

// True when no representation of the set is used by an occurrence.
bool st_IsSetOfUnusedCompRep(const std::vector<KxmSmartPtr<KxmCompRep>>& vecRep)
{
    return KXU_GUARD("st_IsSetOfUnusedCompRep", [&] {
        for (const KxmSmartPtr<KxmCompRep>& pzRep : vecRep) {
            if (pzRep->GetUsingOccurrenceRUHForMoxInternalUse().GetSize() != 0)
                return false;
        }
        return true;
    });
}

// The representation an immigrating tree is to use in pzComponent: rep and
// its equal ones themselves when nothing else uses them, else clones.
KxmSmartPtr<KxmCompRep> st_ImmigrateCompReps(const KxmSmartPtr<KxmComponent>& pzComponent,
                                             const KxmSmartPtr<KxmCompRep>& pzRep, const void* pCloningPolicy,
                                             KxmComponentScope::ReferredIdMap* pmapReferredId)
{
    return KXU_GUARD("st_ImmigrateCompReps", [&] {
        if (pzRep.IsNull())
            return KxmSmartPtr<KxmCompRep>();
        std::vector<KxmSmartPtr<KxmCompRep>> vecEqual;
        pzRep->GetAllEqualCompRep(&vecEqual);
        // Below 2: the immigrating root may be the one user.
        if (pzRep->GetUsingOccurrenceRUHForMoxInternalUse().GetSize() < 2 && st_IsSetOfUnusedCompRep(vecEqual)) {
            KxmSmartPtr<KxmComponentScope> pzScope = pzComponent->GetComponentScope();
            pzRep->DetachFromOwnerComponent();
            pzScope->AddRepresentation(pzRep);
            for (const KxmSmartPtr<KxmCompRep>& pzEqual : vecEqual) {
                pzEqual->DetachFromOwnerComponent();
                pzScope->AddRepresentation(pzEqual);
            }
            return pzRep;
        }
        const KxmCompRep::CloningPolicy* pzPolicy = static_cast<const KxmCompRep::CloningPolicy*>(pCloningPolicy);
        KxmSmartPtr<KxmCompRep> pzResult = pzRep->CreateClone(pzComponent, pzPolicy, pmapReferredId);
        for (const KxmSmartPtr<KxmCompRep>& pzEqual : vecEqual)
            pzResult->AddEqualCompRep(pzEqual->CreateClone(pzComponent, pzPolicy, pmapReferredId));
        return pzResult;
    });
}

// Whether the ring holds the member, and no other living member has the id.
template <class Ring>
bool st_IsFreeIdOfMember(const Ring& zRing, const KxmElementOwner* pMember, int32_t iId, bool* pbMember)
{
    bool bFree = true;
    for (auto it = zRing.Begin(); it != zRing.End(); ++it) {
        const KxmElementOwner* pOther = it.GetRawObject();
        if (pOther == nullptr)
            continue;
        if (pOther == pMember)
            *pbMember = true;
        else if (pOther->GetElementId() == iId && !pOther->IsDeletedObject())
            bFree = false;
    }
    return bFree;
}

} // namespace

bool KxmComponentScope::AliasMapKeyLess::operator()(const AliasMapKey& a, const AliasMapKey& b) const
{
    const std::less<const KxmObject*> less;
    const KxmObject* pOldA = st_ObjectOf(a.pzOldRep.GetObjectHeader());
    const KxmObject* pOldB = st_ObjectOf(b.pzOldRep.GetObjectHeader());
    if (pOldA != pOldB)
        return less(pOldA, pOldB);
    const KxmObject* pNewA = st_ObjectOf(a.pzNewRep.GetObjectHeader());
    const KxmObject* pNewB = st_ObjectOf(b.pzNewRep.GetObjectHeader());
    if (pNewA != pNewB)
        return less(pNewA, pNewB);
    return a.iOldAliasId < b.iOldAliasId;
}

KxmComponentScope::KxmComponentScope()
    : m_ruhOwnerComponent(this),
      m_ruhOccTreeList(this),
      m_ruhCompRepList(this),
      m_pCurrentOccTreeHeader(nullptr),
      m_iCurrentOccTreeId(-1),
      m_nLastCompRepId(0),
      m_nLastOccTreeId(0)
{
}

// The rings go in reverse order of declaration: representations, trees, then
// the owner link.
KxmComponentScope::~KxmComponentScope() = default;

void KxmComponentScope::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmComponentScope::SerializeContents", [&] {
        KxmElementOwnerScope::SerializeContents(ar);
        if (ar.IsStoring()) {
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_nLastCompRepId));
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_nLastOccTreeId));
        } else {
            // Ids count up from 1: a counter read as negative would hand out
            // ids that mean "deleted".
            const uint32_t uLastCompRepId = ar.ReadCompactUInt32();
            KXU_ASSERT(uLastCompRepId <= 0x7FFFFFFF);
            const uint32_t uLastOccTreeId = ar.ReadCompactUInt32();
            KXU_ASSERT(uLastOccTreeId <= 0x7FFFFFFF);
            m_nLastCompRepId = static_cast<int32_t>(uLastCompRepId);
            m_nLastOccTreeId = static_cast<int32_t>(uLastOccTreeId);
        }
    });
}

void KxmComponentScope::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmComponentScope::SerializeRelations", [&] {
        KxmElementOwnerScope::SerializeRelations(ar);
        // The component's holding side carries the pairing in file archives;
        // this side only takes its index there.
        if (ar.IsMementoMode())
            m_ruhOwnerComponent.Serialize(ar);
        else if (ar.IsSerializeContentsPhase())
            ar.MapTypedHookPointer(&m_ruhOwnerComponent, m_ruhOwnerComponent.IsPaired(), &OwnerRUH::s_cTypeKey);
        m_ruhCompRepList.Serialize(ar);
        m_ruhOccTreeList.Serialize(ar);
    });
}

KxmSmartPtr<KxmElementOwner> KxmComponentScope::OnGetOwnerElement() const
{
    return KXU_GUARD("KxmComponentScope::OnGetOwnerElement", [&] {
        return KxmSmartPtr<KxmElementOwner>(m_ruhOwnerComponent.GetPair());
    });
}

KxmComponent* KxmComponentScope::GetOwnerComponentPointer() const
{
    const KxmComponent::ScopeRUH* pPair = m_ruhOwnerComponent.GetPairRUH();
    return pPair != nullptr ? pPair->GetOwner() : nullptr;
}

void KxmComponentScope::OnDeleteElement()
{
    KXU_GUARD("KxmComponentScope::OnDeleteElement", [&] {
        // Snapshots first: each deletion takes its member out of the ring.
        for (const KxmSmartPtr<KxmElementOwner>& pzRep : m_ruhCompRepList.CollectMembers()) {
            if (!pzRep.IsNull())
                pzRep->DeleteElement();
        }
        for (const KxmSmartPtr<KxmElementOwner>& pzTree : m_ruhOccTreeList.CollectMembers()) {
            if (!pzTree.IsNull())
                pzTree->DeleteElement();
        }
        // The owner link stays: the deleted component keeps its (empty) scope
        // until one of them is destroyed.
        KxmElementOwnerScope::OnDeleteElement();
    });
}

void KxmComponentScope::AddRepresentation(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    KXU_GUARD("KxmComponentScope::AddRepresentation", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        AddRepresentationRUHForMoxInternalUse(&pzRep->GetOwnerScopeRUHForMoxInternalUse());
    });
}

KxmSmartPtr<KxmOccTree> KxmComponentScope::CreateOccTree(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    return KXU_GUARD("KxmComponentScope::CreateOccTree", [&] {
        KxmSmartPtr<KxmOccTree> pzTree = MogCreateObject<KxmOccTree>(GetObjectFamily());
        KXU_ASSERT(!pzTree.IsNull());
        AddOccTreeRUHForMoxInternalUse(&pzTree->GetOwnerScopeRUHForMoxInternalUse());
        if (!pzRep.IsNull())
            pzTree->GetOccTreeScope()->CreateRootOccurrence(pzRep.Get());
        return pzTree;
    });
}

void KxmComponentScope::AddRepresentationRUHForMoxInternalUse(CompRepMemberRUH* pzRepRUH)
{
    KXU_GUARD("KxmComponentScope::AddRepresentation", [&] {
        KXU_ASSERT(pzRepRUH != NULL);
        KxmElementOwner* pRep = pzRepRUH->GetOwner();
        KXU_ASSERT(pRep != NULL);
        m_ruhCompRepList.Insert(nullptr, pzRepRUH);
        const int32_t nId = m_nLastCompRepId + 1;
        PrepareChange();
        m_nLastCompRepId = nId;
        pRep->PrepareChange();
        pRep->SetElementIdForMoxInternalUse(nId);
    });
}

void KxmComponentScope::AddOccTreeRUHForMoxInternalUse(OccTreeMemberRUH* pzTreeRUH)
{
    KXU_GUARD("KxmComponentScope::CreateOccTree", [&] {
        KXU_ASSERT(pzTreeRUH != NULL);
        KxmElementOwner* pTree = pzTreeRUH->GetOwner();
        KXU_ASSERT(pTree != NULL);
        const int32_t nId = m_nLastOccTreeId + 1;
        PrepareChange();
        m_nLastOccTreeId = nId;
        pTree->PrepareChange();
        pTree->SetElementIdForMoxInternalUse(nId);
        m_ruhOccTreeList.Insert(nullptr, pzTreeRUH);
    });
}

bool KxmComponentScope::TakeReadIdForVuqInternalUse(const KxmSmartPtr<KxmElementOwner>& pzMember, int32_t iId)
{
    return KXU_GUARD("KxmComponentScope::TakeReadIdForVuqInternalUse", [&] {
        KXU_ASSERT(!pzMember.IsNull());
        KxmElementOwner* pMember = pzMember.Get();
        if (iId < 1)
            return false;
        bool bRep = false;
        bool bTree = false;
        const bool bFreeRep = st_IsFreeIdOfMember(m_ruhCompRepList, pMember, iId, &bRep);
        const bool bFreeTree = st_IsFreeIdOfMember(m_ruhOccTreeList, pMember, iId, &bTree);
        if (!(bRep && bFreeRep) && !(bTree && bFreeTree))
            return false;
        const int32_t iOldId = pMember->GetElementId();
        if (iOldId == iId)
            return true;
        PrepareChange();
        if (bRep && iId > m_nLastCompRepId)
            m_nLastCompRepId = iId;
        if (bTree) {
            if (iId > m_nLastOccTreeId)
                m_nLastOccTreeId = iId;
            // The record of the current tree names it by header and id.
            if (m_pCurrentOccTreeHeader == pMember->GetObjectHeader() && m_iCurrentOccTreeId == iOldId)
                m_iCurrentOccTreeId = iId;
        }
        pMember->PrepareChange();
        pMember->SetElementIdForMoxInternalUse(iId);
        return true;
    });
}

KxmSmartPtr<KxmOccTree> KxmComponentScope::GetCurrentOccTree()
{
    return KXU_GUARD("KxmComponentScope::GetCurrentOccTree", [&] {
        // The recorded header is only an identity to look for: the tree it
        // stood for may be gone and the header freed.
        const KxmElementOwner* pCurrent = nullptr;
        if (m_pCurrentOccTreeHeader != nullptr) {
            for (auto it = m_ruhOccTreeList.Begin(); it != m_ruhOccTreeList.End(); ++it) {
                const KxmElementOwner* pTree = it.GetRawObject();
                if (pTree != nullptr && pTree->GetObjectHeader() == m_pCurrentOccTreeHeader &&
                    pTree->GetElementId() == m_iCurrentOccTreeId) {
                    if (!pTree->IsDeletedObject())
                        pCurrent = pTree;
                    break;
                }
            }
        }
        if (pCurrent == nullptr) {
            m_pCurrentOccTreeHeader = nullptr;
            m_iCurrentOccTreeId = -1;
            const OccTreeMemberRUH* pFirst = m_ruhOccTreeList.GetFirstRUH();
            if (pFirst != nullptr) {
                pCurrent = pFirst->GetOwner();
                m_pCurrentOccTreeHeader = pCurrent->GetObjectHeader();
                m_iCurrentOccTreeId = pCurrent->GetElementId();
            }
        }
        if (pCurrent == nullptr)
            return KxmSmartPtr<KxmOccTree>();
        return KxmSmartPtr<KxmOccTree>(const_cast<KxmObjectHeader*>(pCurrent->GetObjectHeader()));
    });
}

void KxmComponentScope::SetCurrentOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree)
{
    KXU_GUARD("KxmComponentScope::SetCurrentOccTree", [&] {
        m_pCurrentOccTreeHeader = pzOccTree.IsNull() ? nullptr : pzOccTree.GetObjectHeader();
        const KxmObjectHeader* pHeader = pzOccTree.GetObjectHeader();
        const KxmElement* pTree =
            pHeader != nullptr ? dynamic_cast<const KxmElement*>(pHeader->GetObject()) : nullptr;
        m_iCurrentOccTreeId = pTree != nullptr ? pTree->GetElementId() : -1;
        KxmComponent* pComponent = GetOwnerComponentPointer();
        KXU_ASSERT(pComponent != NULL);
        if (pComponent->GetType() != KXM_COMPONENT_TYPE_MODEL)
            return;
        // A session that holds no model yet has no model to tell.
        KxmModelSession* pSession = GetModelSessionPointer();
        KxmSmartPtr<KxmModel> pzModel = pSession != nullptr ? pSession->GetModel() : KxmSmartPtr<KxmModel>();
        if (!pzModel.IsNull())
            pzModel->SetCurrentOccTree(pzOccTree);
    });
}

void KxmComponentScope::ImmigrateOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree, const void* pCloningPolicy,
                                         AliasMap* pzAliasMap)
{
    KXU_GUARD("KxmComponentScope::ImmigrateOccTree", [&] {
        KXU_ASSERT(!pzOccTree.IsNull());
        if (pzOccTree->GetOwnerComponentScope().GetObjectHeader() == GetObjectHeader())
            return;
        ReferredIdMap mapReferredId;
        // The root's own representation; those of base occurrences do not count.
        KxmSmartPtr<KxmOccurrence> pzRoot = pzOccTree->GetOccTreeScope()->GetRootOccurrence();
        KxmSmartPtr<KxmCompRep> pzOldRep = pzRoot->GetUsedCompRepRUHForMoxInternalUse().GetPair();
        KxmSmartPtr<KxmComponent> pzComponent(GetOwnerComponentPointer());
        KXU_ASSERT(!pzComponent.IsNull());
        KxmSmartPtr<KxmCompRep> pzNewRep = st_ImmigrateCompReps(pzComponent, pzOldRep, pCloningPolicy, &mapReferredId);

        // The old ring's reference goes; the caller's keeps the tree meanwhile.
        pzOccTree->ClearRelationsInElementOwner();
        pzOccTree->GetOwnerScopeRUHForMoxInternalUse().Detach(true);
        m_ruhOccTreeList.Insert(nullptr, &pzOccTree->GetOwnerScopeRUHForMoxInternalUse());
        const int32_t nId = m_nLastOccTreeId + 1;
        PrepareChange();
        m_nLastOccTreeId = nId;
        pzOccTree->PrepareChange();
        pzOccTree->SetElementIdForMoxInternalUse(nId);

        if (!pzNewRep.IsNull()) {
            pzRoot->SetRepresentation(pzNewRep);
            if (pzNewRep.GetIdentity() != pzOldRep.GetIdentity())
                BuildAliasMap(pzOldRep, pzNewRep, &mapReferredId, pzAliasMap);
        }
    });
}

void KxmComponentScope::BuildAliasMap(const KxmSmartPtr<KxmCompRep>& pzOrgRep, const KxmSmartPtr<KxmCompRep>& pzNewRep,
                                      const ReferredIdMap* pzReferredIdMap, AliasMap* pzAliasMap)
{
    KXU_GUARD("KxmComponentScope::BuildAliasMap", [&] {
        KXU_ASSERT(! pzOrgRep.IsNull());
        KXU_ASSERT(! pzNewRep.IsNull());
        KXU_ASSERT(pzReferredIdMap != NULL);
        if (pzAliasMap == nullptr)
            return;
        for (const auto& entry : *pzReferredIdMap) {
            // The whole 64-bit index: cutting it to 32 bits would let two
            // aliases whose indices differ above bit 31 share one entry.
            AliasMapKey key{pzOrgRep, pzNewRep, static_cast<int64_t>(entry.first)};
            pzAliasMap->emplace(key, static_cast<int64_t>(entry.second));
        }
    });
}

int64_t KxmComponentScope::LookupNewAliasId(const AliasMap& zAliasMap, const KxmSmartPtr<KxmCompRep>& pzOldUsedRep,
                                            const KxmSmartPtr<KxmCompRep>& pzNewUsedRep, int64_t iOldAliasId)
{
    return KXU_GUARD("KxmComponentScope::LookupNewAliasId", [&] {
        KXU_ASSERT(! pzOldUsedRep.IsNull());
        KXU_ASSERT(! pzNewUsedRep.IsNull());
        const auto it = zAliasMap.find(AliasMapKey{pzOldUsedRep, pzNewUsedRep, iOldAliasId});
        return it != zAliasMap.end() ? it->second : -1;
    });
}

} // namespace mox
