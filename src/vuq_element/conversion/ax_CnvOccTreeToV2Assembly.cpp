/*
 * Rebuilds occurrence trees as plain ones, gives the occurrences below their roots components of
 * their own, and builds version-2 bodies and assemblies from a tree. Both normalising entry points
 * run the same rebuild with a different reconstructor, swap the new tree in for the old one and
 * hand the results to the separator, which copies shared components, deletes leftovers and repairs
 * references. The builder then works from the leaves up and relies on a split component owning a
 * single tree. The separator keeps its state for one run, a reconstructor for one top tree.
 */
#include "vuq_element/conversion/ax_CnvOccTreeToV2Assembly.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyForQox3Element.h"
#include "vuq_element/factory/ax_DeleteUnnecessaryQox3Element.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_qox3/xml/KelEnumComponentType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmImportedElementBase;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

namespace {

// Snapshots, so that the walks do not run over lists they change.
std::vector<KxmSmartPtr<KxmOccInst>> st_ChildInstances(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    std::vector<KxmSmartPtr<KxmOccInst>> v;
    for (const auto& pzInst : pzOcc->GetChildOccInstList())
        v.push_back(pzInst);
    return v;
}

std::vector<KxmSmartPtr<KxmOccTree>> st_TreesOf(const KxmSmartPtr<KxmComponent>& pzComp)
{
    // Members that are not occurrence trees are passed over. The vector is filled before it is
    // returned, so callers may delete the trees while they loop over it.
    std::vector<KxmSmartPtr<KxmOccTree>> v;
    for (const auto& pzOwner : pzComp->GetComponentScope()->GetOccTreeRUHList().CollectMembers()) {
        KxmSmartPtr<KxmOccTree> pzTree;
        if (pzOwner.DynamicCast(pzTree) && !pzTree.IsNull())
            v.push_back(pzTree);
    }
    return v;
}

std::vector<KxmSmartPtr<KxmCompRep>> st_RepsOf(const KxmSmartPtr<KxmComponent>& pzComp)
{
    std::vector<KxmSmartPtr<KxmCompRep>> v;
    for (const auto& pzOwner : pzComp->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
        KxmSmartPtr<KxmCompRep> pzRep;
        if (pzOwner.DynamicCast(pzRep) && !pzRep.IsNull())
            v.push_back(pzRep);
    }
    return v;
}

// The representations to keep: the one used and its equal ones; for a
// version-2 conversion an equal B-rep would be a second body, so only
// equal ones of other kinds stay.
std::set<KxmSmartPtr<KxmCompRep>, st_IdentityLess> st_CollectNecessaryCompRep(const KxmSmartPtr<KxmCompRep>& pzRep,
                                                                              int bForV2)
{
    return KXU_GUARD("st_CollectNecessaryCompRep", [&] {
        // The used representation goes in first and without a test, so it stays even when it is a
        // B-rep and bForV2 is set. Example: a used B-rep with one equal B-rep and one equal
        // representation of another kind gives three members for bForV2 0, but two for bForV2 1.
        std::set<KxmSmartPtr<KxmCompRep>, st_IdentityLess> set{pzRep};
        std::vector<KxmSmartPtr<KxmCompRep>> vEqual;
        pzRep->GetAllEqualCompRep(&vEqual);
        for (const auto& pzEqual : vEqual)
            if (!pzEqual.IsNull() && (bForV2 == 0 || pzEqual->GetCompRepType() != KxmCompRep::BREP_TYPE))
                set.insert(pzEqual);
        return set;
    });
}

// The type's keyword, with the assembly spelt out.
std::string st_ComponentTypeName(int32_t eType)
{
    return eType == 2 ? std::string("assembly") : vuq::KelEnumComponentType(eType).ToString();
}

} // namespace

// Reduces a component to the tree whose root is pzOcc and the representations that root needs.
// With a null component, the owner of pzOcc's tree is taken. An occurrence that is not the root of
// one of the component's trees matches none of them, so all its trees go and the component with
// them.
void st_DeleteUnnecessaryElements(const KxmSmartPtr<KxmOccurrence>& pzOcc, const KxmSmartPtr<KxmComponent>& pzCompIn,
                                  int bForV2)
{
    KXU_GUARD("st_DeleteUnnecessaryElements", [&] {
        AX_CHECK(!pzOcc.IsNull());
        KxmSmartPtr<KxmComponent> pzComp = pzCompIn;
        if (pzComp.IsNull()) {
            const KxmSmartPtr<KxmOccTree> pzTree = pzOcc->GetOwnerOccTree();
            AX_CHECK(!pzTree.IsNull());
            pzComp = pzTree->GetOwnerComponent();
            AX_CHECK(!pzComp.IsNull());
        }
        for (const auto& pzTree : st_TreesOf(pzComp))
            if (pzTree->GetRootOccurrence() != pzOcc)
                pzTree->DeleteElement();
        // Read again after the deletions: the list now holds the kept tree or nothing. Without a
        // tree the component has no use left and is deleted as a whole.
        const std::vector<KxmSmartPtr<KxmOccTree>> vTree = st_TreesOf(pzComp);
        if (vTree.empty()) {
            pzComp->DeleteElement();
            return;
        }
        const KxmSmartPtr<KxmCompRep> pzUsedRep = vTree.front()->GetRootOccurrence()->GetUsedRepresentation();
        // With no used representation there is nothing to compare the others with, so they are
        // left in place.
        if (pzUsedRep.IsNull())
            return;
        // The representations deleted below are looked up in pzComp. A used one owned by another
        // component would match none of them, and the component could lose its whole geometry.
        AX_CHECK(pzUsedRep->GetOwnerComponent() == pzComp);
        const auto setKeep = st_CollectNecessaryCompRep(pzUsedRep, bForV2);
        for (const auto& pzRep : st_RepsOf(pzComp))
            if (setKeep.count(pzRep) == 0)
                pzRep->DeleteElement();
    });
}

// Works in two passes: first each original occurrence below the roots claims a component or gets a
// copy, then leftovers are deleted and references repaired. The first pass must be through with
// all trees before the second begins. While two original occurrences still share a component,
// cleaning up for one of them would delete the tree of the other.
void st_ComponentSeparator::SeparateComponent(const std::vector<KxmSmartPtr<KxmOccTree>>* pvpzTree, int bForV2)
{
    static const char* const acName = "st_ComponentSeparator::SeparateComponent";
    KXU_GUARD(acName, [&] {
        AX_CHECK(pvpzTree != 0);
        // The walk starts at the children of the roots. A root's own component is therefore not
        // claimed here, nor cleaned up below, unless it is also met as a child.
        for (const auto& pzTree : *pvpzTree)
            for (const auto& pzInst : st_ChildInstances(pzTree->GetRootOccurrence()))
                SeparateComponentOfOcc(pzInst->GetChildOccurrence());
        for (const auto& pzTree : *pvpzTree) {
            const std::vector<KxmSmartPtr<KxmOccurrence>> vVisited(m_setVisitedOcc.begin(), m_setVisitedOcc.end());
            for (const auto& pzOcc : vVisited)
                st_DeleteUnnecessaryElements(pzOcc, KxmSmartPtr<KxmComponent>(), bForV2);
            // The walk queued the trees that hold an occurrence whose component was copied. The
            // top tree is added in any case, as its elements may refer to geometry at any depth.
            m_setTreeToUpdate.insert(pzTree);
            std::vector<KxmSmartPtr<KxmImportedElementBase>> vFailed;
            for (const auto& pzUpdate : m_setTreeToUpdate) {
                // The cleanup above may have deleted a tree after it was queued, and a tree
                // without a scope holds no references.
                if (pzUpdate.IsNull() || pzUpdate->IsDeletedObject() || !pzUpdate->HasOccTreeScope())
                    continue;
                // Collected first because the update may change the list it comes from. Elements
                // without a specifying occurrence are left out here;
                // UpdateReferenceWithSpecifyingOcc uses that occurrence without a test of its own.
                std::vector<KxmSmartPtr<KxmImportedElementBase>> vElement;
                for (const auto& pzElement : pzUpdate->GetOccTreeScope()->GetImportedElementList())
                    if (!pzElement.IsNull() && !pzElement->GetSpecifyingOcc().IsNull())
                        vElement.push_back(pzElement);
                for (const auto& pzElement : vElement) {
                    bool bOk = false;
                    // An exception and an answer of false count alike: the element goes to the
                    // failed ones and the loop carries on with the next. One broken reference does
                    // not stop the separation.
                    if (!KXU_GUARD_CLEAR(acName, "unexpected exception",
                                         [&] { bOk = UpdateReferenceWithSpecifyingOcc(pzElement); }) ||
                        !bOk)
                        vFailed.push_back(pzElement);
                }
            }
            // Failed references are deleted after all queued trees are through, so that no list is
            // changed while it is being walked. The message carries their number as its code.
            if (!vFailed.empty()) {
                ax_ErrorClear(acName, static_cast<int32_t>(vFailed.size()),
                              "Some element references were deleted bcause they could not be updated.", __FILE__,
                              __LINE__);
                for (const auto& pzElement : vFailed)
                    pzElement->DeleteElement();
            }
        }
    });
}

