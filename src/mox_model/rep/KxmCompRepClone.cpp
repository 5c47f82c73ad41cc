// The copies, merges, moves, swaps and transformation of a component
// representation (members of KxmCompRep).
#include "mox_model/rep/KxmCompRep.h"

#include "mox_model/archive/KxmCollectObject.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/KxmModelMerge.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmCompRepUnloadedDataFactory.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <utility>
#include <vector>

namespace mox {

namespace {

// Whether an alias's element went with the B-rep part: a child element
// that is a B-rep element, or an element below one, which now belongs to
// the target's scope.
bool st_IsMovedBrepElement(const KxmSmartPtr<KxmElement>& pzElement, const KxmCompRepScope* pTargetScope)
{
    KxmCompRepChildElement* pChild = MogDynamicCastImpl<KxmCompRepChildElement>(pzElement.Get());
    if (pChild != nullptr)
        return pChild->IsBrepElement();
    KxmCompRepBackNetNode* pNode = KxmCompRepBackNetNode::FromObject(pzElement.Get());
    return pNode != nullptr && pNode->FindBelongingCompRepScope().Get() == pTargetScope;
}

} // namespace

// ---- Copies ----------------------------------------------------------------

KxmSmartPtr<KxmCompRep> KxmCompRep::CreateSameTypeCompRep(const void* pPassThrough1, const void* pPassThrough2)
{
    return KXU_GUARD("KxmCompRep::CreateSameTypeCompRep", [&] {
        KxmSmartPtr<KxmCompRep> pzResult;
        if (HasBody()) {
            // The table reads neither argument; they only pass through.
            m_pzBodyOperation->CreateCompRep(pzResult, const_cast<void*>(pPassThrough1),
                                             const_cast<void*>(pPassThrough2));
            return pzResult;
        }
        pzResult = MogCreateObject<KxmCompRep>(GetObjectFamily());
        KXU_ASSERT(!pzResult.IsNull());
        pzResult->PrepareChange();
        pzResult->m_eCompRepType = m_eCompRepType;
        return pzResult;
    });
}

KxmSmartPtr<KxmCompRep> KxmCompRep::CreateClone(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                const CloningPolicy* pzCloningPolicy,
                                                KxmComponentScope::ReferredIdMap* pmapAliasId)
{
    return KXU_GUARD("KxmCompRep::CreateClone", [&] {
        // Checked before anything is loaded.
        KXU_ASSERT(pzCloningPolicy != NULL);
        KXU_ASSERT(!pzNewOwner.IsNull());
        if (HasBody()) {
            const bool bLoadedHere = !m_pzBodyOperation->IsLoaded(m_pBody);
            if (bLoadedHere)
                m_pzBodyOperation->LoadBodyData(m_pBody);
            KxmSmartPtr<KxmCompRep> pzClone = CreateCloneOfLoadedContent(pzNewOwner, pzCloningPolicy, pmapAliasId);
            if (bLoadedHere) {
                // Both bodies go back to temporary files, as the original was.
                KXU_ASSERT(!pzClone.IsNull() && pzClone->GetCompRepType() == BREP_TYPE);
                m_pzBodyOperation->SaveBodyToTemporaryFile(m_pBody);
                if (pzClone->HasBody())
                    pzClone->m_pzBodyOperation->SaveBodyToTemporaryFile(pzClone->m_pBody);
            }
            return pzClone;
        }
        std::unique_ptr<KxmCompRepUnloadedData> pzUsedData;
        std::vector<KxmCompRepUnloadedData::PersistId> vIds;
        if (m_pzUnloadedData != nullptr) {
            vIds = m_pzUnloadedData->GetPersistIdList();
            LoadTemporaryFile(&pzUsedData);
        }
        KxmSmartPtr<KxmCompRep> pzClone = CreateCloneOfLoadedContent(pzNewOwner, pzCloningPolicy, pmapAliasId);
        if (pzUsedData != nullptr) {
            // The file still holds the content: unload without writing it
            // again. The load forgot which ids live in the file; the headers
            // of the loaded elements give them back to the data and the id map.
            if (!MogIsPersistIdImplementationDisabled())
                GatherPersistIdHeaders(vIds);
            UnloadByUsingExistingDataForVuqInternalUse(pzUsedData);
        }
        return pzClone;
    });
}

void KxmCompRep::GatherPersistIdHeaders(const std::vector<KxmCompRepUnloadedData::PersistId>& vIds)
{
    KXU_GUARD("KxmCompRep::CreateClone", [&] {
        m_vzPersistIdHeader.clear();
        KxmModelSession* pSession = GetModelSessionPointer();
        for (const KxmCompRepUnloadedData::PersistId& zId : vIds) {
            bool bAmbiguous = false;
            KxmObjectHeader* pHeader = KxmHeaderManager::FindFromUuidMap(pSession, zId.data(), bAmbiguous);
            // An id held twice cannot be told apart: it stays forgotten.
            if (pHeader == nullptr || bAmbiguous || pHeader->GetHeaderEx() == nullptr)
                continue;
            m_vzPersistIdHeader.push_back(pHeader->GetHeaderEx());
        }
    });
}

KxmSmartPtr<KxmCompRep> KxmCompRep::CreateCloneOfLoadedContent(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                               const CloningPolicy* pzCloningPolicy,
                                                               KxmComponentScope::ReferredIdMap* pmapAliasId)
{
    return KXU_GUARD("KxmCompRep::CreateClone", [&] {
        const KxmSmartPtr<KxmCompRep> pzThis(this);
        KxmSmartPtr<KxmCompRep> pzClone = CreateSameTypeCompRep(pzNewOwner.Get(), pzCloningPolicy);
        KXU_ASSERT(!pzClone.IsNull());
        pzClone->CopyPropertiesFrom(pzThis);
        KxmElementMap zMap;
        pzClone->CopyElementsInCompRepFrom(pzThis, &zMap);
        CopyAllElementPropertyOfAttributeTo(pzClone, &zMap);
        if (pmapAliasId != nullptr)
            OnGetChildScope()->CreateAliasIdMapForReference(&zMap, pmapAliasId);
        pzNewOwner->GetComponentScope()->AddRepresentation(pzClone);
        if (pzCloningPolicy->m_bCopyElementReference) {
            pzClone->PrepareElementAlias();
            pzClone->CopyElementReferenceRelationFrom(pzThis);
            MogCopyElementReferenceOfPointerElementProperty(pzThis, pzClone, &zMap);
        }
        return pzClone;
    });
}

KxmSmartPtr<KxmCompRep> KxmCompRep::CreateCloneIntoComponent(const KxmSmartPtr<KxmOccTree>& pzOrgTree,
                                                             const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                             KxmSmartPtr<KxmOccTree>* ppzNewTree)
{
    return KXU_GUARD("KxmCompRep::CreateCloneIntoComponent", [&] {
        KXU_ASSERT(!pzOrgTree.IsNull());
        KXU_ASSERT(!pzNewOwner.IsNull());
        const KxmSmartPtr<KxmCompRep> pzThis(this);
        KxmSmartPtr<KxmCompRep> pzClone = CreateSameTypeCompRep(pzOrgTree.Get(), pzNewOwner.Get());
        KXU_ASSERT(!pzClone.IsNull());
        KXU_ASSERT(pzThis == pzOrgTree->GetRootOccurrence()->GetUsedRepresentation());
        pzNewOwner->GetComponentScope()->AddRepresentation(pzClone);
        pzClone->CopyPropertiesFrom(pzThis);
        KxmElementMap zMap;
        pzClone->CopyElementsInCompRepFrom(pzThis, &zMap);
        KxmSmartPtr<KxmOccTree> pzNewTree = pzOrgTree->CreateCloneIntoComponent(pzNewOwner, pzClone, &zMap, true);
        KXU_ASSERT(!pzNewTree.IsNull());
        pzNewTree->GetRootOccurrence()->SetRepresentation(pzClone);
        CopyAllElementPropertyOfAttributeTo(pzClone, &zMap);
        if (ppzNewTree != nullptr)
            *ppzNewTree = pzNewTree;
        return pzClone;
    });
}

void KxmCompRep::CopyElementsInCompRepFrom(const KxmSmartPtr<KxmCompRep>& pzSource, KxmElementMap* pzElementMap)
{
    KXU_GUARD("KxmCompRep::CopyElementsInCompRepFrom", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        CopyAllAttributeWithoutElementPropertyFrom(KxmSmartPtr<KxmElementOwner>(pzSource), pzElementMap);
        if (HasBody()) {
            m_pzBodyOperation->CopyBodyAllElements(pzSource->m_pBody, m_pBody, pzElementMap);
            return;
        }
        const KxmSmartPtr<KxmCompRep> pzThis(this);
        // Listed first: a copy into the source itself must not be copied again.
        // Each clone reports itself to the map.
        const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzChildren =
            pzSource->GetCompRepScope()->GetChildElementList().CollectMembers();
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : vzChildren) {
            if (!pzChild.IsNull())
                pzChild->CreateCloneInto(pzThis, pzElementMap);
        }
    });
}

