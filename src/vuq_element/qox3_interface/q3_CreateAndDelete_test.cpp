#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"

#include "vuq_element/brep_edit/body_marks/BodyOperation.h"
#include "vuq_element/qox3_interface/q3_TestSupport.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRepScope.h"

#include <gtest/gtest.h>

using namespace mox;
using q3test::Part;
using q3test::WrongKind;

namespace {

class Q3CreateAndDeleteTest : public q3test::Q3ModelFixture {};

TEST_F(Q3CreateAndDeleteTest, NewCompRepsAndTreesBelongToTheComponent)
{
    const Part zPart = MakePart();
    KxmCompRep* pzRep = nullptr;
    ASSERT_EQ(0, q3_CreateComponentRepresentation(zPart.pzComponent.Get(), &pzRep));
    ASSERT_NE(nullptr, pzRep);
    EXPECT_EQ(zPart.pzComponent, pzRep->GetOwnerComponent());
    EXPECT_EQ(KxmCompRep::UNKNOWN_TYPE, pzRep->GetCompRepType());
    EXPECT_EQ(2u, zPart.pzComponent->GetComponentScope()->GetCompRepRUHList().GetSize());

    KxmOccTree* pzTree = nullptr;
    ASSERT_EQ(0, q3_CreateComponentOccTree(zPart.pzComponent.Get(), pzRep, &pzTree));
    ASSERT_NE(nullptr, pzTree);
    EXPECT_EQ(zPart.pzComponent, pzTree->GetOwnerComponent());
    EXPECT_EQ(pzRep, pzTree->GetRootOccurrence()->GetUsedRepresentation().Get());
    EXPECT_EQ(zPart.pzTree->GetElementId() + 1, pzTree->GetElementId()) << "the scope's next tree number";
}

TEST_F(Q3CreateAndDeleteTest, CreatorsRefuseBadHandlesBeforeMakingAnything)
{
    const Part zPart = MakePart();
    const KxmSmartPtr<KxmComponent> pzGone = Deleted(MakePart().pzComponent);
    KxmCompRep* pzRep = nullptr;
    KxmOccTree* pzTree = nullptr;
    q3test::ExpectAllRefused(
        "q3_CreateComponentRepresentation",
        {
            {"null owner", [&] { return q3_CreateComponentRepresentation(nullptr, &pzRep); }},
            {"null output", [&] { return q3_CreateComponentRepresentation(zPart.pzComponent.Get(), nullptr); }},
            {"tree as owner",
             [&] { return q3_CreateComponentRepresentation(WrongKind<KxmComponent>(zPart.pzTree.Get()), &pzRep); }},
            {"deleted owner", [&] { return q3_CreateComponentRepresentation(pzGone.Get(), &pzRep); }},
        });
    q3test::ExpectAllRefused(
        "q3_CreateComponentOccTree",
        {
            {"null owner", [&] { return q3_CreateComponentOccTree(nullptr, zPart.pzRep.Get(), &pzTree); }},
            {"null rep", [&] { return q3_CreateComponentOccTree(zPart.pzComponent.Get(), nullptr, &pzTree); }},
            {"tree as rep",
             [&] {
                 return q3_CreateComponentOccTree(zPart.pzComponent.Get(), WrongKind<KxmCompRep>(zPart.pzTree.Get()),
                                                  &pzTree);
             }},
            {"null output",
             [&] { return q3_CreateComponentOccTree(zPart.pzComponent.Get(), zPart.pzRep.Get(), nullptr); }},
        });
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(99, q3_CreateComponentOccTree(nullptr, zPart.pzRep.Get(), &pzTree));
        EXPECT_TRUE(zLog.Raised("pzOnwer != 0"));
    }
    EXPECT_EQ(nullptr, pzRep);
    EXPECT_EQ(nullptr, pzTree);
    EXPECT_EQ(1u, zPart.pzComponent->GetComponentScope()->GetCompRepRUHList().GetSize());
    EXPECT_EQ(1u, zPart.pzComponent->GetComponentScope()->GetOccTreeRUHList().GetSize());
}

