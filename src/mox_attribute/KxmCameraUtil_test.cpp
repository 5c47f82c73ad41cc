/*
 * Moves model cameras into their components and checks where everything ends up. Each test adds
 * cameras to the model component, ties them to components through "$RelElem" relations, calls Run
 * and then looks at the owners of cameras, folders and filters and at what the camera settings
 * point to. The fixture supplies one part with a representation and a current occurrence tree;
 * tests that need a second target build it before the run. The failure tests look for the check
 * that throws or a false answer, and the last one also compares the session's archive bytes before
 * and after.
 */
#include "mox_attribute/KxmAttributeFunctionTestSupport.h"
#include "mox_attribute/KxmCamera.h"
#include "mox_attribute/KxmCameraFolder.h"
#include "mox_attribute/KxmCameraUtil.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_attribute/MogCreateUserAttribute.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmOccInst.h"
#include "testing/SessionArchive.h"

#include <cstdint>
#include <functional>

namespace mox {
namespace attr_test {

namespace {

// The identity and a zero shift are enough, because the tests here look at owners and references
// and not at the view itself.
const double s_adRotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const double s_adTranslation[3] = {0, 0, 0};

class CameraUtilTest : public AttributeFunctionTest {
protected:
    // The base class has to run first, since it supplies the m_pzPart and m_pzRep used below.
    // Every representation in these tests that is to receive a camera gets the type name "brep",
    // and its component gets a current occurrence tree.
    void SetUp() override
    {
        AttributeFunctionTest::SetUp();
        m_pzRep->SetCompRepTypeName("brep");
        m_pzPartTree = m_pzPart->CreateOccTree(m_pzRep);
        m_pzPart->SetCurrentOccTree(m_pzPartTree);
    }
    void TearDown() override
    {
        // Without this the member would hold its reference until the fixture is destroyed, which
        // is after the base class has taken its own things down.
        m_pzPartTree = nullptr;
        AttributeFunctionTest::TearDown();
    }
    // A camera of the model naming the components.
    KxmSmartPtr<KxmAttribute> NewCamera(std::vector<KxmSmartPtr<KxmComponent>> vecComp)
    {
        KxmSmartPtr<KxmAttribute> pzCamera =
            KxmCamera::CreateCamera(m_pzSession, 1, 0, s_adRotation, s_adTranslation);
        // One relation is added per component, in the order given. The order shows after a split:
        // for {m_pzPart, pzPart2} the original camera lands in m_pzRep and pzPart2 receives the
        // additional one. An empty list gives a camera that belongs to no component.
        for (const auto& pzComp : vecComp)
            pzCamera->InsertElementProperty("$RelElem", KxmSmartPtr<KxmElement>(pzComp));
        return pzCamera;
    }
    // The callback may be null, so the runs here go without notification.
    bool Run() { return KxmCameraUtil::ChangeCameraOwnerFromModelIntoEachComponent(m_pzSession, nullptr); }
    int32_t CountIn(const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t iType)
    {
        // Only the count is wanted, so no output array is passed.
        return pzOwner->GetAllAttributeOfType(iType, nullptr);
    }

    // Current tree of the fixture's part. The assembly test also hangs it below the root of its
    // own tree.
    KxmSmartPtr<KxmOccTree> m_pzPartTree;
};

// Having nothing to move counts as success: the answer is true with no camera at all, and true
// again with one camera that names no component and therefore keeps its owner.
TEST_F(CameraUtilTest, CamerasWithoutComponentStayAndAModelWithoutCamerasIsUnchanged)
{
    EXPECT_TRUE(Run());
    KxmSmartPtr<KxmAttribute> pzLoose = NewCamera({});
    EXPECT_TRUE(Run());
    EXPECT_EQ(pzLoose->GetElementOwner(), m_pzModelComp);
}

// While the camera sits in the model, a face of the part can only be reached through an imported
// element. After the move camera and face share an owner, so the same settings must name the face
// itself.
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
    // This is the state before the run. It makes the comparison with pzFace2 further down
    // meaningful, because the reference really was indirect at first.
    EXPECT_TRUE(vHatching[0]->IsKindOf(KXM_RUNTIME_CLASS(KxmImportedElementBase)));
    // A user attribute of the model that points at the camera.
    KxmSmartPtr<KxmAttribute> pzUser;
    MogCreateUserAttribute(m_pzModelComp, 1, "note", "v", &pzUser);
    pzUser->InsertElementProperty("$RelElem", KxmSmartPtr<KxmElement>(pzCamera));

