#include "mox_model/rep/KxmModel.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmExtraElement.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <limits>
#include <set>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmModel, KxmObject)

namespace {

// A model component starts with one representation and a tree on it.
void st_AddFirstRepresentationAndTree(const KxmSmartPtr<KxmComponent>& pzComp)
{
    KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(pzComp->GetObjectFamily());
    KXU_ASSERT(!pzRep.IsNull());
    pzComp->GetComponentScope()->AddRepresentation(pzRep);
    pzComp->CreateOccTree(pzRep);
}

// The first relation in which the element is the slave, in hook order; null when none.
KxmGenericRUHListRelation* st_FirstSlaveRelation(const KxmElement* pElement)
{
    const KxmGenericRUHList* pList = pElement->GetGenericRUHListPointer();
    if (pList == nullptr)
        return nullptr;
    for (const KxmGenericRUHListRelationHook* pHook : *pList) {
        if (KxmGenericRUHListRelation* pRelation = pHook->GetFirstSlaveRelation())
            return pRelation;
    }
    return nullptr;
}

// The model-level elements of one model component's scope go to another's:
// attributes and extra elements move, imported elements are referred to anew.
void st_MoveModelLevelElements(const KxmSmartPtr<KxmComponentScope>& pzSrc, const KxmSmartPtr<KxmComponentScope>& pzDst)
{
    std::vector<KxmSmartPtr<KxmAttribute>> vecAttribute;
    for (const KxmSmartPtr<KxmAttribute>& pzAttribute : pzSrc->GetAttributeList())
        vecAttribute.push_back(pzAttribute);
    for (const KxmSmartPtr<KxmAttribute>& pzAttribute : vecAttribute)
        pzDst->AddAttribute(pzAttribute);

    std::vector<KxmSmartPtr<KxmExtraElement>> vecExtra;
    for (const KxmSmartPtr<KxmExtraElement>& pzExtra : pzSrc->GetExtraElementList())
        vecExtra.push_back(pzExtra);
    for (const KxmSmartPtr<KxmExtraElement>& pzExtra : vecExtra)
        pzDst->AddExtraElement(pzExtra);

    // The imported elements themselves stay where they are.
    std::vector<KxmSmartPtr<KxmImportedElementBase>> vecImported;
    for (const KxmSmartPtr<KxmImportedElementBase>& pzImported : pzSrc->GetImportedElementList())
        vecImported.push_back(pzImported);
    for (const KxmSmartPtr<KxmImportedElementBase>& pzImported : vecImported) {
        KxmSmartPtr<KxmImportedElementBase> pzReference =
            pzDst->CreateElementReference(pzImported->GetSpecifyingOcc(), pzImported->GetReferredElementAlias());
        const KxmGenericRUHListRelation* pRelation = st_FirstSlaveRelation(pzImported.Get());
        if (pRelation == nullptr)
            continue;
        KxmSmartPtr<KxmElement> pzMaster = pRelation->GetMasterElement();
        if (!pzMaster.IsNull())
            pzMaster->AddGruhPair(KxmSmartPtr<KxmElement>(pzReference), pRelation->GetMeaningCode(),
                                  pRelation->IsKeepingMaster() ? 1 : 0, pRelation->IsKeepingSlave());
    }
}

} // namespace

KxmModel::KxmModel() : m_ruhComponentList(this), m_nLastComponentId(0), m_zHatchingPatternContainer(this)
{
    PrepareChange();
}

KxmModel::~KxmModel()
{
    KXU_GUARD_CLEAR("KxmModel::~KxmModel", "", [&] {
        // Each release may end a component whose last reference it was.
        m_ruhComponentList.RemoveAll(false);
        m_mpzTemporaryComponentList.clear();
        m_mpzAttachedOccTree.clear();
        m_mpzAttachedOccInst.clear();
    });
}

// ---- Overrides ---------------------------------------------------------------