TEST_F(Q3CreateAndDeleteTest, EqualCompRepsMustShareTheirComponent)
{
    const Part zPart = MakePart();
    const Part zOther = MakePart();
    KxmCompRep* pzSecond = nullptr;
    ASSERT_EQ(0, q3_CreateComponentRepresentation(zPart.pzComponent.Get(), &pzSecond));
    ASSERT_EQ(0, q3_AddCompRepEqualCompRep(zPart.pzRep.Get(), pzSecond));
    std::vector<KxmSmartPtr<KxmCompRep>> vecEqual;
    zPart.pzRep->GetAllEqualCompRep(&vecEqual);
    ASSERT_EQ(1u, vecEqual.size());
    EXPECT_EQ(pzSecond, vecEqual[0].Get());

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_AddCompRepEqualCompRep(zPart.pzRep.Get(), zOther.pzRep.Get()));
    EXPECT_TRUE(zLog.Raised("GetOwnerComponent() == pzSubRep->GetOwnerComponent()"));
    zOther.pzRep->GetAllEqualCompRep(&vecEqual);
    EXPECT_TRUE(vecEqual.empty());
    EXPECT_EQ(99, q3_AddCompRepEqualCompRep(zPart.pzRep.Get(), nullptr));
}

TEST_F(Q3CreateAndDeleteTest, ChildTreesHangUnderConfiguredInstances)
{
    const Part zPart = MakePart();
    const Part zAssembly = MakePart(2, "");
    KxmOccInst* pzInst = nullptr;
    ASSERT_EQ(0, q3_AddOccurrenceChildFromOccTree(zAssembly.Root(), zPart.pzTree.Get(), &pzInst));
    ASSERT_NE(nullptr, pzInst);
    EXPECT_TRUE(pzInst->IsConfigured());
    EXPECT_TRUE(zAssembly.Root()->IsConfigured());
    EXPECT_EQ(zPart.Root(), pzInst->GetChildOccurrence()->GetBaseOccurrence().Get());
    ASSERT_EQ(0, q3_AddOccurrenceChildFromOccTree(zAssembly.Root(), zPart.pzTree.Get(), nullptr));
    EXPECT_EQ(2u, zAssembly.Root()->GetChildOccInstRuhList(false).GetSize());

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_AddOccurrenceChildFromOccTree(zAssembly.Root(), zAssembly.pzTree.Get(), &pzInst));
    EXPECT_TRUE(zLog.Raised("pzSubTree != GetOwnerOccTree()"));
    EXPECT_EQ(99, q3_AddOccurrenceChildFromOccTree(zPart.Root(), zAssembly.pzTree.Get(), &pzInst))
        << "the part would show the assembly that shows it";
    EXPECT_EQ(99, q3_AddOccurrenceChildFromOccTree(zAssembly.Root(), nullptr, &pzInst));
    EXPECT_EQ(2u, zAssembly.Root()->GetChildOccInstRuhList(false).GetSize());
    EXPECT_EQ(0u, zPart.Root()->GetChildOccInstRuhList(false).GetSize());
}

TEST_F(Q3CreateAndDeleteTest, OwnRepresentationMovesBetweenUsingLists)
{
    const Part zPart = MakePart();
    const Part zAssembly = MakeAssembly({zPart});
    KxmOccurrence* pzChild = zAssembly.Root()->GetFirstChildOccInst()->GetChildOccurrence().Get();
    KxmCompRep* pzOwn = nullptr;
    ASSERT_EQ(0, q3_CreateComponentRepresentation(zPart.pzComponent.Get(), &pzOwn));
    ASSERT_FALSE(pzChild->IsConfigured());
    ASSERT_EQ(0, q3_SetOccurrenceRepresentation(pzChild, pzOwn));
    EXPECT_TRUE(pzChild->IsConfigured());
    EXPECT_EQ(pzOwn, pzChild->GetUsedRepresentation().Get());
    EXPECT_EQ(1u, pzOwn->GetUsingOccurrenceRUHForMoxInternalUse().GetSize());
    ASSERT_EQ(0, q3_SetOccurrenceRepresentation(pzChild, zPart.pzRep.Get()));
    EXPECT_EQ(0u, pzOwn->GetUsingOccurrenceRUHForMoxInternalUse().GetSize()) << "the former one's count drops";
    EXPECT_EQ(2u, zPart.pzRep->GetUsingOccurrenceRUHForMoxInternalUse().GetSize());
}

