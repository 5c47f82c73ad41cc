/*
 * Walks occurrence trees down to their leaves, configures there, and then has the version-2
 * assemblies built anew. The two public functions differ in where they start: at the top trees of
 * the whole model, or at the trees of one component together with the places derived from their
 * roots. Occurrences and instances are copied into vectors before the walk goes on, since
 * configuring can change the lists being read. The rebuild has to come last because it works from
 * the trees; if the walk throws, it is skipped and the caller gets 99.
 */
#include "vuq_element/heal_helper/q3_UnshareComponentInModel.h"

#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

using mox::KxmComponent;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

// Checks the tree and its scope but not the root; a null root is refused by
// st_ConfigureChildOccurrence.
KxmSmartPtr<KxmOccurrence> st_RootOf(const KxmSmartPtr<KxmOccTree>& pzTree)
{
    AX_CHECK(!pzTree.IsNull());
    const auto pzScope = pzTree->GetOccTreeScope();
    AX_CHECK(!pzScope.IsNull());
    return pzScope->GetRootOccurrence();
}

// The version-2 structure built again from the trees, then cleaned.
void st_RebuildAssemblies()
{
    // The clean-up works on what the conversion has just built, so the order is fixed. A nonzero
    // code from either is raised and ends in 99.
    if (ax_CnvOccTreeToV2AssemblyAll() != 0)
        AX_RAISE("ax_CnvOccTreeToV2AssemblyAll");
    if (q3_CleanQox2AssemblyStructure() != 0)
        AX_RAISE("q3_CleanQox2AssemblyStructure");
}

void st_ConfigureOccurrenceInModel(mox::KxmModelSession* pzModel, bool bByType)
{
    KXU_GUARD("st_ConfigureOccurrenceInModel", [&] {
        std::vector<KxmSmartPtr<KxmOccTree>> vzTree;
        pzModel->GetModel()->CollectTopComponentOccTree(&vzTree);
        for (const KxmSmartPtr<KxmOccTree>& pzTree : vzTree)
            st_ConfigureChildOccurrence(st_RootOf(pzTree), bByType);
    });
}

void st_ConfigureOccurrenceUnderComponent(KxmComponent* pzComponent, bool bByType)
{
    KXU_GUARD("st_ConfigureOccurrenceUnderComponent", [&] {
        std::vector<KxmSmartPtr<KxmOccTree>> vzTree;
        for (const auto& pzOwner : pzComponent->GetComponentScope()->GetOccTreeRUHList().CollectMembers()) {
            KxmSmartPtr<KxmOccTree> pzTree;
            if (pzOwner.DynamicCast(pzTree) && !pzTree.IsNull())
                vzTree.push_back(pzTree);
        }
        for (const KxmSmartPtr<KxmOccTree>& pzTree : vzTree) {
            const KxmSmartPtr<KxmOccurrence> pzRoot = st_RootOf(pzTree);
            // Must run before the derived list is read: it also refuses a null root, which the
            // loop below would dereference.
            st_ConfigureChildOccurrence(pzRoot, bByType);
            std::vector<KxmSmartPtr<KxmOccurrence>> vzDerived;
            for (const auto& pzDerived : pzRoot->GetDerivedOccurrenceList())
                vzDerived.push_back(pzDerived);
            // For a childless part placed twice and bByType set, the root has no parent instance
            // and stays as it is, while these two derived occurrences configure their two
            // instances.
            for (const KxmSmartPtr<KxmOccurrence>& pzDerived : vzDerived)
                st_ConfigureChildOccurrence(pzDerived, bByType);
        }
    });
}

} // namespace

// Recurses to the leaves and acts only there. An instance without a child occurrence reaches the
// null check one level down and ends the whole walk.
void st_ConfigureChildOccurrence(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOccurrence, bool bByType)
{
    KXU_GUARD("st_ConfigureChildOccurrence", [&] {
        if (pzOccurrence.IsNull())
            AX_RAISE("! pzOccurrence.IsNull()");
        // An occurrence with children is only passed through; the return keeps it from being
        // configured as a leaf.
        if (!pzOccurrence->GetFirstChildOccInst().IsNull()) {
            // The children first taken as they are: configuring a leaf
            // may give this occurrence instances of its own.
            std::vector<mox::KxmSmartPtr<mox::KxmOccInst>> vzChild;
            for (const auto& pzInst : pzOccurrence->GetChildOccInstList())
                vzChild.push_back(pzInst);
            for (const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst : vzChild)
                st_ConfigureChildOccurrence(pzInst->GetChildOccurrence(), bByType);
            return;
        }
        if (!bByType) {
            pzOccurrence->Configure();
            return;
        }
        const mox::KxmSmartPtr<mox::KxmComponent> pzComponent = pzOccurrence->GetOriginalComponent();
        AX_CHECK(!pzComponent.IsNull());
        switch (pzComponent->GetType()) {
        case KEL_COMPONENT_TYPE_GENERAL:
        case KEL_COMPONENT_TYPE_PART: {
            // Null for the root of a tree, which is not placed by any instance; nothing is
            // configured then.
            const mox::KxmSmartPtr<mox::KxmOccInst> pzParent = pzOccurrence->GetParentOccInst();
            if (!pzParent.IsNull())
                pzParent->Configure();
            break;
        }
        case KEL_COMPONENT_TYPE_ASSEMBLY: pzOccurrence->Configure(); break;
        // Raised in the middle of the walk, so leaves visited earlier remain configured.
        default: AX_RAISE("Invalid Component Type");
        }
    });
}

// Any nonzero bByType selects the choice by component type. The model is checked inside the guard,
// so null gives 99 and not an exception.
int q3_UnshareComponentInModel(mox::KxmModelSession* pzModel, int bByType)
{
    return KXU_GUARD_RC("q3_UnshareComponentInModel", 99, [&] {
        AX_CHECK(pzModel != 0);
        st_ConfigureOccurrenceInModel(pzModel, bByType != 0);
        st_RebuildAssemblies();
        return 0;
    });
}

int q3_UnshareComponentWithChildren(mox::KxmComponent* pzComponent, int bByType)
{
    return KXU_GUARD_RC("q3_UnshareComponentWithChildren", 99, [&] {
        AX_CHECK(pzComponent != 0);
        st_ConfigureOccurrenceUnderComponent(pzComponent, bByType != 0);
        // Rebuilds through the same call as the model form, which takes no component, so the
        // rebuild is not limited to the one given here.
        st_RebuildAssemblies();
        return 0;
    });
}