void KxmModel::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmModel::SerializeContents", [&] {
        KxmObject::SerializeContents(ar);
        if (ar.IsStoring()) {
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_nLastComponentId));
        } else {
            const uint32_t uLastComponentId = ar.ReadCompactUInt32();
            KXU_ASSERT(uLastComponentId <= 0x7FFFFFFF);
            m_nLastComponentId = static_cast<int32_t>(uLastComponentId);
        }
        SerializeHatchingPatterns(ar, false);
    });
}

KxmHatchingPatternContainer& KxmModel::ModifyHatchingPatternContainer()
{
    PrepareChange();
    return m_zHatchingPatternContainer;
}

void KxmModel::SerializeHatchingPatterns(KxmArchive& ar, bool bWithoutRestore)
{
    KXU_GUARD("KxmModel::SerializeHatchingPatterns", [&] {
        if ((ar.GetMode() & KxmArchive::MODE_LOAD) != 0 && bWithoutRestore) {
            m_zHatchingPatternContainer.DeserializeWithoutRestore(ar);
            return;
        }
        m_zHatchingPatternContainer.Serialize(ar);
    });
}

void KxmModel::SerializeHatchingPatternsAsSymbol(KxmArchive& ar, const KxmPointerSymbolTablePtr& pzSymbolTable)
{
    KXU_GUARD("KxmModel::SerializeHatchingPatternsAsSymbol", [&] {
        // Without a table the reader expects as many symbols as the model
        // has patterns.
        KxmPointerSymbolTablePtr pzTable = pzSymbolTable;
        if (pzTable.IsNull())
            m_zHatchingPatternContainer.MakeHatchingPatternSymbolMapper(pzTable);
        m_zHatchingPatternContainer.SerializeAsSymbol(ar, pzTable);
    });
}

void KxmModel::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmModel::SerializeRelations", [&] {
        KxmObject::SerializeRelations(ar);
        // The list writes the component records in the contents phase and
        // their membership, in list order, in the relation phase.
        m_ruhComponentList.Serialize(ar);
    });
}

void KxmModel::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmModel::OnPostSerialize", [&] {
        KxmObject::OnPostSerialize(ar);
        RecreateAttachOccTreeDataForVuqInternalUse();
    });
}

bool KxmModel::IsDeletedObject() const
{
    return m_ruhComponentList.IsEmpty();
}

void KxmModel::OnGetRelatedObjects(std::vector<KxmSmartPtr<KxmObject>>& vecObjects)
{
    for (const KxmSmartPtr<KxmComponent>& pzComp : m_ruhComponentList.CollectMembers())
        vecObjects.push_back(KxmSmartPtr<KxmObject>(pzComp));
}

void KxmModel::OnDetachAllRelations()
{
    while (KxmComponent::ModelListRUH* pFirst = m_ruhComponentList.GetFirstRUH())
        pFirst->Detach(true);
}

// ---- Components --------------------------------------------------------------

void KxmModel::SetComponentAndElementId(KxmComponent* pComponent, int32_t nId)
{
    pComponent->SetComponentID(nId);
    pComponent->PrepareChange();
    pComponent->SetElementIdForMoxInternalUse(nId);
}

KxmSmartPtr<KxmComponent> KxmModel::NewComponent(int32_t eType, int32_t nId)
{
    KxmSmartPtr<KxmComponent> pzComp = MogCreateObject<KxmComponent>(GetObjectFamily());
    KXU_ASSERT(!pzComp.IsNull());
    pzComp->SetType(eType);
    SetComponentAndElementId(pzComp.Get(), nId);
    return pzComp;
}

int32_t KxmModel::FirstFreeIdAbove(const ComponentListRUH& zList, int32_t nFloor)
{
    std::set<int32_t> setTaken;
    for (auto it = zList.Begin(); it != zList.End(); ++it)
        setTaken.insert(it.GetRawObject()->GetComponentID());
    int32_t nId = nFloor;
    do {
        KXU_ASSERT(nId < std::numeric_limits<int32_t>::max());
        ++nId;
    } while (setTaken.count(nId) != 0);
    return nId;
}

