// The element-access services that kernel initialisation and clearing use:
// the automatic switch environment, the body's preview and mesh, the undo
// connections of the top elements and the format-3 owners of legacy records.
#include "vuq_access/element_access/body_model/ax_ConnectModelTopAssemblyElements.h"
#include "vuq_access/element_access/body_model/ax_FreePreviewInBody.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_access/element_access/body_model/ax_RemoveBodyMeshN.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_InitializeBody.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_env/environment/ax_kernel_env_test_support.h"
#include "vuq_list/KliListServices.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"

#include <gtest/gtest.h>

#include <vector>

using mox::KxmSmartPtr;

namespace {

TEST(AutoSwitchEnvTest, SetsItsSwitchesAndKeepsTheOthers)
{
    _AX_MODEL zModel{};
    for (int32_t& i : zModel.aiPreProcessForAutoStitch)
        i = 7;
    for (int32_t& i : zModel.aiPostProcessForAutoStitch)
        i = 7;
    ax_InitializeAutoSwitchEnv(&zModel);
    EXPECT_EQ((std::vector<int32_t>{1, 7, 1, 7, 0, 1}),
              std::vector<int32_t>(std::begin(zModel.aiPreProcessForAutoStitch),
                                   std::end(zModel.aiPreProcessForAutoStitch)));
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 7, 0, 7, 0, 7, 0, 1}),
              std::vector<int32_t>(std::begin(zModel.aiPostProcessForAutoStitch),
                                   std::end(zModel.aiPostProcessForAutoStitch)));
    ax_InitializeAutoSwitchEnv(nullptr);
}

// A kernel initialised in a fresh directory for each test.
class KernelUpkeepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        ax_clrall();
        m_zEnv.Set("DF_VUQ_TEMP_DIR", m_zDir.Path().string());
        m_zEnv.Set("AXSTATUS", m_zDir.File("axnut.stat"));
        m_zEnv.Unset("AXDBG");
        ASSERT_EQ(0, ax_inienv());
        ASSERT_EQ(0, ax_GetModelQox3Model(ax_GetModel(), &m_pzSession));
    }
    void TearDown() override
    {
        m_pzSession.Reset();
        ax_clrall();
        ax_CloseStatusFile();
    }
    _AX_BODY* NewBodyInModel()
    {
        _AX_BODY* pzBody = nullptr;
        EXPECT_EQ(0, ax_AllocateBody(&pzBody));
        EXPECT_EQ(0, ax_InitializeBody(pzBody, 0));
        EXPECT_EQ(0, ax_PushBack(pzBody, ax_GetModel(), 31));
        return pzBody;
    }
    // A comp rep of the type in a new component, paired with the body.
    KxmSmartPtr<mox::KxmCompRep> PairCompRep(_AX_BODY* pzBody, const char* acType)
    {
        const KxmSmartPtr<mox::KxmComponent> pzComp = m_pzSession->GetModel()->CreateComponent(1);
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        mox::MogCreateObject(pzRep, m_pzSession->GetObjectFamily());
        pzRep->SetCompRepTypeName(acType);
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        pzRep->GetCompRepScope();
        KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
        pzKxmBody->SetPairCompRep(pzRep);
        return pzRep;
    }
    template <class T>
    KxmSmartPtr<T> AddChild(const KxmSmartPtr<mox::KxmCompRep>& pzRep)
    {
        KxmSmartPtr<T> pzChild;
        mox::MogCreateObject(pzChild, m_pzSession->GetObjectFamily());
        pzRep->GetCompRepScope()->AddChildElement(pzChild);
        return pzChild;
    }
    KxmSmartPtr<mox::KxmBody> KxmBodyOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
        return pzKxmBody;
    }
    int32_t UndoRelationCount(const char* acKey)
    {
        const KxmSmartPtr<mox::KxmElement> pzComp(m_pzSession->GetModelComponent());
        return pzComp->GetGruhListSize(pzComp->PrepareGruhMeaningCode(acKey), true, false);
    }

    QrvTestDir m_zDir;
    axtest::ScopedEnvironment m_zEnv;
    mox::KxmModelSessionPtr m_pzSession;
};

