#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_element/qox3_interface/q3_TestSupport.h"
#include "vuq_env/environment/KevTestSupport.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/object/KxmAttribute.h"

#include <gtest/gtest.h>

using namespace mox;
using kevtest::HandleOf;
using q3test::FreeArray;
using q3test::WrongKind;

namespace {

class Q3Qox2CastTest : public kevtest::VuqModelFixture {
protected:
    void SetUp() override
    {
        VuqModelFixture::SetUp();
        ASSERT_EQ(0, st_InitializeVuqList());
        m_pzBody = MakeBody();
        m_pzRep = RepOf(m_pzBody);
        m_pzTree = m_pzRep->GetOwnerComponent()->CreateOccTree(m_pzRep);
    }
    void TearDown() override
    {
        for (AX_ELEMENT*& pzInstance : m_vpzInstance) {
            int fEmpty = 0;
            ax_RemoveFromList(pzInstance, AX_LIST_ASSEMBLY_ASMINST, &fEmpty);
            EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
        }
        for (_AX_ASSEMBLY*& pzAssembly : m_vpzAssembly)
            EXPECT_EQ(0, ax_FreeAssembly(&pzAssembly));
        m_pzRep = nullptr;
        m_pzTree = nullptr;
        VuqModelFixture::TearDown();
    }
    // An assembly record paired with the root of a new assembly component's
    // tree, which shows the body's tree through one instance that a legacy
    // instance of the assembly stands for.
    _AX_ASSEMBLY* MakeAssembly(AX_ELEMENT** ppzInstance, KxmOccInst** ppzOccInst)
    {
        _AX_ASSEMBLY* pzAssembly = nullptr;
        EXPECT_EQ(0, ax_AllocateAssembly(&pzAssembly));
        m_vpzAssembly.push_back(pzAssembly);
        const KxmSmartPtr<KxmComponent> pzComponent = Model()->CreateComponent(2);
        pzComponent->SetElementLayerRecord(pzAssembly);
        const KxmSmartPtr<KxmOccTree> pzTree = pzComponent->CreateOccTree(KxmSmartPtr<KxmCompRep>());
        const KxmSmartPtr<KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
        KxmSmartPtr<KxmAssembly> pzKxmAssembly;
        EXPECT_EQ(0, ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly));
        pzKxmAssembly->SetPairOccurrence(pzRoot);
        const KxmSmartPtr<KxmOccInst> pzOccInst = pzRoot->AddChildOccurrenceFromOccTree(m_pzTree);
        AX_ELEMENT* pzInstance = nullptr;
        EXPECT_EQ(0, ax_AllocateInstance(&pzInstance));
        m_vpzInstance.push_back(pzInstance);
        EXPECT_EQ(0, ax_PushBack(pzInstance, pzAssembly, AX_LIST_ASSEMBLY_ASMINST));
        static_cast<KxmAsmInst*>(ax_HeaderOfHandle(pzInstance)->GetObject())->SetPairOccInst(pzOccInst);
        *ppzInstance = pzInstance;
        *ppzOccInst = pzOccInst.Get();
        return pzAssembly;
    }

    _AX_BODY* m_pzBody = nullptr;
    KxmSmartPtr<KxmCompRep> m_pzRep;
    KxmSmartPtr<KxmOccTree> m_pzTree;
    std::vector<_AX_ASSEMBLY*> m_vpzAssembly;
    std::vector<AX_ELEMENT*> m_vpzInstance;
};

