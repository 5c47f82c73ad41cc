#include "mox_model/rep/KxmOccTree.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmOccTree, KxmElementOwner)

KxmOccTree::KxmOccTree() : m_zOwnerScopeRUH(this), m_zScopeRUH(this) {}

// The scope link goes first (releasing the scope), then the component
// scope's ring, then the base part.
KxmOccTree::~KxmOccTree() = default;

void KxmOccTree::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmOccTree::SerializeRelations", [&] {
        KxmElementOwner::SerializeRelations(ar);
        m_zOwnerScopeRUH.Serialize(ar);
        // The tree holds its scope: the scope's record follows the tree's.
        m_zScopeRUH.Serialize(ar);
    });
}

void KxmOccTree::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmOccTree::OnPostSerialize", [&] {
        KxmElementOwner::OnPostSerialize(ar);
        if (GetElementId() >= 0)
            return;
        // A tree read without a number takes the component scope's next one
        // (the scope keeps it in its ring).
        KxmSmartPtr<KxmComponentScope> pzScope = GetOwnerComponentScope();
        if (!pzScope.IsNull())
            pzScope->AddOccTreeRUHForMoxInternalUse(&m_zOwnerScopeRUH);
    });
}

KxmSmartPtr<KxmComponentScope> KxmOccTree::GetOwnerComponentScope() const
{
    return m_zOwnerScopeRUH.GetPair();
}

KxmSmartPtr<KxmElementOwnerScope> KxmOccTree::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmOccTree::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(GetOwnerComponentScope()); });
}