TEST_F(Q3CreateAndDeleteTest, SwapExchangesContentsOfOneSessionOnly)
{
    const Part zFirst = MakePart();
    const Part zSecond = MakePart();
    q3test::TstBodyOperation zOperation;
    int aiBody[2] = {1, 2};
    zFirst.pzRep->SetBodyForVuqInternalUse(&aiBody[0], &zOperation);
    zSecond.pzRep->SetBodyForVuqInternalUse(&aiBody[1], &zOperation);
    const KxmSmartPtr<KxmAttribute> pzAttr = zFirst.pzRep->CreateAttribute();
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, q3_SwapCompRepContents(zFirst.pzRep.Get(), zSecond.pzRep.Get())) << q3test::StackText();
    }
    EXPECT_TRUE(zFirst.pzRep->GetFirstAttribute().IsNull());
    EXPECT_EQ(pzAttr, zSecond.pzRep->GetFirstAttribute());
    EXPECT_EQ(&aiBody[1], zFirst.pzRep->GetBodyForVuqInternalUse());
    EXPECT_EQ(&aiBody[0], zSecond.pzRep->GetBodyForVuqInternalUse());

    const KxmModelSessionPtr pzForeign = axtest::NewKernelSession();
    const KxmSmartPtr<KxmCompRep> pzForeignRep = MogCreateObject<KxmCompRep>(pzForeign->GetObjectFamily());
    pzForeignRep->SetCompRepTypeName("brep");
    pzForeignRep->SetBodyForVuqInternalUse(&aiBody[0], &zOperation);
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_SwapCompRepContents(zSecond.pzRep.Get(), pzForeignRep.Get()));
        EXPECT_TRUE(zLog.Raised("GetModelSession() == pzTargetCompRep->GetModelSession()")) << q3test::StackText();
    }
    EXPECT_EQ(pzAttr, zSecond.pzRep->GetFirstAttribute());
    EXPECT_EQ(99, q3_SwapCompRepContents(zSecond.pzRep.Get(), nullptr));
    for (const KxmSmartPtr<KxmCompRep>& pzRep : {zFirst.pzRep, zSecond.pzRep, pzForeignRep})
        pzRep->SetBodyForVuqInternalUse(nullptr, nullptr);
}

TEST_F(Q3CreateAndDeleteTest, ComponentTypeFollowsTheRootRepresentation)
{
    const Part zBrep = MakePart(3, "brep");
    const Part zUnknown = MakePart(1, "");
    const Part zPolygon = MakePart(3, "PolygonRep");
    const KxmSmartPtr<KxmComponent> pzNoTree = Model()->CreateComponent(3);
    const struct {
        const char* acCase;
        KxmComponent* pComponent;
        int eType;
        int iExpected;
        int eAfter;
    } azCase[] = {
        {"present type, against the rules", zBrep.pzComponent.Get(), 3, 0, 3},
        {"B-rep to assembly", zBrep.pzComponent.Get(), 2, 99, 3},
        {"B-rep to general", zBrep.pzComponent.Get(), 1, 0, 1},
        {"unknown rep to general", zUnknown.pzComponent.Get(), 1, 0, 1},
        {"unknown rep to assembly", zUnknown.pzComponent.Get(), 2, 0, 2},
        {"unknown rep back to general", zUnknown.pzComponent.Get(), 1, 99, 2},
        {"polygon rep to assembly", zPolygon.pzComponent.Get(), 2, 0, 2},
        {"polygon rep to general", zPolygon.pzComponent.Get(), 1, 0, 1},
        {"no tree to general", pzNoTree.Get(), 1, 99, 3},
        {"no tree to assembly", pzNoTree.Get(), 2, 0, 2},
        {"to part", zPolygon.pzComponent.Get(), 3, 99, 1},
        {"to model", zPolygon.pzComponent.Get(), 4, 99, 1},
    };
    for (const auto& zCase : azCase) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(zCase.iExpected, q3_SetComponentType(zCase.pComponent, zCase.eType)) << zCase.acCase;
        EXPECT_EQ(zCase.eAfter, zCase.pComponent->GetType()) << zCase.acCase;
    }
    EXPECT_EQ(99, q3_SetComponentType(nullptr, 1));
    EXPECT_EQ(99, q3_SetComponentType(WrongKind<KxmComponent>(zBrep.pzRep.Get()), 1));
}