    EXPECT_TRUE(Run());
    EXPECT_EQ(pzCamera->GetElementOwner(), m_pzRep);
    // The component is no longer named once the camera lives inside it. A leftover relation would
    // still tie the camera to the component from within.
    EXPECT_EQ(pzCamera->GetGruhListSize(pzCamera->PrepareGruhMeaningCode("$RelElem"), true, false), 0);
    bool bFound = false;
    EXPECT_EQ(zCamera.GetElementVisibility(m_zBrep.pzFace, &bFound), KXM_CAMERA_VISIBILITY_INVISIBLE);
    EXPECT_TRUE(bFound);
    int32_t n = 0;
    KxmElement** ppElement = nullptr;
    zCamera.GetVisibilitySpecifiedElement(KXM_CAMERA_VISIBILITY_INVISIBLE, &n, &ppElement);
    // Exactly one entry shows that the indirect reference was replaced and that the direct one was
    // not merely added beside it.
    ASSERT_EQ(n, 1);
    EXPECT_EQ(ppElement[0], static_cast<KxmElement*>(m_zBrep.pzFace.Get()));
    // The call allocates the array for the caller, who has to release it with MogFreeMemory.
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
    // The user attribute stays in the model while its target has left, so the roles are now
    // reversed. Resolving the relation yields the camera, but the raw slave pointer must be a
    // different object, namely the reference in between.
    pzUser->GetElementProperty("$RelElem", &nTarget, &vecRel);
    ASSERT_EQ(vecRel.size(), 1u);
    EXPECT_NE(vecRel[0]->GetSlaveElementPointer(), static_cast<KxmElement*>(pzCamera.Get()));
}

// Three pairs of camera and component are set up: pzShared with both parts and pzSecond with the
// first. The run therefore has to leave two cameras in m_pzRep, one in pzRep2 and none in the
// model.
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
    // Both cameras in m_pzRep used the same filter before, so they must share one copy now. A copy
    // per camera would let later edits of the filter drift apart.
    EXPECT_EQ(pzCopy1, pzCopy2);
    EXPECT_EQ(pzCopy1->GetElementOwner(), m_pzRep);
    std::string strLayers;
    EXPECT_TRUE(pzCopy1->GetTextProperty("$Layers", &strLayers));
    EXPECT_EQ(strLayers, "1-5");
}

// A folder moves only if its cameras agree on the target. Here pzA and pzB go to m_pzRep and take
// "together" with them, whereas "mixed" holds pzB and pzC, whose targets differ, so it stays
// behind.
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
    // pzB is deliberately in both folders: its membership in the folder that stays must not keep
    // the other folder from moving.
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
    // The folder that stays loses its children, since the cameras it listed now belong to other
    // owners.
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(KxmCamera(pzA).GetParentFolder(), pzTogether);
}

TEST_F(CameraUtilTest, AnAssemblyCameraKeepsSettingsOfElementsInsideItsTreeOnly)
{
    KxmSmartPtr<KxmComponent> pzAssembly = m_pzSession->GetModel()->CreateComponent(2);
    KxmSmartPtr<KxmOccTree> pzAsmTree = pzAssembly->CreateOccTree(AddRep(pzAssembly));
    pzAssembly->SetCurrentOccTree(pzAsmTree);
    KxmSmartPtr<KxmOccurrence> pzRoot = pzAsmTree->GetRootOccurrence();
    // Hanging the part's tree below the root brings the faces of m_zBrep into the assembly. This
    // has to be done before the run, which decides by this tree which settings can be kept.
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
    // This face belongs to a part that is not in the assembly's tree. Its setting is dropped
    // during the move, and the run still answers true.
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
    // In an assembly the stored element is one owned by the occurrence tree and not the face of
    // the part. Asking for the visibility of the part's face still finds the setting, as checked
    // above.
    EXPECT_EQ(ppElement[0]->GetElementOwner(), pzAsmTree);
    MogFreeMemory(&ppElement);
}