TEST_F(Q3Qox2CastTest, AttributeHandlesComeBack)
{
    const KxmSmartPtr<KxmAttribute> pzAttr = m_pzRep->CreateAttribute();
    AX_ELEMENT* pzHandle = HandleOf(pzAttr.Get());
    KxmAttribute* pzQox3 = nullptr;
    ASSERT_EQ(0, q3_GetAttributeQox3Attribute(pzHandle, &pzQox3));
    EXPECT_EQ(pzAttr.Get(), pzQox3);
    AX_ELEMENT* pzBack = nullptr;
    ASSERT_EQ(0, q3_GetAttributeQox2Attribute(pzQox3, &pzBack));
    EXPECT_EQ(pzHandle, pzBack);
    ASSERT_EQ(0, q3_GetQox3Attribute(&pzQox3, pzHandle));
    EXPECT_EQ(pzAttr.Get(), pzQox3);
    ASSERT_EQ(0, q3_GetQox2Attribute(pzQox3, &pzBack));
    EXPECT_EQ(pzHandle, pzBack);
    AX_ELEMENT* pzOwner = nullptr;
    ASSERT_EQ(0, q3_GetAttributeQox2Owner(m_pzRep.Get(), &pzOwner));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(m_pzBody), pzOwner);

    const KxmSmartPtr<KxmBrepFace> pzFace = Make<KxmBrepFace>();
    q3test::ExpectAllRefused(
        "q3_GetAttributeQox3Attribute",
        {
            {"null", [&] { return q3_GetAttributeQox3Attribute(nullptr, &pzQox3); }},
            {"face handle", [&] { return q3_GetAttributeQox3Attribute(HandleOf(pzFace.Get()), &pzQox3); }},
            {"body handle", [&] { return q3_GetAttributeQox3Attribute(m_pzBody, &pzQox3); }},
            {"null output", [&] { return q3_GetAttributeQox3Attribute(pzHandle, nullptr); }},
        });
    q3test::ExpectAllRefused(
        "q3_GetQox3Attribute",
        {{"face handle", [&] { return q3_GetQox3Attribute(&pzQox3, HandleOf(pzFace.Get())); }}});
    EXPECT_EQ(nullptr, pzQox3) << "cleared, never a stale result";
    q3test::ExpectAllRefused(
        "q3_GetAttributeQox2Attribute",
        {{"face", [&] { return q3_GetAttributeQox2Attribute(WrongKind<KxmAttribute>(pzFace.Get()), &pzBack); }}});
}

TEST_F(Q3Qox2CastTest, BodiesAndTheirCompReps)
{
    KxmCompRep* pzRep = nullptr;
    ASSERT_EQ(0, q3_GetBodyQox3CompRep(&pzRep, m_pzBody));
    EXPECT_EQ(m_pzRep.Get(), pzRep);
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, q3_GetCompRepQox2Body(pzRep, &pzBody));
    EXPECT_EQ(m_pzBody, pzBody);
    pzBody = nullptr;
    ASSERT_EQ(0, q3_GetBrepQox2Body(pzRep, &pzBody));
    EXPECT_EQ(m_pzBody, pzBody);

    _AX_BODY* pzLonely = MakeBody(nullptr);
    const KxmSmartPtr<KxmCompRep> pzNoBody = MakeRep();
    q3test::ExpectAllRefused("q3_GetBodyQox3CompRep",
                             {{"body without comp rep", [&] { return q3_GetBodyQox3CompRep(&pzRep, pzLonely); }},
                              {"model handle",
                               [&] { return q3_GetBodyQox3CompRep(&pzRep, WrongKind<_AX_BODY>(m_pzModel)); }},
                              {"null", [&] { return q3_GetBodyQox3CompRep(&pzRep, nullptr); }}});
    EXPECT_EQ(nullptr, pzRep);
    q3test::ExpectAllRefused("q3_GetCompRepQox2Body", {{"comp rep without body", [&] {
                                                            return q3_GetCompRepQox2Body(pzNoBody.Get(), &pzBody);
                                                        }}});
    EXPECT_EQ(nullptr, pzBody);
}

TEST_F(Q3Qox2CastTest, AllCompRepsOfABodyStartWithItsOwn)
{
    int nRep = 0;
    KxmCompRep** apzRep = nullptr;
    ASSERT_EQ(0, q3_GetBodyAllCompRep(m_pzBody, &nRep, &apzRep));
    ASSERT_EQ(1, nRep);
    EXPECT_EQ(m_pzRep.Get(), apzRep[0]);
    FreeArray(apzRep);

    const KxmSmartPtr<KxmCompRep> pzEqual = Make<KxmCompRep>();
    m_pzRep->GetOwnerComponent()->GetComponentScope()->AddRepresentation(pzEqual);
    m_pzRep->AddEqualCompRep(pzEqual);
    ASSERT_EQ(0, q3_GetBodyAllCompRep(m_pzBody, &nRep, nullptr));
    EXPECT_EQ(2, nRep);
    ASSERT_EQ(0, q3_GetBodyAllCompRep(m_pzBody, nullptr, &apzRep));
    EXPECT_EQ(m_pzRep.Get(), apzRep[0]);
    EXPECT_EQ(pzEqual.Get(), apzRep[1]);
    FreeArray(apzRep);
    EXPECT_EQ(0, q3_GetBodyAllCompRep(nullptr, nullptr, nullptr)) << "nothing asked, nothing read";
    EXPECT_EQ(99, q3_GetBodyAllCompRep(WrongKind<_AX_BODY>(m_pzModel), &nRep, nullptr));
}

