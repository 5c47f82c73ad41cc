/*
 * Turns a list of occurrence trees into version-2 elements in three steps: check the input,
 * normalise the trees, then build one element per normalised tree. The builder works on the trees
 * the normaliser returned, which may differ from those passed in.
 */
#include "vuq_element/conversion/ax_CnvOccTreeArrayToV2Assembly.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2Assembly.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

int ax_CnvOccTreeArrayToV2Assembly(const std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>& vecOccTree,
                                   std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>* pvecNormalizedTree,
                                   std::vector<AX_ELEMENT*>* pvecTopContent)
{
    return KXU_GUARD_RC("ax_CnvOccTreeArrayToV2Assembly", 99, [&] {
        // A loop of its own, so that a bad tree at the end of the list is refused before the first
        // one is changed.
        for (const mox::KxmSmartPtr<mox::KxmOccTree>& pzTree : vecOccTree) {
            AX_CHECK(!pzTree.IsNull());
            const mox::KxmSmartPtr<mox::KxmComponent> pzComponent = pzTree->GetOwnerComponent();
            AX_CHECK(!pzComponent.IsNull());
            AX_CHECK(pzComponent->GetType() != KEL_COMPONENT_TYPE_MODEL);
        }
        std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> vecTree;
        // The 1 asks for version-2 cleanup, which drops equal B-reps of a component.
        if (ax_UnconfigureTreeArrayAndSeparateComponent(vecOccTree, 1, &vecTree) != 0)
            AX_RAISE("ax_UnconfigureTreeArrayAndSeparateComponent");
        for (const mox::KxmSmartPtr<mox::KxmOccTree>& pzTree : vecTree) {
            // Each tree its own builder: nothing is remembered between trees.
            st_Qox2AssemblyTreeBuilder zBuilder;
            AX_ELEMENT* pzElement = zBuilder.BuildForOccurrence(pzTree->GetRootOccurrence());
            // Appended after the build, so a failing tree leaves no entry in either output.
            if (pvecNormalizedTree != nullptr)
                pvecNormalizedTree->push_back(pzTree);
            if (pvecTopContent != nullptr)
                pvecTopContent->push_back(pzElement);
        }
        return 0;
    });
}