// Visits the original occurrences depth first and leaves each with a component that no other
// visited one uses. Example: original occurrences A and B belong to component C. A comes first and
// claims C; B finds C taken, so its tree moves to a copy of C.
void st_ComponentSeparator::SeparateComponentOfOcc(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    KXU_GUARD("st_ComponentSeparator::SeparateComponentOfOcc", [&] {
        AX_CHECK(!pzOcc.IsNull());
        const KxmSmartPtr<KxmOccurrence> pzOrgOcc = pzOcc->GetOriginalOccurrence();
        // Many instances can show the same original occurrence. It is marked before the descent,
        // so a sub-tree used ten times is handled once.
        if (!m_setVisitedOcc.insert(pzOrgOcc).second)
            return;
        for (const auto& pzInst : st_ChildInstances(pzOrgOcc))
            SeparateComponentOfOcc(pzInst->GetChildOccurrence());
        const KxmSmartPtr<KxmComponent> pzComp = pzOrgOcc->GetComponent();
        AX_CHECK(!pzComp.IsNull());
        // The first occurrence to reach a component keeps it; only later ones go on to the copy.
        if (m_setClaimedComp.insert(pzComp).second)
            return;
        const KxmSmartPtr<KxmOccTree> pzMoved = CreateNewComponentAndMoveTree(pzComp, pzOrgOcc);
        // The tree that holds pzOcc is queued, not the moved one: its elements may still point at
        // the representation that pzOcc used before the move.
        m_setTreeToUpdate.insert(pzOcc->GetOwnerOccTree());
        // The copy counts as claimed from the start, and the root of the moved tree as visited, so
        // the cleanup pass covers the new component as well.
        m_setClaimedComp.insert(pzMoved->GetOwnerComponent());
        m_setVisitedOcc.insert(pzMoved->GetRootOccurrence());
    });
}

KxmSmartPtr<KxmOccTree> st_ComponentSeparator::CreateNewComponentAndMoveTree(const KxmSmartPtr<KxmComponent>& pzComp,
                                                                           const KxmSmartPtr<KxmOccurrence>& pzOrgOcc)
{
    // The component is copied but the tree itself is moved, so instances that show its occurrences
    // need no change. Attributes come last because they are translated with a map that needs the
    // old and the new representation, and the new one is known only after the move.
    return KXU_GUARD("st_ComponentSeparator::CreateNewComponentAndMoveTree", [&] {
        mox::KxmModelSession* pzSession = pzComp->GetModelSessionPointer();
        AX_CHECK(pzSession != 0);
        const KxmSmartPtr<KxmComponent> pzNew = pzSession->GetModel()->CreateComponent(pzComp->GetType());
        pzNew->CopyPropertiesFrom(pzComp);
        pzNew->CopyAttrUseFrom(pzComp, false);
        ShowInfoOfCopiedComponent(pzComp);
        // A whole tree changes its owner. From an inner occurrence, the move would carry along the
        // occurrences above it.
        AX_CHECK(pzOrgOcc->IsRoot());
        const KxmSmartPtr<KxmOccTree> pzTree = pzOrgOcc->GetOwnerOccTree();
        // Must be read before the move, which may leave the root with a clone; the same question
        // asked afterwards gives the new representation.
        const KxmSmartPtr<KxmCompRep> pzOldRep = pzTree->GetRootOccurrence()->GetUsedRepresentation();
        // A representation others still use is cloned with the default policy.
        const KxmCompRep::CloningPolicy zPolicy;
        // Besides moving the tree, this records in m_mapAliasId how alias numbers changed.
        // UpdateReferenceWithSpecifyingOcc reads that map later, so it has to live as long as the
        // separator.
        pzNew->GetComponentScope()->ImmigrateOccTree(pzTree, &zPolicy, &m_mapAliasId);
        const KxmSmartPtr<KxmCompRep> pzNewRep = pzTree->GetRootOccurrence()->GetUsedRepresentation();
        mox::KxmElementMap zMap;
        // The tree maps to itself because it was moved and not copied; only the representation has
        // an old and a new side.
        zMap.InsertOccTree(pzTree, pzTree);
        if (!pzOldRep.IsNull() && !pzNewRep.IsNull())
            zMap.InsertCompRep(pzOldRep, pzNewRep);
        pzNew->CopyAllAttributeFrom(pzComp, &zMap);
        return pzTree;
    });
}

void st_ComponentSeparator::ShowInfoOfCopiedComponent(const KxmSmartPtr<KxmComponent>& pzComp)
{
    KXU_GUARD("st_ComponentSeparator::ShowInfoOfCopiedComponent", [&] {
        std::string strName;
        mox::MogGetElementTextProperty(KxmSmartPtr<mox::KxmElement>(pzComp), mox::KxmPropertyKey("$Name"), &strName);
        // For a component named Frame of type 2 the line reads: Copied "Frame" (assembly), after
        // four blanks.
        const std::string strText =
            std::string("    Copied \"") + strName + "\" (" + st_ComponentTypeName(pzComp->GetType()) + ")";
        ax_ShowMessageString(1, 1, strText.c_str());
    });
}

