// Display and layer properties handed from object-model B-rep elements to
// version-2 copies: which attribute each key reaches, what leaves the source
// and what stays, and the keys of a wrong type.
#include "vuq_element/conversion/KelMoxBrepToVuqConverter2.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/brep/KxmBrepSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <limits>
#include <cmath>

using mox::KxmSmartPtr;

namespace {

// One cube supplies both sides of a hand-over: a test sets properties on the object-model side of
// one element and hands over another element's handle as the copy. Source and copy therefore need
// different indices wherever a changed attribute or a removed key is to prove a transfer.
class PropertyTransferTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        axtest::KernelBodyFixture::SetUp();
        NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
    }
    // The converter holds its sources: it goes before the session does.
    void TearDown() override
    {
        m_pzConverter.reset();
        axtest::KernelBodyFixture::TearDown();
    }
    static bool Has(const mox::KxmElement& z, const char* acKey)
    {
        // Null for the value asks only whether the key is there, whatever its type, so this also
        // works for keys stored with the wrong type.
        return z.GetProperty(mox::KxmPropertyKey(acKey), nullptr);
    }
    // Red with alpha 0.75. The transparency expected from it is a percentage of the rest: (1 -
    // 0.75) * 100 = 25.
    mox::KxmMaterialColor* HalfRed() const
    {
        return m_pzSession->GetMaterialColorInstanceFor(mox::MogMaterialColor{mox::MATERIAL_COLOR_RGBA, {1, 0, 0, 0.75}});
    }
    // Works out the expected colour id with the same conversion the converter's colour step names
    // in its errors, so that no test has to hard-code an id. The start value -2 makes a call that
    // stores nothing show up in the comparison.
    static int ColorIdOf(const mox::KxmMaterialColor* pz)
    {
        int iId = -2;
        EXPECT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(pz->GetValue(), &iId));
        return iId;
    }
    // The keys of an edge are held by its curve, so the source of the curve and edge steps is
    // reached through the object-model edge.
    KxmSmartPtr<mox::KxmBrepCurve> CurveOf(int iEdge) const
    {
        return axtest::BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge.at(iEdge))->GetCurve();
    }
    // The element-layer counterpart of CurveOf: from an edge handle to the handle of its curve,
    // which is what the curve display step writes to.
    static AX_ELEMENT* CurveHandleOf(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pzEdge, &pz));
        return pz;
    }
    axtest::BrepHandles m_zCube;
    // Held by pointer so that TearDown can destroy the converter, and with it the source
    // references, ahead of the base fixture.
    std::unique_ptr<vuq::KelMoxBrepToVuqConverter2> m_pzConverter = std::make_unique<vuq::KelMoxBrepToVuqConverter2>();
    // Bound to the object above, so it must stay declared after m_pzConverter and must not be used
    // once TearDown has reset the pointer.
    vuq::KelMoxBrepToVuqConverter2& m_zConverter = *m_pzConverter;
};

TEST_F(PropertyTransferTest, AFacesColourAndLineTypeMoveAndItsOtherKeysStay)
{
    const KxmSmartPtr<mox::KxmBrepFace> pzSource = axtest::BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[0]);
    mox::KxmMaterialColor* pzColor = HalfRed();
    pzSource->SetMaterialColorProperty("$Color", pzColor);
    pzSource->SetIntegerProperty("$LineType", 7);
    // A layer key is none of the display step's business; it is set here to show that the step
    // removes only the keys it handles.
    pzSource->SetIntegerProperty("$Layer", 12);
    AX_ELEMENT* pzCopy = m_zCube.vFace[1];
    int iDisplayBefore = -2;
    // The source gets no "$Display", so attribute 1 of the copy has to come out of the call with
    // the value read here.
    ASSERT_EQ(0, ax_GetFaceDispAttr(pzCopy, 1, &iDisplayBefore));

    EXPECT_TRUE(m_zConverter.PutFaceDisplayProperty(pzSource, pzCopy));
    int iValue = -2;
    EXPECT_EQ(0, ax_GetFaceDispAttr(pzCopy, 4, &iValue));
    EXPECT_EQ(ColorIdOf(pzColor), iValue);
    EXPECT_EQ(0, ax_GetFaceDispAttr(pzCopy, 5, &iValue));
    EXPECT_EQ(25, iValue);
    EXPECT_EQ(0, ax_GetFaceDispAttr(pzCopy, 3, &iValue));
    EXPECT_EQ(7, iValue);
    EXPECT_EQ(0, ax_GetFaceDispAttr(pzCopy, 1, &iValue));
    EXPECT_EQ(iDisplayBefore, iValue);
    EXPECT_FALSE(Has(*pzSource, "$Color"));
    EXPECT_FALSE(Has(*pzSource, "$LineType"));
    EXPECT_TRUE(Has(*pzSource, "$Layer"));
}