TEST_F(Q3Qox2CastTest, AssembliesAndInstances)
{
    AX_ELEMENT* pzInstance = nullptr;
    KxmOccInst* pzOccInst = nullptr;
    _AX_ASSEMBLY* pzAssembly = MakeAssembly(&pzInstance, &pzOccInst);
    KxmComponent* pzComponent = nullptr;
    ASSERT_EQ(0, q3_GetAssemblyQox3Component(&pzComponent, pzAssembly));
    EXPECT_EQ(pzAssembly, pzComponent->GetElementLayerRecord());
    KxmOccInst* pzFound = nullptr;
    ASSERT_EQ(0, q3_GetAsmInstQox3OccInst(&pzFound, pzInstance));
    EXPECT_EQ(pzOccInst, pzFound);
    AX_ELEMENT* pzBack = nullptr;
    ASSERT_EQ(0, q3_GetOccInstQox2AsmInst(&pzBack, pzOccInst));
    EXPECT_EQ(pzInstance, pzBack);

    _AX_ASSEMBLY* pzUnpaired = nullptr;
    ASSERT_EQ(0, ax_AllocateAssembly(&pzUnpaired));
    m_vpzAssembly.push_back(pzUnpaired);
    AX_ELEMENT* pzLoneInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzLoneInstance));
    m_vpzInstance.push_back(pzLoneInstance);
    KxmOccInst* pzTopInst = m_pzTree->GetRootOccurrence()->GetFirstChildOccInst().Get();
    q3test::ExpectAllRefused("q3_GetAssemblyQox3Component",
                             {{"unpaired", [&] { return q3_GetAssemblyQox3Component(&pzComponent, pzUnpaired); }},
                              {"body handle", [&] {
                                   return q3_GetAssemblyQox3Component(&pzComponent, WrongKind<_AX_ASSEMBLY>(m_pzBody));
                               }}});
    EXPECT_EQ(nullptr, pzComponent);
    q3test::ExpectAllRefused(
        "q3_GetAsmInstQox3OccInst",
        {{"unpaired", [&] { return q3_GetAsmInstQox3OccInst(&pzFound, pzLoneInstance); }},
         {"assembly handle", [&] { return q3_GetAsmInstQox3OccInst(&pzFound, pzAssembly); }}});
    q3test::ExpectAllRefused(
        "q3_GetOccInstQox2AsmInst",
        {{"no instance stands for it", [&] { return q3_GetOccInstQox2AsmInst(&pzBack, pzTopInst); }},
         {"null", [&] { return q3_GetOccInstQox2AsmInst(&pzBack, nullptr); }}});
    EXPECT_EQ(nullptr, pzBack);
}

TEST_F(Q3Qox2CastTest, LegacyHandlesOfFormat3Elements)
{
    const KxmSmartPtr<KxmAttribute> pzAttr = m_pzRep->CreateAttribute();
    const KxmSmartPtr<KxmBrepFace> pzFace = Make<KxmBrepFace>();
    _AX_HISTORY* pzHistory = MakeHistory(m_pzBody);
    const vuq::KacQox2Element::Ptr pzHistoryElement = vuq::KacQox2Element::CreateForHistory(pzHistory, true);
    AX_ELEMENT* pzOut = nullptr;
    const struct {
        const char* acCase;
        KxmElement* pElement;
        int iExpected;
        const AX_ELEMENT* pzExpected;
    } azCase[] = {
        {"attribute", pzAttr.Get(), -1, nullptr},
        {"component", m_pzRep->GetOwnerComponent().Get(), -1, nullptr},
        {"face", pzFace.Get(), 0, HandleOf(pzFace.Get())},
        {"body", KxmBodyOf(m_pzBody).Get(), 0, m_pzBody},
        {"history", pzHistoryElement.Get(), 0, pzHistory},
    };
    for (const auto& zCase : azCase) {
        pzOut = reinterpret_cast<AX_ELEMENT*>(0x1);
        EXPECT_EQ(zCase.iExpected, q3_GetElementQox2Element(zCase.pElement, &pzOut)) << zCase.acCase;
        EXPECT_EQ(zCase.pzExpected, pzOut) << zCase.acCase;
    }
}

