// The format-3 objects behind assembly and instance records, and the
// element that keeps the properties of a body, the model or an assembly.
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetElementPropertyOwner.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"

#include "vuq_env/environment/KevTestSupport.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"

namespace {

using kevtest::HandleOf;
using mox::KxmElement;
using mox::KxmSmartPtr;

class Qox3LinksTest : public kevtest::VuqModelFixture {
protected:
    void SetUp() override
    {
        kevtest::VuqModelFixture::SetUp();
        ASSERT_EQ(0, ax_AllocateAssembly(&m_pzAssembly));
        ASSERT_EQ(0, ax_GetAssemblyKxmAssembly(m_pzAssembly, &m_pzKxmAssembly));
    }
    void TearDown() override
    {
        m_pzKxmAssembly = nullptr;
        EXPECT_EQ(0, ax_FreeAssembly(&m_pzAssembly));
        kevtest::VuqModelFixture::TearDown();
    }
    // Pairs the assembly with the root of a new component's tree.
    KxmSmartPtr<mox::KxmOccTree> PairWithTree()
    {
        const KxmSmartPtr<mox::KxmComponent> pzComp = Model()->CreateComponent(1);
        KxmSmartPtr<mox::KxmOccTree> pzTree = pzComp->CreateOccTree(KxmSmartPtr<mox::KxmCompRep>());
        m_pzKxmAssembly->SetPairOccurrence(pzTree->GetRootOccurrence());
        return pzTree;
    }
    // An element outside every scope with an id: the object model counts
    // it as deleted.
    template <class T>
    KxmSmartPtr<T> MakeDeleted()
    {
        KxmSmartPtr<T> pz = Make<T>();
        pz->SetElementIdForMoxInternalUse(3);
        EXPECT_TRUE(pz->IsDeletedObject());
        return pz;
    }

    _AX_ASSEMBLY* m_pzAssembly = nullptr;
    KxmSmartPtr<mox::KxmAssembly> m_pzKxmAssembly;
};

TEST_F(Qox3LinksTest, AssemblyOccurrenceAndComponent)
{
    QrvErrorLogScope zLog;
    KxmSmartPtr<mox::KxmOccurrence> pzOcc = Make<mox::KxmOccurrence>();
    KxmSmartPtr<mox::KxmComponent> pzComp;
    // Unpaired: no occurrence, and no component is a failure.
    EXPECT_EQ(0, ax_GetAssemblyQox3Occurrence(m_pzAssembly, &pzOcc));
    EXPECT_TRUE(pzOcc.IsNull());
    EXPECT_EQ(99, ax_GetAssemblyQox3Component(m_pzAssembly, &pzComp));
    EXPECT_TRUE(QrvErrorLogScope::Raised("!(*ppzComp).IsNull()"));

    const KxmSmartPtr<mox::KxmOccTree> pzTree = PairWithTree();
    EXPECT_EQ(0, ax_GetAssemblyQox3Occurrence(m_pzAssembly, &pzOcc));
    EXPECT_EQ(pzOcc.Get(), pzTree->GetRootOccurrence().Get());
    EXPECT_EQ(0, ax_GetAssemblyQox3Component(m_pzAssembly, &pzComp));
    EXPECT_EQ(pzComp.Get(), pzTree->GetRootOccurrence()->GetOriginalComponent().Get());

    // A deleted pair is cleared on the way, not reported.
    m_pzKxmAssembly->SetPairOccurrence(MakeDeleted<mox::KxmOccurrence>());
    QrvErrorLogScope::Clear();
    EXPECT_EQ(0, ax_GetAssemblyQox3Occurrence(m_pzAssembly, &pzOcc));
    EXPECT_TRUE(pzOcc.IsNull());
    EXPECT_TRUE(m_pzKxmAssembly->GetPairOccurrence().IsNull());
    EXPECT_EQ(QrvErrorLogScope::Count(), 0);

    const struct {
        int iRc;
        const char* acCheck;
    } aNull[] = {
        {ax_GetAssemblyQox3Occurrence(nullptr, &pzOcc), "pzAssembly != 0"},
        {ax_GetAssemblyQox3Occurrence(m_pzAssembly, nullptr), "ppzOcc != 0"},
        {ax_GetAssemblyQox3Component(nullptr, &pzComp), "pzAssembly != 0"},
        {ax_GetAssemblyQox3Component(m_pzAssembly, nullptr), "ppzComp != 0"},
    };
    for (const auto& c : aNull) {
        EXPECT_EQ(c.iRc, 99) << c.acCheck;
        EXPECT_TRUE(QrvErrorLogScope::Raised(c.acCheck)) << c.acCheck;
    }
}

TEST_F(Qox3LinksTest, InstanceOccurrenceInstance)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    mox::KxmAsmInst* pzAsmInst = static_cast<mox::KxmAsmInst*>(ax_HeaderOfHandle(pzInstance)->GetObject());
    KxmSmartPtr<mox::KxmOccInst> pzOut = Make<mox::KxmOccInst>();
    EXPECT_EQ(0, ax_GetInstanceQox3OccInst(pzInstance, &pzOut));
    EXPECT_TRUE(pzOut.IsNull());

