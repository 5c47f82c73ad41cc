// Test support of the occurrence-tree tests: a session whose family knows
// trees, occurrences and components, and small builders of assemblies.
#ifndef KXM_OCC_TREE_TEST_SUPPORT_H
#define KXM_OCC_TREE_TEST_SUPPORT_H

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace mox {
namespace test {

// The child instances of an occurrence, without building.
inline std::vector<KxmOccInstPtr> Children(const KxmOccurrencePtr& pzOcc)
{
    return pzOcc->GetChildOccInstRuhList(false).CollectMembers();
}

class KxmOccTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
    }
    void TearDown() override { m_pzSession.Reset(); }

    KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }

    // A tree in no component.
    KxmOccTreePtr MakeTree() { return MogCreateObject<KxmOccTree>(Family()); }

    KxmComponentPtr MakeComponent() { return MogCreateObject<KxmComponent>(Family()); }

    // A tree appended to the component's scope (numbered by it).
    KxmOccTreePtr MakeTreeIn(const KxmComponentPtr& pzComponent)
    {
        KxmOccTreePtr pzTree = MakeTree();
        pzComponent->GetComponentScope()->AddOccTreeRUHForMoxInternalUse(&pzTree->GetOwnerScopeRUHForMoxInternalUse());
        return pzTree;
    }

    // A representation in the component's scope.
    KxmCompRepPtr MakeRep(const KxmComponentPtr& pzComponent)
    {
        KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(Family());
        pzComponent->GetComponentScope()->AddRepresentationRUHForMoxInternalUse(
            &pzRep->GetOwnerScopeRUHForMoxInternalUse());
        return pzRep;
    }

    // Shows pzSub below pzParent; the instance gets the placement when given.
    static KxmOccInstPtr Show(const KxmOccurrencePtr& pzParent, const KxmOccTreePtr& pzSub,
                              const double* adPlacement = nullptr)
    {
        KxmOccInstPtr pzInst = pzParent->AddChildOccurrenceFromOccTree(pzSub);
        if (adPlacement != nullptr)
            pzInst->SetTransformationProperty("$Xform", adPlacement);
        return pzInst;
    }

    KxmModelSessionPtr m_pzSession;
};

} // namespace test
} // namespace mox

#endif
