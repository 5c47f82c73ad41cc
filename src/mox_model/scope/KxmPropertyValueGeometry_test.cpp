// Property values that hold NURBS geometry, polygon sets, colours and
// hatching patterns.
#include "mox_model/scope/KxmPropertyValue.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogNurbsArchive.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "hdr/testing/FuzzSeed.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace mox {
namespace {

using test::Bytes;
using test::Load;
using test::Store;
using test::ThrowsWith;

// Makes a 3D curve of order 2 with two control points, (dX, 0, 0) and (dX + 1, 2, 3), both of
// weight 1; NewCurve(5) runs from (5, 0, 0) to (6, 2, 3). The four knots are the point count plus
// the order. The caller owns the result and must free it, which the tests do by wrapping it in
// CurvePtr.
NW_CURVE* NewCurve(double dX)
{
    const double adPoints[8] = {dX, 0, 0, 1, dX + 1, 2, 3, 1};
    const double adKnots[4] = {0, 0, 1, 1};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, adPoints, adKnots, 3, 0, &p));
    p->clsflg = 0;
    p->type = 0;
    p->plnflg = 1;
    return p;
}

// nwFreNbs takes the address of a pointer, so it gets that of the by-value parameter; the pointer
// inside the unique_ptr is not touched.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// The x of the first control point serves as a curve's fingerprint: it equals the dX given to
// NewCurve until a move or a scaling changes it. With weight 1 no division is needed.
double FirstX(const NW_CURVE* p)
{
    return p->cpnt[0];
}

// Follows one record through its count: 1 when made, 2 with zCopy, 1 again once zCopy gets its own
// curve, 2 with zShared, and 1 after zValue is cleaned up.
TEST(KxmPropertyValueGeometry, CurvesAreCopiedInAndSharedBetweenValues)
{
    CurvePtr pzCurve(NewCurve(5));
    KxmPropertyValue zValue(pzCurve.get(), KXM_PROPTYPE_3D_CURVE);
    EXPECT_EQ(KXM_PROPTYPE_3D_CURVE, zValue.GetEnumPropertyType().GetValue());
    ASSERT_NE(nullptr, zValue.GetCurve());
    EXPECT_NE(pzCurve.get(), zValue.GetCurve());
    // Changing the source after construction tells a deep copy from a kept pointer: the value must
    // still show 5.
    pzCurve->cpnt[0] = 99;
    EXPECT_EQ(5.0, FirstX(zValue.GetCurve()));

    // A copy shares the record; setting one gives it a new record.
    KxmPropertyValue zCopy(zValue);
    // Equal addresses prove that copying a value shares the record and does not clone the curve.
    EXPECT_EQ(zValue.GetCurve(), zCopy.GetCurve());
    CurvePtr pzOther(NewCurve(7));
    // The setter must not write into the shared record, or zValue would turn to 7 as well. The
    // sub-kind stays too, because SetCurve leaves the type alone.
    zCopy.SetCurve(pzOther.get());
    EXPECT_EQ(KXM_PROPTYPE_3D_CURVE, zCopy.GetEnumPropertyType().GetValue());
    EXPECT_EQ(7.0, FirstX(zCopy.GetCurve()));
    EXPECT_EQ(5.0, FirstX(zValue.GetCurve()));

    // Releasing the first value leaves the second one's curve intact.
    KxmPropertyValue zShared(zValue);
    zValue.CleanUp();
    EXPECT_EQ(5.0, FirstX(zShared.GetCurve()));

    // The cast picks the curve constructor; a bare nullptr would fit the one taking const double*
    // equally well and not compile.
    EXPECT_TRUE(ThrowsWith([] { KxmPropertyValue z(static_cast<const NW_CURVE*>(nullptr), KXM_PROPTYPE_CURVE); },
                           "pzCurve != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { KxmPropertyValue z(pzCurve.get(), KXM_PROPTYPE_SURFACE); },
                           "eType.GetMajorType() == KXM_PROPTYPE_CURVE"));
    // The payload is a union, so a getter of the wrong kind would read a curve record as a
    // surface; the check of the major type stops that first.
    EXPECT_TRUE(ThrowsWith([&] { zShared.GetSurface(); }, "GetPropertyMajorType() == KXM_PROPTYPE_SURFACE"));
}