// Each integer key of a curve holder and of a point holder reaches its own
// attribute number of the copy.
struct KeyCase {
    const char* acKey;
    // The attribute number given to the display getter of the copy.
    int iKind;
};

TEST_F(PropertyTransferTest, CurveAndPointKeysReachTheirAttributeNumbers)
{
    // The row index also picks the elements and the value: row i uses edge i as source, edge 11 -
    // i as copy and 3 + i as value. For "$LineWidth", i = 3, that is edge 3 to edge 8 with value
    // 6, read back as attribute 4. Sources 0 to 3 and copies 11 to 8 do not meet, so no row sees
    // what another row wrote.
    const KeyCase azCurve[] = {{"$Pick", 2}, {"$Display", 1}, {"$LineType", 3}, {"$LineWidth", 4}};
    for (size_t i = 0; i < sizeof azCurve / sizeof azCurve[0]; ++i) {
        SCOPED_TRACE(azCurve[i].acKey);
        const KxmSmartPtr<mox::KxmBrepCurve> pzSource = CurveOf(static_cast<int>(i));
        pzSource->SetIntegerProperty(azCurve[i].acKey, 3 + static_cast<int>(i));
        AX_ELEMENT* pzCopy = CurveHandleOf(m_zCube.vEdge.at(11 - i));
        EXPECT_TRUE(m_zConverter.PutCurveDisplayProperty(pzSource, pzCopy));
        int iValue = -2;
        EXPECT_EQ(0, ax_GetCurveDispAttr(pzCopy, azCurve[i].iKind, &iValue));
        EXPECT_EQ(3 + static_cast<int>(i), iValue);
        EXPECT_FALSE(Has(*pzSource, azCurve[i].acKey));
    }
    // The same scheme on the eight vertices: sources 0 to 2, copies 7 to 5. A longer table would
    // have to stay below five rows to keep the two ranges apart.
    const KeyCase azPoint[] = {{"$Pick", 2}, {"$Display", 1}, {"$Symbol", 3}};
    for (size_t i = 0; i < sizeof azPoint / sizeof azPoint[0]; ++i) {
        SCOPED_TRACE(azPoint[i].acKey);
        const KxmSmartPtr<mox::KxmBrepPoint> pzSource =
            axtest::BrepObjectOf<mox::KxmBrepVertex>(m_zCube.vVertex.at(i))->GetPoint();
        pzSource->SetIntegerProperty(azPoint[i].acKey, 1);
        AX_ELEMENT* pzPoint = nullptr;
        ASSERT_EQ(0, ax_GetVertexPoint(m_zCube.vVertex.at(7 - i), &pzPoint));
        EXPECT_TRUE(m_zConverter.PutPointDisplayProperty(pzSource, pzPoint));
        int iValue = -2;
        EXPECT_EQ(0, ax_GetPointDispAttr(pzPoint, azPoint[i].iKind, &iValue));
        EXPECT_EQ(1, iValue);
        EXPECT_FALSE(Has(*pzSource, azPoint[i].acKey));
    }
}

TEST_F(PropertyTransferTest, AHolderWithoutDisplayKeysChangesNothing)
{
    const KxmSmartPtr<mox::KxmBrepCurve> pzSource = CurveOf(0);
    pzSource->SetIntegerProperty("$Layer", 4);
    AX_ELEMENT* pzCopy = CurveHandleOf(m_zCube.vEdge[1]);
    // The subscripts are the attribute numbers 1 to 5 themselves, so slot 0 stays unused.
    int aiBefore[6] = {}, aiAfter[6] = {};
    for (int k = 1; k <= 5; ++k)
        ax_GetCurveDispAttr(pzCopy, k, &aiBefore[k]);
    EXPECT_TRUE(m_zConverter.PutCurveDisplayProperty(pzSource, pzCopy));
    for (int k = 1; k <= 5; ++k) {
        ax_GetCurveDispAttr(pzCopy, k, &aiAfter[k]);
        EXPECT_EQ(aiBefore[k], aiAfter[k]) << k;
    }
    // The display step has to leave the layer key alone even when it is the only key the source
    // has.
    EXPECT_TRUE(Has(*pzSource, "$Layer"));
}