// ---- Merges and moves ------------------------------------------------------

void KxmCompRep::MergeCompRepWith(KxmSmartPtr<KxmCompRep>* ppzRepToBeDeleted)
{
    KXU_GUARD("KxmCompRep::MergeCompRepWith", [&] {
        KXU_ASSERT(ppzRepToBeDeleted != NULL);
        if (ppzRepToBeDeleted->IsNull() || (*ppzRepToBeDeleted)->IsDeletedObject()) {
            ppzRepToBeDeleted->Release();
            return;
        }
        // Held here, whatever the callees do with the caller's pointer.
        const KxmSmartPtr<KxmCompRep> pzOther = *ppzRepToBeDeleted;
        if (pzOther.Get() == this)
            return;
        MoveElementsInCompRepFrom(ppzRepToBeDeleted);
        CopyAttrUseFrom(KxmSmartPtr<KxmElement>(pzOther), false);
        CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pzOther));
        pzOther->DeleteElement();
        if (pzOther->IsDeletedObject())
            ppzRepToBeDeleted->Release();
    });
}

void KxmCompRep::MoveElementsInCompRepFrom(KxmSmartPtr<KxmCompRep>* ppzOtherCompRep)
{
    KXU_GUARD("KxmCompRep::MoveElementsInCompRepFrom", [&] {
        KXU_ASSERT(ppzOtherCompRep != NULL && !ppzOtherCompRep->IsNull());
        const KxmSmartPtr<KxmCompRep> pzOther = *ppzOtherCompRep;
        if (pzOther.Get() == this)
            return;
        const KxmSmartPtr<KxmCompRepScope> pzScope = GetCompRepScope();
        const KxmSmartPtr<KxmElementOwnerScope> pzOtherScope = pzOther->OnGetChildScope();
        pzScope->MoveAllElementsInElementOwnerFrom(pzOtherScope);
        if (m_eCompRepType != BREP_TYPE && m_eCompRepType != POLYGON_REP_TYPE)
            return;
        const KxmSmartPtr<KxmCompRepScope> pzOtherRepScope = pzOther->GetCompRepScope();
        const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzChildren =
            pzOtherRepScope->GetChildElementList().CollectMembers();
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : vzChildren) {
            if (pzChild.IsNull())
                continue;
            // The vector keeps the child alive between the two lists.
            pzChild->RemoveFromOwnerCompRepScope();
            pzScope->AddChildElement(pzChild);
        }
        // The first pass moved only the aliases of elements that were here
        // already; those of the children just moved would die with the other
        // scope, and the references to them with them.
        if (!vzChildren.empty())
            pzScope->MoveAllElementsInElementOwnerFrom(pzOtherScope);
    });
}