// Sends one value of each geometry kind through an archive, in plain and in memento mode. The head
// of the curve value is also compared byte by byte, so a change in the stored form shows up even
// if writer and reader change together.
TEST(KxmPropertyValueGeometry, GeometryValuesWriteTheirRecordsAndReadThemBack)
{
    CurvePtr pzCurve(NewCurve(1));
    const KxmPropertyValue zCurve(pzCurve.get(), KXM_PROPTYPE_3D_CURVE);

    const double adPoints[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adKnots[4] = {0, 0, 1, 1};
    NF_SURFACE* pSurface = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adPoints, adKnots, adKnots, &pSurface));
    const KxmPropertyValue zSurface(pSurface);
    // The value holds its own deep copy, so the source surface can be freed at once; the volume
    // below is treated the same way.
    nfFreNbf(&pSurface);

    // 2 * 2 * 2 control points of four doubles make 32. All are equal, so the check of a single
    // one after reading does not depend on the storage order.
    std::vector<double> vdVolume(2 * 2 * 2 * 4, 0.25);
    NV_VOLUME* pVolume = nullptr;
    ASSERT_EQ(0, nvStNURB(2, 2, 2, 2, 2, 2, vdVolume.data(), adKnots, adKnots, adKnots, &pVolume));
    const KxmPropertyValue zVolume(pVolume);
    nvFreNbv(&pVolume);

    KxmDefaultPolygonSet zSet(2, 2);
    const KxmPropertyValue zPolygons(&zSet);
    EXPECT_EQ(KXM_PROPTYPE_POLYGON_SET, zPolygons.GetEnumPropertyType().GetValue());
    EXPECT_NE(&zSet, zPolygons.GetDefaultPolygonSet());

    // The curve value: its whole type (255 and four bytes), then the record.
    const Bytes vRecord = Store(true, [&](KxmArchive& ar) { MogSerializeNwCurve(ar, pzCurve.get()); });
    // The four bytes after 255 are 0x0001000C with the low byte first: major type 12 in the lower
    // half and the sub-kind above it. Writing only the major type would lose the difference
    // between a 3D and a plain curve.
    Bytes vExpected = {255, 0x0C, 0x00, 0x01, 0x00};
    vExpected.insert(vExpected.end(), vRecord.begin(), vRecord.end());
    EXPECT_EQ(vExpected, Store(true, [&](KxmArchive& ar) { ar << zCurve; }));

    for (bool bMemento : {false, true}) {
        // Store and load must agree on the memento flag, because the head of a value is written
        // differently in the two modes.
        const uint32_t nStore = KxmArchive::MODE_STORE | (bMemento ? uint32_t(KxmArchive::MODE_MEMENTO) : 0u);
        const uint32_t nLoad = KxmArchive::MODE_LOAD | (bMemento ? uint32_t(KxmArchive::MODE_MEMENTO) : 0u);
        const Bytes v = Store(
            true, [&](KxmArchive& ar) { ar << zCurve << zSurface << zVolume << zPolygons; }, nStore);
        if (!bMemento)
            QrvWriteFuzzSeed("property_container", "geometry_values.bin", 1, v.data(), v.size());
        // The targets start out empty and take their types from the stream, so only the order of
        // reading has to match the order of writing.
        KxmPropertyValue r1, r2, r3, r4;
        Load(v, true, [&](KxmArchive& ar) { ar >> r1 >> r2 >> r3 >> r4; }, nLoad);
        EXPECT_EQ(KXM_PROPTYPE_3D_CURVE, r1.GetEnumPropertyType().GetValue());
        EXPECT_EQ(1.0, FirstX(r1.GetCurve()));
        EXPECT_EQ(2, r2.GetSurface()->ucpnt);
        EXPECT_EQ(0.25, r3.GetVolumeNurbs()->cpnt[5]);
        EXPECT_NE(nullptr, r4.GetDefaultPolygonSet());
    }
}

