/*
 * Exercises the camera's clipping planes, section settings, hatching and layer filter through a
 * KxmCamera handle over one camera in the model component. Values are written and read back
 * through the handle, while some checks look at the stored property keys directly to pin the
 * storage layout. A few tests write properties past the handle to build states its setters do not
 * produce. Failure cases also check that a rejected call leaves earlier values in place.
 */
#include "mox_attribute/KxmAttributeFunctionTestSupport.h"
#include "mox_attribute/KxmCamera.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmMaterialColor.h"

namespace mox {
namespace attr_test {

namespace {

const double s_adRotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const double s_adTranslation[3] = {0, 0, 0};
// Three different components let a single element check show that the right coordinate came back.
const double s_adOrigin[3] = {1, 2, 3};
const double s_adU[3] = {1, 0, 0};
const double s_adV[3] = {0, 1, 0};

class CameraSectionsTest : public AttributeFunctionTest {
protected:
    void SetUp() override
    {
        AttributeFunctionTest::SetUp();
        m_pzCamera = KxmCamera::CreateCamera(m_pzSession, 1, 0, s_adRotation, s_adTranslation);
    }
    void TearDown() override
    {
        // The camera is released before the base class tears down; as a member it would otherwise
        // be held until the fixture is destroyed, which happens after TearDown.
        m_pzCamera = nullptr;
        AttributeFunctionTest::TearDown();
    }
    // Reads the stored type of a key straight from the attribute; the tests take 0 to mean that
    // the key is absent.
    uint32_t TypeOf(const char* acKey) const
    {
        return static_cast<uint32_t>(m_pzCamera->OnGetPropertyTypeForVuqInternalUse(acKey));
    }
    KxmSmartPtr<KxmAttribute> m_pzCamera;
};

TEST_F(CameraSectionsTest, ClippingPlanesAreCountedAndStoredAsPointAndDirections)
{
    KxmCamera zCamera(m_pzCamera);
    double adO[3] = {9, 9, 9};
    double adU[3];
    double adV[3];
    // With no plane stored the read answers false and leaves the 9s in the output array.
    EXPECT_EQ(zCamera.GetClippingPlaneNum(), 0);
    EXPECT_FALSE(zCamera.GetClippingPlane(adO, adU, adV));
    EXPECT_EQ(adO[0], 9.0);

    zCamera.SetClippingPlane(s_adOrigin, s_adU, s_adV);
    EXPECT_EQ(zCamera.GetClippingPlaneNum(), 1);
    EXPECT_EQ(TypeOf("$ClippingPlane/Origin"), 65540u);
    EXPECT_EQ(TypeOf("$ClippingPlane/UVec"), 131076u);
    EXPECT_EQ(TypeOf("$ClippingPlane/VVec"), 131076u);
    // Plane 0 is stored without an index in its keys, while later planes have one, as in
    // "$ClippingPlane/2/UVec". Data written under "/0/" would be a different key.
    EXPECT_EQ(TypeOf("$ClippingPlane/0/Origin"), 0u);
    EXPECT_TRUE(zCamera.GetClippingPlane(adO, adU, adV));
    EXPECT_EQ(adO[2], 3.0);
    EXPECT_EQ(adV[1], 1.0);

    // Writing index 2 when one plane exists raises the count to 3, the index plus one. Index 1
    // becomes a gap that is counted but reads as false. The origin passed here is s_adV, hence the
    // 1.0 at adO[1].
    zCamera.SetClippingPlaneAt(2, s_adV, s_adU, s_adV);
    EXPECT_EQ(zCamera.GetClippingPlaneNum(), 3);
    EXPECT_FALSE(zCamera.GetClippingPlaneAt(1, adO, adU, adV));
    EXPECT_TRUE(zCamera.GetClippingPlaneAt(2, adO, adU, adV));
    EXPECT_EQ(adO[1], 1.0);
    EXPECT_EQ(TypeOf("$ClippingPlane/2/UVec"), 131076u);
    // Writing below the count keeps it.
    zCamera.SetClippingPlaneAt(1, s_adOrigin, s_adU, s_adV);
    EXPECT_EQ(zCamera.GetClippingPlaneNum(), 3);

    ExpectFailure([&] { zCamera.SetClippingPlaneAt(-1, s_adOrigin, s_adU, s_adV); }, "iIndex >= 0",
                  "KxmCameraBase::SetClippingPlaneAt");
    // Index 4 would raise the count to 5, so the count of 3 checked afterwards shows that the null
    // direction was rejected before the count changed.
    ExpectFailure([&] { zCamera.SetClippingPlaneAt(4, s_adOrigin, nullptr, s_adV); }, "adUVec != NULL",
                  "KxmCameraBase::SetClippingPlaneAt");
    EXPECT_EQ(zCamera.GetClippingPlaneNum(), 3);

    zCamera.RemoveClippingPlane();
    EXPECT_EQ(zCamera.GetClippingPlaneNum(), 0);
    // Removal must also clear planes with an indexed key, not just plane 0.
    EXPECT_EQ(TypeOf("$ClippingPlane/2/Origin"), 0u);

    // Plane 0 without a count counts as one plane; a missing direction is reported.
    m_pzCamera->SetFloatingPoint3Property("$ClippingPlane/Origin", s_adOrigin, KxmEnumPropertyType(65540));
    EXPECT_EQ(zCamera.GetClippingPlaneNum(), 1);
    ExpectFailure([&] { zCamera.GetClippingPlane(adO, adU, adV); }, "bFound", "KxmCameraBase::GetClippingPlaneAt");
    zCamera.RemoveClippingPlane();
    EXPECT_EQ(zCamera.GetClippingPlaneNum(), 0);

    // A count from stored data far beyond what is stored is walked by the
    // stored keys, not plane by plane.
    zCamera.SetClippingPlaneAt(1000000, s_adOrigin, s_adU, s_adV);
    zCamera.SetClippingPlane(s_adOrigin, s_adU, s_adV);
    m_pzCamera->SetIntegerProperty("$ClippingPlane/Num", 2147483647);
    EXPECT_EQ(zCamera.GetClippingPlaneNum(), 2147483647);
    // The largest int32_t is refused as an index because the count, index plus one, would
    // overflow.
    ExpectFailure([&] { zCamera.SetClippingPlaneAt(2147483647, s_adOrigin, s_adU, s_adV); },
                  "iIndex < std::numeric_limits<int32_t>::max()", "KxmCameraBase::SetClippingPlaneAt");
    zCamera.RemoveClippingPlane();
    EXPECT_EQ(zCamera.GetClippingPlaneNum(), 0);
    EXPECT_EQ(TypeOf("$ClippingPlane/1000000/VVec"), 0u);
    EXPECT_EQ(TypeOf("$ClippingPlane/Origin"), 0u);
}

TEST_F(CameraSectionsTest, SectionSettingsReadBackAndAbsentOnesLeaveTheOutput)
{
    KxmCamera zCamera(m_pzCamera);
    // The start values differ from what a default would likely give, so an absent setting that
    // wrote to the output would show up.
    int32_t e = -5;
    bool b = true;
    KxmMaterialColor* pColor = nullptr;
    EXPECT_FALSE(zCamera.GetSectionType(&e));
    EXPECT_FALSE(zCamera.GetSectionCapExistence(&b));
    EXPECT_FALSE(zCamera.GetSectionCurveColor(&pColor));
    EXPECT_EQ(e, -5);
    EXPECT_TRUE(b);

    KxmMaterialColor* pRed = m_pzSession->GetMaterialColorInstanceForRGB(1, 0, 0);
    KxmMaterialColor* pGrey = m_pzSession->GetMaterialColorInstanceForRGB(0.5, 0.5, 0.5);
    zCamera.SetSectionType(4);
    zCamera.SetSectionRelationType(0, 12);
    zCamera.SetSectionCapExistence(false);
    zCamera.SetSectionCurveExistence(true);
    zCamera.SetSectionCapColor(pRed);
    zCamera.SetSectionCurveColor(pGrey);
    EXPECT_TRUE(zCamera.GetSectionType(&e));
    EXPECT_EQ(e, 4);
    EXPECT_TRUE(zCamera.GetSectionRelationType(0, &e));
    EXPECT_EQ(e, 12);
    // Relation types are kept per index: a value at index 0 does not make index 7 readable.
    EXPECT_FALSE(zCamera.GetSectionRelationType(7, &e));
    EXPECT_TRUE(zCamera.GetSectionCapExistence(&b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(zCamera.GetSectionCurveExistence(&b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(zCamera.GetSectionCapColor(&pColor));
    // Colors are compared by pointer: the getter must hand back the very instance that was set.
    // The cap and curve colors differ, so mixing up the two settings would be noticed.
    EXPECT_EQ(pColor, pRed);
    EXPECT_TRUE(zCamera.GetSectionCurveColor(&pColor));
    EXPECT_EQ(pColor, pGrey);
    ExpectFailure([&] { zCamera.SetSectionCapColor(nullptr); }, "pzColor", "KxmCameraBase::SetSectionCapColor");
    ExpectFailure([&] { zCamera.GetSectionType(nullptr); }, "peType != NULL", "KxmCameraBase::GetSectionType");
}

TEST_F(CameraSectionsTest, HatchingIsReplacedAndReadResolvedOrAsStored)
{
    KxmCamera zCamera(m_pzCamera);
    zCamera.SetHatching({m_zBrep.pzFace, m_zBrep.pzFace2, m_zBrep.pzVolume});
    // The vector starts with an unrelated element, and three entries come back, so GetHatching
    // replaces the contents, unlike the folder getters, which append.
    std::vector<KxmSmartPtr<KxmElement>> v{m_pzPart};
    zCamera.GetHatching(&v);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1], m_zBrep.pzFace2);
    // A second call replaces the stored set: one entry remains, not four.
    zCamera.SetHatching({m_zBrep.pzVolume});
    zCamera.GetHatching(&v);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], m_zBrep.pzVolume);
    // The camera lives in the model component: the volume of a representation
    // is held through an imported element.
    zCamera.GetHatchingAsElementOrImportedElement(&v);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(v[0]->IsKindOf(KXM_RUNTIME_CLASS(KxmImportedElementBase)));
    zCamera.SetHatching({});
    zCamera.GetHatching(&v);
    EXPECT_TRUE(v.empty());
}

TEST_F(CameraSectionsTest, TheLayerFilterIsOneAttributeOfTheCamerasOwner)
{
    KxmCamera zCamera(m_pzCamera);
    // The output starts non-null to show that a failed read resets it to null, unlike the section
    // getters, which leave their output alone.
    KxmSmartPtr<KxmAttribute> pzFilter = m_pzCamera;
    EXPECT_FALSE(zCamera.GetLayerFilter(&pzFilter));
    EXPECT_TRUE(pzFilter.IsNull());

    KxmSmartPtr<KxmAttribute> pzFirst;
    KxmSmartPtr<KxmAttribute> pzSecond;
    MogCreateAttribute(40, m_pzModelComp, &pzFirst);
    MogCreateAttribute(40, m_pzModelComp, &pzSecond);
    zCamera.SetLayerFilter(pzFirst);
    // Setting a second filter must drop the first; if both stayed, the read below would fail its
    // check for exactly one.
    zCamera.SetLayerFilter(pzSecond);
    EXPECT_TRUE(zCamera.GetLayerFilter(&pzFilter));
    EXPECT_EQ(pzFilter, pzSecond);

    KxmSmartPtr<KxmAttribute> pzForeign;
    MogCreateAttribute(40, m_pzRep, &pzForeign);
    // A filter of another owner is refused before the current one is removed, so pzSecond is still
    // returned afterwards.
    ExpectFailure([&] { zCamera.SetLayerFilter(pzForeign); },
                  "m_pzAttribute->GetElementOwner() == pzFilter->GetElementOwner()", "KxmCameraBase::SetLayerFilter");
    EXPECT_TRUE(zCamera.GetLayerFilter(&pzFilter));
    EXPECT_EQ(pzFilter, pzSecond);

    // A null filter clears the setting. The read then takes a null output pointer, as a caller may
    // just want to know whether a filter exists.
    zCamera.SetLayerFilter(KxmSmartPtr<KxmAttribute>());
    EXPECT_FALSE(zCamera.GetLayerFilter(nullptr));

    // Two filters can only come from stored data.
    m_pzCamera->InsertElementProperty("$LayerFilter", KxmSmartPtr<KxmElement>(pzFirst));
    m_pzCamera->InsertElementProperty("$LayerFilter", KxmSmartPtr<KxmElement>(pzSecond));
    ExpectFailure([&] { zCamera.GetLayerFilter(&pzFilter); }, "nFilter == 1", "KxmCameraBase::GetLayerFilter");
}

} // namespace

} // namespace attr_test
} // namespace mox