void KxmCompRep::MoveCompRepScopeFrom(KxmSmartPtr<KxmCompRep> pzOtherCompRep)
{
    KXU_GUARD("KxmCompRep::MoveCompRepScopeFrom", [&] {
        KXU_ASSERT(!pzOtherCompRep.IsNull());
        // Taking one's own scope would only delete its content.
        if (pzOtherCompRep.Get() == this)
            return;
        if (m_zChildScopeRUH.IsPaired()) {
            // Held until the end: the scope lets go of this representation itself.
            const KxmSmartPtr<KxmCompRepScope> pzOldScope = m_zChildScopeRUH.GetPair();
            pzOldScope->OnDeleteElement();
            if (m_zChildScopeRUH.IsPaired())
                m_zChildScopeRUH.Unlink(true);
        }
        const KxmSmartPtr<KxmCompRepScope> pzScope = pzOtherCompRep->GetCompRepScope();
        // The other's link gives up the scope, and its reference moves here.
        m_zChildScopeRUH.Set(&pzScope->GetCompRepRUHForMoxInternalUse());
    });
}

void KxmCompRep::MoveCompRepBrepElement(const KxmSmartPtr<KxmCompRep>& pzTarget,
                                        std::vector<KxmSmartPtr<KxmObject>>* pvecObjects)
{
    KXU_GUARD("KxmCompRep::MoveCompRepBrepElement", [&] {
        KXU_ASSERT(!pzTarget.IsNull());
        if (pzTarget.Get() == this)
            return;
        const KxmSmartPtr<KxmCompRepScope> pzScope = GetCompRepScope();
        std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzBrep;
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : pzScope->GetChildElementList().CollectMembers()) {
            if (!pzChild.IsNull() && pzChild->IsBrepElement())
                vzBrep.push_back(pzChild);
        }
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : vzBrep)
            pzChild->RemoveFromOwnerCompRepScope();
        std::vector<KxmSmartPtr<KxmObject>> vzCollected;
        {
            const std::vector<KxmSmartPtr<KxmObject>> vzTop(vzBrep.begin(), vzBrep.end());
            MogCollectAllObjectInTopObject(vzTop, std::vector<KxmSmartPtr<KxmObject>>(), &vzCollected);
        }
        const KxmSmartPtr<KxmCompRepScope> pzTargetScope = pzTarget->GetCompRepScope();
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : vzBrep)
            pzTargetScope->AddChildElement(pzChild);

        // What the moved elements only point at comes along: colours are
        // registered in the target session, patterns found or copied in the
        // target model. Within one session both hold already, and a pattern
        // must not be swapped for an equal twin of its own container.
        const KxmModelSessionPtr pzSourceSession = GetModelSession();
        const KxmModelSessionPtr pzTargetSession = pzTarget->GetModelSession();
        KxmHatchingPatternMap mapPattern;
        if (pzSourceSession != pzTargetSession) {
            MogMergeMaterialColor(pzSourceSession, pzTargetSession);
            MogMergeHatchingPatternContainer(pzSourceSession, pzTargetSession, &mapPattern);
        }

        // An object that stays in its session was not created: only objects
        // that change family are announced to the target session.
        KxmObjectFamily* pTargetFamily = pzTarget->GetObjectFamily();
        for (const KxmSmartPtr<KxmObject>& pzObject : vzCollected) {
            // Asked first: rewriting a pattern property moves the element
            // into the target family already.
            const bool bJoinsTarget = pzObject->GetObjectFamily() != pTargetFamily;
            if (!mapPattern.empty())
                MogOverWriteHatchingPatternProperty(pzObject, pTargetFamily, mapPattern);
            if (!bJoinsTarget)
                continue;
            pzObject->SetObjectFamilyForMoxInternalUse(pTargetFamily);
            pzObject->SendModelEvent(0);
        }

        const KxmSmartPtr<KxmElementOwnerScope> pzTargetChildScope = pzTarget->OnGetChildScope();
        std::vector<KxmSmartPtr<KxmElementAlias>> vzAliases;
        for (const KxmSmartPtr<KxmElementAlias>& pzAlias : GetElementAliasList())
            vzAliases.push_back(pzAlias);
        for (const KxmSmartPtr<KxmElementAlias>& pzOldAlias : vzAliases) {
            if (pzOldAlias.IsNull())
                continue;
            std::vector<KxmSmartPtr<KxmElement>> vzResolved;
            pzOldAlias->Resolve(&vzResolved);
            if (vzResolved.empty() || !st_IsMovedBrepElement(vzResolved.front(), pzTargetScope.Get()))
                continue;
            const KxmSmartPtr<KxmElementAlias> pzNewAlias = pzTargetChildScope->CreateElementAlias(vzResolved.front());
            KxmElementAlias::ReplaceAliasOfElementReference(pzOldAlias, pzNewAlias);
            pzOldAlias->DeleteElement();
        }
        vzAliases.clear();
        // Only the collection's references and the current one are left here.
        vzBrep.clear();
        if (pvecObjects == nullptr)
            return;
        for (const KxmSmartPtr<KxmObject>& pzCollected : vzCollected) {
            const KxmSmartPtr<KxmObject> pzCurrent = pzCollected;
            const uint32_t uCount = pzCurrent.GetObjectHeader()->GetCount() & ~uint32_t(KxmObjectHeader::COUNT_PIN_BIT);
            if (uCount > 2 * KxmObjectHeader::COUNT_STEP)
                pvecObjects->push_back(pzCurrent);
        }
    });
}