TEST_F(Q3CreateAndDeleteTest, ComponentWhoseRootUsesNoRepresentationCanOnlyBeAnAssembly)
{
    const KxmSmartPtr<KxmComponent> pzComp = Model()->CreateComponent(3);
    const KxmSmartPtr<KxmOccTree> pzTree = pzComp->CreateOccTree(KxmSmartPtr<KxmCompRep>());
    pzTree->GetRootOccurrence();
    EXPECT_EQ(99, q3_SetComponentType(pzComp.Get(), 1));
    EXPECT_EQ(0, q3_SetComponentType(pzComp.Get(), 2));
    EXPECT_EQ(2, pzComp->GetType());
}

TEST_F(Q3CreateAndDeleteTest, ConfiguringClimbsToTheRoot)
{
    const Part zLeaf = MakePart();
    const Part zMiddle = MakeAssembly({zLeaf});
    const Part zTop = MakeAssembly({zMiddle});
    // The top's child shows the middle assembly; its children are implied.
    KxmOccurrence* pzMiddleOcc = zTop.Root()->GetFirstChildOccInst()->GetChildOccurrence().Get();
    KxmOccInst* pzDeepInst = pzMiddleOcc->GetFirstChildOccInst().Get();
    KxmOccurrence* pzDeepOcc = pzDeepInst->GetChildOccurrence().Get();
    ASSERT_FALSE(pzMiddleOcc->IsConfigured());
    ASSERT_EQ(0, q3_ConfigureOccurrence(pzDeepOcc));
    EXPECT_TRUE(pzDeepOcc->IsConfigured());
    EXPECT_TRUE(pzDeepInst->IsConfigured());
    EXPECT_TRUE(pzMiddleOcc->IsConfigured());
    EXPECT_TRUE(pzMiddleOcc->GetParentOccInst()->IsConfigured());
    EXPECT_TRUE(zTop.Root()->IsConfigured());

    const Part zOtherTop = MakeAssembly({zMiddle});
    KxmOccurrence* pzOtherMiddle = zOtherTop.Root()->GetFirstChildOccInst()->GetChildOccurrence().Get();
    KxmOccInst* pzOtherDeep = pzOtherMiddle->GetFirstChildOccInst().Get();
    ASSERT_EQ(0, q3_ConfigureOccInst(pzOtherDeep));
    EXPECT_TRUE(pzOtherDeep->IsConfigured());
    EXPECT_TRUE(pzOtherMiddle->IsConfigured());
    EXPECT_EQ(99, q3_ConfigureOccInst(WrongKind<KxmOccInst>(pzOtherMiddle)));
    EXPECT_EQ(99, q3_ConfigureOccurrence(nullptr));
}

