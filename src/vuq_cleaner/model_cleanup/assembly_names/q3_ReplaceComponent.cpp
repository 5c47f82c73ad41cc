/*
 * Puts one component in the place of another by giving the occurrences derived from the target's
 * root a new base. q3_ReplaceComponent2 works in a fixed order: it reads ids and top place from
 * the target, lets st_ReplaceComponent rebase the occurrences, hands over what the flags ask for,
 * and removes the target last. The later steps still read the target, so its removal cannot move
 * up. Failed checks in the helpers throw, and the guard of the entry point turns that into 99.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_ReplaceComponent.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_NeedLessAssemblyElementRemover.h"
#include "vuq_element/annotation/KelEnumComponentType.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <vector>

namespace {

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmElement;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

using PersistId = std::vector<uint8_t>;

// Deleting one element can take others with it, so each deletion below asks this first and skips
// what is null or already deleted.
template <class T>
bool st_Gone(const KxmSmartPtr<T>& pz)
{
    return pz.IsNull() || pz->IsDeletedObject();
}

// Only the component's first tree takes part in a replacement; a component without a tree raises.
KxmSmartPtr<KxmOccTree> st_TreeOf(KxmComponent* pzComponent)
{
    const KxmSmartPtr<KxmOccTree> pzTree = pzComponent->GetFirstOccTree();
    AX_CHECK(! pzTree.IsNull());
    return pzTree;
}

// Writes an id only when it has 16 bytes. An empty vector, as for an id that was not read, leaves
// the element with its own id.
void st_GiveId(KxmElement* pzElement, const PersistId& vId)
{
    if (pzElement != nullptr && vId.size() == 16)
        pzElement->SetPersistId(vId.data(), nullptr);
}

// While the new component takes over the ids the target still holds, the
// session accepts the duplicates (they are what the redirection pairs up);
// its own setting comes back on every way out.
class st_DuplicateIdsAccepted {
public:
    // The old flags are read before bit 0 is set: flags 4 become 5 here and 4 again in the
    // destructor. If the bit was set already, nothing changes in either direction.
    explicit st_DuplicateIdsAccepted(mox::KxmModelSession* pzSession)
        : m_pzSession(pzSession), m_iFlags(pzSession->GetPersistIdDuplicationCheckFlags())
    {
        m_pzSession->SetPersistIdDuplicationCheckFlags(m_iFlags | 1);
    }
    ~st_DuplicateIdsAccepted() { m_pzSession->SetPersistIdDuplicationCheckFlags(m_iFlags); }
    // Not copyable, because a second object would write the saved flags back at its own end of
    // life, perhaps after someone else had changed them.
    st_DuplicateIdsAccepted(const st_DuplicateIdsAccepted&) = delete;
    st_DuplicateIdsAccepted& operator=(const st_DuplicateIdsAccepted&) = delete;

private:
    mox::KxmModelSession* m_pzSession;
    int32_t m_iFlags;
};

// The tree's root occurrence, the tree, the snapshot of the scope's
// representations and the component, in this order.
void st_DeleteComponentWithOccTree(const KxmSmartPtr<KxmOccTree>& pzTree)
{
    // The owner is asked for while the tree still exists, and the smart pointer keeps the
    // component reachable until its own turn at the end.
    const KxmSmartPtr<KxmComponent> pzComponent = pzTree->GetOwnerComponent();
    AX_CHECK(! pzComponent.IsNull());
    std::vector<KxmSmartPtr<KxmCompRep>> vzRep;
    // The comp reps are gathered before the first deletion, while the scope still lists them.
    // Members of another class are passed over.
    for (const auto& pzMember : pzComponent->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
        KxmSmartPtr<KxmCompRep> pzRep;
        if (pzMember.DynamicCast(pzRep) && !pzRep.IsNull())
            vzRep.push_back(pzRep);
    }
    const KxmSmartPtr<KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
    if (!st_Gone(pzRoot))
        pzRoot->DeleteElement();
    if (!st_Gone(pzTree))
        pzTree->DeleteElement();
    for (const auto& pzRep : vzRep)
        if (!st_Gone(pzRep))
            pzRep->DeleteElement();
    if (!st_Gone(pzComponent))
        pzComponent->DeleteElement();
}

// Climbs from owner to owner until an element has no owner scope or no owner element. An element
// without an owner is its own top.
KxmSmartPtr<KxmElement> st_GetTopElementOwner(const KxmSmartPtr<KxmElement>& pzElement)
{
    KxmSmartPtr<KxmElement> pzTop = pzElement;
    for (;;) {
        const auto pzScope = pzTop->GetElementOwnerScope();
        if (pzScope.IsNull())
            return pzTop;
        const KxmSmartPtr<KxmElement> pzOwner = pzScope->GetOwnerElement();
        if (pzOwner.IsNull())
            return pzTop;
        pzTop = pzOwner;
    }
}

// Gives a null pointer when the object is not an element, which the caller treats as a reason to
// skip the pair.
KxmSmartPtr<KxmElement> st_AsElement(mox::KxmObject* pzObject)
{
    KxmSmartPtr<KxmElement> pzElement;
    KxmSmartPtr<mox::KxmObject>(pzObject).DynamicCast(pzElement);
    return pzElement;
}

// References made through an element of the target go to the element of
// the new component that has the same persistent id.
void st_ReplaceElementAliasesByPersistId(KxmComponent* pzTarget, KxmComponent* pzNew)
{
    const auto pzSession = pzTarget->GetModelSession();
    AX_CHECK(! pzSession.IsNull());
    // Works only while both components carry the same ids, so after the hand-over and before the
    // target is deleted. A group counts only as a pair of the same class; with three holders of
    // one id there is no single partner, and the group is skipped.
    for (const auto& vGroup : mox::KxmObject::CollectObjectsWithDuplicatedPersistId(pzSession.Get())) {
        if (vGroup.size() != 2 || vGroup[0] == nullptr || vGroup[1] == nullptr ||
            vGroup[0]->GetRuntimeClass() != vGroup[1]->GetRuntimeClass())
            continue;
        const KxmSmartPtr<KxmElement> pzA = st_AsElement(vGroup[0]);
        const KxmSmartPtr<KxmElement> pzB = st_AsElement(vGroup[1]);
        if (pzA.IsNull() || pzB.IsNull())
            continue;
        const KxmSmartPtr<mox::KxmElementAlias> pzAliasA = pzA->GetAliasLinkForMoxInternalUse().GetPair();
        const KxmSmartPtr<mox::KxmElementAlias> pzAliasB = pzB->GetAliasLinkForMoxInternalUse().GetPair();
        if (pzAliasA.IsNull() || pzAliasB.IsNull())
            continue;
        // The order inside a group is not fixed, so both directions are tried. Pairs that do not
        // belong one to the target and one to the new component stay as they are.
        const KxmElement* pzTopA = st_GetTopElementOwner(pzA).Get();
        const KxmElement* pzTopB = st_GetTopElementOwner(pzB).Get();
        if (pzTopA == pzTarget && pzTopB == pzNew)
            mox::KxmElementAlias::ReplaceAliasOfElementReference(pzAliasA, pzAliasB);
        else if (pzTopB == pzTarget && pzTopA == pzNew)
            mox::KxmElementAlias::ReplaceAliasOfElementReference(pzAliasB, pzAliasA);
    }
}

} // namespace

namespace vuq {

void st_RebaseDerivedOccurrence(const KxmSmartPtr<KxmOccurrence>& pzDerivedOcc, const KxmSmartPtr<KxmOccTree>& pzNewTree)
{
    AX_CHECK(! pzDerivedOcc.IsNull());
    AX_CHECK(! pzNewTree.IsNull());
    // The instances are copied into a vector first, because deleting one changes the list being
    // walked.
    std::vector<KxmSmartPtr<KxmOccInst>> vzInst;
    for (const auto& pzInst : pzDerivedOcc->GetChildOccInstList())
        vzInst.push_back(pzInst);
    for (const auto& pzInst : vzInst)
        if (!st_Gone(pzInst))
            pzInst->DeleteElement();
    pzDerivedOcc->SetBaseOccurrenceForVuqInternalUse(pzNewTree->GetRootOccurrence());
}

void st_ReplaceOccTreeOfDerivedOccurrences(const KxmSmartPtr<KxmOccTree>& pzOldTree, const KxmSmartPtr<KxmOccTree>& pzNewTree)
{
    AX_CHECK(! pzOldTree.IsNull());
    // Rebasing takes an occurrence out of the old root's derived list, so the loop that rebases
    // runs over a copy.
    std::vector<KxmSmartPtr<KxmOccurrence>> vzDerived;
    for (const auto& pzOcc : pzOldTree->GetRootOccurrence()->GetDerivedOccurrenceList())
        vzDerived.push_back(pzOcc);
    for (const auto& pzOcc : vzDerived)
        st_RebaseDerivedOccurrence(pzOcc, pzNewTree);
}

} // namespace vuq

// Only rebases: neither component is deleted, and no ids, top place or attribute uses change
// hands.
int st_ReplaceComponent(KxmComponent* pzTargetComponent, KxmComponent* pzNewComponent)
{
    return KXU_GUARD_RC("st_ReplaceComponent", 99, [&] {
        AX_CHECK(pzNewComponent != 0);
        AX_CHECK(pzTargetComponent != 0);
        vuq::st_ReplaceOccTreeOfDerivedOccurrences(st_TreeOf(pzTargetComponent), st_TreeOf(pzNewComponent));
        return 0;
    });
}

int q3_ReplaceComponent2(KxmComponent* pzTargetComponent, KxmComponent* pzNewComponent, unsigned int uFlags)
{
    return KXU_GUARD_RC("q3_ReplaceComponent2", 99, [&] {
        AX_CHECK(pzNewComponent != 0);
        AX_CHECK(pzTargetComponent != 0);
        const bool bKeepId = (uFlags & Q3_REPLACE_KEEP_IDENTITY) != 0;
        // Both types are checked before the first change, so an assembly on either side is refused
        // with the model as it was.
        if (bKeepId) {
            AX_CHECK(pzTargetComponent->GetType() == KEL_COMPONENT_TYPE_PART);
            AX_CHECK(pzNewComponent->GetType() == KEL_COMPONENT_TYPE_PART);
        }
        const KxmSmartPtr<KxmComponent> pzHoldTarget(pzTargetComponent), pzHoldNew(pzNewComponent);
        const KxmSmartPtr<KxmOccTree> pzTargetTree = st_TreeOf(pzTargetComponent);
        const mox::KxmModelPtr pzModel = pzTargetComponent->GetModelSession()->GetModel();
        bool bAtTop = false;
        KxmSmartPtr<KxmOccInst> pzTopInst;
        // Without this flag bAtTop stays false even for a target at the top, and the new tree is
        // neither attached nor given the id of the top occurrence.
        if ((uFlags & Q3_REPLACE_KEEP_TOP_PLACE) != 0) {
            pzTopInst = pzModel->GetModelTopOccInstFor(pzTargetTree);
            bAtTop = !pzTopInst.IsNull();
        }
        // The ids are copied out by value before the rebasing; vTopChildId stays empty when the
        // top place is not taken over.
        PersistId vComponentId, vRootId, vTopChildId;
        if (bKeepId) {
            vComponentId = pzTargetComponent->GetPersistIdBinary();
            vRootId = pzTargetTree->GetRootOccurrence()->GetPersistIdBinary();
            if (bAtTop)
                vTopChildId = pzTopInst->GetChildOccurrence()->GetPersistIdBinary();
        }
        if (st_ReplaceComponent(pzTargetComponent, pzNewComponent) != 0)
            AX_RAISE("st_ReplaceComponent");
        if (bAtTop || bKeepId) {
            const KxmSmartPtr<KxmOccTree> pzNewTree = st_TreeOf(pzNewComponent);
            // The new tree must be attached before the ids are handed over, because the lookup of
            // its top instance below finds nothing otherwise.
            if (bAtTop)
                pzModel->AttachOccTree(pzNewTree);
            if (bKeepId) {
                // Lives until the end of this block and so covers both the id assignment and the
                // redirection that searches for duplicates. The session's flags are back before
                // the target is removed.
                const st_DuplicateIdsAccepted zAccept(pzTargetComponent->GetModelSession().Get());
                st_GiveId(pzNewComponent, vComponentId);
                st_GiveId(pzNewTree->GetRootOccurrence().Get(), vRootId);
                if (bAtTop) {
                    const KxmSmartPtr<KxmOccInst> pzNewTop = pzModel->GetModelTopOccInstFor(pzNewTree);
                    if (!pzNewTop.IsNull())
                        st_GiveId(pzNewTop->GetChildOccurrence().Get(), vTopChildId);
                }
                st_ReplaceElementAliasesByPersistId(pzTargetComponent, pzNewComponent);
            }
        }
        // The uses are copied from the target itself, so this has to come before its deletion.
        if ((uFlags & Q3_REPLACE_COPY_ATTRIBUTE_USES) != 0)
            pzNewComponent->CopyAttrUseFrom(pzHoldTarget, false);
        // A part is taken off the top if it is there and deleted outright. An assembly can share
        // sub-components with other trees, so the remover decides what goes; the tree passed as
        // second argument is excluded from those that keep elements alive.
        if (pzTargetComponent->GetType() == KEL_COMPONENT_TYPE_PART) {
            if (!pzModel->GetModelTopOccInstFor(pzTargetTree).IsNull())
                pzModel->DetachOccTree(pzTargetTree);
            st_DeleteComponentWithOccTree(pzTargetTree);
        } else {
            vuq::st_NeedLessAssemblyElementRemover(pzTargetTree, pzTargetTree).RemoveAllNeedLessAssmElem();
        }
        return 0;
    });
}

// With flags 0 the new component gets no top place, uses or ids. Failures are recorded under
// q3_ReplaceComponent2, whose own guard catches them first.
int q3_ReplaceComponent(KxmComponent* pzTargetComponent, KxmComponent* pzNewComponent)
{
    return KXU_GUARD_RC("q3_ReplaceComponent", 99,
                        [&] { return q3_ReplaceComponent2(pzTargetComponent, pzNewComponent, 0); });
}