TEST_F(PropertyTransferTest, LayersAreCopiedAndALayerOfTheWrongTypeIsPassedOver)
{
    const KxmSmartPtr<mox::KxmBrepCurve> pzSource = CurveOf(0);
    // Text under a key that is read as an integer. The layer step passes it over without throwing
    // and still handles "$LayerText", so one unusable key does not stop the next.
    pzSource->SetTextProperty("$Layer", "not a number");
    pzSource->SetTextProperty("$LayerText", "Rims");
    AX_ELEMENT* pzCopy = m_zCube.vEdge[1];
    int iLayerBefore = -2;
    ASSERT_EQ(0, ax_GetEdgeLayer(pzCopy, &iLayerBefore));
    EXPECT_TRUE(m_zConverter.PutEdgeLayerProperty(pzSource, pzCopy));
    int iLayer = -2;
    EXPECT_EQ(0, ax_GetEdgeLayer(pzCopy, &iLayer));
    // The copy keeps the layer it had; the unreadable key does not reset it.
    EXPECT_EQ(iLayerBefore, iLayer);
    char* acText = nullptr;
    ASSERT_EQ(0, ax_GetEdgeLayerText(pzCopy, &acText));
    EXPECT_STREQ("Rims", acText);
    // The getter hands over a string that the caller has to free. ax_free takes the address of a
    // void pointer, hence the extra variable.
    void* pv = acText;
    ax_free(&pv);
    // The layer keys stay on the source.
    EXPECT_TRUE(Has(*pzSource, "$Layer"));
    EXPECT_TRUE(Has(*pzSource, "$LayerText"));
}

TEST_F(PropertyTransferTest, AVolumesCoincidenceToleranceReplacesTheCopysDefault)
{
    const KxmSmartPtr<mox::KxmBrepVolume> pzSource = axtest::BrepObjectOf<mox::KxmBrepVolume>(m_zCube.vVolume[0]);
    pzSource->SetFloatingPointProperty("$CoincTol", 0.01);
    // The copy comes from a second body, so its tolerance is its own and 0.01 can reach it only
    // from the source. The value arrives unscaled.
    _AX_BODY* pzOther = NewCubeBody({3, 0, 0});
    AX_ELEMENT* pzCopy = axtest::BrepListOf(pzOther, AX_LIST_BODY_VOLUME).at(0);
    EXPECT_TRUE(m_zConverter.PutVolumeProperty(pzSource, pzCopy));
    double dTol = 0.0;
    EXPECT_EQ(0, ax_GetVolPointCoinc(pzCopy, &dTol));
    EXPECT_DOUBLE_EQ(0.01, dTol);
    EXPECT_FALSE(Has(*pzSource, "$CoincTol"));
}

TEST_F(PropertyTransferTest, DisplayKeysOfTheWrongTypeThrowWithTheFailedCheck)
{
    struct {
        const char* acKey;
        const char* acCheck;
    } const azCase[] = {
        {"$Pick", "GetPropertyMajorType() == KXM_PROPTYPE_INTEGER"},
        {"$Color", "GetPropertyMajorType() == KXM_PROPTYPE_COLOR"},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acKey);
        // Both rounds use the same source face, which is why each one has to clean up the key it
        // set.
        const KxmSmartPtr<mox::KxmBrepFace> pzSource = axtest::BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[2]);
        pzSource->SetTextProperty(z.acKey, "2");
        // Opened inside the loop, so that each round looks for its message in a scope of its own.
        QrvErrorLogScope zLog;
        EXPECT_THROW(m_zConverter.PutFaceDisplayProperty(pzSource, m_zCube.vFace[3]), KxuException);
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, z.acCheck));
        // The key that failed stays on the source.
        EXPECT_TRUE(Has(*pzSource, z.acKey));
        // Left in place, the text under "$Pick" would still be there in the "$Color" round. With
        // two bad keys on the face, the check that fails would depend on the order in which the
        // keys are handled.
        pzSource->RemoveProperty(mox::KxmPropertyKey(z.acKey));
    }
    const KxmSmartPtr<mox::KxmBrepVolume> pzVolume = axtest::BrepObjectOf<mox::KxmBrepVolume>(m_zCube.vVolume[0]);
    // An integer is refused under a floating-point key even though 1 could be converted without
    // loss: the check is on the stored type, not on the value.
    pzVolume->SetIntegerProperty("$MinCurveLen", 1);
    EXPECT_THROW(m_zConverter.PutVolumeProperty(pzVolume, m_zCube.vVolume[0]), KxuException);
}

} // namespace