// Points a reference at the representation its specifying occurrence uses now. True means that it
// was changed or is left as it is; false means that no counterpart was found, and the caller then
// deletes the element.
bool st_ComponentSeparator::UpdateReferenceWithSpecifyingOcc(const KxmSmartPtr<KxmImportedElementBase>& pzElement)
{
    return KXU_GUARD("st_ComponentSeparator::UpdateReferenceWithSpecifyingOcc", [&] {
        const KxmSmartPtr<KxmOccurrence> pzOcc = pzElement->GetSpecifyingOcc();
        const KxmSmartPtr<mox::KxmElementAlias> pzAlias = pzElement->GetReferredElementAlias_Raw();
        // The alias belongs to the tree of the original occurrence and not to a representation. A
        // tree moves as a whole, so such a reference still holds.
        if (!pzAlias.IsNull() &&
            pzAlias->GetElementOwner().GetIdentity() == pzOcc->GetOriginalOccurrence()->GetOwnerOccTree().GetIdentity())
            return true;
        const KxmSmartPtr<KxmCompRep> pzUsedRep = pzOcc->GetUsedRepresentation();
        if (pzUsedRep.IsNull())
            return true;
        if (pzUsedRep->IsLoaded() && !pzAlias.IsNull()) {
            KxmSmartPtr<KxmCompRep> pzOldRep;
            pzAlias->GetElementOwner().DynamicCast(pzOldRep);
            // In the loaded case an alias that does not belong to the tree must belong to a
            // representation; any other owner raises, and the caller counts the element as failed.
            AX_CHECK(! pzOldRep.IsNull());
            if (pzOldRep == pzUsedRep)
                return true;
            // The number an alias has in the old representation is translated to its number in the
            // new one. If, say, alias 12 was recorded as 40 when the representation was cloned,
            // the loop below looks for the alias with index 40. A negative answer means that no
            // number was recorded.
            const int64_t iNew = mox::KxmComponentScope::LookupNewAliasId(
                m_mapAliasId, pzOldRep, pzUsedRep, static_cast<int64_t>(pzAlias->GetAliasIndex()));
            if (iNew < 0)
                return false;
            for (const auto& pzCandidate : pzUsedRep->GetElementAliasList())
                if (!pzCandidate.IsNull() && static_cast<int64_t>(pzCandidate->GetAliasIndex()) == iNew) {
                    pzElement->ReplaceAlias(pzCandidate);
                    return true;
                }
            // The new number is known, but the representation has no alias that carries it.
            return false;
        }
        // Unloaded: the stored path is brought over to the used representation.
        const mox::KxmAliasPath zPath = pzElement->GetReferredElementAliasPath();
        // The path is taken apart into the path of the representation and the alias number at its
        // end. Where the front part leads to no alias, or that alias to no element, the reference
        // is left unchanged and reported as done.
        const mox::KxmAliasPath zOwnerPath = zPath.GetOwnerPath();
        bool bOwnerLoaded = false;
        const KxmSmartPtr<mox::KxmElementAlias> pzOwnerAlias = zOwnerPath.FindAlias(&bOwnerLoaded);
        if (pzOwnerAlias.IsNull())
            return true;
        std::vector<KxmSmartPtr<mox::KxmElement>> vResolved;
        pzOwnerAlias->Resolve(&vResolved);
        if (vResolved.empty())
            return true;
        KxmSmartPtr<KxmCompRep> pzOldRep;
        vResolved.front().DynamicCast(pzOldRep);
        const uint64_t uOldId = zPath.GetLastValue();
        const KxmSmartPtr<mox::KxmElementAlias> pzRepAlias = pzUsedRep->PrepareElementAlias();
        const mox::KxmAliasPath zRepPath = pzRepAlias->GetAliasPath();
        int64_t iNew = -1;
        // Three cases: another representation needs a translated number; the same one under the
        // same path needs nothing; the same one under a new path, as after a move to another
        // component, keeps its number and gets only the new front part.
        if (pzOldRep != pzUsedRep)
            iNew = mox::KxmComponentScope::LookupNewAliasId(m_mapAliasId, pzOldRep, pzUsedRep,
                                                           static_cast<int64_t>(uOldId));
        else if (zOwnerPath == zRepPath)
            return true;
        else
            iNew = static_cast<int64_t>(uOldId);
        // A number without a translation leaves the stored path as it was. Unlike the loaded case,
        // this is not reported as a failure, so the element is not deleted.
        if (iNew != -1)
            pzElement->OnSetUnloadedAlias(pzOcc, zRepPath.Concatenate(static_cast<uint64_t>(iNew)), pzUsedRep);
        return true;
    });
}

// Runs the separator alone over the top trees of the current model, without rebuilding them first.
// The 0 keeps equal B-reps, as no version-2 bodies are made here. Returns 0, or 99 on failure.
int q3_MakeComponentPerOccTree()
{
    return KXU_GUARD_RC("q3_MakeComponentPerOccTree", 99, [&] {
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
            AX_RAISE("ax_GetModelQox3Model");
        std::vector<KxmSmartPtr<KxmOccTree>> vTree;
        pzSession->GetModel()->CollectTopComponentOccTree(&vTree);
        st_ComponentSeparator zSeparator;
        zSeparator.SeparateComponent(&vTree, 0);
        return 0;
    });
}

// ---- The version-2 builder of one tree ----

AX_ELEMENT* st_Qox2AssemblyTreeBuilder::BuildForOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("st_Qox2AssemblyTreeBuilder::BuildForOccurrence", [&] {
        AX_CHECK(!pzOcc.IsNull());
        // Results are stored by original occurrence, so occurrences that derive from the same
        // original get the same element, and a repeated sub-tree is built once.
        const KxmSmartPtr<KxmOccurrence> pzOrgOcc = pzOcc->GetOriginalOccurrence();
        const auto it = m_mapElement.find(pzOrgOcc);
        if (it != m_mapElement.end())
            return it->second;
        // Children first: each instance shows the element its child's
        // component is linked to.
        for (const auto& pzInst : st_ChildInstances(pzOrgOcc))
            BuildForOccurrence(pzInst->GetChildOccurrence());
        AX_ELEMENT* pzElement = nullptr;
        // The order of the tests decides: a part without children becomes a body, a general
        // component is split, and the rest, a part with children included, becomes an assembly.
        if (IsPartComponent(pzOrgOcc))
            pzElement = CreateBodyFromOcc(pzOrgOcc);
        else if (IsGeneralComponent(pzOrgOcc))
            pzElement = BuildAssemblyForGeneralComponent(pzOrgOcc);
        else
            pzElement = CreateAssemblyFromOcc(pzOrgOcc);
        m_mapElement[pzOrgOcc] = pzElement;
        return pzElement;
    });
}

bool st_Qox2AssemblyTreeBuilder::IsPartComponent(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("st_Qox2AssemblyTreeBuilder::IsPartComponent", [&] {
        const KxmSmartPtr<KxmComponent> pzComp = pzOcc->GetOriginalComponent();
        AX_CHECK(!pzComp.IsNull());
        // Type 3 alone is not enough. A body has no place for child instances, so a part that has
        // some is built as an assembly.
        return pzComp->GetType() == 3 && st_ChildInstances(pzOcc).empty();
    });
}

bool st_Qox2AssemblyTreeBuilder::IsGeneralComponent(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("st_Qox2AssemblyTreeBuilder::IsGeneralComponent", [&] {
        const KxmSmartPtr<KxmComponent> pzComp = pzOcc->GetOriginalComponent();
        AX_CHECK(!pzComp.IsNull());
        // Type 1 is the general component, which may carry geometry and children at once.
        // SplitGeneralComponent turns it into type 2.
        return pzComp->GetType() == 1;
    });
}

AX_ELEMENT* st_Qox2AssemblyTreeBuilder::CreateBodyFromOcc(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("st_Qox2AssemblyTreeBuilder::CreateBodyFromOcc", [&] {
        const KxmSmartPtr<KxmCompRep> pzUsedRep = pzOcc->GetOriginalConfiguredOccurrence()->GetUsedRepresentation();
        // The body is made from this representation, so a part without one stops the build here.
        AX_CHECK(!pzUsedRep.IsNull());
        _AX_BODY* pzBody = nullptr;
        if (ax_AddBodyForQox3Element(pzUsedRep, pzOcc, &pzBody) != 0)
            AX_RAISE("ax_AddBodyForQox3Element");
        return reinterpret_cast<AX_ELEMENT*>(pzBody);
    });
}