KxmSmartPtr<KxmComponent> KxmModel::GetModelComponentForVuqInternalUse()
{
    return KXU_GUARD("KxmModel::GetModelComponentForVuqInternalUse", [&] {
        KxmSmartPtr<KxmComponent> pzComp = LookupComponentByID(MODEL_COMPONENT_ID);
        if (!pzComp.IsNull())
            return pzComp;
        pzComp = NewComponent(KXM_COMPONENT_TYPE_MODEL, MODEL_COMPONENT_ID);
        m_ruhComponentList.Insert(m_ruhComponentList.GetFirstRUH(), &pzComp->GetModelListRUHForMoxInternalUse());
        st_AddFirstRepresentationAndTree(pzComp);
        return pzComp;
    });
}

KxmSmartPtr<KxmComponent> KxmModel::CreateComponent(int32_t eType)
{
    return KXU_GUARD("KxmModel::CreateComponent", [&] {
        KXU_ASSERT(eType != KXM_COMPONENT_TYPE_UNKNOWN);
        // Normally the counter + 1; a component attached with a higher id of
        // its own may already hold that one.
        const int32_t nId = FirstFreeIdAbove(m_ruhComponentList, m_nLastComponentId);
        PrepareChange();
        m_nLastComponentId = nId;
        KxmSmartPtr<KxmComponent> pzComp = NewComponent(eType, nId);
        m_ruhComponentList.Insert(nullptr, &pzComp->GetModelListRUHForMoxInternalUse());
        return pzComp;
    });
}

int32_t KxmModel::CollectAllComponentInModel(std::vector<KxmSmartPtr<KxmComponent>>* pvecComponent)
{
    return KXU_GUARD("KxmModel::CollectAllComponentInModel", [&] {
        int64_t nComponent = static_cast<int64_t>(m_ruhComponentList.GetSize());
        if (!LookupComponentByID(MODEL_COMPONENT_ID).IsNull())
            --nComponent;
        KXU_ASSERT(nComponent >= 0);
        if (pvecComponent == nullptr)
            return static_cast<int32_t>(nComponent);
        pvecComponent->clear();
        pvecComponent->reserve(static_cast<size_t>(nComponent));
        for (const KxmSmartPtr<KxmComponent>& pzComp : m_ruhComponentList.CollectMembers()) {
            if (pzComp->GetComponentID() != MODEL_COMPONENT_ID)
                pvecComponent->push_back(pzComp);
        }
        return static_cast<int32_t>(pvecComponent->size());
    });
}

KxmSmartPtr<KxmComponent> KxmModel::LookupComponentByID(int32_t nId)
{
    return KXU_GUARD("KxmModel::LookupComponentByID", [&] {
        for (auto it = m_ruhComponentList.Begin(); it != m_ruhComponentList.End(); ++it) {
            if (it.GetRawObject()->GetComponentID() == nId)
                return *it;
        }
        return KxmSmartPtr<KxmComponent>();
    });
}

bool KxmModel::IsModelComponent(const KxmSmartPtr<KxmComponent>& pzComponent)
{
    KXU_ASSERT(!pzComponent.IsNull());
    return pzComponent->GetComponentID() == MODEL_COMPONENT_ID;
}

void KxmModel::VerifyComponentID()
{
    KXU_GUARD("KxmModel::VerifyComponentID", [&] {
        std::set<int32_t> setKnownId;
        for (auto itComp = m_ruhComponentList.Begin(); itComp != m_ruhComponentList.End(); ++itComp)
            KXU_ASSERT(setKnownId.insert( (*itComp)->GetComponentID() ).second);
    });
}