// ---- the copy of a whole comp rep ----

namespace {

// Adds the whole-body copy to the fixture above: the cube is now the source of complete comp reps,
// and the copies land in new bodies of the same model.
class BrepCopyTest : public PropertyTransferTest {
protected:
    KxmSmartPtr<mox::KxmCompRep> SourceRep() const
    {
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        // Relies on the cube made in SetUp staying the first body of the model, also after copies
        // have been added; the rational flag test calls this again once a copy exists.
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(axtest::ModelBodies().front(), &pzRep));
        return pzRep;
    }
    static NF_SURFACE* SurfaceOf(const KxmSmartPtr<mox::KxmBrepFace>& pzFace)
    {
        // Gives write access to the geometry record of the source itself, not to a duplicate. A
        // test that changes it changes what the next copy reads and has to undo its change.
        return const_cast<NF_SURFACE*>(pzFace->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse());
    }
};

TEST_F(BrepCopyTest, ACubeIsCopiedWholeIntoANewBodyWithSharedElementsOnce)
{
    _AX_BODY* pzSource = axtest::ModelBodies().front();
    // A null body asks the converter to create one; the pointer receives it.
    _AX_BODY* pzCopy = nullptr;
    EXPECT_TRUE(m_zConverter.PutCompRepToVuq(nullptr, SourceRep(), &pzCopy)) << axtest::ErrorStackText();
    ASSERT_NE(nullptr, pzCopy);
    ASSERT_NE(pzSource, pzCopy);
    EXPECT_EQ(axtest::CubeCounts(), axtest::BodyCounts(pzCopy));
    EXPECT_EQ(axtest::VertexPoints(pzSource), axtest::VertexPoints(pzCopy));
    EXPECT_EQ(axtest::CubesOf(pzSource), axtest::CubesOf(pzCopy));
    // The source stays as it was.
    EXPECT_EQ(axtest::CubeCounts(), axtest::BodyCounts(pzSource));
    // Every face of the copy is used once, by the copied shell.
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzCopy, AX_LIST_BODY_FACE))
        EXPECT_EQ(1u, axtest::BrepListOf(pzFace, AX_LIST_FACE_TFACE).size());
    // A face met again is not copied again.
    const KxmSmartPtr<mox::KxmBrepFace> pzFace = axtest::BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[0]);
    // Copies are recorded by the identity of the source object, so a pointer newly made from the
    // face, at the base type, still finds the entry.
    AX_ELEMENT* pzFaceCopy = m_zConverter.FindVuqElement(KxmSmartPtr<mox::KxmElement>(pzFace.Get()));
    ASSERT_NE(nullptr, pzFaceCopy);
    // Asking for the face again returns the recorded handle, and the face count below stays at 6.
    EXPECT_EQ(pzFaceCopy, m_zConverter.PutFaceToVuq(pzFace));
    EXPECT_EQ(6, axtest::BrepCount(pzCopy, AX_LIST_BODY_FACE));
}

TEST_F(BrepCopyTest, EachVolumeCallMakesAVolumeButTheFacesOnce)
{
    _AX_BODY* pzCopy = nullptr;
    ASSERT_TRUE(m_zConverter.PutCompRepToVuq(nullptr, SourceRep(), &pzCopy));
    const KxmSmartPtr<mox::KxmBrepVolume> pzVolume = axtest::BrepObjectOf<mox::KxmBrepVolume>(m_zCube.vVolume[0]);
    // Volumes and their shells are made anew by this call, while the faces are taken from the
    // converter's record. The body ends with 2 volumes but still 6 faces.
    AX_ELEMENT* pzSecond = m_zConverter.PutVolumeToVuq(pzCopy, pzVolume);
    ASSERT_NE(nullptr, pzSecond);
    EXPECT_EQ(2, axtest::BrepCount(pzCopy, AX_LIST_BODY_VOLUME));
    EXPECT_EQ(6, axtest::BrepCount(pzCopy, AX_LIST_BODY_FACE));
    // The record holds one copy for each source, so the later volume replaces the earlier one in
    // the lookup.
    EXPECT_EQ(pzSecond, m_zConverter.FindVuqElement(KxmSmartPtr<mox::KxmElement>(pzVolume.Get())));
    // The faces now have one use in each of the two shells.
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzCopy, AX_LIST_BODY_FACE))
        EXPECT_EQ(2u, axtest::BrepListOf(pzFace, AX_LIST_FACE_TFACE).size());
}

