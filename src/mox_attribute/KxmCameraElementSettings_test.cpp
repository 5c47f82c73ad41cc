/*
 * Exercises the colours, transforms, visibilities and defaults that a camera or capture keeps for
 * single elements. Each test creates its own camera or capture, writes through the setters and
 * reads back through the getters, and in places also reads the attribute's "$..." properties
 * directly, so that the stored form is pinned along with the interface. Rejected calls go through
 * ExpectFailure with the expected message and the name of the reporting function. Arrays handed
 * out by the getters belong to the caller and are released with MogFreeMemory.
 */
#include "mox_attribute/KxmAttributeFunctionTestSupport.h"
#include "mox_attribute/KxmCamera.h"
#include "mox_attribute/KxmCapture.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/archive/KxmAnnotationWrapper.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmMaterialColor.h"

namespace mox {
namespace attr_test {

namespace {

// Identity rotation and zero translation, since no expectation below depends on where the camera
// stands.
const double s_adRotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const double s_adTranslation[3] = {0, 0, 0};

// Supplies the cameras, colours and attributes for the tests. Colours are compared by pointer, so
// the tests rely on the session giving the same instance each time for the same RGB values.
class CameraElementSettingsTest : public AttributeFunctionTest {
protected:
    // The owner matters: m_pzRep also owns the faces, so settings refer to them directly, while a
    // camera in m_pzModelComp reaches them through imported elements.
    KxmSmartPtr<KxmAttribute> NewCamera(const KxmSmartPtr<KxmElementOwner>& pzOwner)
    {
        return KxmCamera::CreateCamera3(pzOwner, 1, 0, s_adRotation, s_adTranslation);
    }
    KxmMaterialColor* Red() { return m_pzSession->GetMaterialColorInstanceForRGB(1, 0, 0); }
    KxmMaterialColor* Blue() { return m_pzSession->GetMaterialColorInstanceForRGB(0, 0, 1); }
    KxmSmartPtr<KxmAttribute> NewAttr(int32_t iType)
    {
        KxmSmartPtr<KxmAttribute> pzAttr;
        MogCreateAttribute(iType, m_pzModelComp, &pzAttr);
        return pzAttr;
    }
};

TEST_F(CameraElementSettingsTest, ColourGroupsAreAddedPerCallAndReadBackFlattened)
{
    KxmCamera zCamera(NewCamera(m_pzModelComp));
    int32_t n = -1;
    // The array pointers start at a non-null dummy address, so reading null afterwards proves that
    // the getter resets them when there are no groups.
    KxmMaterialColor** ppColor = reinterpret_cast<KxmMaterialColor**>(&n);
    KxmElement** ppElement = reinterpret_cast<KxmElement**>(&n);
    zCamera.GetAllElementColor(&n, &ppColor, &ppElement);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ppColor, nullptr);
    EXPECT_EQ(ppElement, nullptr);

    // The faces live in another owner: the groups hold imported elements that
    // read back as the faces.
    zCamera.SetElementColor(m_zBrep.pzFace, Red());
    zCamera.SetElementColor(m_zBrep.pzFace, Blue());
    zCamera.SetElementColor(m_zBrep.pzFace2, nullptr);
    zCamera.GetAllElementColor(&n, &ppColor, &ppElement);
    ASSERT_EQ(n, 3);
    // Groups keep the order of the calls, and a second colour for the same face adds a group
    // instead of replacing the first. A null colour is a group of its own, not a removal.
    EXPECT_EQ(ppColor[0], Red());
    EXPECT_EQ(ppColor[1], Blue());
    EXPECT_EQ(ppColor[2], nullptr);
    EXPECT_EQ(ppElement[0], static_cast<KxmElement*>(m_zBrep.pzFace.Get()));
    EXPECT_EQ(ppElement[1], static_cast<KxmElement*>(m_zBrep.pzFace.Get()));
    EXPECT_EQ(ppElement[2], static_cast<KxmElement*>(m_zBrep.pzFace2.Get()));
    MogFreeMemory(&ppColor);
    MogFreeMemory(&ppElement);
    // The stored form: group 2 has the bool false for "no colour".
    bool bValue = true;
    // bValue starts as true, so the false must come from the stored property. Groups count from 0,
    // which makes the third call group 2.
    EXPECT_TRUE(zCamera.GetAttribute()->GetBoolProperty("$ElementColorImpl/2", &bValue));
    EXPECT_FALSE(bValue);

    // Colours only.
    zCamera.GetAllElementColor(&n, &ppColor, nullptr);
    EXPECT_EQ(n, 3);
    MogFreeMemory(&ppColor);