AX_ELEMENT* st_Qox2AssemblyTreeBuilder::CreateAssemblyFromOcc(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("st_Qox2AssemblyTreeBuilder::CreateAssemblyFromOcc", [&] {
        AX_ELEMENT* pzAssembly = nullptr;
        // Both start at -1 so that an unchanged value can be told from a number handed back.
        // Example: the last assembly number is 4 and the call finds an existing assembly;
        // iAssemblyId stays -1, the counter stays 4, and the next call again starts from 4.
        int32_t iAssemblyId = -1;
        int32_t iInstanceId = -1;
        if (ax_CreateAssemblyForQox3Element(pzOcc, m_iLastAssemblyId, m_iLastInstanceId, &pzAssembly, &iAssemblyId,
                                            &iInstanceId) != 0)
            AX_RAISE("ax_CreateAssemblyForQox3Element");
        // An assembly found already hands back no numbers: keep counting
        // from the last ones made.
        if (iAssemblyId >= 0)
            m_iLastAssemblyId = iAssemblyId;
        if (iInstanceId >= 0)
            m_iLastInstanceId = iInstanceId;
        return pzAssembly;
    });
}

AX_ELEMENT* st_Qox2AssemblyTreeBuilder::BuildAssemblyForGeneralComponent(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    // The split has to come first: it moves the geometry into a child part and builds that part's
    // body. Only then does the occurrence have the child that its assembly needs an instance for.
    return KXU_GUARD("st_Qox2AssemblyTreeBuilder::BuildAssemblyForGeneralComponent", [&] {
        SplitGeneralComponent(pzOcc);
        return CreateAssemblyFromOcc(pzOcc);
    });
}

namespace {

// The occurrences that use the representation, in ring order.
std::vector<KxmSmartPtr<KxmOccurrence>> st_CollectUsingOcc(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    return KXU_GUARD("st_CollectUsingOcc", [&] {
        std::vector<KxmSmartPtr<KxmOccurrence>> v;
        for (const auto& pzOcc : pzRep->GetUsingOccurrenceRUHForMoxInternalUse().CollectMembers())
            if (!pzOcc.IsNull())
                v.push_back(pzOcc);
        return v;
    });
}

// Assembly elements that referred into the moved representation through a
// derived occurrence now refer through the new part child.
void st_RetargetAssyElementsAfterSplit(const KxmSmartPtr<KxmOccurrence>& pzOcc, const KxmSmartPtr<KxmCompRep>& pzRep)
{
    // Copied before the loop, as setting new element data may touch the structure being walked.
    // The function calls itself for each derived occurrence and so reaches derivations of any
    // depth.
    std::vector<KxmSmartPtr<KxmOccurrence>> vDerived;
    for (const auto& pzDerived : pzOcc->GetDerivedOccurrenceList())
        vDerived.push_back(pzDerived);
    for (const auto& pzDerived : vDerived) {
        const KxmSmartPtr<KxmOccTree> pzTree = pzDerived->GetOwnerOccTree();
        if (!pzTree.IsNull() && pzTree->HasOccTreeScope()) {
            std::vector<KxmSmartPtr<mox::KxmAssyElement>> vElement;
            for (const auto& pzImported : pzTree->GetOccTreeScope()->GetImportedElementList()) {
                KxmSmartPtr<mox::KxmAssyElement> pzAssy;
                if (pzImported.DynamicCast(pzAssy) && !pzAssy.IsNull())
                    vElement.push_back(pzAssy);
            }
            for (const auto& pzAssy : vElement) {
                const KxmSmartPtr<mox::KxmElementAlias> pzAlias = pzAssy->GetReferredElementAlias_Raw();
                // Three conditions must hold: the element has an alias, it is specified through
                // exactly this derived occurrence, and the alias belongs to the representation
                // that was moved.
                if (pzAlias.IsNull() || pzAssy->GetSpecifyingOcc() != pzDerived ||
                    pzAlias->GetElementOwner().GetIdentity() != pzRep.GetIdentity())
                    continue;
                // The new part child is recognised by its representation. The alias stays the
                // same; only the occurrence through which it is seen changes, from pzDerived to
                // that child.
                for (const auto& pzInst : st_ChildInstances(pzDerived)) {
                    const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
                    if (!pzChild.IsNull() && pzChild->GetUsedRepresentation() == pzRep)
                        pzAssy->SetLoadedAssyElementData(pzChild, pzAlias);
                }
            }
        }
        // Outside the scope test on purpose: a tree without elements of its own can still have
        // derived occurrences in trees that have some.
        st_RetargetAssyElementsAfterSplit(pzDerived, pzRep);
    }
}

} // namespace

void st_Qox2AssemblyTreeBuilder::SplitGeneralComponent(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    KXU_GUARD("st_Qox2AssemblyTreeBuilder::SplitGeneralComponent", [&] {
        const KxmSmartPtr<KxmOccurrence> pzOrgOcc = pzOcc->GetOriginalOccurrence();
        // Splitting twice would move the geometry one level further down, so each original
        // occurrence is split once. Roots that used the same representation are marked further
        // below.
        if (!m_setSplitOcc.insert(pzOrgOcc).second)
            return;
        const KxmSmartPtr<KxmComponent> pzComp = pzOrgOcc->GetOriginalComponent();
        const KxmSmartPtr<KxmCompRep> pzRep = pzOrgOcc->GetUsedRepresentation();
        AX_CHECK(!pzComp.IsNull());
        mox::KxmModelSession* pzModel = pzComp->GetModelSessionPointer();
        AX_CHECK(pzModel != 0);
        if (!pzRep.IsNull()) {
            // The users are collected before the part tree exists. Taken later, the list would
            // also hold the root of that tree, which would then lose its geometry and receive its
            // own tree as a child.
            const std::vector<KxmSmartPtr<KxmOccurrence>> vUsing = st_CollectUsingOcc(pzRep);
            pzRep->DetachFromOwnerComponent();
            pzComp->SetType(2);
            const KxmSmartPtr<KxmComponent> pzPart = pzModel->GetModel()->CreateComponent(3);
            // The part takes the properties of the component it is split from, so both carry the
            // same ones afterwards.
            pzPart->CopyPropertiesFrom(pzComp);
            const KxmSmartPtr<mox::KxmComponentScope> pzPartScope = pzPart->GetComponentScope();
            pzPartScope->AddRepresentation(pzRep);
            const KxmSmartPtr<KxmOccTree> pzPartTree = pzPartScope->CreateOccTree(pzRep);
            // BuildForOccurrence went through the children before this part existed, so the body
            // has to be built here, before CreateAssemblyFromOcc asks for it.
            BuildForOccurrence(pzPartTree->GetRootOccurrence());
            for (const auto& pzUser : vUsing) {
                // Only root occurrences get the empty representation and the new child; inner
                // users of the representation are passed over.
                if (!pzUser->IsRoot())
                    continue;
                // The geometry is released first, then an empty representation takes its place in
                // the same component, and last the part tree is hung below. Afterwards the user
                // shows its old geometry through the child and no longer by itself.
                pzUser->SetRepresentation(static_cast<KxmCompRep*>(nullptr));
                const KxmSmartPtr<KxmCompRep> pzEmpty =
                    mox::MogCreateObject<KxmCompRep>(pzUser->GetModelSessionPointer()->GetObjectFamily());
                pzUser->GetOwnerOccTree()->GetOwnerComponent()->GetComponentScope()->AddRepresentation(pzEmpty);
                pzUser->SetRepresentationWithoutConfigure(pzEmpty);
                pzUser->AddChildOccurrenceFromOccTree(pzPartTree);
                m_setSplitOcc.insert(pzUser);
            }
            const std::vector<KxmSmartPtr<KxmOccTree>> vTree = st_TreesOf(pzComp);
            // Retargeting starts from a single root, so the component must own exactly one tree at
            // this point; otherwise the split raises.
            AX_CHECK(vTree.size() == 1);
            st_RetargetAssyElementsAfterSplit(vTree.front()->GetRootOccurrence(), pzRep);
        } else if (pzComp->GetType() == 1) {
            // Without geometry there is nothing to put into a part: the component just becomes an
            // assembly, and its occurrence gets an empty representation.
            pzComp->SetType(2);
            const KxmSmartPtr<KxmCompRep> pzEmpty = mox::MogCreateObject<KxmCompRep>(pzModel->GetObjectFamily());
            pzComp->GetComponentScope()->AddRepresentation(pzEmpty);
            pzOrgOcc->SetRepresentationWithoutConfigure(pzEmpty);
        }
    });
}