TEST_F(KernelUpkeepTest, InitialisedModelHasTheAutoStitchDefaults)
{
    const _AX_MODEL* pzModel = ax_GetModel();
    EXPECT_EQ((std::vector<int32_t>{1, 0, 1, 0, 0, 1}),
              std::vector<int32_t>(std::begin(pzModel->aiPreProcessForAutoStitch),
                                   std::end(pzModel->aiPreProcessForAutoStitch)));
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 0, 0, 0, 0, 0, 0, 1}),
              std::vector<int32_t>(std::begin(pzModel->aiPostProcessForAutoStitch),
                                   std::end(pzModel->aiPostProcessForAutoStitch)));
}

TEST_F(KernelUpkeepTest, PreviewFacetsAreFreedOnce)
{
    _AX_BODY* pzBody = NewBodyInModel();
    for (int i : {0, 3, 9}) {
        void* pFacet = nullptr;
        ASSERT_EQ(0, ax_calloc(4, sizeof(double), &pFacet));
        ASSERT_EQ(0, ax_SetBodyPreviewFacet(pzBody, i, pFacet));
    }
    ASSERT_EQ(0, ax_SetBodyPreviewFacetNum(pzBody, 3));
    EXPECT_EQ(0, ax_FreePreviewInBody(pzBody));
    int32_t nFacet = -1;
    ax_GetBodyPreviewFacetNum(pzBody, &nFacet);
    EXPECT_EQ(0, nFacet);
    for (int i = 0; i < AX_BODY_PREVIEW_FACET_NUM; ++i) {
        void* pFacet = this;
        ax_GetBodyPreviewFacet(pzBody, i, &pFacet);
        EXPECT_EQ(nullptr, pFacet) << i;
    }
    // Nothing is left to free the second time.
    EXPECT_EQ(0, ax_FreePreviewInBody(pzBody));

    QrvErrorLogScope zLog;
    EXPECT_EQ(5, ax_FreePreviewInBody(nullptr));
    EXPECT_TRUE(zLog.Has("ax_FreePreviewInBody", "ax_GetBodyPreviewFacet"));
}

TEST_F(KernelUpkeepTest, MeshOfABrepBodyIsRemovedWhole)
{
    _AX_BODY* pzBody = NewBodyInModel();
    const auto pzRep = PairCompRep(pzBody, "brep");
    const auto pzMesh1 = AddChild<mox::KxmPolygonVolume>(pzRep);
    const auto pzMesh2 = AddChild<mox::KxmPolygonVolume>(pzRep);
    const auto pzVolume = AddChild<mox::KxmBrepVolume>(pzRep);
    EXPECT_EQ(0, ax_RemoveBodyMeshN(pzBody));
    EXPECT_TRUE(pzMesh1->IsDeletedObject());
    EXPECT_TRUE(pzMesh2->IsDeletedObject());
    EXPECT_FALSE(pzVolume->IsDeletedObject());
    EXPECT_EQ(1u, pzRep->GetCompRepScope()->GetChildElementList().GetSize());
    // No mesh left: nothing to do.
    EXPECT_EQ(0, ax_RemoveBodyMeshN(pzBody));
}

TEST_F(KernelUpkeepTest, PolygonRepHoldsNoBodyMesh)
{
    _AX_BODY* pzBody = NewBodyInModel();
    const auto pzRep = PairCompRep(pzBody, "PolygonRep");
    const auto pzPolygons = AddChild<mox::KxmPolygonVolume>(pzRep);
    EXPECT_EQ(0, ax_RemoveBodyMeshN(pzBody));
    EXPECT_FALSE(pzPolygons->IsDeletedObject());
}

TEST_F(KernelUpkeepTest, UnreadableMeshGivesOne)
{
    _AX_BODY* pzBody = NewBodyInModel();
    for (_AX_BODY* pz : {pzBody, static_cast<_AX_BODY*>(nullptr)}) {
        // Without a comp rep the mesh cannot be read.
        QrvErrorLogScope zLog;
        EXPECT_EQ(1, ax_RemoveBodyMeshN(pz));
        EXPECT_TRUE(zLog.Has("ax_RemoveBodyMeshN", "ax_GetBodyMeshN"));
    }
}