TEST_F(Q3Qox2CastTest, AttributeUseAndPropertyCarriers)
{
    const KxmSmartPtr<KxmBrepFace> pzFace = Make<KxmBrepFace>();
    const KxmSmartPtr<KxmBrepLoop> pzLoop = Make<KxmBrepLoop>();
    KxmElement* pzElem = nullptr;
    ASSERT_EQ(0, q3_GetElementFromBrepElement(HandleOf(pzFace.Get()), 0, &pzElem));
    EXPECT_EQ(pzFace.Get(), pzElem);
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_GetElementFromBrepElement(HandleOf(pzLoop.Get()), 0, &pzElem));
        EXPECT_TRUE(zLog.Raised("!\"not supported element type.\""));
        EXPECT_EQ(99, q3_GetElementFromBrepElement(m_pzBody, 0, &pzElem));
        EXPECT_EQ(99, q3_GetElementFromBrepElement(nullptr, 0, &pzElem));
        EXPECT_TRUE(zLog.Raised("upzElem.pVoid != 0"));
    }

    KxmComponent* pzComponent = nullptr;
    ASSERT_EQ(0, q3_GetPropertyOwnerForContent(m_pzBody, &pzComponent));
    EXPECT_EQ(m_pzRep->GetOwnerComponent().Get(), pzComponent);
    AX_ELEMENT* pzInstance = nullptr;
    KxmOccInst* pzOccInst = nullptr;
    _AX_ASSEMBLY* pzAssembly = MakeAssembly(&pzInstance, &pzOccInst);
    ASSERT_EQ(0, q3_GetPropertyOwnerForContent(pzAssembly, &pzComponent));
    EXPECT_EQ(pzAssembly, pzComponent->GetElementLayerRecord());
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_GetPropertyOwnerForContent(pzInstance, &pzComponent));
        EXPECT_TRUE(zLog.Has(nullptr, "Invalid element type"));
    }
    ASSERT_EQ(0, q3_GetPropertyOwnerForQox2Instance(pzInstance, 0, &pzElem));
    EXPECT_EQ(pzOccInst, pzElem) << "an instance's properties live on its occurrence instance";
    ASSERT_EQ(0, q3_GetPropertyOwnerForQox2Instance(m_pzModel, 0, &pzElem));
    EXPECT_EQ(m_pzSession->GetPropertyOwner().Get(), pzElem);
}

TEST_F(Q3Qox2CastTest, LegacyContentOfAnOccurrence)
{
    m_pzRep->GetOwnerComponent()->SetElementLayerRecord(m_pzBody);
    AX_ELEMENT* pzContent = nullptr;
    ASSERT_EQ(0, q3_GetOccurrenceCorrespondingQox2Content(m_pzTree->GetRootOccurrence().Get(), &pzContent));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(m_pzBody), pzContent);

    const KxmSmartPtr<KxmComponent> pzPlain = Model()->CreateComponent(3);
    const KxmSmartPtr<KxmOccTree> pzTree = pzPlain->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, q3_GetOccurrenceCorrespondingQox2Content(pzTree->GetRootOccurrence().Get(), &pzContent));
    EXPECT_EQ(nullptr, pzContent);
    EXPECT_TRUE(zLog.Has("q3_GetOccurrenceCorrespondingQox2Con", "QOX2 element is not found."));
    EXPECT_EQ(99, q3_GetOccurrenceCorrespondingQox2Content(WrongKind<KxmOccurrence>(pzPlain.Get()), &pzContent));
}

} // namespace
