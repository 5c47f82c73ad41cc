// Test support of the attribute functions: a session with a model, one part
// component holding a representation with a small B-rep (volume, shell, two
// face uses with their faces, a loop with a trimmed edge on an edge).
#ifndef KXM_ATTRIBUTE_FUNCTION_TEST_SUPPORT_H
#define KXM_ATTRIBUTE_FUNCTION_TEST_SUPPORT_H

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuMemory.h"
#include "mox_utility/base/KxuString.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace attr_test {

// Stands for the kernel's plug-in, which lets attributes of the model relate
// to elements of other owners; the default one refuses that.
class LinkingPlugin : public KxmObjectPlugin {
public:
    // Both elements are ignored and the flag alone decides, so a test can set
    // m_pzPlugin->m_bAllowLinks to false and watch the refusal.
    bool OnCanLinkToGenericRUHList(const ElementPtr&, const ElementPtr&) override { return m_bAllowLinks; }
    bool m_bAllowLinks = true;
};

// Builds a new session for each test and keeps handles into it. The order in TearDown matters as
// much as the order in Build, because those handles are to be gone before the session is reset.
class AttributeFunctionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Caught here so that the message reaches the test report. FAIL in SetUp is fatal, so the
        // test body is skipped, but TearDown still runs and may meet members that are still null.
        try {
            Build();
        } catch (KxuException& e) {
            FAIL() << "fixture: " << e.GetMessage();
        }
    }
    void Build()
    {
        // Saved before anything else because the mode is static state shared with other tests;
        // TearDown puts it back even when a later step of Build throws.
        m_eSavedMode = KxuString::GetCurrentCharSetMode();
        KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_ACP);
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        // The table is filled before the session is created from it.
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzPlugin = new LinkingPlugin;
        // Installed before the part and the B-rep are made. The fixture keeps its own counted
        // reference, which is how a test gets at the flag.
        m_pzSession->GetObjectFamily()->SetDefaultObjectPlugin(m_pzPlugin.Get());
        m_pzModelComp = m_pzSession->GetModelComponent();
        m_pzPart = m_pzSession->GetModel()->CreateComponent(3);
        m_pzRep = AddRep(m_pzPart);
        BuildBrep(m_pzRep, &m_zBrep);
    }
    void TearDown() override
    {
        // Assigning an empty Brep drops its eight element pointers at once. Elements go first,
        // then the session. m_pzPlugin is left to the fixture's destructor, so the fixture's
        // reference to it outlasts the session reset.
        m_zBrep = Brep();
        m_pzRep = nullptr;
        m_pzPart = nullptr;
        m_pzModelComp = nullptr;
        m_pzSession.Reset();
        KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eSavedMode);
    }

    // Creates the object through the session's object family. The result has no parent yet;
    // attaching it is up to the caller.
    template <class T>
    KxmSmartPtr<T> Make()
    {
        return MogCreateObject<T>(m_pzSession->GetObjectFamily());
    }

    KxmSmartPtr<KxmCompRep> AddRep(const KxmSmartPtr<KxmComponent>& pzComp)
    {
        KxmSmartPtr<KxmCompRep> pzRep = Make<KxmCompRep>();
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        pzRep->GetCompRepScope();
        return pzRep;
    }

    // Handles to the parts that tests address directly. The second face use has no member here; it
    // is reached through the shell or pzFace2.
    struct Brep {
        KxmSmartPtr<KxmBrepVolume> pzVolume;
        KxmSmartPtr<KxmBrepShell> pzShell;
        KxmSmartPtr<KxmBrepTFace> pzTFace;
        KxmSmartPtr<KxmBrepFace> pzFace;
        KxmSmartPtr<KxmBrepFace> pzFace2;
        KxmSmartPtr<KxmBrepLoop> pzLoop;
        KxmSmartPtr<KxmBrepTEdge> pzTEdge;
        KxmSmartPtr<KxmBrepEdge> pzEdge;
    };

    // Builds from the volume downwards and attaches the volume to the representation last, when
    // the structure below it is complete. Just the first face gets a loop, so pzFace2 serves as a
    // face without edges. pzOut must not be null.
    void BuildBrep(const KxmSmartPtr<KxmCompRep>& pzRep, Brep* pzOut)
    {
        Brep& z = *pzOut;
        z.pzVolume = Make<KxmBrepVolume>();
        z.pzShell = Make<KxmBrepShell>();
        z.pzVolume->AddShell(z.pzShell);
        z.pzTFace = Make<KxmBrepTFace>();
        z.pzFace = Make<KxmBrepFace>();
        // Each face gets a surface of its own. No handle to the surface is kept here beyond this
        // statement.
        Make<KxmBrepTSurface>()->AddFace(z.pzFace);
        // A face use is joined twice, once to the shell and once to its face, so that it can be
        // found from either side.
        z.pzShell->AddTFace(z.pzTFace);
        z.pzFace->AddTFace(z.pzTFace);
        KxmSmartPtr<KxmBrepTFace> pzTFace2 = Make<KxmBrepTFace>();
        z.pzFace2 = Make<KxmBrepFace>();
        Make<KxmBrepTSurface>()->AddFace(z.pzFace2);
        z.pzShell->AddTFace(pzTFace2);
        z.pzFace2->AddTFace(pzTFace2);
        z.pzLoop = Make<KxmBrepLoop>();
        z.pzLoop->SetLoopTypeForVuqInternalUse(0);
        z.pzFace->SetOuterLoop(z.pzLoop);
        z.pzTEdge = Make<KxmBrepTEdge>();
        z.pzEdge = Make<KxmBrepEdge>();
        // The trimmed edge is joined twice as well: to the loop that it bounds and to the edge
        // that it uses.
        z.pzLoop->AddTEdge(z.pzTEdge);
        z.pzEdge->AddTEdge(z.pzTEdge);
        pzRep->GetCompRepScope()->AddChildElement(z.pzVolume);
    }

    // The slaves of the attribute's "$RelElem" relations, in list order.
    static std::vector<const KxmObject*> RelElems(const KxmSmartPtr<KxmAttribute>& pzAttr)
    {
        // The result holds plain pointers for identity comparison. They own nothing, so they are
        // good only while the elements live; an attribute without such relations gives an empty
        // vector.
        std::vector<const KxmObject*> v;
        std::vector<KxmGenericRUHListRelation*> vecRel;
        int32_t n = 0;
        pzAttr->GetElementProperty("$RelElem", &n, &vecRel);
        for (KxmGenericRUHListRelation* p : vecRel)
            v.push_back(p->GetSlaveElementPointer());
        return v;
    }
    // Converts a typed handle to the pointer type that RelElems returns, so that expected and
    // found elements can be compared directly.
    template <class T>
    static const KxmObject* Obj(const KxmSmartPtr<T>& pz)
    {
        return pz.Get();
    }

    KxmModelSessionPtr m_pzSession;
    KxuRefCountPtr<LinkingPlugin> m_pzPlugin;
    KxmSmartPtr<KxmElementOwner> m_pzModelComp;
    KxmSmartPtr<KxmComponent> m_pzPart;
    KxmSmartPtr<KxmCompRep> m_pzRep;
    Brep m_zBrep;
    KxuCharSetMode m_eSavedMode = KXU_CHARSET_ACP;
};

// fn throws a KxuRuntimeError with the text and the operation logs itself.
template <class F>
void ExpectFailure(F fn, const char* acText, const char* acOperation)
{
    // Opened before fn runs, so that errors logged during the call fall within its life. The
    // checks below are EXPECT, so one failure does not hide the others.
    QrvErrorLogScope zLog;
    EXPECT_THROW(fn(), KxuRuntimeError) << acText;
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, acText)) << acText;
    EXPECT_TRUE(QrvErrorLogScope::HasName(acOperation)) << acOperation;
}

} // namespace attr_test
} // namespace mox

#endif
