#include "mox_attribute/KxmAttributeFunctionTestSupport.h"
#include "mox_attribute/KxmCamera.h"
#include "mox_attribute/KxmCameraFolder.h"
#include "mox_attribute/KxmCameraUtil.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_attribute/MogCreateUserAttribute.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmOccInst.h"

namespace mox {
namespace attr_test {

namespace {

const double s_adRotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const double s_adTranslation[3] = {0, 0, 0};

class CameraUtilTest : public AttributeFunctionTest {
protected:
    void SetUp() override
    {
        AttributeFunctionTest::SetUp();
        m_pzRep->SetCompRepTypeName("brep");
        m_pzPartTree = m_pzPart->CreateOccTree(m_pzRep);
        m_pzPart->SetCurrentOccTree(m_pzPartTree);
    }
    void TearDown() override
    {
        m_pzPartTree = nullptr;
        AttributeFunctionTest::TearDown();
    }
    // A camera of the model naming the components.
    KxmSmartPtr<KxmAttribute> NewCamera(std::vector<KxmSmartPtr<KxmComponent>> vecComp)
    {
        KxmSmartPtr<KxmAttribute> pzCamera =
            KxmCamera::CreateCamera(m_pzSession, 1, 0, s_adRotation, s_adTranslation);
        for (const auto& pzComp : vecComp)
            pzCamera->InsertElementProperty("$RelElem", KxmSmartPtr<KxmElement>(pzComp));
        return pzCamera;
    }
    bool Run() { return KxmCameraUtil::ChangeCameraOwnerFromModelIntoEachComponent(m_pzSession, nullptr); }
    int32_t CountIn(const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t iType)
    {
        return pzOwner->GetAllAttributeOfType(iType, nullptr);
    }