// A rational flag is lowered only when the weights are read as equal; a
// check that cannot decide keeps what was stored.
TEST_F(BrepCopyTest, ARationalFlagIsLoweredOnlyByADecidedCheck)
{
    struct {
        const char* acName;
        bool bUnreadableWeight;
        int iExpected;
    } const azCase[] = {{"equal weights", false, 0}, {"unreadable weight", true, 1}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        const KxmSmartPtr<mox::KxmBrepFace> pzFace = axtest::BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[0]);
        NF_SURFACE* pzSurface = SurfaceOf(pzFace);
        // Both flags are raised again in each round, so a result of 0 can only come from the check
        // made during the copy.
        pzSurface->uratflg = 1;
        pzSurface->vratflg = 1;
        if (z.bUnreadableWeight)
            pzSurface->cpnt[3] = std::numeric_limits<double>::quiet_NaN();
        // A new converter for each round. One that had already copied the face would hand back the
        // recorded surface of the first round and never look at the changed weight.
        vuq::KelMoxBrepToVuqConverter2 zConverter;
        _AX_BODY* pzCopy = nullptr;
        zConverter.PutCompRepToVuq(nullptr, SourceRep(), &pzCopy);
        AX_ELEMENT* pzTSur =
            zConverter.FindVuqElement(KxmSmartPtr<mox::KxmElement>(pzFace->GetTSurface().Get()));
        ASSERT_NE(nullptr, pzTSur);
        NF_SURFACE* pzCopied = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pzCopied));
        EXPECT_EQ(z.iExpected, pzCopied->uratflg);
        EXPECT_EQ(z.iExpected, pzCopied->vratflg);
        // Index 3 is the weight of the first control point. The source was changed in place, so
        // the weight is put back before the next round or the tear-down meets it.
        pzSurface->cpnt[3] = 1.0;
    }
}

TEST_F(BrepCopyTest, DisplayKeysMoveToTheCopyAndLayersAreCopied)
{
    const KxmSmartPtr<mox::KxmBrepFace> pzFace = axtest::BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[2]);
    pzFace->SetIntegerProperty("$LineType", 5);
    const KxmSmartPtr<mox::KxmBrepCurve> pzCurve = CurveOf(3);
    // Set on the curve but expected on the copy of the edge, since the layer step for edges reads
    // the curve and writes the edge.
    pzCurve->SetIntegerProperty("$Layer", 9);
    _AX_BODY* pzCopy = nullptr;
    ASSERT_TRUE(m_zConverter.PutCompRepToVuq(nullptr, SourceRep(), &pzCopy));
    AX_ELEMENT* pzFaceCopy = m_zConverter.FindVuqElement(KxmSmartPtr<mox::KxmElement>(pzFace.Get()));
    int iValue = -2;
    EXPECT_EQ(0, ax_GetFaceDispAttr(pzFaceCopy, 3, &iValue));
    EXPECT_EQ(5, iValue);
    EXPECT_FALSE(Has(*pzFace, "$LineType"));
    AX_ELEMENT* pzEdgeCopy = m_zConverter.FindVuqElement(
        KxmSmartPtr<mox::KxmElement>(axtest::BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[3]).Get()));
    ASSERT_NE(nullptr, pzEdgeCopy);
    EXPECT_EQ(0, ax_GetEdgeLayer(pzEdgeCopy, &iValue));
    EXPECT_EQ(9, iValue);
    // Unlike "$LineType" above, which moved, the layer key is only copied and remains on the
    // source.
    EXPECT_TRUE(Has(*pzCurve, "$Layer"));
}

} // namespace