void KxmModel::RestoreComponentID(const std::map<int32_t, KxmSmartPtr<KxmComponent>>& mpIdToComponent)
{
    KXU_GUARD("KxmModel::RestoreComponentID", [&] {
        std::set<KxmSmartPtr<KxmComponent>> setpzGivenComponent;
        for (auto itId = mpIdToComponent.begin(); itId != mpIdToComponent.end(); ++itId) {
            KXU_ASSERT(!itId->second.IsNull());
            KXU_ASSERT(itId->second->GetType() != KXM_COMPONENT_TYPE_MODEL);
            KXU_ASSERT(0 < itId->first);
            KXU_ASSERT(setpzGivenComponent.insert( itId->second ).second);
        }
        // Components not given are numbered 1, 2, ... around the given ids.
        int32_t i = 0;
        std::set<KxmSmartPtr<KxmComponent>> setpzFound;
        for (const KxmSmartPtr<KxmComponent>& pzComp : m_ruhComponentList.CollectMembers()) {
            if (setpzGivenComponent.count(pzComp) != 0) {
                setpzFound.insert(pzComp);
                continue;
            }
            if (pzComp->GetType() == KXM_COMPONENT_TYPE_MODEL) {
                KXU_ASSERT(pzComp->GetComponentID() == MODEL_COMPONENT_ID);
                continue;
            }
            ++i;
            while (mpIdToComponent.count(i) != 0)
                ++i;
            SetComponentAndElementId(pzComp.Get(), i);
        }
        for (auto itId = mpIdToComponent.begin(); itId != mpIdToComponent.end(); ++itId) {
            if (setpzFound.count(itId->second) == 0)
                continue;
            SetComponentAndElementId(itId->second.Get(), itId->first);
            i = std::max(i, itId->first);
        }
        PrepareChange();
        m_nLastComponentId = i;
    });
}

void KxmModel::AttachComponent(const KxmSmartPtr<KxmComponent>& pzAttachedComp)
{
    KXU_GUARD("KxmModel::AttachComponent", [&] {
        KXU_ASSERT(!pzAttachedComp.IsNull());
        // All members count, the model component too: a second component 0
        // would break the model's single model component.
        std::set<int32_t> setId;
        for (auto it = m_ruhComponentList.Begin(); it != m_ruhComponentList.End(); ++it)
            setId.insert(it.GetRawObject()->GetComponentID());
        m_ruhComponentList.Insert(nullptr, &pzAttachedComp->GetModelListRUHForMoxInternalUse());
        const int32_t nOldId = pzAttachedComp->GetComponentID();
        if (setId.count(nOldId) != 0) {
            // Counter + 1 alone may be taken by a component that kept a higher id.
            const int32_t nNewId = FirstFreeIdAbove(m_ruhComponentList, std::max(m_nLastComponentId, nOldId));
            PrepareChange();
            m_nLastComponentId = nNewId;
            SetComponentAndElementId(pzAttachedComp.Get(), nNewId);
        }
    });
}

// ---- Current occurrence tree -------------------------------------------------

KxmSmartPtr<KxmOccTree> KxmModel::GetCurrentOccTree()
{
    return KXU_GUARD("KxmModel::GetCurrentOccTree", [&] {
        KxmSmartPtr<KxmComponent> pzComp = GetModelComponentForVuqInternalUse();
        KXU_ASSERT(!pzComp.IsNull());
        return pzComp->GetCurrentOccTree();
    });
}

void KxmModel::SetCurrentOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree)
{
    KXU_GUARD("KxmModel::SetCurrentOccTree", [&] {
        KxmSmartPtr<KxmComponent> pzModelComp = GetModelComponentForVuqInternalUse();
        KXU_ASSERT(pzOccTree.IsNull() || pzOccTree->GetOwnerComponent() == GetModelComponentForVuqInternalUse());
        if (GetCurrentOccTree().GetIdentity() == pzOccTree.GetIdentity())
            return;
        // The scope records the tree and calls back here, where it is current.
        pzModelComp->SetCurrentOccTree(pzOccTree);
        ClearAttachOccTreeData();
        if (!pzOccTree.IsNull())
            RecreateAttachOccTreeDataForVuqInternalUse();
    });
}

// ---- Attach data -------------------------------------------------------------

