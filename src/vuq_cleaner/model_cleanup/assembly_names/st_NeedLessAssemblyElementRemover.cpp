#include "vuq_cleaner/model_cleanup/assembly_names/st_NeedLessAssemblyElementRemover.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"

#include "vuq_element/annotation/KelEnumComponentType.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace vuq {

namespace {

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

template <class T>
bool st_Gone(const KxmSmartPtr<T>& pz)
{
    return pz.IsNull() || pz->IsDeletedObject();
}

// The representation with every comp rep declared equal to it.
std::vector<KxmSmartPtr<KxmCompRep>> st_RepWithEquals(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    std::vector<KxmSmartPtr<KxmCompRep>> vzRep;
    if (pzRep.IsNull())
        return vzRep;
    vzRep.push_back(pzRep);
    std::vector<KxmSmartPtr<KxmCompRep>> vzEqual;
    pzRep->GetAllEqualCompRep(&vzEqual);
    for (const auto& pzEqual : vzEqual)
        vzRep.push_back(pzEqual);
    return vzRep;
}

std::vector<KxmSmartPtr<KxmOccInst>> st_ChildInsts(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    std::vector<KxmSmartPtr<KxmOccInst>> vzInst;
    for (const auto& pzInst : pzOcc->GetChildOccInstList())
        vzInst.push_back(pzInst);
    return vzInst;
}

} // namespace

st_NeedLessAssemblyElementRemover::st_NeedLessAssemblyElementRemover(const KxmSmartPtr<KxmOccTree>& pzTree)
    : m_eMode(pzTree.IsNull() ? ST_MODE_TOP_PARTS : ST_MODE_ONE_TREE), m_pzTree(pzTree)
{
}

st_NeedLessAssemblyElementRemover::st_NeedLessAssemblyElementRemover(const KxmSmartPtr<KxmOccTree>& pzTreeA,
                                                                     const KxmSmartPtr<KxmOccTree>& pzTreeB)
    : m_eMode(ST_MODE_EXCLUDED)
{
    for (const KxmSmartPtr<KxmOccTree>& pzTree : {pzTreeA, pzTreeB})
        if (!pzTree.IsNull())
            m_zExcludedRootOccs.Insert(pzTree->GetRootOccurrence());
}

st_NeedLessAssemblyElementRemover::~st_NeedLessAssemblyElementRemover() = default;

void st_NeedLessAssemblyElementRemover::RemoveAllNeedLessAssmElem()
{
    KXU_GUARD("st_NeedLessAssemblyElementRemover::RemoveAllNeedLessAssmElem", [&] {
        CollectAllNeedLessAssmElemCandidates();
        const mox::KxmModelPtr pzModel = st_CurrentSession()->GetModel();
        for (const auto& pzOcc : m_zCandidates.GetDerivedOccs()) {
            if (st_Gone(pzOcc))
                continue;
            const KxmSmartPtr<KxmOccInst> pzParentInst = pzOcc->GetParentOccInst();
            pzOcc->DeleteElement();
            if (!st_Gone(pzParentInst))
                pzParentInst->DeleteElement();
        }
        for (const auto& pzOcc : m_zCandidates.GetRootOccs()) {
            if (st_Gone(pzOcc))
                continue;
            const KxmSmartPtr<KxmOccTree> pzTree = pzOcc->GetOwnerOccTree();
            if (!st_Gone(pzTree) && !pzModel->GetModelTopOccInstFor(pzTree).IsNull())
                pzModel->DetachOccTree(pzTree);
            pzOcc->DeleteElement();
        }
        for (const auto& pzTree : m_zCandidates.GetOccTrees())
            if (!st_Gone(pzTree))
                pzTree->DeleteElement();
        for (const auto& pzRep : m_zCandidates.GetCompReps())
            if (!st_Gone(pzRep))
                pzRep->DeleteElement();
        for (const auto& pzComponent : m_zCandidates.GetComponents()) {
            if (st_Gone(pzComponent))
                continue;
            const auto pzScope = pzComponent->GetComponentScope();
            if (pzScope.IsNull() || (pzScope->GetOccTreeRUHList().IsEmpty() && pzScope->GetCompRepRUHList().IsEmpty()))
                pzComponent->DeleteElement();
        }
    });
}