// ---- Normalisation: unconfiguring and unsharing ----

namespace {

const char* const s_acShareGroupKey = "$ShareGroupId";

bool st_HasShareGroup(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    // Tests for presence only, so a value of any type under the key counts as a mark. The group
    // number itself is read in the unsharer.
    return pzOcc->OnGetPropertyTypeForVuqInternalUse(mox::KxmPropertyKey(s_acShareGroupKey)) !=
           mox::KXM_PROPTYPE_UNKNOWN;
}

// The new instance hangs from a fresh tree and has no base: it takes the
// properties the source shows, those inherited from its bases included,
// or a derived source would leave it without its placement.
void st_CopyShownOccInstProperties(const KxmSmartPtr<KxmOccInst>& pzSource, const KxmSmartPtr<KxmOccInst>& pzNew)
{
    pzNew->CopyPropertiesFrom(pzSource);
    mox::KxmPropertyKeySet setKeys;
    pzSource->CollectAllPropertyKeyWithoutPersistId(&setKeys);
    // Fills only keys the new instance still lacks after the direct copy, which are those the
    // source merely inherits.
    for (const mox::KxmPropertyKey& key : setKeys)
        if (pzNew->OnGetPropertyTypeForVuqInternalUse(key).GetValue() == mox::KXM_PROPTYPE_UNKNOWN)
            pzNew->SetPropertyFrom(key, pzSource.Get());
}

// One tree's rebuild; the subclasses decide which occurrences need a tree
// of their own and how instances match.
class st_OccTreeReconstructor {
public:
    // Returns the tree to use for pzTargetOcc: the existing one if it can stay, else a new one in
    // pzOrgComp with the children of pzSourceOcc. It calls itself through
    // CreateOccTreeForTargetOcc, level by level. The target also serves to find a tree made
    // earlier.
    virtual KxmSmartPtr<KxmOccTree> OnCreateNormalizedOccTree(const KxmSmartPtr<KxmOccurrence>& pzSourceOcc,
                                                              const KxmSmartPtr<KxmComponent>& pzOrgComp,
                                                              const KxmSmartPtr<KxmOccurrence>& pzTargetOcc) = 0;
    // Must be true for an occurrence as soon as it is true for one below it, since a new child
    // tree can only be hung into a new parent tree.
    virtual bool IsNeedDuplication(const KxmSmartPtr<KxmOccurrence>& pzOcc) = 0;
    // Follows the base instances to the one whose parent is a duplication point. The result is the
    // key in m_mapInst, so different views of one instance lead to the same entry.
    virtual KxmSmartPtr<KxmOccInst> GetDuplicationPointOccInst(const KxmSmartPtr<KxmOccInst>& pzInst) = 0;
    virtual KxmSmartPtr<KxmOccurrence> GetTargetOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOcc) = 0;
    // Two instances count as the same one when this gives the same result for both.
    virtual KxmSmartPtr<KxmOccInst> GetMatchingOccInst(const KxmSmartPtr<KxmOccInst>& pzInst) = 0;
    virtual bool IsDuplicationPoint(const KxmSmartPtr<KxmOccurrence>& pzOcc) = 0;
    virtual void CopyOccInstProperties(const KxmSmartPtr<KxmOccInst>& pzSource, const KxmSmartPtr<KxmOccInst>& pzNew) = 0;

protected:
    ~st_OccTreeReconstructor() = default;

    // The child's tree below the new parent, with the instance's properties.
    void CreateOccTreeForTargetOcc(const KxmSmartPtr<KxmOccurrence>& pzNewParent, const KxmSmartPtr<KxmOccInst>& pzOldInst)
    {
        KXU_GUARD("st_OccTreeUnconfigurer::CreateOccTreeForTargetOcc", [&] {
            const KxmSmartPtr<KxmOccurrence> pzChild = pzOldInst->GetChildOccurrence();
            AX_CHECK(!pzChild.IsNull());
            // The child says which children the new tree gets, the target whose tree it stands
            // for. Two children with the same target therefore end up with one common tree.
            const KxmSmartPtr<KxmOccurrence> pzTarget = GetTargetOccurrence(pzChild);
            const KxmSmartPtr<KxmOccTree> pzUsingTree =
                OnCreateNormalizedOccTree(pzChild, pzTarget->GetOriginalComponent(), pzTarget);
            AX_CHECK(!pzUsingTree.IsNull());
            const KxmSmartPtr<KxmOccInst> pzNewInst = pzNewParent->AddChildOccurrenceFromOccTree(pzUsingTree);
            CopyOccInstProperties(pzOldInst, pzNewInst);
            // Recorded under the duplication point's instance, where FindNewOccInstUnderParent
            // finds it again by following base instances. A key that is there already keeps its
            // first entry.
            m_mapInst.emplace(GetDuplicationPointOccInst(pzOldInst), pzNewInst);
        });
    }

    KxmSmartPtr<KxmOccInst> FindNewOccInstUnderParent(const KxmSmartPtr<KxmOccInst>& pzOldInst,
                                                      const KxmSmartPtr<KxmOccurrence>& pzNewParent)
    {
        static const char* const acName = "st_OccTreeUnconfigurer::FindNewOccInstUnderParent";
        return KXU_GUARD(acName, [&] {
            KxmSmartPtr<KxmOccInst> pzWanted;
            // Looks along the base instances for one that was recorded during the rebuild; parents
            // that are no duplication point are skipped, since nothing was recorded for them. If
            // none is found, the old instance's own match is used, which fits trees that were
            // taken over unchanged.
            for (KxmSmartPtr<KxmOccInst> pz = pzOldInst; !pz.IsNull(); pz = pz->GetBaseOccInst()) {
                const KxmSmartPtr<KxmOccurrence> pzParent = pz->GetParentOccurrence();
                if (pzParent.IsNull() || !IsDuplicationPoint(pzParent))
                    continue;
                const auto it = m_mapInst.find(pz);
                if (it != m_mapInst.end()) {
                    pzWanted = it->second;
                    break;
                }
            }
            if (pzWanted.IsNull())
                pzWanted = GetMatchingOccInst(pzOldInst);
            // A recorded instance sits in the tree it was made for; deeper in another new tree it
            // appears as a derived instance. Candidates are therefore compared by their match and
            // not directly.
            for (const auto& pzCandidate : st_ChildInstances(pzNewParent))
                if (GetMatchingOccInst(pzCandidate) == pzWanted)
                    return pzCandidate;
            // Leaves an entry on the error stack and returns null. The caller then skips this
            // instance and what lies below it, and goes on with its siblings.
            ax_ErrorPush(acName, 0, "Not found.", __FILE__, __LINE__);
            return KxmSmartPtr<KxmOccInst>();
        });
    }