KxmSmartPtr<KxmOccInst> KxmModel::GetModelTopOccInstFor(const KxmSmartPtr<KxmOccTree>& pzOccTree)
{
    return KXU_GUARD("KxmModel::GetModelTopOccInstFor", [&] {
        KXU_ASSERT(!pzOccTree.IsNull());
        const auto it = m_mpzAttachedOccTree.find(pzOccTree);
        return it != m_mpzAttachedOccTree.end() ? it->second : KxmSmartPtr<KxmOccInst>();
    });
}

void KxmModel::AddAttachOccTreeData(const KxmSmartPtr<KxmOccTree>& pzOccTree, const KxmSmartPtr<KxmOccInst>& pzOccInst)
{
    // Drop the pairs either side had before, so that the two maps stay exact inverses.
    const auto itTree = m_mpzAttachedOccTree.find(pzOccTree);
    if (itTree != m_mpzAttachedOccTree.end() && itTree->second != pzOccInst)
        m_mpzAttachedOccInst.erase(itTree->second);
    const auto itInst = m_mpzAttachedOccInst.find(pzOccInst);
    if (itInst != m_mpzAttachedOccInst.end() && itInst->second != pzOccTree)
        m_mpzAttachedOccTree.erase(itInst->second);
    m_mpzAttachedOccTree[pzOccTree] = pzOccInst;
    m_mpzAttachedOccInst[pzOccInst] = pzOccTree;
}

void KxmModel::RemoveAttachOccTreeData(const KxmSmartPtr<KxmOccInst>& pzOccInst)
{
    const auto itInst = m_mpzAttachedOccInst.find(pzOccInst);
    if (itInst == m_mpzAttachedOccInst.end())
        return;
    // The last reference to an instance or tree may go with its pair, and its
    // destructor comes back here: both maps are consistent before anything dies.
    const KxmSmartPtr<KxmOccInst> pzKeepInst = itInst->first;
    const KxmSmartPtr<KxmOccTree> pzKeepTree = itInst->second;
    m_mpzAttachedOccInst.erase(itInst);
    const auto itTree = m_mpzAttachedOccTree.find(pzKeepTree);
    if (itTree != m_mpzAttachedOccTree.end()) {
        const KxmSmartPtr<KxmOccInst> pzKeepPaired = itTree->second;
        m_mpzAttachedOccTree.erase(itTree);
    }
}

void KxmModel::ClearAttachOccTreeData()
{
    // Destroying a pair can end an instance, whose destructor asks these maps
    // again; they are empty by then.
    std::map<KxmSmartPtr<KxmOccTree>, KxmSmartPtr<KxmOccInst>> mpzTrees;
    std::map<KxmSmartPtr<KxmOccInst>, KxmSmartPtr<KxmOccTree>> mpzInsts;
    mpzTrees.swap(m_mpzAttachedOccTree);
    mpzInsts.swap(m_mpzAttachedOccInst);
}

void KxmModel::AttachOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree)
{
    KXU_GUARD("KxmModel::AttachOccTree", [&] {
        KXU_ASSERT(!pzOccTree.IsNull());
        if (m_mpzAttachedOccTree.count(pzOccTree) != 0)
            return;
        // The occurrence records the pair here, as its parent lies in the model component's tree.
        GetCurrentOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzOccTree);
    });
}

void KxmModel::DetachOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree)
{
    KXU_GUARD("KxmModel::DetachOccTree", [&] {
        KXU_ASSERT(!pzOccTree.IsNull());
        auto itFound = m_mpzAttachedOccTree.find(pzOccTree);
        if (itFound == m_mpzAttachedOccTree.end())
            return;
        KXU_ASSERT(!itFound->second.IsNull());
        const KxmSmartPtr<KxmOccInst> pzOccInst = itFound->second;
        const KxmSmartPtr<KxmOccurrence> pzChild = pzOccInst->GetChildOccurrence();
        if (!pzChild.IsNull())
            pzChild->DeleteElement();
        pzOccInst->DeleteElement();
        // The deletions may have touched the maps.
        m_mpzAttachedOccTree.erase(pzOccTree);
        m_mpzAttachedOccInst.erase(pzOccInst);
    });
}

