/*
 * Finds the elements of the current model that hold nothing and deletes them in a separate pass.
 * st_CreateEmptyElementRemover supplies a remover that knows the model's top trees; root
 * occurrences are then given to CollectAllEmptyElement, and RemoveAllEmptyElement comes last. A
 * component is judged as a whole: its root occurrence and the derived occurrences searched write
 * into a local collection, which joins the shared one only when none of them objects. Because the
 * components below are judged first, an assembly can go once its children are known to go, and
 * emptiness climbs from the bottom up.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/st_EmptyElementRemover.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/brep_edit/body_marks/EmptyElementRemover.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_qox3/model_walk/KelUsedRepCollector.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmElementOwner;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

namespace st_empty {

namespace {

// One attribute whose type has a meaning of its own is enough; attributes of other types do not
// count.
bool st_HasMeaningfulAttribute(KxmElementOwner* pzOwner)
{
    for (const KxmSmartPtr<mox::KxmAttribute>& pzAttr : pzOwner->OnGetChildScope()->GetAttributeList())
        if (mox::KxmEnumAttributeType(pzAttr->GetAttributeType()).HasMeaningIndependently())
            return true;
    return false;
}

// The result is a vector of its own, so a loop over it does not depend on the instance list
// staying unchanged.
std::vector<KxmSmartPtr<KxmOccurrence>> st_ChildOccurrences(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    std::vector<KxmSmartPtr<KxmOccurrence>> v;
    for (const KxmSmartPtr<KxmOccInst>& pzInst : pzOcc->GetChildOccInstList())
        v.push_back(pzInst->GetChildOccurrence());
    return v;
}

// Deleting one element can take others with it while the collections still point to them, so each
// candidate is tested with this just before its own deletion. Null counts as gone.
bool st_Gone(const mox::KxmObject* pzObject)
{
    return pzObject == nullptr || pzObject->IsDeletedObject();
}

} // namespace

bool st_IsEmptyComponent(const KxmSmartPtr<KxmComponent>& pzComp, bool bKeepMeaningfulAttributes)
{
    return KXU_GUARD("KxmComponent::IsEmpty", [&] {
        KXU_ASSERT(!pzComp.IsNull());
        const KxmSmartPtr<mox::KxmComponentScope> pzScope = pzComp->GetComponentScope();
        // Only the presence of members counts, not their content: a component that still holds an
        // empty representation is not empty here.
        if (!pzScope->GetOccTreeRUHList().IsEmpty() || !pzScope->GetCompRepRUHList().IsEmpty())
            return false;
        return !(bKeepMeaningfulAttributes && st_HasMeaningfulAttribute(pzComp.Get()));
    });
}

// The top trees are copied into a set for lookup, so later changes to the caller's vector do not
// reach the remover.
EmptyElementRemover::EmptyElementRemover(bool bKeepMeaningfulAttributes, bool bLoadUnloadedReps,
                                         const std::vector<KxmSmartPtr<KxmOccTree>>& vzTopOccTree,
                                         const KxmSmartPtr<mox::KxmModel>& pzModel)
    : keepMeaningfulAttributes(bKeepMeaningfulAttributes), loadUnloadedReps(bLoadUnloadedReps),
      topOccTrees(vzTopOccTree.begin(), vzTopOccTree.end()), m_pzModel(pzModel)
{
}

EmptyElementRemover st_CreateEmptyElementRemover(bool bKeepMeaningfulAttributes,
                                                 std::vector<KxmSmartPtr<KxmOccTree>>* pvzTopOccTree,
                                                 bool bLoadUnloadedReps)
{
    return KXU_GUARD("st_CreateEmptyElementRemover", [&] {
        KXU_ASSERT(pvzTopOccTree != nullptr);
        const KxmSmartPtr<mox::KxmModel> pzModel = st_CurrentSession()->GetModel();
        KXU_ASSERT(!pzModel.IsNull());
        // Earlier contents are dropped, so the caller's vector and the remover's set name the same
        // trees.
        pvzTopOccTree->clear();
        pzModel->CollectTopComponentOccTree(pvzTopOccTree);
        return EmptyElementRemover(bKeepMeaningfulAttributes, bLoadUnloadedReps, *pvzTopOccTree, pzModel);
    });
}

// Judges the component of one root after all components it shows. The argument must be a root
// occurrence, and what can go is added to the shared collection; nothing is deleted yet.
void EmptyElementRemover::CollectAllEmptyElement(const KxmSmartPtr<KxmOccurrence>& pzRootOcc)
{
    KXU_GUARD("EmptyElementRemover::CollectAllEmptyElement", [&] {
        KXU_ASSERT(! pzRootOcc.IsNull());
        KXU_ASSERT(pzRootOcc->IsRoot());
        // A component shown by several parents is reached several times but judged once. This test
        // has to precede the one for cycles, which would otherwise not tell a finished root from a
        // running one.
        if (visitedRootOccs.count(pzRootOcc) != 0)
            return;
        // If A shows B and B shows A, the call for A enters A, goes down to B and comes back to A,
        // which is not finished but already in the set, so the insertion fails and the collection
        // is refused.
        if (!m_setRootInProgress.insert(pzRootOcc).second)
            KXU_THROW("cyclic component structure");
        for (const KxmSmartPtr<KxmOccurrence>& pzChild : st_ChildOccurrences(pzRootOcc)) {
            // A child points to the root of the component it shows through its base occurrence; a
            // child without a base has nothing below to judge. A base that is not a root fails the
            // assertion in the nested call.
            const KxmSmartPtr<KxmOccurrence> pzBase = pzChild->GetBaseOccurrence();
            if (!pzBase.IsNull())
                CollectAllEmptyElement(pzBase);
        }
        m_setRootInProgress.erase(pzRootOcc);
        if (!visitedRootOccs.insert(pzRootOcc).second)
            return;
        const KxmSmartPtr<KxmComponent> pzComp = pzRootOcc->GetComponent();
        KXU_ASSERT(! pzComp.IsNull());
        // Only general and assembly components are judged by their children. For other types the
        // representation and attributes decide alone.
        const bool bCheckChildren =
            pzComp->GetType() == KEL_COMPONENT_TYPE_GENERAL || pzComp->GetType() == KEL_COMPONENT_TYPE_ASSEMBLY;
        // The search adds elements while it runs and may fail late. If two derived occurrences
        // pass and the third does not, the entries of the first two are dropped with this local
        // collection, and the component stays complete.
        vuq::KelElementCollection zLocal;
        if (CollectEmptyElementsBySearchingDerivedOcc(pzRootOcc, bCheckChildren, &zLocal))
            removable.Merge(zLocal);
    });
}

// Goes through the derived occurrences to any depth and judges the occurrence itself last. The
// first refusal ends the search and may leave entries in *pzEmptyElements, so the caller must
// discard the collection on false.
bool EmptyElementRemover::CollectEmptyElementsBySearchingDerivedOcc(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                                    bool bCheckChildren,
                                                                    vuq::KelElementCollection* pzEmptyElements)
{
    return KXU_GUARD("EmptyElementRemover::CollectEmptyElementsBySearchingDerivedOcc", [&] {
        KXU_ASSERT(! pzOcc.IsNull());
        KXU_ASSERT(pzEmptyElements);
        const bool bRoot = pzOcc->IsRoot();
        // A top tree is placed by the model, not by derived occurrences.
        const bool bSearch = !(bRoot && topOccTrees.count(pzOcc->GetOwnerOccTree()) != 0);
        // For the root of a top tree the derived occurrences are neither tested nor collected. An
        // assembly that shows such a tree therefore does not find that child among the removable
        // ones and stays.
        if (bSearch) {
            std::vector<KxmSmartPtr<KxmOccurrence>> vzDerived;
            for (const KxmSmartPtr<KxmOccurrence>& pzDerived : pzOcc->GetDerivedOccurrenceList())
                vzDerived.push_back(pzDerived);
            for (const KxmSmartPtr<KxmOccurrence>& pzDerived : vzDerived)
                if (!CollectEmptyElementsBySearchingDerivedOcc(pzDerived, bCheckChildren, pzEmptyElements))
                    return false;
        }
        return bRoot ? CheckRootOccurrenceIsRemovable(pzOcc, bCheckChildren, pzEmptyElements)
                     : CheckDerivedOccurrenceIsRemovable(pzOcc, bCheckChildren, pzEmptyElements);
    });
}

// Looks in the shared collection, not the local one, so the components below must have been judged
// and merged before. An occurrence without children passes.
bool EmptyElementRemover::ChildrenAreRemovable(const KxmSmartPtr<KxmOccurrence>& pzOcc) const
{
    for (const KxmSmartPtr<KxmOccurrence>& pzChild : st_ChildOccurrences(pzOcc))
        if (!removable.FindDerivedOcc(pzChild))
            return false;
    return true;
}

// All tests come before the first addition, so a refusal here adds nothing. A root without a
// representation of its own fails the assertion in IsSelfAndAllEqualRepRemovable instead of
// counting as empty.
bool EmptyElementRemover::CheckRootOccurrenceIsRemovable(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                         bool bCheckChildren,
                                                         vuq::KelElementCollection* pzEmptyElements)
{
    return KXU_GUARD("EmptyElementRemover::CheckRootOccurrenceIsRemovable", [&] {
        KXU_ASSERT(pzEmptyElements);
        KXU_ASSERT(! pzOcc.IsNull());
        KXU_ASSERT(pzOcc->IsRoot());
        const KxmSmartPtr<KxmCompRep> pzRep = vuq::KelGetOwnRepresentation(pzOcc);
        if (!IsSelfAndAllEqualRepRemovable(pzRep))
            return false;
        const KxmSmartPtr<KxmOccTree> pzTree = pzOcc->GetOwnerOccTree();
        KXU_ASSERT(! pzTree.IsNull());
        if (keepMeaningfulAttributes && st_HasMeaningfulAttribute(pzTree.Get()))
            return false;
        if (bCheckChildren && !ChildrenAreRemovable(pzOcc))
            return false;
        pzEmptyElements->AddRootOcc(pzOcc);
        pzEmptyElements->AddCompRep(pzRep);
        pzEmptyElements->AddOccTree(pzTree);
        // The component is only a candidate at this point, since its scope may hold further trees
        // or representations; RemoveAllEmptyElement tests it again.
        pzEmptyElements->AddComponent(pzOcc->GetComponent());
        return true;
    });
}

bool EmptyElementRemover::CheckDerivedOccurrenceIsRemovable(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                            bool bCheckChildren,
                                                            vuq::KelElementCollection* pzEmptyElements)
{
    return KXU_GUARD("EmptyElementRemover::CheckDerivedOccurrenceIsRemovable", [&] {
        KXU_ASSERT(pzEmptyElements);
        KXU_ASSERT(! pzOcc.IsNull());
        KXU_ASSERT(! pzOcc->IsRoot());
        // A derived occurrence is asked for a representation of its own only when it is
        // configured. Without one it adds no condition, and only its children can still refuse.
        if (pzOcc->IsConfigured()) {
            const KxmSmartPtr<KxmCompRep> pzRep = vuq::KelGetOwnRepresentation(pzOcc);
            if (!pzRep.IsNull()) {
                if (!IsSelfAndAllEqualRepRemovable(pzRep))
                    return false;
                // This entry is made before the children are tested, so it can remain after a
                // refusal; the discarding of the local collection covers that.
                pzEmptyElements->AddCompRep(pzRep);
            }
        }
        if (bCheckChildren && !ChildrenAreRemovable(pzOcc))
            return false;
        pzEmptyElements->AddDerivedOcc(pzOcc);
        return true;
    });
}

bool EmptyElementRemover::IsSelfAndAllEqualRepRemovable(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    return KXU_GUARD("EmptyElementRemover::IsSelfAndAllEqualRepRemovable", [&] {
        KXU_ASSERT(! pzRep.IsNull());
        // The qualified name is needed: inside this class the plain name EmptyElementRemover would
        // mean the class itself and not the one in vuq.
        if (!vuq::EmptyElementRemover::IsEmptyCompRep(pzRep, keepMeaningfulAttributes, loadUnloadedReps))
            return false;
        // No user or one user passes. With two, the representation is still needed by an
        // occurrence other than the one being judged.
        if (vuq::KelUsingOccurrences(pzRep).size() > 1)
            return false;
        const KxmSmartPtr<KxmComponent> pzOwner = pzRep->GetOwnerComponent();
        std::vector<KxmSmartPtr<KxmCompRep>> vzEqual;
        pzRep->GetAllEqualCompRep(&vzEqual);
        for (const KxmSmartPtr<KxmCompRep>& pzEqual : vzEqual) {
            if (!vuq::EmptyElementRemover::IsEmptyCompRep(pzEqual, keepMeaningfulAttributes, loadUnloadedReps))
                return false;
            // Equal representations may have several users as long as all of them belong to the
            // component that owns pzRep. A single user from another component keeps the whole
            // group.
            for (const KxmSmartPtr<KxmOccurrence>& pzUser : vuq::KelUsingOccurrences(pzEqual))
                if (pzUser->GetOriginalComponent() != pzOwner)
                    return false;
        }
        return true;
    });
}

void EmptyElementRemover::RemoveAllEmptyElement()
{
    KXU_GUARD("EmptyElementRemover::RemoveAllEmptyElement", [&] {
        for (const KxmSmartPtr<KxmOccurrence>& pzOcc : removable.GetDerivedOccs()) {
            if (st_Gone(pzOcc.Get()))
                continue;
            // The instance must be fetched while the occurrence still exists. It may disappear
            // together with the occurrence, hence the second test before it is deleted.
            const KxmSmartPtr<KxmOccInst> pzInst = pzOcc->GetParentOccInst();
            pzOcc->DeleteElement();
            if (!st_Gone(pzInst.Get()))
                pzInst->DeleteElement();
        }
        for (const KxmSmartPtr<KxmOccurrence>& pzOcc : removable.GetRootOccs()) {
            if (st_Gone(pzOcc.Get()))
                continue;
            // A top tree is listed by the model itself, so it is detached before its root is
            // deleted. The tree has to be read from the root before that.
            const KxmSmartPtr<KxmOccTree> pzTree = pzOcc->GetOwnerOccTree();
            if (!pzTree.IsNull() && topOccTrees.count(pzTree) != 0)
                m_pzModel->DetachOccTree(pzTree);
            pzOcc->DeleteElement();
        }
        for (const KxmSmartPtr<KxmOccTree>& pzTree : removable.GetOccTrees())
            if (!st_Gone(pzTree.Get()))
                pzTree->DeleteElement();
        for (const KxmSmartPtr<KxmCompRep>& pzRep : removable.GetCompReps())
            if (!st_Gone(pzRep.Get()))
                pzRep->DeleteElement();
        // Components come last because their trees and representations must be gone for the test
        // to succeed. One with two representations, of which only one was removable, still has the
        // other in its scope and is kept.
        for (const KxmSmartPtr<KxmComponent>& pzComp : removable.GetComponents())
            if (!st_Gone(pzComp.Get()) && st_IsEmptyComponent(pzComp, keepMeaningfulAttributes))
                pzComp->DeleteElement();
    });
}

} // namespace st_empty