// Cuts a stored curve value at each length from 1 byte to one short of the whole, so that the read
// breaks off in the type as well as inside the curve record.
TEST(KxmPropertyValueGeometry, AFailingReadLeavesTheValueEmptyAndFreesWhatItMade)
{
    CurvePtr pzCurve(NewCurve(1));
    const Bytes v = Store(true, [&](KxmArchive& ar) { ar << KxmPropertyValue(pzCurve.get(), KXM_PROPTYPE_CURVE); });
    for (size_t n = 1; n < v.size(); ++n) {
        test::ErrorLogOn zLog;
        // Starting from an integer makes the check below meaningful: a failed read must drop the
        // old content too, not leave the 4 in place.
        KxmPropertyValue zRead(int32_t(4));
        const Bytes vCut(v.begin(), v.begin() + static_cast<long>(n));
        EXPECT_THROW(Load(vCut, true, [&](KxmArchive& ar) { ar >> zRead; }), KxuException) << "prefix " << n;
        EXPECT_TRUE(zRead.IsEmpty());
    }
}

// Only the sub-kind 0x1000C marks a curve as lying in model space. A plain curve of type 12 is
// left alone by both moves and scalings, although its major type is the same.
TEST(KxmPropertyValueGeometry, GeometryFollowsTransformationsByItsKind)
{
    // The translation stands at the end of each row, so index 3 moves x by 10.
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    CurvePtr pzCurve(NewCurve(1));
    KxmPropertyValue z3D(pzCurve.get(), KXM_PROPTYPE_3D_CURVE);
    KxmPropertyValue zPlain(pzCurve.get(), KXM_PROPTYPE_CURVE);
    // Taken before the move, this copy shares z3D's record and shows whether the transformation
    // writes into it.
    const KxmPropertyValue zShared(z3D);
    z3D.TransformProperties(1e-9, adMove);
    zPlain.TransformProperties(1e-9, adMove);
    // 1 + 10 = 11 for the 3D curve, while the sharing value and the plain curve both stay at 1.
    EXPECT_EQ(11.0, FirstX(z3D.GetCurve()));
    EXPECT_EQ(KXM_PROPTYPE_3D_CURVE, z3D.GetEnumPropertyType().GetValue());
    EXPECT_EQ(1.0, FirstX(zShared.GetCurve()));
    EXPECT_EQ(1.0, FirstX(zPlain.GetCurve()));

    // Scaling by 2 scales a 3D curve, not a plain one.
    z3D.ScaleToConvertLengthUnitForWqtInternalUse(1e-9, 2.0);
    zPlain.ScaleToConvertLengthUnitForWqtInternalUse(1e-9, 2.0);
    // The scaling works on the curve already moved: 11 * 2 = 22.
    EXPECT_EQ(22.0, FirstX(z3D.GetCurve()));
    EXPECT_EQ(1.0, FirstX(zPlain.GetCurve()));

    // A 3D-curve value whose curve is 2D is refused and keeps its curve.
    const double adPoints[8] = {5, 0, 0, 1, 6, 1, 0, 1};
    const double adKnots[4] = {0, 0, 1, 1};
    NW_CURVE* p2D = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adPoints, adKnots, 2, 0, &p2D));
    CurvePtr pz2D(p2D);
    // The constructor accepts a 2D curve under the 3D type. The dimension is checked only when the
    // value is transformed, and before the curve is replaced, so the 5 survives the exception.
    KxmPropertyValue zFlat(pz2D.get(), KXM_PROPTYPE_3D_CURVE);
    EXPECT_TRUE(ThrowsWith([&] { zFlat.TransformProperties(1e-9, adMove); }, "st_Is3DCurve( pzNbs )"));
    EXPECT_EQ(5.0, FirstX(zFlat.GetCurve()));

    // A surface shared by two values moves in the transformed one only.
    const double adSurface[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    NF_SURFACE* pSurface = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adSurface, adKnots, adKnots, &pSurface));
    KxmPropertyValue zSurface(pSurface);
    nfFreNbf(&pSurface);
    // This second holder of the record must keep the old corner at x = 0 while the transformed
    // value gets a new record with x = 10.
    const KxmPropertyValue zOld(zSurface);
    zSurface.TransformProperties(1e-9, adMove);
    EXPECT_NE(zOld.GetSurface(), zSurface.GetSurface());
    EXPECT_EQ(10.0, zSurface.GetSurface()->cpnt[0]);
    EXPECT_EQ(0.0, zOld.GetSurface()->cpnt[0]);
}