void st_NeedLessAssemblyElementRemover::CollectAllNeedLessAssmElemCandidates()
{
    KXU_GUARD("st_NeedLessAssemblyElementRemover::CollectAllNeedLessAssmElemCandidates", [&] {
        CollectAllEssentialAssmElem();
        std::vector<KxmSmartPtr<KxmOccTree>> vzTop;
        st_CurrentSession()->GetModel()->CollectTopComponentOccTree(&vzTop);
        std::vector<KxmSmartPtr<KxmOccurrence>> vzRoot;
        for (const auto& pzTree : vzTop)
            vzRoot.push_back(pzTree->GetRootOccurrence());
        for (const auto& pzOcc : m_zExcludedRootOccs)
            vzRoot.push_back(pzOcc);
        for (const auto& pzRoot : vzRoot) {
            KelElementCollection zFound;
            CollectNeedLessAssmElemByRootOcc(pzRoot, &zFound);
            m_zCandidates.Merge(zFound);
        }
    });
}

void st_NeedLessAssemblyElementRemover::CollectNeedLessAssmElemByRootOcc(
    const KxmSmartPtr<KxmOccurrence>& pzRootOcc, KelElementCollection* pzNeedLessElementCandidates)
{
    KXU_GUARD("st_NeedLessAssemblyElementRemover::CollectNeedLessAssmElemByRootOcc", [&] {
        AX_CHECK(! pzRootOcc.IsNull());
        AX_CHECK(pzRootOcc->IsRoot());
        AX_CHECK(pzNeedLessElementCandidates != 0);
        KelElementCollection& z = *pzNeedLessElementCandidates;
        // A root seen already was walked already: shared sub-trees are
        // walked once.
        if (z.FindRootOcc(pzRootOcc))
            return;
        if (!m_zEssential.FindRootOcc(pzRootOcc))
            z.AddRootOcc(pzRootOcc);
        // A missing tree, component or rep is nothing to collect.
        const KxmSmartPtr<KxmOccTree> pzTree = pzRootOcc->GetOwnerOccTree();
        if (!pzTree.IsNull() && !m_zEssential.FindOccTree(pzTree))
            z.AddOccTree(pzTree);
        const KxmSmartPtr<KxmComponent> pzComponent = pzRootOcc->GetComponent();
        if (!pzComponent.IsNull() && !m_zEssential.FindComponent(pzComponent))
            z.AddComponent(pzComponent);
        for (const auto& pzRep : st_RepWithEquals(pzRootOcc->GetUsedRepresentation()))
            if (!pzRep.IsNull() && !m_zEssential.FindCompRep(pzRep))
                z.AddCompRep(pzRep);
        for (const auto& pzInst : st_ChildInsts(pzRootOcc)) {
            const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
            CollectNeedLessAssmElemByDerivedOcc(pzChild, &z);
            CollectNeedLessAssmElemByRootOcc(pzChild->GetBaseOccurrence(), &z);
        }
    });
}

void st_NeedLessAssemblyElementRemover::CollectNeedLessAssmElemByDerivedOcc(
    const KxmSmartPtr<KxmOccurrence>& pzDerivedOcc, KelElementCollection* pzNeedLessElementCandidates)
{
    KXU_GUARD("st_NeedLessAssemblyElementRemover::CollectNeedLessAssmElemByDerivedOcc", [&] {
        AX_CHECK(! pzDerivedOcc.IsNull());
        AX_CHECK(! pzDerivedOcc->IsRoot());
        AX_CHECK(pzNeedLessElementCandidates != 0);
        if (!m_zEssential.FindDerivedOcc(pzDerivedOcc))
            pzNeedLessElementCandidates->AddDerivedOcc(pzDerivedOcc);
        for (const auto& pzInst : st_ChildInsts(pzDerivedOcc))
            CollectNeedLessAssmElemByDerivedOcc(pzInst->GetChildOccurrence(), pzNeedLessElementCandidates);
    });
}