TEST_F(KernelUpkeepTest, BodiesAreConnectedForUndoOnce)
{
    NewBodyInModel();
    NewBodyInModel();
    const char* acKey = "$VuqUndo/ModelTopBody";
    EXPECT_EQ(0, UndoRelationCount(acKey));
    EXPECT_EQ(0, ax_ConnectModelBodyElementsForUndo(ax_GetModel()));
    EXPECT_EQ(0, ax_ConnectModelBodyElementsForUndo(ax_GetModel()));
    EXPECT_EQ(2, UndoRelationCount(acKey));
    EXPECT_EQ(0, ax_DisconnectModelBodyElementsForUndo(ax_GetModel()));
    EXPECT_EQ(0, UndoRelationCount(acKey));
    EXPECT_EQ(0, ax_DisconnectModelBodyElementsForUndo(ax_GetModel()));
}

TEST_F(KernelUpkeepTest, TopTreesOfBodiesMakeOnlyBodyRelations)
{
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, ax_AllocateBody(&pzBody));
    ASSERT_EQ(0, ax_InitializeBody(pzBody, 0));
    {
        // No object is held past the clearing below.
        const auto pzRep = PairCompRep(pzBody, "brep");
        const KxmSmartPtr<mox::KxmOccTree> pzTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
        KxmBodyOf(pzBody)->SetPairOccurrence(pzTree->GetRootOccurrence());
    }
    // Entering the body list puts the body's tree at the model's top.
    ASSERT_EQ(0, ax_PushBack(pzBody, ax_GetModel(), 31));
    ASSERT_EQ(1, m_pzSession->GetModel()->CollectTopComponentOccTree(nullptr));

    EXPECT_EQ(0, ax_ConnectModelTopAssemblyElementsForUndo(ax_GetModel()));
    EXPECT_EQ(0, ax_ConnectModelTopAssemblyElementsForUndo(ax_GetModel()));
    EXPECT_EQ(1, UndoRelationCount("$VuqUndo/ModelTopBody"));
    EXPECT_EQ(0, UndoRelationCount("$VuqUndo/ModelTopAssembly"));
    EXPECT_EQ(0, ax_DisconnectModelTopAssemblyElementsForUndo(ax_GetModel()));
    EXPECT_EQ(0, UndoRelationCount("$VuqUndo/ModelTopBody"));

    // Clearing disconnects before it frees what is connected.
    EXPECT_EQ(0, ax_ConnectModelTopAssemblyElementsForUndo(ax_GetModel()));
    EXPECT_EQ(0, ax_ConnectModelBodyElementsForUndo(ax_GetModel()));
    m_pzSession.Reset();
    EXPECT_EQ(0, ax_clrall());
}

TEST_F(KernelUpkeepTest, UndoConnectionsWithoutSessionGive99)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_DisconnectModelTopAssemblyElementsForUndo(nullptr));
    EXPECT_TRUE(zLog.Has("ax_DisconnectModelTopAssemblyElementsForUndo", "ax_GetModelQox3Model"));
    EXPECT_EQ(99, ax_ConnectModelBodyElementsForUndo(nullptr));
}

TEST_F(KernelUpkeepTest, BodyOccurrenceIsTheRootOfItsPairedTree)
{
    _AX_BODY* pzBody = NewBodyInModel();
    KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    EXPECT_EQ(0, ax_GetBodyQox3Occurrence(pzBody, &pzOcc));
    EXPECT_TRUE(pzOcc.IsNull());

    const auto pzRep = PairCompRep(pzBody, "brep");
    const KxmSmartPtr<mox::KxmOccTree> pzTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
    KxmBodyOf(pzBody)->SetPairOccurrence(pzTree->GetRootOccurrence());
    EXPECT_EQ(0, ax_GetBodyQox3Occurrence(pzBody, &pzOcc));
    EXPECT_EQ(pzTree->GetRootOccurrence().Get(), pzOcc.Get());

    // A deleted occurrence is unpaired, not handed out.
    pzTree->DeleteElement();
    EXPECT_EQ(0, ax_GetBodyQox3Occurrence(pzBody, &pzOcc));
    EXPECT_TRUE(pzOcc.IsNull());

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetBodyQox3Occurrence(nullptr, &pzOcc));
    EXPECT_EQ(99, ax_GetBodyQox3Occurrence(pzBody, nullptr));
    EXPECT_TRUE(zLog.Raised("pzBody != 0") && zLog.HasName("ax_GetBodyQox3Occurrence"));
}