TEST_F(Q3CreateAndDeleteTest, DeletingAnOccInstConfiguresItsParentFirst)
{
    const Part zFirst = MakePart();
    const Part zSecond = MakePart();
    const Part zMiddle = MakeAssembly({zFirst, zSecond});
    const Part zTop = MakeAssembly({zMiddle});
    KxmOccurrence* pzMiddleOcc = zTop.Root()->GetFirstChildOccInst()->GetChildOccurrence().Get();
    KxmOccInst* pzFirstInst = pzMiddleOcc->GetFirstChildOccInst().Get();
    ASSERT_FALSE(pzMiddleOcc->IsConfigured());
    KxmOccInst* pzDelete = pzFirstInst;
    ASSERT_EQ(0, q3_DeleteOccInst(&pzDelete));
    EXPECT_EQ(nullptr, pzDelete);
    EXPECT_TRUE(pzMiddleOcc->IsConfigured());
    const auto vecLeft = pzMiddleOcc->GetChildOccInstRuhList(false).CollectMembers();
    ASSERT_EQ(1u, vecLeft.size()) << "the remaining sibling is the occurrence's own";
    EXPECT_EQ(zSecond.Root(), vecLeft[0]->GetChildOccurrence()->GetOriginalOccurrence().Get());
    EXPECT_EQ(2u, zMiddle.Root()->GetChildOccInstRuhList(false).GetSize()) << "the base keeps both";
}

TEST_F(Q3CreateAndDeleteTest, DeleteFamilyClearsThePointerAndIgnoresNull)
{
    const Part zPart = MakePart();
    KxmElement* pzNull = nullptr;
    EXPECT_EQ(0, q3_DeleteElement(&pzNull));
    KxmOccInst* pzNullInst = nullptr;
    EXPECT_EQ(0, q3_DeleteOccInst(&pzNullInst));

    KxmSmartPtr<KxmAttribute> pzAttr = zPart.pzComponent->CreateAttribute();
    KxmAttribute* pAttr = pzAttr.Get();
    ASSERT_EQ(0, q3_DeleteAttribute(&pAttr));
    EXPECT_EQ(nullptr, pAttr);
    EXPECT_TRUE(pzAttr->IsDeletedObject());
    EXPECT_TRUE(zPart.pzComponent->GetFirstAttribute().IsNull());

    // Every member deletes whatever element it is given.
    const KxmSmartPtr<KxmAttribute> pzOther = zPart.pzComponent->CreateAttribute();
    KxmElement* pElement = pzOther.Get();
    ASSERT_EQ(0, q3_DeleteElement(&pElement));
    EXPECT_TRUE(pzOther->IsDeletedObject());

    KxmOccTree* pTree = zPart.pzTree.Get();
    ASSERT_EQ(0, q3_DeleteOccTree(&pTree));
    EXPECT_EQ(nullptr, pTree);
    KxmCompRep* pRep = zPart.pzRep.Get();
    ASSERT_EQ(0, q3_DeleteCompRep(&pRep)) << "its tree has gone, nothing uses it";
    EXPECT_EQ(nullptr, pRep);
    KxmComponent* pComp = zPart.pzComponent.Get();
    ASSERT_EQ(0, q3_DeleteComponent(&pComp));
    EXPECT_TRUE(zPart.pzComponent->IsDeletedObject());
    EXPECT_EQ(0, Model()->CollectAllComponentInModel(nullptr));
}

TEST_F(Q3CreateAndDeleteTest, DeleteFamilyRefusesBadHandles)
{
    const Part zPart = MakePart();
    const KxmSmartPtr<KxmAttribute> pzGone = Deleted(zPart.pzComponent->CreateAttribute());
    KxmAttribute* pGone = pzGone.Get();
    KxmElement* pNoElement = WrongKind<KxmElement>(NoElement());
    KxmOccInst* pOccAsInst = WrongKind<KxmOccInst>(zPart.Root());
    q3test::ExpectAllRefused("q3_DeleteAttribute",
                             {
                                 {"null address", [&] { return q3_DeleteAttribute(nullptr); }},
                                 {"deleted", [&] { return q3_DeleteAttribute(&pGone); }},
                             });
    q3test::ExpectAllRefused("q3_DeleteElement", {{"no element", [&] { return q3_DeleteElement(&pNoElement); }}});
    q3test::ExpectAllRefused("q3_DeleteOccInst",
                             {
                                 {"null address", [&] { return q3_DeleteOccInst(nullptr); }},
                                 {"occurrence", [&] { return q3_DeleteOccInst(&pOccAsInst); }},
                             });
    EXPECT_EQ(pzGone.Get(), pGone) << "a refused deletion keeps the caller's pointer";
    EXPECT_FALSE(zPart.Root()->IsDeletedObject());
}