    KxmSmartPtr<KxmOccTree> m_pzPartTree;
};

TEST_F(CameraUtilTest, CamerasWithoutComponentStayAndAModelWithoutCamerasIsUnchanged)
{
    EXPECT_TRUE(Run());
    KxmSmartPtr<KxmAttribute> pzLoose = NewCamera({});
    EXPECT_TRUE(Run());
    EXPECT_EQ(pzLoose->GetElementOwner(), m_pzModelComp);
}

TEST_F(CameraUtilTest, APartCameraMovesIntoTheMainRepresentationWithDirectReferences)
{
    KxmSmartPtr<KxmAttribute> pzCamera = NewCamera({m_pzPart});
    KxmCamera zCamera(pzCamera);
    zCamera.SetName("part view");
    zCamera.SetElementVisibility(m_zBrep.pzFace, KXM_CAMERA_VISIBILITY_INVISIBLE);
    zCamera.SetHatching({m_zBrep.pzFace2});
    std::vector<KxmSmartPtr<KxmElement>> vHatching;
    zCamera.GetHatchingAsElementOrImportedElement(&vHatching);
    ASSERT_EQ(vHatching.size(), 1u);
    EXPECT_TRUE(vHatching[0]->IsKindOf(KXM_RUNTIME_CLASS(KxmImportedElementBase)));
    // A user attribute of the model that points at the camera.
    KxmSmartPtr<KxmAttribute> pzUser;
    MogCreateUserAttribute(m_pzModelComp, 1, "note", "v", &pzUser);
    pzUser->InsertElementProperty("$RelElem", KxmSmartPtr<KxmElement>(pzCamera));

    EXPECT_TRUE(Run());
    EXPECT_EQ(pzCamera->GetElementOwner(), m_pzRep);
    EXPECT_EQ(pzCamera->GetGruhListSize(pzCamera->PrepareGruhMeaningCode("$RelElem"), true, false), 0);
    bool bFound = false;
    EXPECT_EQ(zCamera.GetElementVisibility(m_zBrep.pzFace, &bFound), KXM_CAMERA_VISIBILITY_INVISIBLE);
    EXPECT_TRUE(bFound);
    int32_t n = 0;
    KxmElement** ppElement = nullptr;
    zCamera.GetVisibilitySpecifiedElement(KXM_CAMERA_VISIBILITY_INVISIBLE, &n, &ppElement);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(ppElement[0], static_cast<KxmElement*>(m_zBrep.pzFace.Get()));
    MogFreeMemory(&ppElement);
    zCamera.GetHatchingAsElementOrImportedElement(&vHatching);
    ASSERT_EQ(vHatching.size(), 1u);
    EXPECT_EQ(vHatching[0], m_zBrep.pzFace2);
    std::string strName;
    EXPECT_TRUE(zCamera.GetName(&strName));
    EXPECT_EQ(strName, "part view");

    // The user attribute reaches the camera through an element reference now.
    std::vector<KxmSmartPtr<KxmElement>> vecTarget;
    int32_t nTarget = 0;
    pzUser->GetElementPropertyAsElement("$RelElem", &nTarget, &vecTarget);
    ASSERT_EQ(vecTarget.size(), 1u);
    EXPECT_EQ(vecTarget[0], pzCamera);
    std::vector<KxmGenericRUHListRelation*> vecRel;
    pzUser->GetElementProperty("$RelElem", &nTarget, &vecRel);
    ASSERT_EQ(vecRel.size(), 1u);
    EXPECT_NE(vecRel[0]->GetSlaveElementPointer(), static_cast<KxmElement*>(pzCamera.Get()));
}

TEST_F(CameraUtilTest, ACameraOfSeveralComponentsIsSplitAndASharedFilterCopiedOnce)
{
    KxmSmartPtr<KxmComponent> pzPart2 = m_pzSession->GetModel()->CreateComponent(3);
    KxmSmartPtr<KxmCompRep> pzRep2 = AddRep(pzPart2);
    pzRep2->SetCompRepTypeName("brep");
    pzPart2->SetCurrentOccTree(pzPart2->CreateOccTree(pzRep2));

    KxmSmartPtr<KxmAttribute> pzFilter;
    MogCreateAttribute(40, m_pzModelComp, &pzFilter);
    pzFilter->SetTextProperty("$Layers", "1-5");
    KxmSmartPtr<KxmAttribute> pzShared = NewCamera({m_pzPart, pzPart2});
    KxmCamera(pzShared).SetLayerFilter(pzFilter);
    KxmSmartPtr<KxmAttribute> pzSecond = NewCamera({m_pzPart});
    KxmCamera(pzSecond).SetLayerFilter(pzFilter);

    EXPECT_TRUE(Run());
    EXPECT_EQ(CountIn(m_pzRep, AX_CAMERA), 2);
    EXPECT_EQ(CountIn(pzRep2, AX_CAMERA), 1);
    EXPECT_EQ(CountIn(m_pzModelComp, AX_CAMERA), 0);
    EXPECT_EQ(pzShared->GetElementOwner(), m_pzRep);
    // One copy of the filter per new owner, with the filter's properties.
    EXPECT_EQ(CountIn(m_pzRep, 40), 1);
    EXPECT_EQ(CountIn(pzRep2, 40), 1);
    KxmSmartPtr<KxmAttribute> pzCopy1;
    KxmSmartPtr<KxmAttribute> pzCopy2;
    EXPECT_TRUE(KxmCamera(pzShared).GetLayerFilter(&pzCopy1));
    EXPECT_TRUE(KxmCamera(pzSecond).GetLayerFilter(&pzCopy2));
    EXPECT_EQ(pzCopy1, pzCopy2);
    EXPECT_EQ(pzCopy1->GetElementOwner(), m_pzRep);
    std::string strLayers;
    EXPECT_TRUE(pzCopy1->GetTextProperty("$Layers", &strLayers));
    EXPECT_EQ(strLayers, "1-5");
}

TEST_F(CameraUtilTest, FoldersGoAlongOnlyWhenAllTheirCamerasGoToOnePlace)
{
    KxmSmartPtr<KxmComponent> pzPart2 = m_pzSession->GetModel()->CreateComponent(3);
    KxmSmartPtr<KxmCompRep> pzRep2 = AddRep(pzPart2);
    pzRep2->SetCompRepTypeName("brep");
    pzPart2->SetCurrentOccTree(pzPart2->CreateOccTree(pzRep2));

    KxmSmartPtr<KxmAttribute> pzA = NewCamera({m_pzPart});
    KxmSmartPtr<KxmAttribute> pzB = NewCamera({m_pzPart});
    KxmSmartPtr<KxmAttribute> pzC = NewCamera({pzPart2});
    KxmSmartPtr<KxmAttribute> pzTogether = KxmCameraFolder::CreateCameraFolder(m_pzSession, "together", true);
    KxmCameraFolder(pzTogether).AddChild(pzA);
    KxmCameraFolder(pzTogether).AddChild(pzB);
    KxmSmartPtr<KxmAttribute> pzMixed = KxmCameraFolder::CreateCameraFolder(m_pzSession, "mixed", true);
    KxmCameraFolder(pzMixed).AddChild(pzB);
    KxmCameraFolder(pzMixed).AddChild(pzC);

    EXPECT_TRUE(Run());
    EXPECT_EQ(pzTogether->GetElementOwner(), m_pzRep);
    EXPECT_EQ(pzMixed->GetElementOwner(), m_pzModelComp);
    std::vector<KxmSmartPtr<KxmAttribute>> v;
    KxmCameraFolder(pzTogether).GetChildCamera(&v);
    EXPECT_EQ(v.size(), 2u);
    v.clear();
    KxmCameraFolder(pzMixed).GetChildren(&v);
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(KxmCamera(pzA).GetParentFolder(), pzTogether);
}

TEST_F(CameraUtilTest, AnAssemblyCameraKeepsSettingsOfElementsInsideItsTreeOnly)
{
    KxmSmartPtr<KxmComponent> pzAssembly = m_pzSession->GetModel()->CreateComponent(2);
    KxmSmartPtr<KxmOccTree> pzAsmTree = pzAssembly->CreateOccTree(AddRep(pzAssembly));
    pzAssembly->SetCurrentOccTree(pzAsmTree);
    KxmSmartPtr<KxmOccurrence> pzRoot = pzAsmTree->GetRootOccurrence();
    pzRoot->AddChildOccurrenceFromOccTree(m_pzPartTree);
    pzRoot->Configure();
    // A part outside the assembly.
    KxmSmartPtr<KxmComponent> pzOutside = m_pzSession->GetModel()->CreateComponent(3);
    KxmSmartPtr<KxmCompRep> pzRep2 = AddRep(pzOutside);
    Brep zOther;
    BuildBrep(pzRep2, &zOther);

    KxmSmartPtr<KxmAttribute> pzCamera = NewCamera({pzAssembly});
    KxmCamera zCamera(pzCamera);
    zCamera.SetElementVisibility(m_zBrep.pzFace, KXM_CAMERA_VISIBILITY_INVISIBLE);
    zCamera.SetElementVisibility(zOther.pzFace, KXM_CAMERA_VISIBILITY_INVISIBLE);

    EXPECT_TRUE(Run());
    EXPECT_EQ(pzCamera->GetElementOwner(), pzAsmTree);
    bool bFound = false;
    EXPECT_EQ(zCamera.GetElementVisibility(m_zBrep.pzFace, &bFound), KXM_CAMERA_VISIBILITY_INVISIBLE);
    EXPECT_TRUE(bFound);
    zCamera.GetElementVisibility(zOther.pzFace, &bFound);
    EXPECT_FALSE(bFound);
    int32_t n = 0;
    KxmElement** ppElement = nullptr;
    zCamera.GetVisibilitySpecifiedElement(KXM_CAMERA_VISIBILITY_INVISIBLE, &n, &ppElement);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(ppElement[0]->GetElementOwner(), pzAsmTree);
    MogFreeMemory(&ppElement);
}

TEST_F(CameraUtilTest, AComponentWithoutAPlaceForCamerasEndsTheRun)
{
    KxmSmartPtr<KxmComponent> pzGeneral = m_pzSession->GetModel()->CreateComponent(1);
    KxmSmartPtr<KxmCompRep> pzRep2 = AddRep(pzGeneral);
    pzGeneral->SetCurrentOccTree(pzGeneral->CreateOccTree(pzRep2));
    KxmSmartPtr<KxmAttribute> pzGeneralCamera = NewCamera({pzGeneral});
    ExpectFailure([&] { Run(); }, "!pzNewOwner.IsNull()", "st_GetAttrOwnerFromComponent");
    EXPECT_EQ(pzGeneralCamera->GetElementOwner(), m_pzModelComp);
    pzGeneralCamera->DeleteElement();

    // A camera naming something that is no component.
    KxmSmartPtr<KxmAttribute> pzOdd = NewCamera({});
    pzOdd->InsertElementProperty("$RelElem", KxmSmartPtr<KxmElement>(m_zBrep.pzFace));
    ExpectFailure([&] { Run(); }, "!pzOwnerComp.IsNull()", "KxmCameraUtil::ChangeCameraOwnerFromModelIntoEachComponent");
}

} // namespace

} // namespace attr_test
} // namespace mox
