// Test support of the assembly-structure tests: a session that knows the
// object model and the assembly classes, a plug-in that lets the occurrence
// model pair with the structure and records its hooks, and a small product:
//   part "bracket"  component P, comp rep R, tree TP (the body's tree);
//   assembly "frame" component A, tree TA with root RA (the assembly's pair);
//   body B paired with R and TP; assembly S paired with RA;
//   instances I1, I2 of B under S, with matrices and names.
#ifndef KXM_ASSEMBLY_TEST_SUPPORT_H
#define KXM_ASSEMBLY_TEST_SUPPORT_H

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_assembly/MogRegisterRuntimeClassOfAssemblyClass.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace asmtest {

// Allows every generic link (the kernel's plug-in allows these pairs too) and
// records the structure hooks in call order.
class TstAssemblyPlugin : public KxmObjectPlugin {
public:
    bool OnCanLinkToGenericRUHList(const ElementPtr&, const ElementPtr&) override { return true; }
    void OnPostAttachBodyToAsmInst(KxmBody*, KxmAsmInst*) override { m_vLog.push_back("PostAttachBody"); }
    void OnPreDetachBodyFromAsmInst(KxmBody*, KxmAsmInst*) override { m_vLog.push_back("PreDetachBody"); }
    void OnPostAddChildAsmInst(KxmAsmInst*, KxmAssembly*) override { m_vLog.push_back("PostAddChild"); }
    void OnPreRemoveChildAsmInst(KxmAsmInst*, KxmAssembly*) override { m_vLog.push_back("PreRemoveChild"); }
    void OnPostAddParentAsmInst(KxmAssembly*, KxmAsmInst*) override { m_vLog.push_back("PostAddParent"); }
    void OnPostRemoveParentAsmInst(KxmAssembly*, KxmAsmInst*) override { m_vLog.push_back("PostRemoveParent"); }
    void OnSetPairCompRep(KxmSmartPtr<KxmCompRep> pzCompRep, KxmBody*) override
    {
        m_vLog.push_back(pzCompRep.IsNull() ? "PairCompRep(null)" : "PairCompRep");
    }
    void OnSetPairOccInst(KxmSmartPtr<KxmOccInst> pzOccInst, KxmAsmInst*) override
    {
        m_vLog.push_back(pzOccInst.IsNull() ? "PairOccInst(null)" : "PairOccInst");
        // Makes a mirror fail after its occurrence instance exists.
        if (m_bRefusePairOccInst && !pzOccInst.IsNull())
            KXU_THROW("pairing refused");
    }
    void OnSetPairOccurrence(KxmSmartPtr<KxmOccurrence> pzOccurrence, KxmAssembly*) override
    {
        m_vLog.push_back(pzOccurrence.IsNull() ? "PairOccurrence(null)" : "PairOccurrence");
    }
    std::vector<std::string> m_vLog;
    bool m_bRefusePairOccInst = false;
};

inline KxmModelSessionPtr NewAssemblySession(TstAssemblyPlugin** ppPlugin)
{
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    MogRegisterRuntimeClassOfAssemblyClass(pzTable);
    KxmModelSessionPtr pzSession = KxmModelSession::CreateModel(pzTable);
    TstAssemblyPlugin* pPlugin = new TstAssemblyPlugin;
    // The family holds the plug-in.
    pzSession->GetObjectFamily()->SetDefaultObjectPlugin(pPlugin);
    if (ppPlugin != nullptr)
        *ppPlugin = pPlugin;
    return pzSession;
}

// A translation by (x, 0, 0) in the row-vector layout of "$Xform".
struct TstMatrix {
    explicit TstMatrix(double dX) : a{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {dX, 0, 0, 1}} {}
    double a[4][4];
};

class KxmAssemblyFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        m_pzSession = NewAssemblySession(&m_pPlugin);
        KxmSmartPtr<KxmModel> pzModel = m_pzSession->GetModel();

        m_pzP = pzModel->CreateComponent(3);
        m_pzP->SetTextProperty("$Name", "bracket");
        m_pzR = MogCreateObject<KxmCompRep>(Family());
        m_pzP->GetComponentScope()->AddRepresentation(m_pzR);
        m_pzTP = m_pzP->CreateOccTree(m_pzR);

        m_pzA = pzModel->CreateComponent(2);
        m_pzA->SetTextProperty("$Name", "frame");
        m_pzTA = m_pzA->CreateOccTree(KxmSmartPtr<KxmCompRep>());
        m_pzRA = m_pzTA->GetRootOccurrence();

        m_pzB = MogCreateObject<KxmBody>(Family());
        m_pzB->SetPairCompRep(m_pzR);
        m_pzB->SetPairOccurrence(m_pzTP->GetRootOccurrence());
        m_pzS = MogCreateObject<KxmAssembly>(Family());
        m_pzS->SetPairOccurrence(m_pzRA);

        m_pzI1 = MakeInstance("left", 1.0);
        m_pzI2 = MakeInstance("right", 2.0);
        m_pPlugin->m_vLog.clear();
    }
    // The structure goes before its session.
    void TearDown() override
    {
        m_pzI1 = m_pzI2 = nullptr;
        m_pzS = nullptr;
        m_pzB = nullptr;
        m_pzRA = nullptr;
        m_pzTP = m_pzTA = nullptr;
        m_pzR = nullptr;
        m_pzP = m_pzA = nullptr;
        m_pzSession.Reset();
    }

    KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }

    // An instance of B under S, named and placed before it is linked.
    KxmAsmInstPtr MakeInstance(const std::string& strName, double dX)
    {
        KxmAsmInstPtr pzInst = MogCreateObject<KxmAsmInst>(Family());
        pzInst->SetAsmInstName(strName);
        pzInst->SetAsmInstMatrix(TstMatrix(dX).a);
        m_pzS->AddChildAsmInst(pzInst);
        m_pzB->AddAsmInst(pzInst);
        return pzInst;
    }

    std::vector<KxmOccInstPtr> MirroredInstances() const
    {
        return m_pzRA->GetChildOccInstRuhList(false).CollectMembers();
    }

    KxmModelSessionPtr m_pzSession;
    TstAssemblyPlugin* m_pPlugin = nullptr;
    KxmComponentPtr m_pzP, m_pzA;
    KxmCompRepPtr m_pzR;
    KxmOccTreePtr m_pzTP, m_pzTA;
    KxmOccurrencePtr m_pzRA;
    KxmBodyPtr m_pzB;
    KxmAssemblyPtr m_pzS;
    KxmAsmInstPtr m_pzI1, m_pzI2;
};

} // namespace asmtest
} // namespace mox

#endif