// A comp rep that an occurrence still uses stays, and so does the link to it.
TEST_F(Q3CreateAndDeleteTest, ACompRepInUseIsNotDeleted)
{
    const Part zPart = MakePart();
    const Part zAssembly = MakeAssembly({zPart});
    KxmOccurrence* pzShown = zAssembly.Root()->GetFirstChildOccInst()->GetChildOccurrence().Get();
    for (auto pfDelete : {q3_DeleteCompRep, q3_DeleteBrep}) {
        KxmCompRep* pRep = zPart.pzRep.Get();
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, pfDelete(&pRep));
        EXPECT_TRUE(zLog.Has(nullptr, "the comp rep is used by an occurrence"));
        EXPECT_EQ(zPart.pzRep.Get(), pRep);
    }
    KxmElement* pElement = zPart.pzRep.Get();
    EXPECT_EQ(99, q3_DeleteElement(&pElement));
    EXPECT_FALSE(zPart.pzRep->IsDeletedObject());
    EXPECT_EQ(zPart.pzComponent, zPart.pzRep->GetOwnerComponent());
    EXPECT_EQ(zPart.pzRep.Get(), zPart.Root()->GetUsedRepresentation().Get());
    EXPECT_EQ(zPart.pzRep.Get(), pzShown->GetUsedRepresentation().Get()) << "the instance still shows the part";

    // A component goes with the comp reps that only its own trees use ...
    KxmComponent* pComp = zPart.pzComponent.Get();
    // ... but not while an occurrence of another component uses one of them.
    ASSERT_FALSE(pzShown->GetUsedCompRepRUHForMoxInternalUse().IsAttached());
    pzShown->SetRepresentation(zPart.pzRep);
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_DeleteComponent(&pComp));
        EXPECT_FALSE(zPart.pzComponent->IsDeletedObject());
    }
    pzShown->SetRepresentation(static_cast<KxmCompRep*>(nullptr));
    ASSERT_EQ(0, q3_DeleteComponent(&pComp));
    EXPECT_EQ(nullptr, pComp);
    EXPECT_TRUE(zPart.pzComponent->IsDeletedObject());
}

// A comp rep whose body an assembly instance places would leave the
// instance pointing at a freed body.
TEST_F(Q3CreateAndDeleteTest, ACompRepWhoseBodyIsPlacedIsNotDeleted)
{
    const Part zPart = MakePart();
    KxmCompRep* pRep = nullptr;
    ASSERT_EQ(0, q3_CreateComponentRepresentation(zPart.pzComponent.Get(), &pRep));
    const KxmSmartPtr<KxmCompRep> pzRep(pRep);
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, ax_AllocateBody(&pzBody));
    pzRep->SetBodyForVuqInternalUse(pzBody, nullptr);
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    ASSERT_EQ(0, ax_PushBack(pzInstance, pzBody, AX_LIST_BODY_ASMINST));
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_DeleteCompRep(&pRep));
        EXPECT_TRUE(zLog.Has(nullptr, "the body of the comp rep is placed by an assembly instance"));
        EXPECT_FALSE(pzRep->IsDeletedObject());
        EXPECT_EQ(pzBody, pzRep->GetBodyForVuqInternalUse());
    }
    int fEmpty = 0;
    ASSERT_EQ(0, ax_RemoveFromList(pzInstance, AX_LIST_BODY_ASMINST, &fEmpty));
    ASSERT_EQ(0, q3_DeleteCompRep(&pRep));
    EXPECT_EQ(nullptr, pRep);
    EXPECT_TRUE(pzRep->IsDeletedObject());
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
    EXPECT_EQ(0, ax_FreeBody(&pzBody));
}