    void ConvertSubElementsInOccTree(const KxmSmartPtr<KxmOccurrence>& pzActualSource,
                                     const KxmSmartPtr<KxmOccTree>& pzOldTree, const KxmSmartPtr<KxmOccTree>& pzNewTree)
    {
        // Brings properties, attributes and element references from the old tree to the new one.
        // Properties go first because the same walk fills the map from old to new elements, and
        // the other two steps need it complete.
        KXU_GUARD("st_OccTreeReconstructor::ConvertSubElementsInOccTree", [&] {
            bool bAttribute = false;
            bool bReference = false;
            if (pzOldTree->HasOccTreeScope()) {
                const auto pzScope = pzOldTree->GetOccTreeScope();
                bAttribute = !pzScope->GetAttributeList().IsEmpty();
                bReference = !pzScope->GetImportedElementList().IsEmpty();
            }
            const KxmSmartPtr<KxmOccurrence> pzOldRoot = pzOldTree->GetRootOccurrence();
            const KxmSmartPtr<KxmOccurrence> pzNewRoot = pzNewTree->GetRootOccurrence();
            // The root is copied here since the walk below handles only children.
            pzNewRoot->CopyPropertiesFrom(pzOldRoot);
            if (bAttribute || bReference) {
                mox::KxmElementMap zMap;
                zMap.InsertOccurrence(pzOldRoot, pzNewRoot);
                CopyOccurrencePropertiesInTree(pzActualSource, pzOldTree, pzNewRoot, &zMap);
                if (bAttribute)
                    pzNewTree->CopyAllAttributeFrom(pzOldTree, &zMap);
                if (bReference)
                    CopyElementReferencesOfOccAndOccInst(pzOldRoot, &zMap);
            } else {
                // With neither attributes nor references the map would have no reader, so the walk
                // runs without one.
                CopyOccurrencePropertiesInTree(pzActualSource, pzOldTree, pzNewRoot, nullptr);
            }
        });
    }

    void CopyOccurrencePropertiesInTree(const KxmSmartPtr<KxmOccurrence>& pzOldParentOcc,
                                        const KxmSmartPtr<KxmOccTree>& pzTargetOldTree,
                                        const KxmSmartPtr<KxmOccurrence>& pzNewParentOcc, mox::KxmElementMap* pzMap)
    {
        // Follows three structures side by side: pzV is an instance as the source shows it, pzN
        // its counterpart in the new tree, and pzO the base of pzV that lies in the old tree.
        // Properties are taken from the old tree's own occurrence, while the descent follows the
        // source, whose children are the ones that were rebuilt.
        KXU_GUARD("st_OccTreeReconstructor::CopyOccurrencePropertiesInTree", [&] {
            AX_CHECK(!pzOldParentOcc.IsNull());
            AX_CHECK(!pzTargetOldTree.IsNull());
            AX_CHECK(!pzNewParentOcc.IsNull());
            KxmSmartPtr<KxmOccurrence> pzFrom = pzOldParentOcc;
            // Climbs to an occurrence that belongs to the old tree or is a duplication point. If
            // the chain ends first, there is nothing to copy below this parent.
            while (!pzFrom.IsNull() && pzFrom->GetOwnerOccTree() != pzTargetOldTree && !IsDuplicationPoint(pzFrom))
                pzFrom = pzFrom->GetBaseOccurrence();
            if (pzFrom.IsNull())
                return;
            for (const auto& pzV : st_ChildInstances(pzFrom)) {
                const KxmSmartPtr<KxmOccInst> pzN = FindNewOccInstUnderParent(pzV, pzNewParentOcc);
                if (pzN.IsNull())
                    continue;
                KxmSmartPtr<KxmOccInst> pzO = pzV;
                while (!pzO.IsNull() && pzO->GetOwnerOccTree() != pzTargetOldTree)
                    pzO = pzO->GetBaseOccInst();
                // No base in the old tree means that this instance was added elsewhere, so the old
                // tree has no data for it.
                if (pzO.IsNull())
                    continue;
                const KxmSmartPtr<KxmOccurrence> pzOChild = pzO->GetChildOccurrence();
                const KxmSmartPtr<KxmOccurrence> pzNChild = pzN->GetChildOccurrence();
                pzNChild->CopyPropertiesFrom(pzOChild);
                if (pzMap != nullptr) {
                    pzMap->InsertOccInst(pzO, pzN);
                    pzMap->InsertOccurrence(pzOChild, pzNChild);
                }
                // An omitted child list means that the old tree stores nothing below this
                // occurrence, and the descent ends.
                if (!pzOChild->IsChildOccInstListOmitted())
                    CopyOccurrencePropertiesInTree(pzV->GetChildOccurrence(), pzTargetOldTree, pzNChild, pzMap);
            }
        });
    }

    void CopyElementReferencesOfOccAndOccInst(const KxmSmartPtr<KxmOccurrence>& pzOldOcc, mox::KxmElementMap* pzMap)
    {
        KXU_GUARD("st_OccTreeReconstructor::CopyElementReferencesOfOccAndOccInst", [&] {
            // An occurrence missing from the map gets no references, but its children are still
            // visited. A missing instance further down ends its whole branch.
            const KxmSmartPtr<KxmOccurrence> pzNewOcc = pzMap->FindOccurrence<KxmOccurrence>(pzOldOcc);
            if (!pzNewOcc.IsNull())
                pzNewOcc->CopyElementReferenceRelationFrom(pzOldOcc);
            if (pzOldOcc->IsChildOccInstListOmitted())
                return;
            for (const auto& pzInst : st_ChildInstances(pzOldOcc)) {
                const KxmSmartPtr<KxmOccInst> pzNewInst = pzMap->FindOccInst<KxmOccInst>(pzInst);
                if (pzNewInst.IsNull())
                    continue;
                pzNewInst->CopyElementReferenceRelationFrom(pzInst);
                CopyElementReferencesOfOccAndOccInst(pzInst->GetChildOccurrence(), pzMap);
            }
        });
    }

    // Tree already chosen for a target occurrence, be it new or taken over. The entry is made
    // before the children are built, so a repeated target gets the same tree.
    std::map<KxmSmartPtr<KxmOccurrence>, KxmSmartPtr<KxmOccTree>, st_IdentityLess> m_mapTree;
    // Instance in the old structure, as given by GetDuplicationPointOccInst, to the instance
    // created for it.
    std::map<KxmSmartPtr<KxmOccInst>, KxmSmartPtr<KxmOccInst>, st_IdentityLess> m_mapInst;
};

