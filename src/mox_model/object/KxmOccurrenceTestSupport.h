// Test support of the occurrence and occurrence-instance tests: a session
// that knows every class of the object model, and a small product:
//   part P      tree TP, root RP using representation repP;
//   assembly A  tree TA, root RA showing TP twice (instances I1, I2);
//   top T       tree TT, root RT, made empty; tests show TA below it.
#ifndef KXM_OCCURRENCE_TEST_SUPPORT_H
#define KXM_OCCURRENCE_TEST_SUPPORT_H

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace mox {
namespace occtest {

// The child instances, without building.
inline std::vector<KxmOccInstPtr> Children(const KxmOccurrencePtr& pzOcc)
{
    return pzOcc->GetChildOccInstRuhList(false).CollectMembers();
}

// The derived occurrences, without deriving.
inline std::vector<KxmOccurrencePtr> Derived(const KxmOccurrencePtr& pzOcc)
{
    return pzOcc->GetDerivedOccurrenceRuhList(false).CollectMembers();
}

// Counts the notifications of loaded occurrences and instances.
class TstOccPlugin : public KxmObjectPlugin {
public:
    void OnPostSerializeOccurrence(KxmOccurrence*) override { ++m_nOccurrences; }
    void OnPostSerializeOccInst(KxmOccInst*) override { ++m_nOccInsts; }
    int m_nOccurrences = 0;
    int m_nOccInsts = 0;
};

class KxmOccurrenceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);

        m_pzP = MakeComponent(3);
        m_pzRepP = MakeRep(m_pzP);
        m_pzTP = m_pzP->CreateOccTree(m_pzRepP);
        m_pzRP = m_pzTP->GetRootOccurrence();

        m_pzA = MakeComponent(3);
        m_pzTA = MakeTreeIn(m_pzA);
        m_pzRA = m_pzTA->GetRootOccurrence();
        m_pzI1 = m_pzRA->AddChildOccurrenceFromOccTree(m_pzTP);
        m_pzI2 = m_pzRA->AddChildOccurrenceFromOccTree(m_pzTP);

        m_pzT = MakeComponent(3);
        m_pzTT = MakeTreeIn(m_pzT);
        m_pzRT = m_pzTT->GetRootOccurrence();
    }
    // The objects go before their session.
    void TearDown() override
    {
        m_pzI1 = nullptr;
        m_pzI2 = nullptr;
        m_pzRP = m_pzRA = m_pzRT = nullptr;
        m_pzTP = m_pzTA = m_pzTT = nullptr;
        m_pzRepP = nullptr;
        m_pzP = m_pzA = m_pzT = nullptr;
        m_pzSession.Reset();
    }

    KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
    // The family holds the plug-in.
    TstOccPlugin* InstallCountingPlugin()
    {
        TstOccPlugin* pPlugin = new TstOccPlugin;
        Family()->SetDefaultObjectPlugin(pPlugin);
        return pPlugin;
    }

    KxmComponentPtr MakeComponent(int32_t iType)
    {
        KxmComponentPtr pzComponent = MogCreateObject<KxmComponent>(Family());
        pzComponent->SetType(iType);
        return pzComponent;
    }
    KxmCompRepPtr MakeRep(const KxmComponentPtr& pzOwner)
    {
        KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(Family());
        pzOwner->GetComponentScope()->AddRepresentationRUHForMoxInternalUse(
            &pzRep->GetOwnerScopeRUHForMoxInternalUse());
        return pzRep;
    }
    KxmOccTreePtr MakeTreeIn(const KxmComponentPtr& pzOwner)
    {
        KxmOccTreePtr pzTree = MogCreateObject<KxmOccTree>(Family());
        pzOwner->GetComponentScope()->AddOccTreeRUHForMoxInternalUse(&pzTree->GetOwnerScopeRUHForMoxInternalUse());
        return pzTree;
    }
    // Shows TA below RT; the child occurrence derives from RA and is omitted.
    KxmOccurrencePtr ShowAssemblyInTop()
    {
        return m_pzRT->AddChildOccurrenceFromOccTree(m_pzTA)->GetChildOccurrence();
    }
    // Another assembly like A (two instances of TP) in its own component.
    KxmOccTreePtr MakeAssembly(int nChildren)
    {
        KxmComponentPtr pzComponent = MakeComponent(3);
        KxmOccTreePtr pzTree = MakeTreeIn(pzComponent);
        for (int i = 0; i < nChildren; ++i)
            pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(m_pzTP);
        return pzTree;
    }

    KxmModelSessionPtr m_pzSession;
    KxmComponentPtr m_pzP, m_pzA, m_pzT;
    KxmCompRepPtr m_pzRepP;
    KxmOccTreePtr m_pzTP, m_pzTA, m_pzTT;
    KxmOccurrencePtr m_pzRP, m_pzRA, m_pzRT;
    KxmOccInstPtr m_pzI1, m_pzI2;
};

} // namespace occtest
} // namespace mox

#endif