// Two different checks are covered: a component that offers no owner for cameras, and a "$RelElem"
// target that is no component. The first is raised in the helper that looks up the owner, the
// second in the public method itself.
TEST_F(CameraUtilTest, AComponentWithoutAPlaceForCamerasEndsTheRun)
{
    KxmSmartPtr<KxmComponent> pzGeneral = m_pzSession->GetModel()->CreateComponent(1);
    KxmSmartPtr<KxmCompRep> pzRep2 = AddRep(pzGeneral);
    pzGeneral->SetCurrentOccTree(pzGeneral->CreateOccTree(pzRep2));
    KxmSmartPtr<KxmAttribute> pzGeneralCamera = NewCamera({pzGeneral});
    ExpectFailure([&] { Run(); }, "!pzNewOwner.IsNull()", "st_GetAttrOwnerFromComponent");
    EXPECT_EQ(pzGeneralCamera->GetElementOwner(), m_pzModelComp);
    // The camera has to go before the second half, or the next run could stop at the same check
    // again and never reach the one for pzOdd.
    pzGeneralCamera->DeleteElement();

    // A camera naming something that is no component.
    KxmSmartPtr<KxmAttribute> pzOdd = NewCamera({});
    pzOdd->InsertElementProperty("$RelElem", KxmSmartPtr<KxmElement>(m_zBrep.pzFace));
    ExpectFailure([&] { Run(); }, "!pzOwnerComp.IsNull()", "KxmCameraUtil::ChangeCameraOwnerFromModelIntoEachComponent");
}

// Visibility and hatching name the same face through separate imported elements. Replacing just
// one reference per face would leave the other setting indirect, so the imported element list must
// shrink from 2 to 0.
TEST_F(CameraUtilTest, TwoSettingsOfOneElementBothBecomeDirect)
{
    KxmSmartPtr<KxmAttribute> pzCamera = NewCamera({m_pzPart});
    KxmCamera zCamera(pzCamera);
    zCamera.SetElementVisibility(m_zBrep.pzFace, KXM_CAMERA_VISIBILITY_VISIBLE);
    zCamera.SetHatching({m_zBrep.pzFace});
    // Each setting reaches the face through an imported element of its own ...
    EXPECT_EQ(m_pzModelComp->OnGetChildScope()->GetImportedElementList().GetSize(), 2u);
    EXPECT_TRUE(Run());
    EXPECT_EQ(pzCamera->GetElementOwner(), m_pzRep);
    bool bFound = false;
    EXPECT_EQ(zCamera.GetElementVisibility(m_zBrep.pzFace, &bFound), KXM_CAMERA_VISIBILITY_VISIBLE);
    EXPECT_TRUE(bFound);
    std::vector<KxmSmartPtr<KxmElement>> vHatching;
    zCamera.GetHatchingAsElementOrImportedElement(&vHatching);
    ASSERT_EQ(vHatching.size(), 1u);
    EXPECT_EQ(vHatching[0], m_zBrep.pzFace);
    // ... and both became direct relations.
    EXPECT_EQ(m_pzModelComp->OnGetChildScope()->GetImportedElementList().GetSize(), 0u);
}