// A volume whose corners are (10, 20, 30) + (i, j, k), scaled by 2 for a
// unit half as long: every control point doubles, the weights stay.
TEST(KxmPropertyValueGeometry, ScalingTakesAVolumeToTheNewUnit)
{
    std::vector<double> vdVolume;
    // i runs fastest, so control point n has n = i + 2j + 4k. Point 5 is i = 1, j = 0, k = 1, that
    // is (11, 20, 31), and must become (22, 40, 62).
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                vdVolume.insert(vdVolume.end(), {10.0 + i, 20.0 + j, 30.0 + k, 1.0});
    const double adKnots[4] = {0, 0, 1, 1};
    NV_VOLUME* pVolume = nullptr;
    ASSERT_EQ(0, nvStNURB(2, 2, 2, 2, 2, 2, vdVolume.data(), adKnots, adKnots, adKnots, &pVolume));
    KxmPropertyValue zVolume(pVolume);
    nvFreNbv(&pVolume);
    const KxmPropertyValue zOld(zVolume);
    zVolume.ScaleToConvertLengthUnitForWqtInternalUse(1e-9, 2.0);
    const NV_VOLUME* p = zVolume.GetVolumeNurbs();
    ASSERT_NE(nullptr, p);
    EXPECT_NE(zOld.GetVolumeNurbs(), p);
    for (size_t n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        for (size_t c = 0; c < 3; ++c)
            EXPECT_EQ(2.0 * vdVolume[4 * n + c], p->cpnt[4 * n + c]);
        // The weight must not be scaled along with the coordinates; doubling all four numbers
        // would leave the point where it was.
        EXPECT_EQ(1.0, p->cpnt[4 * n + 3]);
    }
    EXPECT_EQ(10.0, zOld.GetVolumeNurbs()->cpnt[0]);
}

// Gives each test a fresh session with its model and an attribute from that session's object
// family. The class table must be filled before the session is created from it. Members are
// destroyed in reverse order, so the owner's reference goes before the session's.
class KxmPropertyValueSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzOwner = MogCreateObject<KxmAttribute>(m_pzSession->GetObjectFamily());
    }
    KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<KxmAttribute> m_pzOwner;
};

// A colour is not written out as data: the stream refers to an entry in the archive's pointer
// table. Writer and reader must therefore both map the colour before the value passes, and in the
// same order.
TEST_F(KxmPropertyValueSessionTest, ColoursTravelAsPointersTheArchiveKnows)
{
    KxmMaterialColor* pColor = m_pzSession->GetMaterialColorInstanceForRGB(0.25, 0.5, 1.0);
    const KxmPropertyValue zValue(pColor);
    {
        // A colour the archive does not know is refused.
        KxuMemFile f(1024, nullptr);
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_STORE, &zMapper, m_pzSession->GetObjectFamily(), 0, KxmLibInfoTable(),
                      4096, true);
        EXPECT_TRUE(ThrowsWith([&] { ar << zValue; }, "TryToWriteVoidPtr(pVoid)"));
    }
    KxuMemFile f(1024, nullptr);
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_STORE, &zMapper, m_pzSession->GetObjectFamily(), 0, KxmLibInfoTable(),
                      4096, true);
        // Without this mapping the write fails as in the block above.
        ar.MapVoidPointer(pColor, true);
        ar << zValue;
        ar << KxmPropertyValue(static_cast<KxmMaterialColor*>(pColor));
        ar.Close();
    }
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmPropertyValue zRead;
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_LOAD, &zMapper, m_pzSession->GetObjectFamily(), 0, KxmLibInfoTable(),
                      4096, true);
        // The reading archive has a mapper of its own, so the colour is mapped again, in the same
        // first place as when writing.
        ar.MapVoidPointer(pColor, true);
        ar >> zRead;
    }
    EXPECT_EQ(pColor, zRead.GetMaterialColor());

    // Where the archive's table has something else than a colour, the read fails.
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    // The address of an int takes the place the colour had in the table, so the stored reference
    // leads to an object of the wrong kind.
    int iNotAColour = 0;
    KxmDocArchiveMapper zMapper;
    KxmArchive ar(&f, KxmArchive::MODE_LOAD, &zMapper, m_pzSession->GetObjectFamily(), 0, KxmLibInfoTable(), 4096,
                  true);
    ar.MapVoidPointer(&iNotAColour, true);
    KxmPropertyValue zWrong;
    test::ErrorLogOn zLog;
    EXPECT_THROW(ar >> zWrong, KxmArchiveException);
    EXPECT_TRUE(zWrong.IsEmpty());
}