KxmSmartPtr<KxmOccurrence> KxmModel::FindCurrentRootOccurrence()
{
    // A model being read may not have its model component yet: none is made here.
    KxmSmartPtr<KxmComponent> pzModelComp = LookupComponentByID(MODEL_COMPONENT_ID);
    if (pzModelComp.IsNull())
        return KxmSmartPtr<KxmOccurrence>();
    KxmSmartPtr<KxmOccTree> pzCurrent = pzModelComp->GetCurrentOccTree();
    if (pzCurrent.IsNull() || !pzCurrent->HasOccTreeScope() || !pzCurrent->GetOccTreeScope()->HasRootOccurrence())
        return KxmSmartPtr<KxmOccurrence>();
    return pzCurrent->GetRootOccurrence();
}

int32_t KxmModel::CollectTopOccInst(std::vector<KxmSmartPtr<KxmOccInst>>* pvecOccInst)
{
    return KXU_GUARD("KxmModel::CollectTopOccInst", [&] {
        if (pvecOccInst != nullptr)
            pvecOccInst->clear();
        KxmSmartPtr<KxmOccurrence> pzRoot = FindCurrentRootOccurrence();
        if (pzRoot.IsNull())
            return 0;
        KxmOccurrence::ChildOccInstList& zList = pzRoot->GetChildOccInstRuhList(true);
        if (pvecOccInst == nullptr)
            return static_cast<int32_t>(std::min<uint64_t>(zList.GetSize(), INT32_MAX));
        *pvecOccInst = zList.CollectMembers();
        return static_cast<int32_t>(std::min<size_t>(pvecOccInst->size(), INT32_MAX));
    });
}

// Count and trees both come from the instances under the current tree's root,
// in sibling order. The attach maps keep one instance per tree, so a tree
// shown twice there would be counted once but listed twice.
int32_t KxmModel::CollectTopComponentOccTree(std::vector<KxmSmartPtr<KxmOccTree>>* pvecOccTree)
{
    return KXU_GUARD("KxmModel::CollectTopComponentOccTree", [&] {
        if (pvecOccTree == nullptr)
            return CollectTopOccInst(nullptr);
        pvecOccTree->clear();
        std::vector<KxmSmartPtr<KxmOccInst>> vecInst;
        CollectTopOccInst(&vecInst);
        for (const KxmSmartPtr<KxmOccInst>& pzInst : vecInst) {
            KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
            KXU_ASSERT(!pzChild.IsNull());
            pvecOccTree->push_back(pzChild->GetOriginalOccurrence()->GetOwnerOccTree());
        }
        return static_cast<int32_t>(pvecOccTree->size());
    });
}

void KxmModel::RecreateAttachOccTreeDataForVuqInternalUse()
{
    KXU_GUARD("KxmModel::RecreateAttachOccTreeDataForVuqInternalUse", [&] {
        ClearAttachOccTreeData();
        KxmSmartPtr<KxmOccurrence> pzRoot = FindCurrentRootOccurrence();
        if (pzRoot.IsNull())
            return;
        for (const KxmSmartPtr<KxmOccInst>& pzInst : pzRoot->GetChildOccInstList()) {
            KxmSmartPtr<KxmOccurrence> pzBaseOcc = pzInst->GetChildOccurrence()->GetBaseOccurrence();
            KXU_ASSERT(!pzBaseOcc.IsNull());
            KXU_ASSERT(pzBaseOcc->IsRoot());
            AddAttachOccTreeData(pzBaseOcc->GetOwnerOccTree(), pzInst);
        }
    });
}

// ---- Temporary components ----------------------------------------------------

KxmModel::ComponentListRUH* KxmModel::GetTempCompRuhList(const char* pcRootKey)
{
    return KXU_GUARD("KxmModel::GetTempCompRuhList", [&] {
        KXU_ASSERT(pcRootKey != NULL);
        std::unique_ptr<ComponentListRUH>& pzList = m_mpzTemporaryComponentList[pcRootKey];
        if (pzList == nullptr)
            pzList.reset(new ComponentListRUH(this));
        return pzList.get();
    });
}