// Removes configured occurrences: a tree that contains one, at whatever depth, is replaced by a
// plain tree with the same children, and other trees are used as they are.
class st_OccTreeUnconfigurer final : public st_OccTreeReconstructor {
public:
    KxmSmartPtr<KxmOccTree> OnCreateNormalizedOccTree(const KxmSmartPtr<KxmOccurrence>& pzSourceOcc,
                                                      const KxmSmartPtr<KxmComponent>& pzOrgComp,
                                                      const KxmSmartPtr<KxmOccurrence>& pzTargetOcc) override
    {
        static const char* const acName = "st_OccTreeUnconfigurer::OnCreateNormalizedOccTree";
        return KXU_GUARD(acName, [&] {
            AX_CHECK(!pzSourceOcc.IsNull());
            AX_CHECK(!pzOrgComp.IsNull());
            AX_CHECK(!pzTargetOcc.IsNull());
            const auto it = m_mapTree.find(pzTargetOcc);
            if (it != m_mapTree.end())
                return it->second;
            if (!IsNeedDuplication(pzTargetOcc)) {
                const KxmSmartPtr<KxmOccTree> pzTree = pzTargetOcc->GetOwnerOccTree();
                m_mapTree[pzTargetOcc] = pzTree;
                return pzTree;
            }
            // The new tree belongs to the same component and uses the same representation as the
            // target. The component can thus own several trees for a while, until
            // st_ComponentSeparator gives them components of their own.
            const KxmSmartPtr<KxmOccTree> pzNewTree =
                pzOrgComp->GetComponentScope()->CreateOccTree(pzTargetOcc->GetUsedRepresentation());
            m_mapTree[pzTargetOcc] = pzNewTree;
            // An occurrence with an omitted child list shows the children of its base, so the walk
            // goes down to the first one that has a list. Without this step the new tree could be
            // built without children.
            KxmSmartPtr<KxmOccurrence> pzActualSourceOcc = pzSourceOcc;
            while (!pzActualSourceOcc.IsNull() && pzActualSourceOcc->IsChildOccInstListOmitted())
                pzActualSourceOcc = pzActualSourceOcc->GetBaseOccurrence();
            AX_CHECK(!pzActualSourceOcc.IsNull());
            for (const auto& pzInst : st_ChildInstances(pzActualSourceOcc))
                CreateOccTreeForTargetOcc(pzNewTree->GetRootOccurrence(), pzInst);
            // What could not be copied is reported; the structure stands.
            try {
                ConvertSubElementsInOccTree(pzActualSourceOcc, pzTargetOcc->GetOriginalOccurrence()->GetOwnerOccTree(),
                                            pzNewTree);
            } catch (KxuException& e) {
                ax_ErrorClear(acName, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
            }
            return pzNewTree;
        });
    }
    bool IsNeedDuplication(const KxmSmartPtr<KxmOccurrence>& pzOcc) override
    {
        return KXU_GUARD("st_OccTreeUnconfigurer::IsNeedDuplication", [&] {
            // A configured original that is not a root lies inside another tree and has no tree
            // that could be reused. Example: root R has a child whose configured original is such
            // an inner occurrence; the child needs a new tree, and so R needs one too.
            if (!pzOcc->IsRoot())
                return true;
            for (const auto& pzInst : st_ChildInstances(pzOcc)) {
                const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
                if (!pzChild.IsNull() && IsNeedDuplication(pzChild->GetOriginalConfiguredOccurrence()))
                    return true;
            }
            return false;
        });
    }
    KxmSmartPtr<KxmOccInst> GetDuplicationPointOccInst(const KxmSmartPtr<KxmOccInst>& pzInst) override
    {
        KxmSmartPtr<KxmOccInst> pzOccInst = pzInst;
        // While the parent is not configured, the instance merely repeats its base, so the base is
        // asked instead. Reaching the end without a configured parent raises.
        while (!pzOccInst.IsNull() && !pzOccInst->GetParentOccurrence()->IsConfigured())
            pzOccInst = pzOccInst->GetBaseOccInst();
        AX_CHECK(!pzOccInst.IsNull());
        return pzOccInst;
    }
    KxmSmartPtr<KxmOccurrence> GetTargetOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOcc) override
    {
        // Occurrences that show the same configured original share one target, and so one new
        // tree.
        return pzOcc->GetOriginalConfiguredOccurrence();
    }
    KxmSmartPtr<KxmOccInst> GetMatchingOccInst(const KxmSmartPtr<KxmOccInst>& pzInst) override
    {
        return pzInst->GetOriginalConfiguredOccInst();
    }
    bool IsDuplicationPoint(const KxmSmartPtr<KxmOccurrence>& pzOcc) override { return pzOcc->IsConfigured(); }
    void CopyOccInstProperties(const KxmSmartPtr<KxmOccInst>& pzSource, const KxmSmartPtr<KxmOccInst>& pzNew) override
    {
        st_CopyShownOccInstProperties(pzSource, pzNew);
    }
};

// Gives occurrences that carry a share group trees of their own. Example: three occurrences of one
// original carry groups 1, 1 and 2. The first two get one common new tree and the third another,
// while an occurrence without a mark on or below it keeps the original tree.
class st_OccTreeUnsharer final : public st_OccTreeReconstructor {
public:
    KxmSmartPtr<KxmOccTree> OnCreateNormalizedOccTree(const KxmSmartPtr<KxmOccurrence>& pzSourceOcc,
                                                      const KxmSmartPtr<KxmComponent>& pzOrgComp,
                                                      const KxmSmartPtr<KxmOccurrence>& pzTargetOcc) override
    {
        static const char* const acName = "st_OccTreeUnsharer::OnCreateNormalizedOccTree";
        return KXU_GUARD(acName, [&] {
            AX_CHECK(!pzSourceOcc.IsNull());
            AX_CHECK(!pzOrgComp.IsNull());
            AX_CHECK(!pzTargetOcc.IsNull());
            // Asked of the source, since the mark sits on the occurrence as used and not on its
            // original.
            const bool bDuplicate = IsNeedDuplication(pzSourceOcc);
            KxmSmartPtr<KxmOccurrence> pzKey = pzTargetOcc;
            int32_t iGroup = 0;
            if (pzSourceOcc->GetIntegerProperty(mox::KxmPropertyKey(s_acShareGroupKey), &iGroup)) {
                // The group number counts only together with the original occurrence, so the same
                // number on occurrences of different originals does not join them. The first
                // occurrence met stands for its group; later ones take it as their key and find
                // its tree in m_mapTree.
                const auto zGroupKey = std::make_pair(iGroup, pzSourceOcc->GetOriginalOccurrence().GetIdentity());
                const auto itGroup = m_mapGroup.find(zGroupKey);
                if (itGroup == m_mapGroup.end())
                    m_mapGroup.emplace(zGroupKey, pzSourceOcc);
                else
                    pzKey = itGroup->second;
            }
            const auto it = m_mapTree.find(pzKey);
            if (it != m_mapTree.end())
                return it->second;
            // Without a mark here or below, the tree is shared as before. The entry spares the
            // next occurrence with this key the same decision.
            if (!bDuplicate) {
                const KxmSmartPtr<KxmOccTree> pzTree = pzKey->GetOwnerOccTree();
                m_mapTree[pzKey] = pzTree;
                return pzTree;
            }
            const KxmSmartPtr<KxmOccTree> pzNewTree =
                pzOrgComp->GetComponentScope()->CreateOccTree(pzKey->GetUsedRepresentation());
            m_mapTree[pzKey] = pzNewTree;
            for (const auto& pzInst : st_ChildInstances(pzSourceOcc))
                CreateOccTreeForTargetOcc(pzNewTree->GetRootOccurrence(), pzInst);
            // A failure in copying properties, attributes or references is reported and cleared;
            // the new tree with its instances is still returned.
            try {
                ConvertSubElementsInOccTree(pzSourceOcc, pzKey->GetOriginalOccurrence()->GetOwnerOccTree(), pzNewTree);
            } catch (KxuException& e) {
                ax_ErrorClear(acName, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
            }
            return pzNewTree;
        });
    }
    bool IsNeedDuplication(const KxmSmartPtr<KxmOccurrence>& pzOcc) override
    {
        return KXU_GUARD("st_OccTreeUnsharer::IsNeedDuplication", [&] {
            // The occurrence's own mark is enough. Otherwise one marked occurrence further down
            // makes all those above it need new trees, as a changed child cannot hang in a tree
            // that others still share.
            if (st_HasShareGroup(pzOcc))
                return true;
            for (const auto& pzInst : st_ChildInstances(pzOcc)) {
                const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
                if (!pzChild.IsNull() && IsNeedDuplication(pzChild))
                    return true;
            }
            return false;
        });
    }
    KxmSmartPtr<KxmOccInst> GetDuplicationPointOccInst(const KxmSmartPtr<KxmOccInst>& pzInst) override
    {
        KxmSmartPtr<KxmOccInst> pzOccInst = pzInst;
        // Goes to the base instance while the parent needs no tree of its own; the instance found
        // is the one that was visited during the rebuild.
        while (!pzOccInst.IsNull() && !IsNeedDuplication(pzOccInst->GetParentOccurrence()))
            pzOccInst = pzOccInst->GetBaseOccInst();
        AX_CHECK(!pzOccInst.IsNull());
        return pzOccInst;
    }
    KxmSmartPtr<KxmOccurrence> GetTargetOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOcc) override
    {
        // An occurrence to be duplicated is its own target, which keeps it apart from its
        // siblings. The others fall back to the original, so that they go on sharing one tree.
        return IsNeedDuplication(pzOcc) ? pzOcc : pzOcc->GetOriginalOccurrence();
    }
    KxmSmartPtr<KxmOccInst> GetMatchingOccInst(const KxmSmartPtr<KxmOccInst>& pzInst) override
    {
        return pzInst->GetOriginalOccInst();
    }
    bool IsDuplicationPoint(const KxmSmartPtr<KxmOccurrence>& pzOcc) override { return IsNeedDuplication(pzOcc); }
    void CopyOccInstProperties(const KxmSmartPtr<KxmOccInst>& pzSource, const KxmSmartPtr<KxmOccInst>& pzNew) override
    {
        KXU_GUARD("st_OccTreeUnsharer::CopyOccInstProperties", [&] {
            // First the instance itself, then the configured instances below it: the new tree is
            // built from plain child trees, and values set on deeper instances for this one use
            // would otherwise be missing.
            st_CopyShownOccInstProperties(pzSource, pzNew);
            CopyConfiguredOccInstPropertiesRecursively(pzSource, pzNew);
        });
    }

private:
    // Guarded against a structure that leads back to itself.
    void CopyConfiguredOccInstPropertiesRecursively(const KxmSmartPtr<KxmOccInst>& pzSource,
                                                    const KxmSmartPtr<KxmOccInst>& pzNew, int nDepth = 0)
    {
        KXU_GUARD("st_OccTreeUnsharer::CopyConfiguredOccInstPropertiesRecursively", [&] {
            AX_CHECK(nDepth < 10000);
            // Both sides show the same configured instance, so there is nothing to bring over and
            // the descent ends.
            if (pzSource->GetOriginalConfiguredOccInst() == pzNew->GetOriginalConfiguredOccInst())
                return;
            pzNew->CopyPropertiesFrom(pzSource);
            const KxmSmartPtr<KxmOccurrence> pzNewChild = pzNew->GetChildOccurrence();
            const KxmSmartPtr<KxmOccurrence> pzSourceChild = pzSource->GetChildOccurrence();
            if (pzNewChild.IsNull() || pzSourceChild.IsNull())
                return;
            const auto vNew = st_ChildInstances(pzNewChild);
            const auto vSource = st_ChildInstances(pzSourceChild);
            // Children are paired by position, which works because the rebuild adds them in the
            // order of the source. If one list is longer, its surplus is left alone.
            for (size_t i = 0; i < vNew.size() && i < vSource.size(); ++i)
                CopyConfiguredOccInstPropertiesRecursively(vSource[i], vNew[i], nDepth + 1);
        });
    }