KxmSmartPtr<KxmElementOwnerScope> KxmOccTree::OnGetChildScope()
{
    return KXU_GUARD("KxmOccTree::OnGetChildScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(GetOccTreeScope()); });
}

KxmSmartPtr<KxmOccTreeScope> KxmOccTree::GetOccTreeScope()
{
    return KXU_GUARD("KxmOccTree::GetOccTreeScope", [&] {
        if (!m_zScopeRUH.IsPaired()) {
            KxmSmartPtr<KxmOccTreeScope> pzScope = MogCreateObject<KxmOccTreeScope>(GetObjectFamily());
            KXU_ASSERT(!pzScope.IsNull());
            m_zScopeRUH.Set(&pzScope->GetTreeRUHForMoxInternalUse());
        }
        return m_zScopeRUH.GetPair();
    });
}

KxmSmartPtr<KxmOccurrence> KxmOccTree::GetRootOccurrence()
{
    return KXU_GUARD("KxmOccTree::GetRootOccurrence", [&] { return GetOccTreeScope()->GetRootOccurrence(); });
}

KxmSmartPtr<KxmComponent> KxmOccTree::GetOwnerComponent() const
{
    return KXU_GUARD("KxmOccTree::GetOwnerComponent", [&] {
        KxmSmartPtr<KxmComponent> pzComponent;
        KxmSmartPtr<KxmComponentScope> pzScope = GetOwnerComponentScope();
        if (!pzScope.IsNull())
            pzScope->GetOwnerElement().DynamicCast(pzComponent);
        return pzComponent;
    });
}

KxmSmartPtr<KxmOccurrence> KxmOccTree::CreateRootOccurrence(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    return KXU_GUARD("KxmOccTree::CreateRootOccurrence", [&] {
        KXU_ASSERT(!pzCompRep.IsNull());
        return GetOccTreeScope()->CreateRootOccurrence(pzCompRep.Get());
    });
}

void KxmOccTree::OnDeleteElement()
{
    KXU_GUARD("KxmOccTree::OnDeleteElement", [&] {
        if (m_zScopeRUH.IsPaired()) {
            // The scope lets go of the tree on the way; keep it meanwhile.
            KxmSmartPtr<KxmOccTreeScope> pzScope = m_zScopeRUH.GetPair();
            pzScope->OnDeleteElement();
        }
        KxmSmartPtr<KxmComponent> pzOwner = GetOwnerComponent();
        m_zOwnerScopeRUH.Detach(true);
        // The component scope replaces a current tree that is gone.
        if (!pzOwner.IsNull() && !pzOwner->IsDeletedObject())
            pzOwner->GetCurrentOccTree();
        KxmElementOwner::OnDeleteElement();
    });
}

void KxmOccTree::ImmigrateOccInst(const KxmSmartPtr<KxmOccInst>& pzInst)
{
    KXU_GUARD("KxmOccTree::ImmigrateOccInst", [&] {
        KXU_ASSERT(!pzInst.IsNull());
        KxmSmartPtr<KxmOccTreeScope> pzScope = GetOccTreeScope();
        // Inserting takes the instance out of its old scope's list; the
        // reference moves with it.
        pzScope->GetOccInstListRUHForMoxInternalUse().Insert(nullptr, &pzInst->GetOwnerScopeRUHForMoxInternalUse());
        const int32_t iInstId = pzScope->AdvanceOccInstCounterForMoxInternalUse(true);
        pzInst->PrepareChange();
        pzInst->SetElementIdForMoxInternalUse(iInstId);

        KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
        if (pzChild.IsNull())
            return;
        pzScope->GetOccurrenceListRUHForMoxInternalUse().Insert(nullptr,
                                                                 &pzChild->GetOwnerScopeRUHForMoxInternalUse());
        const int32_t iOccId = pzScope->AdvanceOccurrenceCounterForMoxInternalUse(true);
        pzChild->PrepareChange();
        pzChild->SetElementIdForMoxInternalUse(iOccId);

        // An omitted list has no instances to move.
        if (pzChild->IsChildOccInstListOmitted())
            return;
        std::vector<KxmSmartPtr<KxmOccInst>> vecBelow;
        for (const KxmSmartPtr<KxmOccInst>& pzBelow : pzChild->GetChildOccInstList())
            vecBelow.push_back(pzBelow);
        for (const KxmSmartPtr<KxmOccInst>& pzBelow : vecBelow)
            ImmigrateOccInst(pzBelow);
    });
}

void KxmOccTree::MergeOccTreeWith(KxmSmartPtr<KxmOccTree>* ppzTreeToBeDeleted)
{
    KXU_GUARD("KxmOccTree::MergeOccTreeWith", [&] {
        KXU_ASSERT(ppzTreeToBeDeleted != NULL);
        KxmSmartPtr<KxmOccTree>& rpzOther = *ppzTreeToBeDeleted;
        if (rpzOther.GetObjectHeader() == nullptr)
            return;
        if (rpzOther.IsNull() || rpzOther->IsDeletedObject()) {
            rpzOther = nullptr;
            return;
        }
        if (rpzOther.Get() == this)
            return;
        const KxmSmartPtr<KxmOccTree> pzOther = rpzOther;

        const KxmSmartPtr<KxmComponent> pzThisOwner = GetOwnerComponent();
        const KxmSmartPtr<KxmComponent> pzOtherOwner = pzOther->GetOwnerComponent();
        const KxmSmartPtr<KxmOccurrence> pzRoot = GetRootOccurrence();
        const KxmSmartPtr<KxmOccurrence> pzOtherRoot = pzOther->GetRootOccurrence();
        // The roots have no base, so what they use is their own representation.
        const KxmSmartPtr<KxmCompRep> pzRootRep = pzRoot->GetUsedRepresentation();
        const KxmSmartPtr<KxmCompRep> pzOtherRep = pzOtherRoot->GetUsedRepresentation();

        // The other root's instances move below this root.
        std::vector<KxmSmartPtr<KxmOccInst>> vecInsts;
        for (const KxmSmartPtr<KxmOccInst>& pzInst : pzOtherRoot->GetChildOccInstList())
            vecInsts.push_back(pzInst);
        for (const KxmSmartPtr<KxmOccInst>& pzInst : vecInsts) {
            if (pzInst.IsNull() || pzInst->GetElementOwner() != pzOther)
                continue;
            ImmigrateOccInst(pzInst);
            // Attaching takes the instance out of the other root's list.
            pzRoot->AttachChildOccInst(pzInst);
        }

        if (pzRootRep != pzOtherRep) {
            if (!pzRootRep.IsNull()) {
                KxmSmartPtr<KxmCompRep> pzAbsorbed = pzOtherRep;
                pzRootRep->MergeCompRepWith(&pzAbsorbed);
            } else {
                pzRoot->SetRepresentation(pzOtherRep);
            }
        }

        // Occurrences elsewhere that derive from the other root now derive
        // from this one; those inside this tree keep their base.
        std::vector<KxmSmartPtr<KxmOccurrence>> vecDerived;
        for (const KxmSmartPtr<KxmOccurrence>& pzDerived : pzOtherRoot->GetDerivedOccurrenceList())
            vecDerived.push_back(pzDerived);
        for (const KxmSmartPtr<KxmOccurrence>& pzDerived : vecDerived) {
            if (pzDerived.IsNull())
                continue;
            const KxmSmartPtr<KxmElementOwner> pzDerivedOwner = pzDerived->GetElementOwner();
            if (pzDerivedOwner.IsNull() || pzDerivedOwner.Get() == this)
                continue;
            pzRoot->GetDerivedOccurrenceRuhList(false).Insert(nullptr, &pzDerived->GetBaseOccurrenceRUHForMoxInternalUse());
        }

        GetOccTreeScope()->MoveAllElementsInElementOwnerFrom(pzOther->GetOccTreeScope());
        if (pzThisOwner == pzOtherOwner)
            CopyAttrUseFrom(pzOther, false);
        CopyPropertiesFrom(pzOther);
        pzOther->DeleteElement();

        if (rpzOther.IsNull() || rpzOther->IsDeletedObject())
            rpzOther = nullptr;
    });
}

KxmSmartPtr<KxmOccTree> KxmOccTree::CreateCloneIntoComponent(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                             const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                             KxmElementMap* pzMap, bool bCopyChildren)
{
    return KXU_GUARD("KxmOccTree::CreateCloneIntoComponent", [&] {
        if (pzMap == nullptr) {
            KxmElementMap zMap;
            return CreateCloneIntoComponent(pzNewOwner, pzCompRep, &zMap, bCopyChildren);
        }
        KXU_ASSERT(!pzNewOwner.IsNull());
        KXU_ASSERT(!pzCompRep.IsNull());
        KXU_ASSERT(pzCompRep->GetOwnerComponent() == pzNewOwner);

        // The new root is made below with the representation.
        KxmSmartPtr<KxmOccTree> pzClone = pzNewOwner->CreateOccTree(KxmSmartPtr<KxmCompRep>());
        KXU_ASSERT(!pzClone.IsNull());
        const KxmSmartPtr<KxmOccTree> pzThis(this);
        pzClone->CopyPropertiesFrom(pzThis);

        const KxmSmartPtr<KxmOccurrence> pzOldRoot = GetRootOccurrence();
        const KxmSmartPtr<KxmOccurrence> pzNewRoot = pzClone->CreateRootOccurrence(pzCompRep);
        pzMap->InsertOccurrence(pzOldRoot, pzNewRoot);
        pzNewRoot->CopyPropertiesFrom(pzOldRoot);
        if (bCopyChildren)
            pzNewRoot->CopyChildrenFrom(pzOldRoot, pzMap);

        pzClone->CopyAllAttributeWithoutElementPropertyFrom(pzThis, pzMap);
        CopyAllElementPropertyOfAttributeTo(pzClone, pzMap);
        return pzClone;
    });
}

void KxmOccTree::TransformOccTree(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmOccTree::TransformOccTree", [&] {
        TransformProperties(dZeroTol, adTransform);
        OnPostTransformProperties(dZeroTol, adTransform);
        GetOccTreeScope()->TransformElementOwnerScope(dZeroTol, adTransform);
    });
}

} // namespace mox