    zCamera.RemoveAllElementColor();
    zCamera.GetAllElementColor(&n, nullptr, nullptr);
    EXPECT_EQ(n, 0);
    // Removal must clear the element relations too, not just the colours; the type reads as 0 once
    // nothing is stored under the key.
    EXPECT_EQ(zCamera.GetAttribute()->OnGetPropertyTypeForVuqInternalUse("$ElementColorRel/0"), 0u);

}

TEST_F(CameraElementSettingsTest, TheGroupCountIsFoundByProbingAndBisecting)
{
    KxmCamera zCamera(NewCamera(m_pzRep));
    // Even steps take pzFace2 and odd ones pzFace, so five groups arise from only two faces: the
    // count is one of calls, not of distinct elements.
    for (int i = 0; i < 5; ++i)
        zCamera.SetElementColor(i % 2 ? m_zBrep.pzFace : m_zBrep.pzFace2, Red());
    int32_t n = 0;
    // With both arrays null the call only counts. For five groups the search finds 0, 1, 2 and 4,
    // misses 8, then misses 6 and 5, so 4 is the last index and the count is 5.
    zCamera.GetAllElementColor(&n, nullptr, nullptr);
    EXPECT_EQ(n, 5);
    // The sixth group goes to index 5.
    zCamera.SetElementColor(m_zBrep.pzVolume, Blue());
    KxmMaterialColor* pColor = nullptr;
    EXPECT_TRUE(zCamera.GetAttribute()->GetMaterialColorProperty("$ElementColorImpl/5", &pColor));
    EXPECT_EQ(pColor, Blue());

    // Six groups are found by probing 0, 1, 2, 4, 8 and bisecting 4, 6, 5, so
    // a group 3 whose value went missing is met and reported.
    EXPECT_TRUE(zCamera.GetAttribute()->RemoveProperty("$ElementColorImpl/3"));
    KxmMaterialColor** ppColor = nullptr;
    KxmElement** ppElement = nullptr;
    ExpectFailure([&] { zCamera.GetAllElementColor(&n, &ppColor, &ppElement); }, "Lack of essential prpoerty.",
                  "KxmCameraBase::GetAllElementColor");
    // Both pointers went in as null and must still be null, so a failed read leaves the caller no
    // half-filled arrays to free.
    EXPECT_EQ(ppColor, nullptr);
    EXPECT_EQ(ppElement, nullptr);
}

TEST_F(CameraElementSettingsTest, TransformsAreForOccurrencesOnly)
{
    KxmSmartPtr<KxmOccTree> pzTree = m_pzPart->CreateOccTree(m_pzRep);
    KxmSmartPtr<KxmOccurrence> pzOcc = pzTree->GetRootOccurrence();
    KxmCamera zCamera(NewCamera(m_pzModelComp));

    int32_t n = -1;
    double* pdTransform = reinterpret_cast<double*>(&n);
    zCamera.GetAllElementTransform(&n, &pdTransform, nullptr);
    EXPECT_EQ(n, 0);
    // Unlike the colour getter, this one leaves the transform pointer untouched when nothing is
    // stored, so callers must look at the count before using it.
    EXPECT_EQ(pdTransform, reinterpret_cast<double*>(&n));

    double adMatrix[16];
    // Gives sixteen different values from -3 to 4.5, so a swapped or transposed entry shows up.
    // Multiples of 0.5 are exact in binary, which allows the comparison without a tolerance.
    for (int i = 0; i < 16; ++i)
        adMatrix[i] = i * 0.5 - 3;
    zCamera.SetElementTransform(pzOcc, adMatrix);
    KxmElement** ppElement = nullptr;
    zCamera.GetAllElementTransform(&n, &pdTransform, &ppElement);
    ASSERT_EQ(n, 1);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(pdTransform[i], adMatrix[i]) << i;
    EXPECT_EQ(ppElement[0], static_cast<KxmElement*>(pzOcc.Get()));
    MogFreeMemory(&pdTransform);
    MogFreeMemory(&ppElement);

    // A face is an element but no occurrence, so its transform is refused even though the matrix
    // is valid. The next call has a valid occurrence and a null matrix, so each check is met
    // alone.
    ExpectFailure([&] { zCamera.SetElementTransform(m_zBrep.pzFace, adMatrix); },
                  "pzElement->IsKindOf(KXM_RUNTIME_CLASS(KxmOccurrence))", "KxmCameraBase::SetElementTransform");
    ExpectFailure([&] { zCamera.SetElementTransform(pzOcc, nullptr); }, "adTransform != NULL",
                  "KxmCameraBase::SetElementTransform");
    zCamera.RemoveAllElementTransform();
    zCamera.GetAllElementTransform(&n, &pdTransform, nullptr);
    EXPECT_EQ(n, 0);
}

TEST_F(CameraElementSettingsTest, VisibilityLookupFollowsItsOrderDirectAndThroughReferences)
{
    // Runs the same steps with the camera in the faces' owner and then in another one. Lookups by
    // face must agree in both; only the listed elements differ.
    for (bool bSameOwner : {true, false}) {
        SCOPED_TRACE(bSameOwner ? "direct" : "through a reference");
        KxmCamera zCamera(NewCamera(bSameOwner ? KxmSmartPtr<KxmElementOwner>(m_pzRep) : m_pzModelComp));
        // Starts as true so that the lookup has to set it to false itself when the face has no
        // setting.
        bool bFound = true;
        EXPECT_EQ(zCamera.GetElementVisibility(m_zBrep.pzFace, &bFound), 0);
        EXPECT_FALSE(bFound);

        zCamera.SetElementVisibility(m_zBrep.pzFace, KXM_CAMERA_VISIBILITY_VISIBLE);
        EXPECT_EQ(zCamera.GetElementVisibility(m_zBrep.pzFace, &bFound), KXM_CAMERA_VISIBILITY_VISIBLE);
        EXPECT_TRUE(bFound);
        // The older setting still counts: "Visible" comes before "Invisible"
        // on one element, and the first reference to the element wins.
        zCamera.SetElementVisibility(m_zBrep.pzFace, KXM_CAMERA_VISIBILITY_INVISIBLE);
        EXPECT_EQ(zCamera.GetElementVisibility(m_zBrep.pzFace, &bFound), KXM_CAMERA_VISIBILITY_VISIBLE);

        int32_t n = 0;
        KxmElement** ppElement = nullptr;
        // The face was set to visible and then to invisible, yet it is still listed once as
        // visible, because the second call did not take the first setting away.
        zCamera.GetVisibilitySpecifiedElement(KXM_CAMERA_VISIBILITY_VISIBLE, &n, &ppElement);
        ASSERT_EQ(n, 1);
        // Another owner's element comes back as its imported element.
        if (bSameOwner) {
            EXPECT_EQ(ppElement[0], static_cast<KxmElement*>(m_zBrep.pzFace.Get()));
        } else {
            EXPECT_NE(ppElement[0], static_cast<KxmElement*>(m_zBrep.pzFace.Get()));
            EXPECT_TRUE(ppElement[0]->IsKindOf(KXM_RUNTIME_CLASS(KxmImportedElementBase)));
        }
        MogFreeMemory(&ppElement);
        zCamera.GetVisibilitySpecifiedElement(KXM_CAMERA_VISIBILITY_AS_IS, &n, &ppElement);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(ppElement, nullptr);

        // One call must drop both settings made above. Both lists are checked, since a leftover in
        // either would bring the face back into later lookups.
        zCamera.RemoveElementVisibility(m_zBrep.pzFace);
        EXPECT_EQ(zCamera.GetElementVisibility(m_zBrep.pzFace, &bFound), 0);
        EXPECT_FALSE(bFound);
        zCamera.GetVisibilitySpecifiedElement(KXM_CAMERA_VISIBILITY_INVISIBLE, &n, nullptr);
        EXPECT_EQ(n, 0);
        zCamera.GetVisibilitySpecifiedElement(KXM_CAMERA_VISIBILITY_VISIBLE, &n, nullptr);
        EXPECT_EQ(n, 0);

        ExpectFailure([&] { zCamera.SetElementVisibility(m_zBrep.pzFace, 3); }, "Invalid eVisibility",
                      "st_SetCameraElementVisibility");
        // The refused value 3 must leave nothing behind, so the visible list is still empty after
        // the failure.
        zCamera.GetVisibilitySpecifiedElement(KXM_CAMERA_VISIBILITY_VISIBLE, &n, nullptr);
        EXPECT_EQ(n, 0);
    }
}

TEST_F(CameraElementSettingsTest, AnnotationsAndElementsAreKeptApart)
{
    KxmCapture zCapture(KxmCapture::CreateCapture(m_pzSession, 1));
    // Attributes of type 30001 and AX_NOTE both count as annotations: the element setters tried
    // here refuse them, and the Pmi calls further down accept them.
    KxmSmartPtr<KxmAttribute> pzAnnotation = NewAttr(30001);
    KxmSmartPtr<KxmAttribute> pzNote = NewAttr(AX_NOTE);
    ExpectFailure([&] { zCapture.SetElementColor(pzAnnotation, Red()); }, "!st_IsAllowedAsPmi(pzElement, false)",
                  "KxmCameraBase::SetElementColor");
    ExpectFailure([&] { zCapture.SetElementVisibility(pzNote, 1); }, "!st_IsAllowedAsPmi( pzElement, false )",
                  "KxmCameraBase::SetElementVisibility");
    // The reverse direction: a face is no annotation, so the Pmi setter refuses it.
    ExpectFailure([&] { zCapture.SetPmiVisibility(m_zBrep.pzFace, 1); }, "st_IsAllowedAsPmi( pzPmi, true)",
                  "KxmCameraBase::SetPmiVisibility");

    // A wrapper fresh from Make, with no annotation assigned to it here, is already refused as an
    // element.
    KxmSmartPtr<KxmAnnotationWrapper> pzWrapper = Make<KxmAnnotationWrapper>();
    ExpectFailure([&] { zCapture.SetElementColor(pzWrapper, Red()); }, "!st_IsAllowedAsPmi(pzElement, false)",
                  "KxmCameraBase::SetElementColor");

    zCapture.SetPmiVisibility(pzNote, KXM_CAMERA_VISIBILITY_INVISIBLE);
    zCapture.SetPmiVisibility(pzAnnotation, KXM_CAMERA_VISIBILITY_AS_IS);
    bool bFound = false;
    EXPECT_EQ(zCapture.GetPmiVisibility(pzNote, &bFound), KXM_CAMERA_VISIBILITY_INVISIBLE);
    EXPECT_TRUE(bFound);
    // AS_IS is a stored setting like the others, so bFound is true here. It is bFound, not the
    // returned value, that tells it from an element without a setting.
    EXPECT_EQ(zCapture.GetPmiVisibility(pzAnnotation, &bFound), KXM_CAMERA_VISIBILITY_AS_IS);
    EXPECT_TRUE(bFound);
    int32_t n = 0;
    // Counts just the note, as the other annotation is stored as AS_IS.
    zCapture.GetVisibilitySpecifiedPmi(KXM_CAMERA_VISIBILITY_INVISIBLE, &n, nullptr);
    EXPECT_EQ(n, 1);
    zCapture.RemovePmiVisibility(pzNote);
    EXPECT_EQ(zCapture.GetPmiVisibility(pzNote, &bFound), 0);
    EXPECT_FALSE(bFound);
}

TEST_F(CameraElementSettingsTest, DefaultsAreStoredAsColourAndTexts)
{
    KxmCamera zCamera(NewCamera(m_pzModelComp));
    // Starts as red so that the null read back must have been written by the getter.
    KxmMaterialColor* pColor = Red();
    zCamera.SetDefaultElementColor(nullptr);
    zCamera.GetDefaultElementColor(&pColor);
    EXPECT_EQ(pColor, nullptr);
    zCamera.SetDefaultElementColor(Blue());
    zCamera.GetDefaultElementColor(&pColor);
    EXPECT_EQ(pColor, Blue());
    // Setting null after blue must erase the stored colour; otherwise the getter would still
    // return blue.
    zCamera.SetDefaultElementColor(nullptr);
    zCamera.GetDefaultElementColor(&pColor);
    EXPECT_EQ(pColor, nullptr);

    int32_t e = -1;
    zCamera.GetDefaultElementVisibility(&e);
    EXPECT_EQ(e, 0);
    zCamera.SetDefaultElementVisibility(KXM_CAMERA_VISIBILITY_INVISIBLE);
    // The two defaults get different values, so a setter or getter using the other one's key would
    // be noticed below.
    zCamera.SetDefaultPmiVisibility(KXM_CAMERA_VISIBILITY_VISIBLE);
    std::string strText;
    EXPECT_TRUE(zCamera.GetAttribute()->GetTextProperty("$DefaultElementVisibility", &strText));
    EXPECT_EQ(strText, "Invisible");
    zCamera.GetDefaultElementVisibility(&e);
    EXPECT_EQ(e, 2);
    zCamera.GetDefaultPmiVisibility(&e);
    EXPECT_EQ(e, 1);
    ExpectFailure([&] { zCamera.SetDefaultElementVisibility(3); }, "Invalid eVisibility",
                  "KxmCameraBase::SetDefaultElementVisibility");
    // The refused value 3 must not disturb the earlier default, which still reads as invisible, 2.
    zCamera.GetDefaultElementVisibility(&e);
    EXPECT_EQ(e, 2);
    // A text of other code leaves the output alone.
    zCamera.GetAttribute()->SetTextProperty("$DefaultPmiVisibility", "visible");
    // 7 is not a visibility the getter returns, so finding it unchanged shows that nothing was
    // written. The lower-case text does not match "Visible", so case counts.
    e = 7;
    zCamera.GetDefaultPmiVisibility(&e);
    EXPECT_EQ(e, 7);
}

} // namespace

} // namespace attr_test
} // namespace mox