// A value keeps a pattern's id and session, not the pattern. Setting one needs only a valid
// pattern, while getting it back needs the container of the session's model to hold that id.
TEST_F(KxmPropertyValueSessionTest, PatternValuesNeedAValidPatternAndResolveOnlyWhatTheModelHolds)
{
    // This container belongs to an object of the session, which makes its patterns valid, but it
    // is not the model's own container.
    KxmHatchingPatternContainer zContainer{KxmSmartPtr<KxmObject>(m_pzOwner)};
    const KxmHatchingPatternPtr pzPattern = zContainer.CreatePattern("P");
    KxmPropertyValue zValue(pzPattern);
    EXPECT_EQ(KXM_PROPTYPE_HATCHING_PATTERN, zValue.GetEnumPropertyType().GetValue());
    EXPECT_EQ(pzPattern->GetId(), zValue.GetHatchingPatternId());
    EXPECT_EQ(m_pzSession.Get(), zValue.GetHatchingPatternSession());

    // A container without an owner gives its patterns no session, and both the constructor and the
    // setter refuse them.
    KxmHatchingPatternContainer zFree;
    const KxmHatchingPatternPtr pzInvalid = zFree.CreatePattern("I");
    EXPECT_TRUE(ThrowsWith([&] { KxmPropertyValue z(pzInvalid); },
                           "!pHatchingPattern.IsNull() && pHatchingPattern->IsValid()"));
    EXPECT_TRUE(ThrowsWith([&] { zValue.SetHatchingPattern(pzInvalid); },
                           "!pzHatchingPattern.IsNull() && pzHatchingPattern->IsValid()"));
    EXPECT_TRUE(ThrowsWith([&] { KxmPropertyValue(int32_t(1)).GetHatchingPattern(); },
                           "GetPropertyMajorType() == KXM_PROPTYPE_HATCHING_PATTERN"));

    // The session's model holds no pattern under this id.
    const KxmHatchingPatternPtr pzLater = zContainer.CreatePattern("Q");
    for (int i = 0; i < 40; ++i)
        zContainer.CreatePattern("filler");
    // Ids count up from 1: P has 1, Q has 2 and the fillers 3 to 42, so this removes the last
    // filler.
    zContainer.RemoveHatchingPatternFromMap(zContainer.GetHatchingPatternById(42));
    // Built outside any container but with a session, this pattern is accepted by the setter, yet
    // a lookup of 4242 in the model finds nothing.
    KxmHatchingPatternPtr pzGone(new KxmHatchingPattern(m_pzSession.Get()));
    pzGone->Init(4242, "gone");
    zValue.SetHatchingPattern(pzGone);
    EXPECT_EQ(4242, zValue.GetHatchingPatternId());
    EXPECT_TRUE(zValue.GetHatchingPattern().IsNull());
}