void KxmCompRep::SwapCompRepContents(KxmSmartPtr<KxmCompRep> pzTargetCompRep)
{
    KXU_GUARD("KxmCompRep::SwapCompRepContents", [&] {
        KXU_ASSERT(!pzTargetCompRep.IsNull());
        KXU_ASSERT(GetModelSession() == pzTargetCompRep->GetModelSession());
        KXU_ASSERT(GetCompRepType() == pzTargetCompRep->GetCompRepType());
        if (m_eCompRepType == BREP_TYPE)
            KXU_ASSERT(m_pzBodyOperation != NULL && m_pzBodyOperation == pzTargetCompRep->m_pzBodyOperation);
        KxmCompRep* pTarget = pzTargetCompRep.Get();
        const KxmSmartPtr<KxmCompRepScope> pzThisScope = GetCompRepScope();
        const KxmSmartPtr<KxmCompRepScope> pzTargetScope = pTarget->GetCompRepScope();
        if (pTarget != this) {
            // The references move with the links; the local pointers keep
            // both scopes alive in between.
            m_zChildScopeRUH.Set(&pzTargetScope->GetCompRepRUHForMoxInternalUse());
            pTarget->m_zChildScopeRUH.Set(&pzThisScope->GetCompRepRUHForMoxInternalUse());
        }
        if (m_eCompRepType == BREP_TYPE) {
            void* pThisBody = m_pBody;
            void* pTargetBody = pTarget->m_pBody;
            SetBodyForVuqInternalUse(pTargetBody, m_pzBodyOperation);
            pTarget->SetBodyForVuqInternalUse(pThisBody, pTarget->m_pzBodyOperation);
            if (m_pBody != nullptr)
                m_pzBodyOperation->SetBodyQox3CompRep(m_pBody, KxmSmartPtr<KxmCompRep>(this));
            if (pTarget->m_pBody != nullptr)
                m_pzBodyOperation->SetBodyQox3CompRep(pTarget->m_pBody, pzTargetCompRep);
        }
        std::swap(m_pzUnloadedData, pTarget->m_pzUnloadedData);
        std::swap(m_pzBrepDataAfterLoading, pTarget->m_pzBrepDataAfterLoading);
    });
}