KxmSmartPtr<KxmComponent> KxmModel::CreateTemporaryComponent(const char* pcRootKey, int32_t eType)
{
    return KXU_GUARD("KxmModel::CreateTemporaryComponent", [&] {
        KXU_ASSERT(eType != KXM_COMPONENT_TYPE_UNKNOWN);
        ComponentListRUH* pList = GetTempCompRuhList(pcRootKey);
        const bool bModel = eType == KXM_COMPONENT_TYPE_MODEL;
        KxmComponent::ModelListRUH* pFirst = pList->GetFirstRUH();
        if (bModel && pFirst != nullptr && pFirst->GetOwner()->GetType() == KXM_COMPONENT_TYPE_MODEL)
            return KxmSmartPtr<KxmComponent>(pFirst->GetOwner());
        KxmSmartPtr<KxmComponent> pzComp = NewComponent(eType, bModel ? MODEL_COMPONENT_ID : 1);
        pList->Insert(bModel ? pFirst : nullptr, &pzComp->GetModelListRUHForMoxInternalUse());
        return pzComp;
    });
}

KxmSmartPtr<KxmComponent> KxmModel::GetModelTemporaryComponent(const char* pcRootKey)
{
    return KXU_GUARD("KxmModel::GetModelTemporaryComponent", [&] {
        KxmComponent::ModelListRUH* pFirst = GetTempCompRuhList(pcRootKey)->GetFirstRUH();
        if (pFirst != nullptr && pFirst->GetOwner()->GetType() == KXM_COMPONENT_TYPE_MODEL)
            return KxmSmartPtr<KxmComponent>(pFirst->GetOwner());
        KxmSmartPtr<KxmComponent> pzComp = CreateTemporaryComponent(pcRootKey, KXM_COMPONENT_TYPE_MODEL);
        st_AddFirstRepresentationAndTree(pzComp);
        return pzComp;
    });
}

void KxmModel::ChangeTemporaryComponentToPermanent(const KxmSmartPtr<KxmComponent>& pzComponent)
{
    KXU_GUARD("KxmModel::ChangeTemporaryComponentToPermanent", [&] {
        KXU_ASSERT(pzComponent->IsTemporaryComponentForMoxInternalUse());
        pzComponent->GetModelListRUHForMoxInternalUse().Detach(true);
        AttachComponent(pzComponent);
    });
}

void KxmModel::DeleteTemporaryComponent(const KxmSmartPtr<KxmComponent>& pzComponent)
{
    KXU_GUARD("KxmModel::DeleteTemporaryComponent", [&] {
        KXU_ASSERT(pzComponent->GetType() != KXM_COMPONENT_TYPE_MODEL);
        pzComponent->DeleteElement();
    });
}

void KxmModel::DeleteTemporaryComponentByRootKey(const char* pcRootKey)
{
    KXU_GUARD("KxmModel::DeleteTemporaryComponentByRootKey", [&] {
        KXU_ASSERT(pcRootKey != NULL);
        auto itMap = m_mpzTemporaryComponentList.find(pcRootKey);
        KXU_ASSERT(itMap != m_mpzTemporaryComponentList.end());
        std::vector<KxmSmartPtr<KxmComponent>> vecMember = itMap->second->CollectMembers();
        for (auto it = vecMember.rbegin(); it != vecMember.rend(); ++it)
            (*it)->DeleteElement();
        // Found again: deleting may have touched the map.
        itMap = m_mpzTemporaryComponentList.find(pcRootKey);
        if (itMap != m_mpzTemporaryComponentList.end())
            m_mpzTemporaryComponentList.erase(itMap);
    });
}

void KxmModel::DeleteAllTemporaryComponent()
{
    KXU_GUARD("KxmModel::DeleteAllTemporaryComponent", [&] {
        while (!m_mpzTemporaryComponentList.empty()) {
            const std::string strKey = m_mpzTemporaryComponentList.begin()->first;
            DeleteTemporaryComponentByRootKey(strKey.c_str());
        }
    });
}