// A run that cannot finish changes nothing, byte for byte: not the cameras
// checked before the failing one, not the folders, filters and user
// attributes that go with them, and no camera of several components is split.
// A camera fails by naming an element directly under a carried-over code (not
// through an imported element), or by naming a component with no place for
// cameras.
TEST_F(CameraUtilTest, ARunThatCannotFinishLeavesTheModelAsItWas)
{
    KxmSmartPtr<KxmComponent> pzPart2 = m_pzSession->GetModel()->CreateComponent(3);
    KxmSmartPtr<KxmCompRep> pzRep2 = AddRep(pzPart2);
    pzRep2->SetCompRepTypeName("brep");
    pzPart2->SetCurrentOccTree(pzPart2->CreateOccTree(pzRep2));
    KxmSmartPtr<KxmComponent> pzGeneral = m_pzSession->GetModel()->CreateComponent(1);
    pzGeneral->SetCurrentOccTree(pzGeneral->CreateOccTree(AddRep(pzGeneral)));

    // What a good run would move: a part camera with a visibility setting,
    // a layer filter, a folder and a user attribute pointing at it, and a
    // camera of both parts.
    KxmSmartPtr<KxmAttribute> pzFilter;
    MogCreateAttribute(40, m_pzModelComp, &pzFilter);
    pzFilter->SetTextProperty("$Layers", "1-5");
    KxmSmartPtr<KxmAttribute> pzA = NewCamera({m_pzPart});
    KxmCamera(pzA).SetElementVisibility(m_zBrep.pzFace, KXM_CAMERA_VISIBILITY_INVISIBLE);
    KxmCamera(pzA).SetLayerFilter(pzFilter);
    KxmSmartPtr<KxmAttribute> pzFolder = KxmCameraFolder::CreateCameraFolder(m_pzSession, "views", true);
    KxmCameraFolder(pzFolder).AddChild(pzA);
    KxmSmartPtr<KxmAttribute> pzUser;
    MogCreateUserAttribute(m_pzModelComp, 1, "note", "v", &pzUser);
    pzUser->InsertElementProperty("$RelElem", KxmSmartPtr<KxmElement>(pzA));
    KxmSmartPtr<KxmAttribute> pzShared = NewCamera({m_pzPart, pzPart2});

    // The code is needed to build a visibility relation by hand, past SetElementVisibility.
    const int32_t iInvisible = pzA->PrepareGruhMeaningCode("$ElementVisibility/Invisible");
    // The archive lists every meaning code the process knows: make those
    // that a run looks up known before the bytes are taken.
    for (const char* acKey : {"$ElementVisibility/AsIs", "$ElementVisibility/Visible", "$PmiVisibility/AsIs",
                              "$PmiVisibility/Visible", "$PmiVisibility/Invisible", "$RelatedHatching"})
        pzA->PrepareGruhMeaningCode(acKey);
    struct Case {
        const char* acName;
        std::vector<KxmSmartPtr<KxmComponent>> vecComp;
        bool bDirectRelation;
        const char* acCheck;  // null: the run answers false
    };
    // The cases vary which owners the faulty camera has, so that the failure does not depend on
    // its target being the first one handled. The last case lists a good part ahead of the general
    // component, so one owner can be found before the lookup throws.
    const Case aCase[] = {
        {"direct relation, first owner", {m_pzPart}, true, nullptr},
        {"direct relation, later owner", {pzPart2}, true, nullptr},
        {"direct relation on a camera of two parts", {pzPart2, m_pzPart}, true, nullptr},
        {"a camera also of a general component", {m_pzPart, pzGeneral}, false, "!pzNewOwner.IsNull()"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        KxmSmartPtr<KxmAttribute> pzBad = NewCamera(c.vecComp);
        // SetElementVisibility would reach the face through an imported element. This pair names
        // it directly from the model, which is the reference the run has to refuse with false.
        if (c.bDirectRelation)
            pzBad->AddGruhPair(KxmSmartPtr<KxmElement>(m_zBrep.pzFace2), iInvisible, 0, false);
        // The bytes are taken after the faulty camera is added, so the camera itself is part of
        // the state that must survive.
        const std::vector<uint8_t> vBefore = QrvWriteSessionArchive(m_pzSession, true);
        if (c.acCheck == nullptr) {
            EXPECT_FALSE(Run());
        } else {
            ExpectFailure([&] { Run(); }, c.acCheck, "st_GetAttrOwnerFromComponent");
        }
        EXPECT_EQ(QrvWriteSessionArchive(m_pzSession, true), vBefore);
        EXPECT_EQ(pzA->GetElementOwner(), m_pzModelComp);
        EXPECT_EQ(pzFolder->GetElementOwner(), m_pzModelComp);
        // The three are pzA, pzShared and pzBad. A split that had already begun would show up as a
        // fourth camera.
        EXPECT_EQ(CountIn(m_pzModelComp, AX_CAMERA), 3);
        EXPECT_EQ(RelElems(pzShared), (std::vector<const KxmObject*>{Obj(m_pzPart), Obj(pzPart2)}));
        // Each case needs its own single fault; a camera left over from an earlier case would make
        // the later runs fail for the wrong reason.
        pzBad->DeleteElement();
    }

    // Without the faulty camera the run goes through.
    EXPECT_TRUE(Run());
    EXPECT_EQ(pzA->GetElementOwner(), m_pzRep);
    EXPECT_EQ(pzFolder->GetElementOwner(), m_pzRep);
    // pzA and pzShared end up here, and the part of pzShared that was split off is the one camera
    // in pzRep2. This also shows that the failed runs left nothing that blocks a good one.
    EXPECT_EQ(CountIn(m_pzRep, AX_CAMERA), 2);
    EXPECT_EQ(CountIn(pzRep2, AX_CAMERA), 1);
}

} // namespace

} // namespace attr_test
} // namespace mox
