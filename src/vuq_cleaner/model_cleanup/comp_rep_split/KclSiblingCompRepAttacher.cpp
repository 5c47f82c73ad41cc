/*
 * Finds where a comp rep is shown by walking from the root occurrences that use it to the
 * occurrences derived from them, and uses those places to hang other content beside or above it.
 * An attacher object collects the places of its source once, in its constructor, and Attach then
 * adds one instance of another comp rep for each of them. InsertAssembly works without that stored
 * list: it collects the places afresh, points them at the assembly and puts the comp rep under the
 * assembly. Both paths create their instances through st_AddBaseOccUnderRoot, and the current
 * session must have a model whenever st_Model is called.
 */
#include "vuq_cleaner/model_cleanup/comp_rep_split/KclSiblingCompRepAttacher.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_qox3/model_walk/KelUsedRepCollector.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

using mox::KxmCompRep;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

namespace {

KxmSmartPtr<mox::KxmModel> st_Model()
{
    KxmSmartPtr<mox::KxmModel> pzModel = st_CurrentSession()->GetModel();
    KXU_ASSERT(!pzModel.IsNull());
    return pzModel;
}

} // namespace

void st_GetUsingDerivedOccList(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                               std::vector<KxmSmartPtr<KxmOccurrence>>* pvpzDerivedOcc)
{
    KXU_GUARD("st_GetUsingDerivedOccList", [&] {
        KXU_ASSERT(!pzCompRep.IsNull());
        KXU_ASSERT(pvpzDerivedOcc != 0);
        for (const KxmSmartPtr<KxmOccurrence>& pzUser : KelUsingOccurrences(pzCompRep)) {
            // Only root occurrences pass: a non-root user is itself a place inside some tree, not
            // the base that other trees derive from. Results are appended, so whatever the
            // caller's vector already holds stays in it.
            if (!pzUser->IsRoot())
                continue;
            for (const KxmSmartPtr<KxmOccurrence>& pzDerived : pzUser->GetDerivedOccurrenceList())
                pvpzDerivedOcc->push_back(pzDerived);
        }
    });
}

KxmSmartPtr<KxmOccurrence> st_GetFirstRootUsingOcc(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    return KXU_GUARD("st_GetFirstRootUsingOcc", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        for (const KxmSmartPtr<KxmOccurrence>& pzUser : KelUsingOccurrences(pzRep))
            if (pzUser->IsRoot())
                return pzUser;
        // The type is spelled out because the lambda has no declared return type, so both returns
        // must deduce the same one.
        return KxmSmartPtr<KxmOccurrence>();
    });
}

KxmSmartPtr<KxmOccInst> st_AddBaseOccUnderRoot(const KxmSmartPtr<KxmOccTree>& pzParentTree,
                                               const KxmSmartPtr<KxmOccurrence>& pzBaseOcc)
{
    return KXU_GUARD("st_AddBaseOccUnderRoot", [&] {
        KXU_ASSERT(!pzParentTree.IsNull());
        KXU_ASSERT(!pzBaseOcc.IsNull());
        const KxmSmartPtr<mox::KxmComponent> pzOwner = pzParentTree->GetOwnerComponent();
        // The model component takes whole trees at its top level, so here the base's tree is
        // attached and its top instance returned; no child is made under a root occurrence. A tree
        // without an owner component takes the ordinary path below.
        if (!pzOwner.IsNull() && pzOwner->GetType() == mox::KXM_COMPONENT_TYPE_MODEL) {
            const KxmSmartPtr<mox::KxmModel> pzModel = st_Model();
            const KxmSmartPtr<KxmOccTree> pzTree = pzBaseOcc->GetOwnerOccTree();
            KXU_ASSERT(!pzTree.IsNull());
            pzModel->AttachOccTree(pzTree);
            return pzModel->GetModelTopOccInstFor(pzTree);
        }
        const KxmSmartPtr<KxmOccurrence> pzRoot = pzParentTree->GetOccTreeScope()->GetRootOccurrence();
        KXU_ASSERT(!pzRoot.IsNull());
        // Makes the instance and the derived occurrence and links them;
        // a base that would show the parent inside itself is refused.
        const KxmSmartPtr<KxmOccInst> pzInst = pzRoot->AttachChildOccFromChildBase(pzBaseOcc);
        KXU_ASSERT(!pzInst.IsNull());
        // Runs before the instance is handed out, so properties that Attach copies afterwards are
        // applied to an already configured instance.
        pzInst->Configure();
        return pzInst;
    });
}

