/*
 * Decides in which order the components of a model are written and in which form. Two functions
 * that call each other walk components and occurrences depth first, sharing one st_Trace; they
 * fill a queue, prepare aliases and, when a file operator takes part, record in
 * ComponentDependency which component's file includes which. WriteModel then empties the queue and
 * writes a component in full, as a reference, or not at all. The walk has to end before the
 * writing starts, because a component's master is settled only once the inclusions are recorded.
 * CollectComponentTree runs the same walk just for its set of visited components.
 */
#include "vuq_qox3/xml/KelXmlWriterModel.h"

#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelXmlWriter.h"
#include "vuq_qox3/xml/KelXmlWriterComponent.h"

#include <deque>
#include <vector>

using mox::KxmComponentPtr;
using mox::KxmOccInstPtr;
using mox::KxmOccurrencePtr;

namespace vuq {

namespace {

constexpr int32_t KEL_COMPONENT_TYPE_USER_DEFINED = KEL_COMPONENT_TYPE_USER;

// Passed by value, so what one branch adds or clears is not seen by its siblings. Entries may be
// null, because an occurrence without an original component is pushed as it is.
typedef std::vector<KxmComponentPtr> Ancestors;

// What one trace shares over its recursion.
struct st_Trace {
    // Null when the caller does not need the order.
    std::deque<KxmComponentPtr>* pQueue;
    // Owned by the caller, who may read it after the trace as the set of components reached.
    std::set<KxmComponentPtr>& setVisited;
    bool bPrepareAlias;
    // Null when no file operator takes part; then no inclusions are recorded and the ancestor
    // lists stay empty.
    KelXmlWriterModel::ComponentDependency* pzDependency;
    // When false, a user defined component makes the trace fail; it is not skipped.
    bool bWriteUserDefinedComp;
};

// The object model carries no mark that keeps an instance's content out of
// the including file: every instance includes what it shows.
bool st_IsIncludedOccInst(const KxmOccInstPtr& pzInst)
{
    return !pzInst.IsNull();
}

bool st_IsNeedAlias(const KxmOccurrencePtr& pzOcc)
{
    return !pzOcc->IsDerivedOccurrenceListEmpty() || pzOcc->GetGruhWholeListSize(false, true) != 0;
}

void st_PrepareOccurrenceAlias(const KxmOccurrencePtr& pzOcc)
{
    // The returned path is not used: the call is made during the trace so that the alias exists
    // before writing begins.
    if (st_IsNeedAlias(pzOcc))
        KelXmlWriter::GetAliasPathFor(pzOcc);
}

// Whether an imported element of the scope refers into the component.
bool st_IsReferringTo(const mox::KxmSmartPtr<mox::KxmElementOwnerScope>& pzScope, const KxmComponentPtr& pzComponent)
{
    if (pzScope.IsNull())
        return false;
    for (mox::KxmSmartPtr<mox::KxmImportedElementBase> pzImported : pzScope->GetImportedElementList()) {
        const mox::KxmAliasPath zPath = pzImported->GetReferredElementAliasPath();
        // Only the root of the path is compared, so it does not matter how deep inside the
        // component the referred element lies.
        if (zPath.GetRootElement() == pzComponent)
            return true;
    }
    return false;
}

// The ancestor itself or an owner its component scope lists refers into the component.
bool st_AncestorRefersTo(const KxmComponentPtr& pzAncestor, const KxmComponentPtr& pzComponent)
{
    if (st_IsReferringTo(pzAncestor->OnGetChildScope(), pzComponent))
        return true;
    const mox::KxmComponentScopePtr pzScope = pzAncestor->GetComponentScope();
    for (mox::KxmElementOwnerPtr pzOwner : pzScope->GetCompRepRUHList())
        if (st_IsReferringTo(pzOwner->OnGetChildScope(), pzComponent))
            return true;
    for (mox::KxmElementOwnerPtr pzOwner : pzScope->GetOccTreeRUHList())
        if (st_IsReferringTo(pzOwner->OnGetChildScope(), pzComponent))
            return true;
    return false;
}

// Declared ahead because the two trace functions call each other.
void st_TraceOccurrenceTree(const KxmOccurrencePtr& pOcc, Ancestors zAncestors, st_Trace& zTrace,
                            const KxmComponentPtr& pzMaster, bool bIncluded);

// Visits one component on behalf of pzMaster, the component whose file is being filled. bIncluded
// tells whether the instance that led here already brings the component into that file.
void st_TraceComponentTree(const KxmComponentPtr& pzComp, Ancestors zAncestors, st_Trace& zTrace,
                           const KxmComponentPtr& pzMaster, bool bIncluded)
{
    KXU_GUARD("st_TraceComponentTree", [&] {
        KXU_ASSERT(!pzComp.IsNull());
        const bool bWriteUserDefinedComp = zTrace.bWriteUserDefinedComp;
        KXU_ASSERT(bWriteUserDefinedComp || pzComp->GetType() != KEL_COMPONENT_TYPE_USER_DEFINED);
        KelXmlWriterModel::ComponentDependency* pzDependency = zTrace.pzDependency;
        bool bExternal = false;
        // Stands before the visited check on purpose: a component met again under another master
        // must record that second inclusion too, or GetMasterComponentOf could not notice that two
        // files claim it. The top component is its own master and gets no inclusion here.
        if (pzDependency != nullptr && pzComp != pzMaster) {
            bExternal = pzDependency->RegisterExternalFile(pzComp);
            bool bInclude = bIncluded || bExternal;
            // The ancestors are searched only when neither the instance nor a file of its own has
            // settled the question. Null entries are passed over.
            for (size_t i = 0; !bInclude && i < zAncestors.size(); ++i)
                bInclude = !zAncestors[i].IsNull() && st_AncestorRefersTo(zAncestors[i], pzComp);
            if (bInclude)
                pzDependency->RegisterInclusion(pzMaster, pzComp);
        }
        // A component met again is not traced again, so a cycle of
        // occurrence trees ends here instead of looping.
        if (!zTrace.setVisited.insert(pzComp).second)
            return;
        KxmComponentPtr pzMasterBelow = pzMaster;
        // A component with a file of its own becomes the master of what lies below it, and the
        // ancestors gathered for the outer file no longer count.
        if (bExternal) {
            pzMasterBelow = pzComp;
            zAncestors.clear();
        }
        // Compares with the old master, not pzMasterBelow; otherwise a component that has just
        // become a master would be missing from the list its own subtree is checked against.
        if (pzDependency != nullptr && pzComp != pzMaster)
            zAncestors.push_back(pzComp);
        for (mox::KxmElementOwnerPtr pzOwner : pzComp->GetComponentScope()->GetOccTreeRUHList()) {
            mox::KxmOccTreePtr pzTree;
            if (!pzOwner.DynamicCast(pzTree))
                continue;
            const KxmOccurrencePtr pzRoot = pzTree->GetRootOccurrence();
            KXU_ASSERT(!pzRoot.IsNull());
            // The root needs its alias prepared here, since only its child instances are handed to
            // st_TraceOccurrenceTree.
            if (zTrace.bPrepareAlias)
                st_PrepareOccurrenceAlias(pzRoot);
            for (const KxmOccInstPtr& pzInst : pzRoot->GetChildOccInstRuhList(false).CollectMembers())
                st_TraceOccurrenceTree(pzInst->GetChildOccurrence(), zAncestors, zTrace, pzMasterBelow,
                                       st_IsIncludedOccInst(pzInst));
        }
        // Queued after everything below it. If A shows B and C, and B shows C too, the queue
        // becomes C, B, A.
        if (zTrace.pQueue != nullptr)
            zTrace.pQueue->push_back(pzComp);
    });
}

// Follows an occurrence in two directions: into its original component, and through the child
// instances that hang on the occurrence itself. Only components are marked as visited, not
// occurrences.
void st_TraceOccurrenceTree(const KxmOccurrencePtr& pOcc, Ancestors zAncestors, st_Trace& zTrace,
                            const KxmComponentPtr& pzMaster, bool bIncluded)
{
    KXU_GUARD("st_TraceOccurrenceTree", [&] {
        KXU_ASSERT(!pOcc.IsNull());
        if (zTrace.bPrepareAlias) {
            st_PrepareOccurrenceAlias(pOcc);
            const mox::KxmCompRepPtr pzRep = pOcc->GetUsedCompRepRUHForMoxInternalUse().GetPair();
            if (!pzRep.IsNull())
                KelXmlWriter::GetAliasPathFor(pzRep);
        }
        const KxmComponentPtr pzOriginal = pOcc->GetOriginalComponent();
        // An occurrence may lack an original component; its children are still followed.
        if (!pzOriginal.IsNull())
            st_TraceComponentTree(pzOriginal, zAncestors, zTrace, pzMaster, bIncluded);
        // Checked after the original component has been traced, so an omitted list leaves out just
        // the occurrence's own children.
        if (pOcc->IsChildOccInstListOmitted())
            return;
        const std::vector<KxmOccInstPtr> vChildren = pOcc->GetChildOccInstRuhList(false).CollectMembers();
        if (vChildren.empty())
            return;
        // Pushed after the original component was traced, so that this push does not make the
        // component an ancestor of itself.
        if (zTrace.pzDependency != nullptr)
            zAncestors.push_back(pzOriginal);
        for (const KxmOccInstPtr& pzInst : vChildren)
            st_TraceOccurrenceTree(pzInst->GetChildOccurrence(), zAncestors, zTrace, pzMaster,
                                   st_IsIncludedOccInst(pzInst));
    });
}

// The component's id text for files; empty when it has none.
std::string st_GetPermanentIdText(const KxmComponentPtr& pzComponent, bool bUsePersistId)
{
    std::string strText;
    pzComponent->GetTextProperty(bUsePersistId ? "$PersistId" : "$PermanentId", &strText);
    return strText;
}

} // namespace

// ---- ComponentDependency ----

KelXmlWriterModel::ComponentDependency::ComponentDependency(KelQox3XmlWriter::ComponentFileOperator* pzOperator,
                                                            const KxmComponentPtr& pzTopComponent)
    : m_pzOperator(pzOperator), m_pzTopComponent(pzTopComponent)
{
}

void KelXmlWriterModel::ComponentDependency::RegisterInclusion(const KxmComponentPtr& pzMaster,
                                                               const KxmComponentPtr& pzSlave)
{
    KXU_GUARD("KelXmlWriterModel::ComponentDependency::RegisterInclusion", [&] {
        // Checked before the entry is made, so a refused inclusion leaves the map unchanged.
        VerifyNoncyclicDependency(pzMaster, pzSlave);
        // Keyed by the slave, because lookups go upwards. The same pair may be entered several
        // times when a component is shown repeatedly; GetMasterComponentOf accepts such
        // duplicates.
        m_mapInclusion.emplace(pzSlave, pzMaster);
    });
}

void KelXmlWriterModel::ComponentDependency::VerifyNoncyclicDependency(const KxmComponentPtr& pzMaster,
                                                                       const KxmComponentPtr& pzSlave)
{
    KXU_GUARD("KelXmlWriterModel::ComponentDependency::VerifyNoncyclicDependency", [&] {
        // Every inclusion was checked when it was recorded, so the masters
        // form a chain; one longer than the inclusions would be a cycle too.
        size_t nSteps = 0;
        // Starts with the master itself, so a component cannot include itself. With B in A and C
        // in B recorded, registering A as included by C walks C, B, A, meets the slave and fails.
        for (KxmComponentPtr pzComp = pzMaster; !pzComp.IsNull(); pzComp = GetMasterComponentOf(pzComp)) {
            // The lookup of the next master runs outside this block, so its error about two
            // masters is not logged as a cycle.
            try {
                KXU_ASSERT(pzComp != pzSlave);
                // With two inclusions a chain has at most three components; a fourth step fails,
                // which keeps the walk finite.
                KXU_ASSERT(++nSteps <= m_mapInclusion.size() + 1);
            } catch (KxuException& e) {
                KxuErrorLog::ErrorPush("KelXmlWriterModel::ComponentDependency::VerifyNoncyclicDependency",
                                       e.GetErrorCode(), "Component dependency is cyclic.", __FILE__, __LINE__);
                throw;
            }
        }
    });
}

KxmComponentPtr KelXmlWriterModel::ComponentDependency::GetMasterComponentOf(const KxmComponentPtr& pzComponent) const
{
    return KXU_GUARD("KelXmlWriterModel::ComponentDependency::GetMasterComponentOf", [&] {
        const auto range = m_mapInclusion.equal_range(pzComponent);
        KxmComponentPtr pzMaster;
        // Equal entries count as one master: C recorded twice under A gives A, while C under A and
        // under B throws.
        for (auto it = range.first; it != range.second; ++it) {
            if (pzMaster.IsNull())
                pzMaster = it->second;
            else if (pzMaster != it->second)
                throw KxuRuntimeErrorWithMsg("pzComponent should be in the independent file.", __FILE__, __LINE__);
        }
        return pzMaster;
    });
}

bool KelXmlWriterModel::ComponentDependency::RegisterExternalFile(const KxmComponentPtr& pzComponent)
{
    return KXU_GUARD("KelXmlWriterModel::ComponentDependency::RegisterExternalFile", [&] {
        // Refusals are remembered as well: a component the operator gave no file for is not asked
        // about again, and a repeated call returns the first answer.
        if (!m_setAsked.insert(pzComponent).second)
            return HasExternalFile(pzComponent);
        if (m_pzOperator == nullptr)
            return false;
        const std::string strText = st_GetPermanentIdText(pzComponent, m_pzOperator->UsePersistId());
        // Without an id text the operator is not asked for a name, and the component stays inside
        // its master's file.
        if (strText.empty())
            return false;
        const std::string strFileName = m_pzOperator->GetExternalFileName(pzComponent, strText);
        if (strFileName.empty())
            return false;
        m_mapExternalFile[pzComponent] = strFileName;
        return true;
    });
}

bool KelXmlWriterModel::ComponentDependency::HasExternalFile(const KxmComponentPtr& pzComponent) const
{
    return m_mapExternalFile.count(pzComponent) != 0;
}

std::string KelXmlWriterModel::ComponentDependency::GetExternalFileName(const KxmComponentPtr& pzComponent) const
{
    const auto it = m_mapExternalFile.find(pzComponent);
    return it == m_mapExternalFile.end() ? std::string() : it->second;
}

// ---- KelXmlWriterModel ----

KelXmlWriterModel::KelXmlWriterModel(const KxmComponentPtr& pzTopComponent) : m_pzTopComponent(pzTopComponent) {}

KelXmlWriterModel::~KelXmlWriterModel() = default;

void KelXmlWriterModel::WriteModel(KelQox3XmlWriter* pzWriter, KelQox3XmlWriter::ComponentFileOperator* pzOperator)
{
    KXU_GUARD("KelQox3XmlWriter::WriteModel", [&] {
        KXU_ASSERT(pzWriter != 0);
        KXU_ASSERT(!m_pzTopComponent.IsNull());
        std::deque<KxmComponentPtr> queue;
        std::set<KxmComponentPtr> setVisited;
        ComponentDependency zDependency(pzOperator, m_pzTopComponent);
        // Without an operator the dependency pointer is null, and the loop below then writes every
        // queued component in full.
        st_Trace zTrace{&queue, setVisited, true, pzOperator != nullptr ? &zDependency : nullptr,
                        pzWriter->IsWriteUserDefinedComponent()};
        st_TraceComponentTree(m_pzTopComponent, Ancestors(), zTrace, m_pzTopComponent, true);

        for (; !queue.empty(); queue.pop_front()) {
            const KxmComponentPtr pzComponent = queue.front();
            // The counter rises for components that are then skipped too, so the numbers of the
            // written ones may have gaps. It is a member and runs on if WriteModel is called
            // again.
            KelElementPtr<KelXmlWriterComponent> pzComponentWriter(
                new KelXmlWriterComponent(pzComponent, ++m_nComponentCounter));
            bool bFull = true;
            bool bReference = false;
            if (pzOperator != nullptr && pzComponent != m_pzTopComponent) {
                // Asked before the master, because a component with a file of its own may be
                // included by several masters, for which GetMasterComponentOf throws.
                if (zDependency.HasExternalFile(pzComponent)) {
                    bFull = false;
                    bReference = true;
                } else {
                    // Suppose top A shows B, which has its own file, and B shows C. B becomes a
                    // reference, while C has B as its master, so neither form of C is written
                    // here. A component without any recorded inclusion has a null master and is
                    // left out as well.
                    bFull = zDependency.GetMasterComponentOf(pzComponent) == m_pzTopComponent;
                }
            }
            if (bReference) {
                const std::string strFileName = zDependency.GetExternalFileName(pzComponent);
                // Starts as false, so an operator that leaves it untouched counts as not having
                // prepared the file.
                bool bPrepared = false;
                pzOperator->IsExternalFilePrepared(pzComponent, &bPrepared);
                if (!bPrepared)
                    pzOperator->PrepareExternalFile(pzWriter, pzComponent, strFileName);
                pzComponentWriter->WriteComponentReference(pzWriter, strFileName, pzOperator);
            } else if (bFull) {
                pzComponentWriter->WriteComponent(pzWriter);
            }
        }
    });
}

void KelXmlWriterModel::CollectComponentTree(const KxmComponentPtr& pComp, std::set<KxmComponentPtr>* pSet)
{
    KXU_GUARD("KelXmlWriterModel::CollectComponentTree", [&] {
        KXU_ASSERT(!pComp.IsNull());
        KXU_ASSERT(pSet);
        // A set of its own, not *pSet: components the caller has already collected would otherwise
        // end the trace early and hide what lies below them. *pSet is changed only after the whole
        // trace has succeeded.
        std::set<KxmComponentPtr> setVisited;
        // No queue, no aliases, no dependency, and user defined components are accepted, so the
        // trace leaves nothing behind but the visited set.
        st_Trace zTrace{nullptr, setVisited, false, nullptr, true};
        st_TraceComponentTree(pComp, Ancestors(), zTrace, pComp, true);
        pSet->insert(setVisited.begin(), setVisited.end());
    });
}

} // namespace vuq