// ---- Transformation --------------------------------------------------------

void KxmCompRep::TransformCompRep(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmCompRep::TransformCompRep", [&] {
        KXU_ASSERT(dZeroTol > 0);
        KXU_ASSERT(adTransform != NULL);
        std::unique_ptr<KxmCompRepUnloadedDataFactory> pzFactory;
        if (m_pzUnloadedData != nullptr) {
            std::unique_ptr<KxmCompRepUnloadedData> pzUsedData;
            LoadTemporaryFile(&pzUsedData);
            // The old file holds the content before the transformation: a
            // new one is written below.
            if (pzUsedData != nullptr)
                pzFactory.reset(pzUsedData->CreateFactory());
        }
        TransformProperties(dZeroTol, adTransform);
        OnPostTransformProperties(dZeroTol, adTransform);
        GetCompRepScope()->TransformCompRepScope(dZeroTol, adTransform);
        if (HasBody())
            m_pzBodyOperation->TransformBodyEntities(m_pBody, dZeroTol, adTransform);
        if (pzFactory != nullptr)
            UnloadToTemporaryFile(pzFactory.get());
    });
}

// ---- Owner -----------------------------------------------------------------

void KxmCompRep::DetachFromOwnerComponent()
{
    KXU_GUARD("KxmCompRep::DetachFromOwnerComponent", [&] {
        // The scope's ring may hold the last reference.
        const KxmSmartPtr<KxmCompRep> pzSelf(this);
        ClearRelationsInElementOwner();
        m_ruhOwnerScope.Detach(true);
    });
}

} // namespace mox