    // Group number and original occurrence to the first occurrence met with them.
    std::map<std::pair<int32_t, const mox::KxmObjectHeader*>, KxmSmartPtr<KxmOccurrence>> m_mapGroup;
};

// Runs one reconstructor kind over each tree, swaps the new trees in and
// hands the result to the component separator.
template <class TReconstructor>
int st_ReconstructTreeArrayAndSeparateComponent(const std::vector<KxmSmartPtr<KxmOccTree>>& vpzTree, int bForV2,
                                                std::vector<KxmSmartPtr<KxmOccTree>>* pvpzOut)
{
    return KXU_GUARD_RC("st_OccTreeManager::ReconstructTreeArrayAndSeparateComponent", 99, [&] {
        std::vector<KxmSmartPtr<KxmOccTree>> vLocal;
        std::vector<KxmSmartPtr<KxmOccTree>>* pvOut = pvpzOut != nullptr ? pvpzOut : &vLocal;
        // The caller's list may already hold trees, and only those added here go to the separator.
        // Example: with 2 trees there and 3 added, nFirst is 2 and entries 2 to 4 are separated.
        const size_t nFirst = pvOut->size();
        for (const KxmSmartPtr<KxmOccTree>& pzOccTree : vpzTree) {
            AX_CHECK(!pzOccTree.IsNull());
            const KxmSmartPtr<KxmComponent> pzComp = pzOccTree->GetOwnerComponent();
            const KxmSmartPtr<KxmOccurrence> pzRoot = pzOccTree->GetRootOccurrence();
            // New for each top tree, so trees and share groups found in one do not carry over to
            // the next.
            TReconstructor zReconstructor;
            const KxmSmartPtr<KxmOccTree> pzNew = zReconstructor.OnCreateNormalizedOccTree(pzRoot, pzComp, pzRoot);
            // The same tree coming back means that nothing had to be rebuilt; it stays in the
            // model untouched.
            if (pzNew != pzOccTree) {
                mox::KxmModel* pzModel = pzComp->GetModelSessionPointer()->GetModel().Get();
                // Only a tree that the model shows at its top is swapped there. Others are rebuilt
                // without being attached.
                if (!pzModel->GetModelTopOccInstFor(pzOccTree).IsNull()) {
                    pzModel->DetachOccTree(pzOccTree);
                    pzModel->AttachOccTree(pzNew);
                }
                // A local copy because the call takes a pointer to a pointer and the input list is
                // const. The old tree is given up only after the new one has taken its place in
                // the model.
                KxmSmartPtr<KxmOccTree> pzOld = pzOccTree;
                if (ax_DeleteUnnecessaryOccTreeRecursively(&pzOld) != 0)
                    AX_RAISE("ax_DeleteUnnecessaryOccTreeRecursively");
            }
            pvOut->push_back(pzNew);
        }
        const std::vector<KxmSmartPtr<KxmOccTree>> vSeparate(pvOut->begin() + static_cast<std::ptrdiff_t>(nFirst),
                                                             pvOut->end());
        st_ComponentSeparator zSeparator;
        // All trees go in together, so a component used in two of them is separated as well.
        zSeparator.SeparateComponent(&vSeparate, bForV2);
        return 0;
    });
}

} // namespace

// Replaces configured trees by plain ones and then separates components. Resulting trees are
// appended to pvpzOut in input order; with a null pvpzOut the model is changed all the same. A
// nonzero bForV2 drops equal B-reps, each of which would become a second body.
int ax_UnconfigureTreeArrayAndSeparateComponent(const std::vector<KxmSmartPtr<KxmOccTree>>& vpzTree, int bForV2,
                                                std::vector<KxmSmartPtr<KxmOccTree>>* pvpzOut)
{
    return KXU_GUARD_RC("ax_UnconfigureTreeArrayAndSeparateComponent", 99, [&] {
        return st_ReconstructTreeArrayAndSeparateComponent<st_OccTreeUnconfigurer>(vpzTree, bForV2, pvpzOut);
    });
}

// Same course, but driven by the share groups on the occurrences instead of by configuration.
// Equal B-reps are kept, as bForV2 is passed as 0.
int ax_UnshareTreeArrayAndSeparateComponent(const std::vector<KxmSmartPtr<KxmOccTree>>& vpzTree,
                                            std::vector<KxmSmartPtr<KxmOccTree>>* pvpzOut)
{
    return KXU_GUARD_RC("ax_UnshareTreeArrayAndSeparateComponent", 99, [&] {
        return st_ReconstructTreeArrayAndSeparateComponent<st_OccTreeUnsharer>(vpzTree, 0, pvpzOut);
    });
}