TEST_F(KxmPropertyValueSessionTest, PatternValuesResolveThroughTheModelsContainerAndTravelInMementos)
{
    KxmHatchingPatternContainer& zContainer = m_pzSession->GetModel()->ModifyHatchingPatternContainer();
    // Uses up id 1, so that the pattern under test gets 2.
    zContainer.CreatePattern("first");
    const KxmHatchingPatternPtr pzPattern = zContainer.CreatePattern("P");
    const KxmPropertyValue zValue(pzPattern);
    EXPECT_EQ(pzPattern.Get(), zValue.GetHatchingPattern().Get());

    KxuMemFile f(1024, nullptr);
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO, &zMapper,
                      m_pzSession->GetObjectFamily(), 0, KxmLibInfoTable(), 4096, true);
        ar << zValue;
        ar.Close();
    }
    // Type 11 and the id 2, full width: mementos have no compact head.
    EXPECT_EQ((Bytes{11, 0, 0, 0, 2, 0, 0, 0}), test::FileBytes(f));
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmPropertyValue zRead;
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO, &zMapper,
                      m_pzSession->GetObjectFamily(), 0, KxmLibInfoTable(), 4096, true);
        ar >> zRead;
    }
    EXPECT_EQ(2, zRead.GetHatchingPatternId());
    // The eight bytes hold only type and id, so the session has to come from the reading archive,
    // which was given this session's object family.
    EXPECT_EQ(m_pzSession.Get(), zRead.GetHatchingPatternSession());
    EXPECT_EQ(pzPattern.Get(), zRead.GetHatchingPattern().Get());

    // Once the model lets go of the pattern, the value resolves to nothing.
    zContainer.RemoveHatchingPatternFromMap(pzPattern);
    EXPECT_TRUE(zValue.GetHatchingPattern().IsNull());
}

// A stand-in for a symbol-definable of another kind.
class TstComponentSymbol : public KxmSymbolDefinable {
public:
    // The reader compares this kind with HatchingPattern, so it is what gets the symbol refused.
    int32_t GetSymbolType() const override { return KxmSymbolDefinable::Component; }
    void OnGetSymbolPostfixFromId(KxuString& str, int32_t) const override { str = "c"; }
    void OnGetSymbolPostfix(KxuString& str) const override { str = "c"; }
};

TEST_F(KxmPropertyValueSessionTest, APatternSymbolThatNamesSomethingElseIsRefused)
{
    TstComponentSymbol zComponent;
    const KxuString strSymbol("Component:c", KXU_CHARSET_UTF8);
    KxuMemFile f(1024, nullptr);
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_STORE, &zMapper, m_pzSession->GetObjectFamily(), 0, KxmLibInfoTable(),
                      4096, true);
        // The records are written by hand, since a pattern value could not produce the symbol of a
        // component. Outside mementos a pattern is stored as a compact type followed by a symbol
        // text instead of an id.
        ar.WriteCompactUInt32(KXM_PROPTYPE_HATCHING_PATTERN);
        ar << strSymbol;
        ar.WriteCompactUInt32(KXM_PROPTYPE_HATCHING_PATTERN);
        ar << KxuString("", KXU_CHARSET_UTF8);
        ar.Close();
    }
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmDocArchiveMapper zMapper;
    KxmArchive ar(&f, KxmArchive::MODE_LOAD, &zMapper, m_pzSession->GetObjectFamily(), 0, KxmLibInfoTable(), 4096,
                  true);
    // The symbol must be known to the reading mapper: the check lets a null lookup result pass, so
    // an unmapped symbol would not trigger the refusal.
    zMapper.GetSymbolTable()->MapPointerSymbol(strSymbol, &zComponent);
    KxmPropertyValue zRead;
    // The symbol has been read in full when the check fails, so the archive stands at the second
    // record and can go on reading.
    EXPECT_TRUE(ThrowsWith([&] { ar >> zRead; },
                           "pzSymbolDefinable == NULL || pzSymbolDefinable->GetSymbolType() == "
                           "KxmSymbolDefinable::HatchingPattern"));
    EXPECT_TRUE(zRead.IsEmpty());
    // An empty symbol is no pattern: id 0 and no session.
    ar >> zRead;
    // Both getters check for major type 11, so this is a typed pattern value holding a record,
    // unlike the empty value left by the failed read.
    EXPECT_EQ(0, zRead.GetHatchingPatternId());
    EXPECT_EQ(nullptr, zRead.GetHatchingPatternSession());
}

} // namespace
} // namespace mox