TEST_F(KernelUpkeepTest, AttributeOwnerOfEachOwnerKind)
{
    KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    EXPECT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(ax_GetModel(), &pzOwner));
    EXPECT_EQ(m_pzSession->GetModelComponent().Get(), pzOwner.Get());

    _AX_BODY* pzBody = NewBodyInModel();
    EXPECT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(pzBody, &pzOwner));
    EXPECT_TRUE(pzOwner.IsNull());
    const auto pzRep = PairCompRep(pzBody, "brep");
    EXPECT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(pzBody, &pzOwner));
    EXPECT_EQ(pzRep.Get(), pzOwner.Get());

    // An assembly's owner is the tree of its root occurrence.
    _AX_ASSEMBLY* pzAssembly = nullptr;
    ASSERT_EQ(0, ax_AllocateAssembly(&pzAssembly));
    const KxmSmartPtr<mox::KxmComponent> pzComp = m_pzSession->GetModel()->CreateComponent(1);
    const KxmSmartPtr<mox::KxmOccTree> pzTree = pzComp->CreateOccTree(nullptr);
    pzAssembly->pzKxmAssembly->SetPairOccurrence(pzTree->GetRootOccurrence());
    EXPECT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(pzAssembly, &pzOwner));
    EXPECT_EQ(pzTree.Get(), pzOwner.Get());

    QrvErrorLogScope zLog;
    const KxmSmartPtr<mox::KxmOccTree> pzBodyTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
    const KxmSmartPtr<mox::KxmOccInst> pzInst = pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzBodyTree);
    pzAssembly->pzKxmAssembly->SetPairOccurrence(pzInst->GetChildOccurrence());
    EXPECT_EQ(99, ax_GetAttrOwnerQox3AttributeOwner(pzAssembly, &pzOwner));
    EXPECT_TRUE(zLog.Raised("pzOcc->IsRoot()") && zLog.HasName("ax_GetAttrOwnerQox3AttributeOwner"));
    pzAssembly->pzKxmAssembly->SetPairOccurrence(nullptr);
    ax_FreeAssembly(&pzAssembly);

    _AX_PRIMITIVE* pzPrimitive = nullptr;
    ASSERT_EQ(0, ax_AllocatePrimitive(&pzPrimitive));
    EXPECT_EQ(99, ax_GetAttrOwnerQox3AttributeOwner(pzPrimitive, &pzOwner));
    EXPECT_TRUE(zLog.Raised("false") && zLog.HasName("ax_GetAttrOwnerQox3AttributeOwner"));
    ax_FreePrimitive(&pzPrimitive);
    EXPECT_EQ(99, ax_GetAttrOwnerQox3AttributeOwner(nullptr, &pzOwner));
    EXPECT_TRUE(zLog.Raised("pzAttrOwner != 0") && zLog.HasName("ax_GetAttrOwnerQox3AttributeOwner"));
}

TEST_F(KernelUpkeepTest, AttributeBehindItsHandle)
{
    KxmSmartPtr<mox::KxmAttribute> pzAttr;
    mox::MogCreateObject(pzAttr, m_pzSession->GetObjectFamily());
    AX_ELEMENT* pzHandle = kliHandleOfObject(pzAttr);
    ASSERT_NE(nullptr, pzHandle);
    KxmSmartPtr<mox::KxmAttribute> pzOut;
    EXPECT_EQ(0, ax_GetAttrQox3Attribute(pzHandle, &pzOut));
    EXPECT_EQ(pzAttr.Get(), pzOut.Get());
    // A plain record is no attribute's header: refused, never read as one.
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetAttrQox3Attribute(ax_GetModel(), &pzOut));
    EXPECT_TRUE(pzOut.IsNull());
    EXPECT_TRUE(zLog.Has("ax_GetAttrQox3Attribute", "Invalid attribute"));
    EXPECT_EQ(99, ax_GetAttrQox3Attribute(nullptr, &pzOut));
    EXPECT_EQ(99, ax_GetAttrQox3Attribute(pzHandle, nullptr));
    EXPECT_TRUE(zLog.Raised("ppzQox3Attr != 0") && zLog.HasName("ax_GetAttrQox3Attribute"));
}

} // namespace