// A B-rep comp rep comes with its own new, loaded body of the next free id,
// bound through the shared body operation; deleting the comp rep deletes
// the body.
TEST_F(Q3CreateAndDeleteTest, ABrepCompRepComesWithANewBodyOfTheNextId)
{
    const Part zPart = MakePart();
    auto fnBodies = [] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetModelAllBody(ax_GetModel(), &n, &apz));
        std::vector<_AX_BODY*> v;
        for (int i = 0; i < n; ++i)
            v.push_back(reinterpret_cast<_AX_BODY*>(apz[i]));
        void* pv = apz;
        ax_free(&pv);
        return v;
    };
    KxmCompRep* apzBrep[2] = {nullptr, nullptr};
    for (KxmCompRep*& pzBrep : apzBrep) {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, q3_CreateBrep(zPart.pzComponent.Get(), &pzBrep));
        ASSERT_NE(nullptr, pzBrep);
        EXPECT_EQ(KxmCompRep::BREP_TYPE, pzBrep->GetCompRepType());
        EXPECT_EQ(zPart.pzComponent, pzBrep->GetOwnerComponent());
        EXPECT_EQ(vuq::BodyOperation::Instance(), pzBrep->GetBodyOperationForVuqInternalUse());
        _AX_BODY* pzBody = static_cast<_AX_BODY*>(pzBrep->GetBodyForVuqInternalUse());
        ASSERT_NE(nullptr, pzBody);
        int iLoadF = 0;
        EXPECT_EQ(0, ax_GetBodyLoadF(pzBody, &iLoadF));
        EXPECT_EQ(1, iLoadF);
        KxmSmartPtr<KxmCompRep> pzPaired;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzPaired));
        EXPECT_EQ(pzBrep, pzPaired.Get());
    }
    const std::vector<_AX_BODY*> vBody = fnBodies();
    ASSERT_EQ(2u, vBody.size());
    int32_t aiId[2] = {0, 0};
    ASSERT_EQ(0, ax_getidx(vBody[0], &aiId[0]));
    ASSERT_EQ(0, ax_getidx(vBody[1], &aiId[1]));
    EXPECT_EQ(1, aiId[0]);
    EXPECT_EQ(2, aiId[1]);
    EXPECT_EQ(3u, zPart.pzComponent->GetComponentScope()->GetCompRepRUHList().GetSize());

    // Refusals make no body.
    const KxmSmartPtr<KxmComponent> pzGone = Deleted(MakePart().pzComponent);
    KxmCompRep* pzNone = nullptr;
    q3test::ExpectAllRefused(
        "q3_CreateBrep",
        {
            {"null owner", [&] { return q3_CreateBrep(nullptr, &pzNone); }},
            {"null output", [&] { return q3_CreateBrep(zPart.pzComponent.Get(), nullptr); }},
            {"tree as owner", [&] { return q3_CreateBrep(WrongKind<KxmComponent>(zPart.pzTree.Get()), &pzNone); }},
            {"deleted owner", [&] { return q3_CreateBrep(pzGone.Get(), &pzNone); }},
        });
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(99, q3_CreateBrep(zPart.pzComponent.Get(), nullptr));
        EXPECT_TRUE(zLog.Raised("ppzBrep != 0"));
    }
    // Without a format-3 model no comp rep can be made.
    ASSERT_EQ(0, ax_SetModelQox3Model(m_pzModel, mox::KxmModelSessionPtr()));
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_CreateBrep(zPart.pzComponent.Get(), &pzNone));
    }
    ASSERT_EQ(0, ax_SetModelQox3Model(m_pzModel, m_pzSession));
    EXPECT_EQ(nullptr, pzNone);
    EXPECT_EQ(vBody, fnBodies());

    for (KxmCompRep*& pzBrep : apzBrep) {
        ASSERT_EQ(0, q3_DeleteCompRep(&pzBrep));
        EXPECT_EQ(nullptr, pzBrep);
    }
    EXPECT_TRUE(fnBodies().empty());
}

} // namespace