KclSiblingCompRepAttacher::KclSiblingCompRepAttacher(const KxmSmartPtr<KxmCompRep>& pzSrcRep) : m_pzSrcRep(pzSrcRep)
{
    KXU_GUARD("KclSiblingCompRepAttacher::KclSiblingCompRepAttacher", [&] {
        KXU_ASSERT(!pzSrcRep.IsNull());
        // Taken once here, so repeated Attach calls all work on the same places and attached
        // siblings do not add to them.
        st_GetUsingDerivedOccList(pzSrcRep, &m_vpzDerivedOcc);
    });
}

void KclSiblingCompRepAttacher::Attach(const KxmSmartPtr<KxmCompRep>& pzAttachee)
{
    KXU_GUARD("KclSiblingCompRepAttacher::Attach", [&] {
        KXU_ASSERT(!pzAttachee.IsNull());
        const KxmSmartPtr<KxmOccurrence> pzBaseOcc = st_GetFirstRootUsingOcc(pzAttachee);
        // The attachee must already have a root occurrence of its own; this is checked even when
        // the source is shown nowhere and the loop has nothing to do.
        KXU_ASSERT(!pzBaseOcc.IsNull());
        // One instance is made per derived occurrence, not per tree: a source shown twice in one
        // assembly and once in another gives three passes, all with the same base occurrence.
        for (const KxmSmartPtr<KxmOccurrence>& pzDerived : m_vpzDerivedOcc) {
            const KxmSmartPtr<KxmOccInst> pzInst = st_AddBaseOccUnderRoot(pzDerived->GetOwnerOccTree(), pzBaseOcc);
            KXU_ASSERT(!pzInst.IsNull());
            const KxmSmartPtr<KxmOccInst> pzParentInst = pzDerived->GetParentOccInst();
            // Without a parent instance there is nothing to copy, and the new instance keeps the
            // properties it was created with.
            if (!pzParentInst.IsNull())
                pzInst->CopyOccInstPropertiesFrom(pzParentInst);
        }
    });
}

void KclSiblingCompRepAttacher::InsertAssembly(const KxmSmartPtr<KxmCompRep>& pzRep,
                                               const KxmSmartPtr<KxmOccTree>& pzAssmTree,
                                               KxmSmartPtr<KxmOccurrence>* ppzOcc)
{
    KXU_GUARD("KclSiblingCompRepAttacher::InsertAssembly", [&] {
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(!pzAssmTree.IsNull());
        const KxmSmartPtr<KxmOccurrence> pzAssmRoot = pzAssmTree->GetRootOccurrence();
        KXU_ASSERT(!pzAssmRoot.IsNull());
        std::vector<KxmSmartPtr<KxmOccurrence>> vpzDerived;
        // The list has to be complete before the comp rep is put under the assembly. That step
        // adds a derived occurrence inside the assembly's own tree, and re-basing it too would
        // make the assembly show itself.
        st_GetUsingDerivedOccList(pzRep, &vpzDerived);
        for (const KxmSmartPtr<KxmOccurrence>& pzDerived : vpzDerived)
            pzDerived->SetBaseOccurrenceForVuqInternalUse(pzAssmRoot);
        // Still found after the re-basing, since only the derived occurrences were changed and the
        // comp rep's root occurrence was not.
        const KxmSmartPtr<KxmOccurrence> pzRepOcc = st_GetFirstRootUsingOcc(pzRep);
        KXU_ASSERT(!pzRepOcc.IsNull());
        const KxmSmartPtr<KxmOccInst> pzInst = st_AddBaseOccUnderRoot(pzAssmTree, pzRepOcc);
        KXU_ASSERT(!pzInst.IsNull());
        if (ppzOcc != 0)
            *ppzOcc = pzInst->GetChildOccurrence();
        const KxmSmartPtr<mox::KxmModel> pzModel = st_Model();
        const KxmSmartPtr<KxmOccTree> pzRepTree = pzRepOcc->GetOwnerOccTree();
        // The top instance that showed the comp rep's tree shows the
        // assembly now (re-based above): it keeps its placement and only
        // changes the tree it stands for.
        if (!pzRepTree.IsNull()) {
            const KxmSmartPtr<KxmOccInst> pzTopInst = pzModel->GetModelTopOccInstFor(pzRepTree);
            if (!pzTopInst.IsNull()) {
                // The entry for the old tree goes first, then the same instance is registered for
                // the assembly's tree; pzTopInst holds a reference to it between the two calls.
                pzModel->RemoveAttachOccTreeData(pzTopInst);
                pzModel->AddAttachOccTreeData(pzAssmTree, pzTopInst);
            }
        }
    });
}

} // namespace vuq