void st_NeedLessAssemblyElementRemover::CollectAllEssentialAssmElem()
{
    KXU_GUARD("st_NeedLessAssemblyElementRemover::CollectAllEssentialAssmElem", [&] {
        std::vector<KxmSmartPtr<KxmOccTree>> vzTop;
        st_CurrentSession()->GetModel()->CollectTopComponentOccTree(&vzTop);
        std::vector<KxmSmartPtr<KxmOccTree>> vzChosen;
        switch (m_eMode) {
        case ST_MODE_ONE_TREE:
            for (const auto& pzTree : vzTop)
                if (pzTree.Get() == m_pzTree.Get())
                    vzChosen.push_back(pzTree);
            break;
        case ST_MODE_EXCLUDED: vzChosen = vzTop; break;
        case ST_MODE_TOP_PARTS:
            for (const auto& pzTree : vzTop) {
                const KxmSmartPtr<KxmComponent> pzComponent = pzTree->GetOwnerComponent();
                if (!pzComponent.IsNull() && pzComponent->GetType() == KEL_COMPONENT_TYPE_PART)
                    vzChosen.push_back(pzTree);
            }
            break;
        default: AX_RAISE("Not assumed");
        }
        for (const auto& pzTree : vzChosen) {
            KelElementCollection zFound;
            CollectEssentialAssmElemByRootOcc(pzTree->GetRootOccurrence(), &zFound);
            m_zEssential.Merge(zFound);
        }
    });
}

void st_NeedLessAssemblyElementRemover::CollectEssentialAssmElemByRootOcc(const KxmSmartPtr<KxmOccurrence>& pzRootOcc,
                                                                          KelElementCollection* pzEssentialElements)
{
    KXU_GUARD("st_NeedLessAssemblyElementRemover::CollectEssentialAssmElemByRootOcc", [&] {
        AX_CHECK(! pzRootOcc.IsNull());
        AX_CHECK(pzRootOcc->IsRoot());
        AX_CHECK(pzEssentialElements != 0);
        KelElementCollection& z = *pzEssentialElements;
        if (m_zExcludedRootOccs.Contains(pzRootOcc) || z.FindRootOcc(pzRootOcc))
            return;
        z.AddRootOcc(pzRootOcc);
        z.AddOccTree(pzRootOcc->GetOwnerOccTree());
        z.AddComponent(pzRootOcc->GetComponent());
        for (const auto& pzRep : st_RepWithEquals(pzRootOcc->GetUsedRepresentation()))
            z.AddCompRep(pzRep);
        for (const auto& pzInst : st_ChildInsts(pzRootOcc)) {
            const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
            CollectEssentialAssmElemByDerivedOcc(pzChild, &z);
            CollectEssentialAssmElemByRootOcc(pzChild->GetBaseOccurrence(), &z);
        }
    });
}

void st_NeedLessAssemblyElementRemover::CollectEssentialAssmElemByDerivedOcc(
    const KxmSmartPtr<KxmOccurrence>& pzDerivedOcc, KelElementCollection* pzEssentialElements)
{
    KXU_GUARD("st_NeedLessAssemblyElementRemover::CollectEssentialAssmElemByDerivedOcc", [&] {
        AX_CHECK(! pzDerivedOcc.IsNull());
        AX_CHECK(! pzDerivedOcc->IsRoot());
        AX_CHECK(pzEssentialElements != 0);
        pzEssentialElements->AddDerivedOcc(pzDerivedOcc);
        for (const auto& pzInst : st_ChildInsts(pzDerivedOcc))
            CollectEssentialAssmElemByDerivedOcc(pzInst->GetChildOccurrence(), pzEssentialElements);
    });
}

} // namespace vuq