    const KxmSmartPtr<mox::KxmOccInst> pzOccInst = Make<mox::KxmOccInst>();
    pzAsmInst->SetPairOccInst(pzOccInst);
    EXPECT_EQ(0, ax_GetInstanceQox3OccInst(pzInstance, &pzOut));
    EXPECT_EQ(pzOut.Get(), pzOccInst.Get());

    pzAsmInst->SetPairOccInst(MakeDeleted<mox::KxmOccInst>());
    EXPECT_EQ(0, ax_GetInstanceQox3OccInst(pzInstance, &pzOut));
    EXPECT_TRUE(pzOut.IsNull());
    EXPECT_TRUE(pzAsmInst->GetPairOccInst().IsNull());
    EXPECT_EQ(QrvErrorLogScope::Count(), 0);

    EXPECT_EQ(99, ax_GetInstanceQox3OccInst(nullptr, &pzOut));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzInstance != 0"));
    EXPECT_EQ(99, ax_GetInstanceQox3OccInst(pzInstance, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("ppzOccInst != 0"));
    // A handle whose object is no instance.
    const KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
    EXPECT_EQ(99, ax_GetInstanceQox3OccInst(HandleOf(pzFace.Get()), &pzOut));
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
}

TEST_F(Qox3LinksTest, PropertyOwnerOfEachKind)
{
    _AX_BODY* pzBody = MakeBody();
    const KxmSmartPtr<mox::KxmOccTree> pzTree = PairWithTree();
    const struct {
        AX_ELEMENT* pzElem;
        const KxmElement* pzOwner;
    } aCase[] = {
        {pzBody, RepOf(pzBody).Get()},
        {m_pzModel, m_pzSession->GetPropertyOwner().Get()},
        {m_pzAssembly, pzTree.Get()},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(int(c.pzElem->m_eTypeSelf));
        ASSERT_NE(c.pzOwner, nullptr);
        KxmSmartPtr<KxmElement> pzOwner;
        EXPECT_EQ(0, ax_GetElementPropertyOwner(c.pzElem, &pzOwner));
        EXPECT_EQ(pzOwner.Get(), c.pzOwner);
    }
    // A body's property is one of its comp rep.
    KxmSmartPtr<KxmElement> pzOwner;
    ASSERT_EQ(0, ax_GetElementPropertyOwner(pzBody, &pzOwner));
    pzOwner->SetTextProperty("$Probe", "x");
    std::string strValue;
    EXPECT_TRUE(RepOf(pzBody)->GetTextProperty("$Probe", &strValue));
    EXPECT_EQ(strValue, "x");
}

TEST_F(Qox3LinksTest, PropertyOwnerRefusalsClearTheOutput)
{
    QrvErrorLogScope zLog;
    const KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Make<mox::KxmBrepVertex>();
    const KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
    _AX_BODY* pzBare = MakeBody(nullptr);
    const struct {
        AX_ELEMENT* pzElem;
        const char* acName;
        const char* acText;
    } aCase[] = {
        {HandleOf(pzVertex.Get()), "KxuRuntimeError", "!\"Not implemented, yet\""},
        {HandleOf(pzFace.Get()), "KxuRuntimeError", "!\"Not implemented, yet\""},
        {pzBare, "KxuRuntimeError", "!pzCompRep.IsNull()"},
        // An assembly without occurrence has no tree for its properties.
        {m_pzAssembly, "ax_GetElementPropertyOwner", "ax_GetAssemblyQox3Occurrence"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acText);
        QrvErrorLogScope::Clear();
        // An owner held before is let go also when the call fails.
        KxmSmartPtr<KxmElement> pzOwner = pzFace;
        EXPECT_EQ(99, ax_GetElementPropertyOwner(c.pzElem, &pzOwner));
        EXPECT_TRUE(pzOwner.IsNull());
        EXPECT_TRUE(QrvErrorLogScope::Has(c.acName, c.acText));
        EXPECT_TRUE(QrvErrorLogScope::HasName("ax_GetElementPropertyOwner"));
    }
    // The arguments are checked before anything else.
    KxmSmartPtr<KxmElement> pzHeld = pzFace;
    EXPECT_EQ(99, ax_GetElementPropertyOwner(nullptr, &pzHeld));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzElem != 0"));
    EXPECT_EQ(99, ax_GetElementPropertyOwner(m_pzModel, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("ppzPropertyOwner != 0"));

    // A model without format-3 model has no owner, and that is no failure.
    _AX_MODEL* pzLoneModel = nullptr;
    ASSERT_EQ(0, ax_AllocateModel(&pzLoneModel));
    KxmSmartPtr<KxmElement> pzOwner = pzFace;
    EXPECT_EQ(0, ax_GetElementPropertyOwner(pzLoneModel, &pzOwner));
    EXPECT_TRUE(pzOwner.IsNull());
    EXPECT_EQ(0, ax_FreeModel(&pzLoneModel));
}

} // namespace