bool KxmModel::IsTemporaryComponentList(const ComponentListRUH* pList) const
{
    for (const auto& entry : m_mpzTemporaryComponentList) {
        if (entry.second.get() == pList)
            return true;
    }
    return false;
}

// ---- Contents as a whole -----------------------------------------------------

void KxmModel::DeleteElement()
{
    KXU_GUARD("KxmModel::DeleteElement", [&] {
        ClearAttachOccTreeData();
        PrepareChange();
        // Last to first, the model component included; each deletion leaves the list.
        std::vector<KxmSmartPtr<KxmComponent>> vecMember = m_ruhComponentList.CollectMembers();
        for (auto it = vecMember.rbegin(); it != vecMember.rend(); ++it)
            (*it)->DeleteElement();
        PrepareChange();
        m_nLastComponentId = 0;
        DeleteAllTemporaryComponent();
    });
}

void KxmModel::CopyModelContentsFromForInternalUse(const KxmSmartPtr<KxmModel>& pzModel)
{
    KXU_GUARD("KxmModel::CopyModelContentsFromForInternalUse", [&] {
        if (pzModel.GetIdentity() == GetObjectHeader())
            return;
        KXU_ASSERT(GetModelSession() == pzModel->GetModelSession());
        OnDetachAllRelations();
        // Moving a member between owning rings keeps its reference.
        for (const KxmSmartPtr<KxmComponent>& pzComp : pzModel->m_ruhComponentList.CollectMembers())
            m_ruhComponentList.Insert(nullptr, &pzComp->GetModelListRUHForMoxInternalUse());
        PrepareChange();
        m_nLastComponentId = pzModel->m_nLastComponentId;
        for (const auto& entry : pzModel->m_mpzAttachedOccTree) {
            m_mpzAttachedOccTree.emplace(entry.first, entry.second);
            m_mpzAttachedOccInst.emplace(entry.second, entry.first);
        }
    });
}

void KxmModel::MoveComponentForMoxInternalUse(const KxmSmartPtr<KxmModel>& pzModel)
{
    KXU_GUARD("KxmModel::MoveComponentForMoxInternalUse", [&] {
        KXU_ASSERT(!pzModel.IsNull());
        KxmModel* pDst = pzModel.Get();
        KxmSmartPtr<KxmComponent> pzSrcModelComp = GetModelComponentForVuqInternalUse();
        KxmSmartPtr<KxmComponent> pzDstModelComp = pDst->GetModelComponentForVuqInternalUse();
        pzDstModelComp->CopyAttrUseFrom(KxmSmartPtr<KxmElement>(pzSrcModelComp), false);
        pzDstModelComp->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pzSrcModelComp));
        st_MoveModelLevelElements(pzSrcModelComp->GetComponentScope(), pzDstModelComp->GetComponentScope());

        std::vector<KxmSmartPtr<KxmComponent>> vecComponent;
        CollectAllComponentInModel(&vecComponent);
        for (const KxmSmartPtr<KxmComponent>& pzComp : vecComponent) {
            pzComp->GetModelListRUHForMoxInternalUse().Detach(true);
            const int32_t nId = pzComp->GetComponentID();
            if (!pDst->LookupComponentByID(nId).IsNull()) {
                const int32_t nNewId = FirstFreeIdAbove(pDst->m_ruhComponentList, std::max(pDst->m_nLastComponentId, nId));
                pDst->PrepareChange();
                pDst->m_nLastComponentId = nNewId;
                SetComponentAndElementId(pzComp.Get(), nNewId);
            } else if (nId > pDst->m_nLastComponentId) {
                pDst->PrepareChange();
                pDst->m_nLastComponentId = nId;
            }
            pDst->m_ruhComponentList.Insert(nullptr, &pzComp->GetModelListRUHForMoxInternalUse());
        }
        PrepareChange();
        m_nLastComponentId = 0;
    });
}

} // namespace mox
