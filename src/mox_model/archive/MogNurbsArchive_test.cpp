/*
 * Checks the curve, surface and volume records in both directions: the bytes a writer produces and
 * the structures a reader rebuilds from them. Small factories build known geometry, StoreAndLoad
 * passes it through an archive, and Expect independently spells out the bytes that should appear
 * in between. The later tests alter or hand-build those bytes to reach older versions, skipped
 * records, bad knots, bad counts and truncation. Records are held in unique_ptr types whose
 * deleters call the library's free functions, so a failed check does not leak them.
 */
#include "mox_model/archive/MogNurbsArchive.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "hdr/testing/FuzzSeed.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <limits>
#include <vector>

namespace mox {
namespace {

using test::Bytes;
using test::Load;
using test::Store;
using test::ThrowsWith;

// The free functions take the address of a pointer, so each deleter passes the address of its own
// parameter. Whatever is written back reaches only that copy, and unique_ptr does not call the
// deleter for null.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct VolumeFree {
    void operator()(NV_VOLUME* p) const { nvFreNbv(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;
using VolumePtr = std::unique_ptr<NV_VOLUME, VolumeFree>;

// The expected bytes, spelled out item by item as the record layout lists
// them: U16 and S32 compact or full width, doubles little-endian, blocks
// behind a compact 32-bit size.
class Expect {
public:
    explicit Expect(bool bCompact) : m_bCompact(bCompact) {}
    // In compact form 255 is the marker for a full-width value, so 254 is the largest value that
    // fits in one byte. 255 itself becomes FF FF 00, and 0xFFFF becomes FF FF FF. In full form the
    // value is two bytes with no marker.
    Expect& U16(uint16_t u)
    {
        if (m_bCompact && u < 255)
            return Byte(u);
        if (m_bCompact)
            Byte(255);
        return Raw(u, 2);
    }
    // The test is made on the unsigned image, so a negative value takes the long form: -5 becomes
    // 0xFFFFFFFB and is written compactly as FF FB FF FF FF.
    Expect& S32(int32_t i)
    {
        const uint32_t u = static_cast<uint32_t>(i);
        if (m_bCompact && u < 255)
            return Byte(static_cast<uint8_t>(u));
        if (m_bCompact)
            Byte(255);
        return Raw(u, 4);
    }
    // The bit pattern is copied out with memcpy and then shifted into bytes, so the result is
    // little-endian whatever the byte order of the host.
    Expect& D(double d)
    {
        uint64_t u = 0;
        std::memcpy(&u, &d, sizeof(u));
        return Raw(u, 8);
    }
    // Writes the values back to back with no count in front; in these records the number of
    // doubles follows from the orders and counts written earlier.
    Expect& Ds(std::initializer_list<double> l)
    {
        for (double d : l)
            D(d);
        return *this;
    }
    // The size counts the inner bytes only, not itself, and shortens under the same 255 rule as
    // S32. The inner Expect must have been built with the same compact setting, since its bytes
    // are copied as they stand.
    Expect& Block(const Expect& inner)
    {
        const uint32_t n = static_cast<uint32_t>(inner.m_v.size());
        if (m_bCompact && n < 255)
            Byte(static_cast<uint8_t>(n));
        else {
            if (m_bCompact)
                Byte(255);
            Raw(n, 4);
        }
        m_v.insert(m_v.end(), inner.m_v.begin(), inner.m_v.end());
        return *this;
    }
    Expect& Bytes(const test::Bytes& v)
    {
        m_v.insert(m_v.end(), v.begin(), v.end());
        return *this;
    }
    const test::Bytes& Get() const { return m_v; }

private:
    Expect& Byte(uint8_t b)
    {
        m_v.push_back(b);
        return *this;
    }
    // Appends the low n bytes of u, lowest first: Raw(0x0102, 2) gives 02 01.
    Expect& Raw(uint64_t u, int n)
    {
        for (int i = 0; i < n; ++i)
            m_v.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    bool m_bCompact;
    // Spelled test::Bytes because the member function Bytes hides the namespace alias inside this
    // class.
    test::Bytes m_v;
};

// Order 2, two points (1, 2) and (3, 4), planar, open, general.
CurvePtr MakePlanar2DCurve()
{
    // Points always go in as four doubles. With dimension 2 and rational flag 0 the third and
    // fourth are not part of the curve, so 99 fills them: if either were written or compared, the
    // expected 0 and 1 would not match.
    const double adPoints[8] = {1, 2, 99, 99, 3, 4, 99, 99};
    const double adKnots[4] = {0, 0, 1, 1};
    NW_CURVE* p = nullptr;
    // EXPECT is used here because ASSERT needs a function returning void. The same holds for the
    // other helpers that return a value.
    EXPECT_EQ(0, nwStNURB2(2, 2, adPoints, adKnots, 2, 0, &p));
    p->clsflg = 0;
    p->type = NW_TYPE_GENERAL;
    p->plnflg = 1;
    return CurvePtr(p);
}

// A 3D line of order 2 with its line form.
CurvePtr MakeLineCurve()
{
    const double adPoints[8] = {0, 0, 0, 1, 2, 0, 0, 1};
    const double adKnots[4] = {0, 0, 2, 2};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, adPoints, adKnots, 3, 0, &p));
    p->clsflg = 0;
    p->type = NW_TYPE_LINE;
    p->plnflg = 1;
    // The form is filled on the stack and then copied through nwCpyLin, so cvgeom points to a
    // library-made copy and not to a local that dies on return. The range 0 to 2 matches the
    // knots, and with unit direction it ends at the second point (2, 0, 0).
    NW_LINE zLine{};
    zLine.type = NW_TYPE_LINE;
    zLine.origin[0] = 0;
    zLine.dirvec[0] = 1;
    zLine.tbgn = 0;
    zLine.tend = 2;
    zLine.chghdr.dirty = 1;
    NW_LINE* pLine = nullptr;
    EXPECT_EQ(0, nwCpyLin(&zLine, &pLine));
    p->cvgeom = pLine;
    return CurvePtr(p);
}

// The unit square as a bilinear plane, points given v fastest.
SurfacePtr MakePlaneSurface()
{
    // The order is (0,0), (0,1), (1,0), (1,1) in x and y, each with z 0 and weight 1. One knot
    // array serves both directions, as each has order 2 and two points.
    const double adPoints[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adKnots[4] = {0, 0, 1, 1};
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, adPoints, adKnots, adKnots, &p));
    p->type = NF_TYPE_PLANE;
    p->uratflg = p->vratflg = 0;
    p->uclsflg = p->vclsflg = 0;
    p->upolflg = p->vpolflg = 0;
    p->rotprm = 0;
    p->nrmdir = 1;
    NF_PLANE zPlane{};
    zPlane.type = NF_TYPE_PLANE;
    zPlane.u_vec[0] = 1;
    zPlane.v_vec[1] = 1;
    zPlane.n_vec[2] = 1;
    zPlane.uend = 1;
    zPlane.vend = 1;
    zPlane.chghdr.dirty = 1;
    NF_PLANE* pPlane = nullptr;
    EXPECT_EQ(0, nfCpyPln(&zPlane, &pPlane));
    p->sfgeom = pPlane;
    return SurfacePtr(p);
}

// Sized for four doubles per point whatever the dimension, because nwGetDbl fills in z 0 and
// weight 1 for a planar non-rational curve. That lets curves be compared without regard to their
// stored layout.
std::vector<double> PointsOf(const NW_CURVE* p)
{
    std::vector<double> v(static_cast<size_t>(p->ncpnt) * 4);
    EXPECT_EQ(0, nwGetDbl(p, v.data(), nullptr));
    return v;
}

// A knot vector holds order plus point count values, so order 2 with two points gives four.
std::vector<double> KnotsOf(const NW_CURVE* p)
{
    return std::vector<double>(p->knot, p->knot + p->mord + p->ncpnt);
}

// Compares flags, knots and points exactly, with no tolerance, as doubles are stored bit for bit.
// For the form only its presence is compared; its contents are left to the caller. A failed ASSERT
// leaves this helper but not the calling test.
void ExpectSameCurve(const NW_CURVE* a, const NW_CURVE* b)
{
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(a->mord, b->mord);
    EXPECT_EQ(a->ncpnt, b->ncpnt);
    EXPECT_EQ(a->dim, b->dim);
    EXPECT_EQ(a->ratflg, b->ratflg);
    EXPECT_EQ(a->clsflg, b->clsflg);
    EXPECT_EQ(a->type, b->type);
    EXPECT_EQ(a->plnflg, b->plnflg);
    EXPECT_EQ(KnotsOf(a), KnotsOf(b));
    EXPECT_EQ(PointsOf(a), PointsOf(b));
    EXPECT_EQ(a->cvgeom == nullptr, b->cvgeom == nullptr);
}

// Writes and reads with the same compact setting, which the bytes do not announce themselves. The
// result is a raw pointer that the caller must own at once; it stays null if the load callback
// never sets it. pvBytes, when given, receives the stored bytes.
template <class T>
T* StoreAndLoad(bool bCompact, const std::function<void(KxmArchive&)>& fnStore,
                T* (*fnLoad)(KxmArchive&, bool), Bytes* pvBytes = nullptr)
{
    const Bytes v = Store(bCompact, fnStore);
    if (pvBytes != nullptr)
        *pvBytes = v;
    T* pRead = nullptr;
    Load(v, bCompact, [&](KxmArchive& ar) { pRead = fnLoad(ar, false); });
    return pRead;
}

TEST(MogNurbsArchiveTest, PlanarCurveRecordBytesCompactAndFull)
{
    CurvePtr pzCurve = MakePlanar2DCurve();
    for (bool bCompact : {true, false}) {
        Expect zPart(bCompact);
        // Order, point count, dimension and rational flag come first, and the planar flag is the
        // last code. Then follow four knots and two coordinates per point.
        zPart.S32(2).S32(2).U16(2).U16(0).U16(0).U16(0).U16(1).Ds({0, 0, 1, 1}).Ds({1, 2, 3, 4});
        Expect zForm(bCompact);
        // A general curve has no form, yet its form block is still present and holds a single zero
        // code.
        zForm.U16(0);
        Expect zRecord(bCompact);
        zRecord.U16(5).Block(zPart).Block(zForm);

        Bytes v;
        CurvePtr pzRead(StoreAndLoad<NW_CURVE>(
            bCompact, [&](KxmArchive& ar) { MogSerializeNwCurve(ar, pzCurve.get()); }, &MogDeserializeNwCurve, &v));
        EXPECT_EQ(zRecord.Get(), v) << "compact " << bCompact;
        ExpectSameCurve(pzCurve.get(), pzRead.get());
        // Two coordinates per point were written; z 0 and w 1 came back.
        EXPECT_EQ((std::vector<double>{1, 2, 0, 1, 3, 4, 0, 1}), PointsOf(pzRead.get()));
        // The number leading the seed data is a set of bits: 1 for compact and 2 for memento, with
        // 4 added for a surface or 8 for a volume. A curve has neither of the last two.
        QrvWriteFuzzSeed("nurbs_archive", bCompact ? "curve_compact" : "curve_full", bCompact ? 1 : 0, v.data(),
                         v.size());
    }
    // By hand for the compact form: version, block of 71 bytes, counts and codes.
    const Bytes v = Store(true, [&](KxmArchive& ar) { MogSerializeNwCurve(ar, pzCurve.get()); });
    // The part block is 7 one-byte values plus 8 doubles, 7 + 64 = 71 or 0x47. The record is then
    // 1 for the version, 1 + 71 for the parts and 1 + 1 for the form, 75 in all.
    ASSERT_EQ(75u, v.size());
    EXPECT_EQ((Bytes{0x05, 0x47, 0x02, 0x02, 0x02, 0x00, 0x00, 0x00, 0x01}), Bytes(v.begin(), v.begin() + 9));
    EXPECT_EQ((Bytes{0x01, 0x00}), Bytes(v.end() - 2, v.end()));
}

TEST(MogNurbsArchiveTest, PlaneSurfaceRecordBytesAndReadBack)
{
    SurfacePtr pzSurface = MakePlaneSurface();
    for (bool bCompact : {true, false}) {
        Expect zPart(bCompact);
        zPart.S32(2).S32(2).S32(2).S32(2);
        zPart.U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(1);
        zPart.Ds({0, 0, 1, 1}).Ds({0, 0, 1, 1});
        // Unlike the planar curve, the surface writes all four values of each point, weights
        // included, even though both rational flags are 0.
        zPart.Ds({0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1});
        // The rotation and normal flags close the block, after the points. Version 0 and 1 records
        // lack them, so being last keeps the earlier items in place.
        zPart.U16(0).U16(1);
        Expect zForm(bCompact);
        // The twelve doubles are the origin and the u, v and normal vectors, three each; the last
        // four are the start and end of the u and v ranges.
        zForm.U16(1).Ds({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}).Ds({0, 1, 0, 1});
        Expect zRecord(bCompact);
        zRecord.U16(5).Block(zPart).Block(zForm);

        Bytes v;
        SurfacePtr pzRead(StoreAndLoad<NF_SURFACE>(
            bCompact, [&](KxmArchive& ar) { MogSerializeNfSurface(ar, pzSurface.get()); }, &MogDeserializeNfSurface,
            &v));
        EXPECT_EQ(zRecord.Get(), v) << "compact " << bCompact;
        ASSERT_NE(nullptr, pzRead);
        std::vector<double> vdIn(16), vdOut(16);
        EXPECT_EQ(0, nfGetDbl(pzSurface.get(), vdIn.data(), nullptr, nullptr));
        EXPECT_EQ(0, nfGetDbl(pzRead.get(), vdOut.data(), nullptr, nullptr));
        EXPECT_EQ(vdIn, vdOut);
        EXPECT_EQ(NF_TYPE_PLANE, pzRead->type);
        EXPECT_EQ(0, pzRead->rotprm);
        EXPECT_EQ(1, pzRead->nrmdir);
        const NF_PLANE* pPlane = static_cast<const NF_PLANE*>(pzRead->sfgeom);
        ASSERT_NE(nullptr, pPlane);
        EXPECT_EQ(NF_TYPE_PLANE, pPlane->type);
        EXPECT_EQ(1.0, pPlane->n_vec[2]);
        EXPECT_EQ(1.0, pPlane->vend);
        QrvWriteFuzzSeed("nurbs_archive", bCompact ? "surface_compact" : "surface_full", bCompact ? 5 : 4,
                         v.data(), v.size());
    }
    const Bytes v = Store(true, [&](KxmArchive& ar) { MogSerializeNfSurface(ar, pzSurface.get()); });
    // 1 + (1 + 205) + (1 + 129) bytes.
    EXPECT_EQ(337u, v.size());
    // 0xCD is 205, the size of the part block, directly after the version byte.
    EXPECT_EQ(0xCD, v[1]);
}

TEST(MogNurbsArchiveTest, LineFormAndOddRationalFlagSurviveTheRoundTrip)
{
    CurvePtr pzLine = MakeLineCurve();
    CurvePtr pzRead(StoreAndLoad<NW_CURVE>(
        true, [&](KxmArchive& ar) { MogSerializeNwCurve(ar, pzLine.get()); }, &MogDeserializeNwCurve));
    ExpectSameCurve(pzLine.get(), pzRead.get());
    const NW_LINE* pForm = static_cast<const NW_LINE*>(pzRead->cvgeom);
    ASSERT_NE(nullptr, pForm);
    EXPECT_EQ(NW_TYPE_LINE, pForm->type);
    EXPECT_EQ(1.0, pForm->dirvec[0]);
    EXPECT_EQ(2.0, pForm->tend);

    // Rational flag -1: written as 0xFFFF, with weights, and read back so.
    const double adPoints[8] = {0, 0, 0, 0.5, 1, 1, 1, 2};
    const double adKnots[4] = {0, 0, 1, 1};
    NW_CURVE* p = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adPoints, adKnots, 3, -1, &p));
    CurvePtr pzOdd(p);
    Bytes v;
    CurvePtr pzOddRead(StoreAndLoad<NW_CURVE>(
        true, [&](KxmArchive& ar) { MogSerializeNwCurve(ar, pzOdd.get()); }, &MogDeserializeNwCurve, &v));
    // The range starts at 2 to pass the version and the one-byte block size. Order 2, count 2 and
    // dimension 3 come first, then the marker FF and the two bytes of 0xFFFF.
    EXPECT_EQ((Bytes{0x02, 0x02, 0x03, 0xFF, 0xFF, 0xFF}), Bytes(v.begin() + 2, v.begin() + 8));
    EXPECT_EQ(-1, pzOddRead->ratflg);
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0.5, 1, 1, 1, 2}), PointsOf(pzOddRead.get()));
}

TEST(MogNurbsArchiveTest, OlderVersionsReadTheCodesAndFormsTheyKnew)
{
    // A periodic curve: version 2 reads it as closed, version 5 keeps 2.
    CurvePtr pzCurve = MakePlanar2DCurve();
    pzCurve->clsflg = 2;
    const Bytes v5 = Store(true, [&](KxmArchive& ar) { MogSerializeNwCurve(ar, pzCurve.get()); });
    struct Case {
        uint8_t uVersion;
        int32_t iClosed;
    };
    for (const Case& c : {Case{5, 2}, Case{3, 2}, Case{2, 1}}) {
        Bytes v = v5;
        // In compact form the version is the single first byte, so overwriting it turns the same
        // bytes into an older record. This would not do for the full form, where the version takes
        // two bytes.
        v[0] = c.uVersion;
        NW_CURVE* pRead = nullptr;
        Load(v, true, [&](KxmArchive& ar) { pRead = MogDeserializeNwCurve(ar, false); });
        CurvePtr pzRead(pRead);
        ASSERT_NE(nullptr, pzRead);
        EXPECT_EQ(c.iClosed, pzRead->clsflg) << "version " << int(c.uVersion);
    }

    // A version-0 sphere surface attaches no sphere form and skips the
    // rotation and normal flags it did not have.
    SurfacePtr pzSurface = MakePlaneSurface();
    // The plane form is released before sfgeom is given the sphere, since the surface holds only
    // one form pointer.
    nfFreGeo(&pzSurface->sfgeom);
    pzSurface->type = NF_TYPE_SPHERE;
    pzSurface->rotprm = 1;
    NF_SPHERE zSphere{};
    zSphere.type = NF_TYPE_SPHERE;
    zSphere.rad = 3;
    zSphere.chghdr.dirty = 1;
    NF_SPHERE* pSphere = nullptr;
    ASSERT_EQ(0, nfCpySph(&zSphere, &pSphere));
    pzSurface->sfgeom = pSphere;
    Bytes vs = Store(true, [&](KxmArchive& ar) { MogSerializeNfSurface(ar, pzSurface.get()); });
    for (uint8_t uVersion : {5, 1, 0}) {
        vs[0] = uVersion;
        NF_SURFACE* pRead = nullptr;
        Load(vs, true, [&](KxmArchive& ar) { pRead = MogDeserializeNfSurface(ar, false); });
        SurfacePtr pzRead(pRead);
        ASSERT_NE(nullptr, pzRead);
        EXPECT_EQ(uVersion >= 1, pzRead->sfgeom != nullptr) << "version " << int(uVersion);
        // A flag absent from the version reads as -1, which differs from the 1 that was stored, so
        // the test can tell "not read" from "read".
        EXPECT_EQ(uVersion >= 2 ? 1 : -1, pzRead->rotprm) << "version " << int(uVersion);
        if (uVersion >= 1) {
            // For version 1 this also shows that the reader passed the two unread flags at the end
            // of the part block and still found the form block.
            EXPECT_EQ(3.0, static_cast<const NF_SPHERE*>(pzRead->sfgeom)->rad);
        }
    }
}

TEST(MogNurbsArchiveTest, HelixCarriesAWholeCurveRecord)
{
    SurfacePtr pzSurface = MakePlaneSurface();
    nfFreGeo(&pzSurface->sfgeom);
    pzSurface->type = NF_TYPE_HELIX;
    CurvePtr pzProfile = MakePlanar2DCurve();
    NF_HELIX zHelix{};
    zHelix.type = NF_TYPE_HELIX;
    zHelix.prfcrv = pzProfile.get();
    zHelix.pitch = 0.25;
    zHelix.chghdr.dirty = 1;
    NF_HELIX* pHelix = nullptr;
    ASSERT_EQ(0, nfCpyHelix(&zHelix, &pHelix));
    pzSurface->sfgeom = pHelix;

    Bytes v;
    SurfacePtr pzRead(StoreAndLoad<NF_SURFACE>(
        true, [&](KxmArchive& ar) { MogSerializeNfSurface(ar, pzSurface.get()); }, &MogDeserializeNfSurface, &v));
    const Bytes vCurve = Store(true, [&](KxmArchive& ar) { MogSerializeNwCurve(ar, pzProfile.get()); });
    // The profile is nested as a complete record with its own version and blocks, so the bytes of
    // a separately stored curve must occur unchanged inside the surface record.
    EXPECT_NE(std::search(v.begin(), v.end(), vCurve.begin(), vCurve.end()), v.end());
    ASSERT_NE(nullptr, pzRead);
    const NF_HELIX* pForm = static_cast<const NF_HELIX*>(pzRead->sfgeom);
    ASSERT_NE(nullptr, pForm);
    EXPECT_EQ(0.25, pForm->pitch);
    ASSERT_NE(nullptr, pForm->prfcrv);
    // The loaded helix must have its own curve, equal in value to the profile but not the same
    // object.
    EXPECT_NE(pzProfile.get(), pForm->prfcrv);
    ExpectSameCurve(pzProfile.get(), pForm->prfcrv);
}

TEST(MogNurbsArchiveTest, VolumeRoundTripAndSkippingEveryKindKeepsTheReaderInStep)
{
    // Two by two by three points of four doubles, 48 values. Each value is different, so points
    // written or read in the wrong order would show.
    std::vector<double> vdPoints(2 * 2 * 3 * 4);
    for (size_t i = 0; i < vdPoints.size(); ++i)
        vdPoints[i] = static_cast<double>(i) * 0.5;
    const double adKnots2[4] = {0, 0, 1, 1};
    // The w direction has order 2 and three points, hence five knots.
    const double adKnots3[5] = {0, 0, 0.5, 1, 1};
    NV_VOLUME* p = nullptr;
    ASSERT_EQ(0, nvStNURB(2, 2, 2, 2, 2, 3, vdPoints.data(), adKnots2, adKnots2, adKnots3, &p));
    VolumePtr pzVolume(p);
    CurvePtr pzCurve = MakeLineCurve();
    SurfacePtr pzSurface = MakePlaneSurface();

    for (bool bMemento : {false, true}) {
        const uint32_t nStore = KxmArchive::MODE_STORE | (bMemento ? uint32_t(KxmArchive::MODE_MEMENTO) : 0u);
        const uint32_t nLoad = KxmArchive::MODE_LOAD | (bMemento ? uint32_t(KxmArchive::MODE_MEMENTO) : 0u);
        const Bytes v = Store(
            true,
            [&](KxmArchive& ar) {
                MogSerializeNvVolume(ar, pzVolume.get());
                MogSerializeNwCurve(ar, pzCurve.get());
                MogSerializeNfSurface(ar, pzSurface.get());
                MogSerializeNvVolume(ar, pzVolume.get());
                // A byte after the last record serves as a sentinel: it is read back correctly
                // only if the skipped records were passed over by exactly their length.
                ar.WriteByte(0x5A);
            },
            nStore);
        // Seed: volume kind, compact, memento as written.
        QrvWriteFuzzSeed("nurbs_archive", bMemento ? "volume_mixed_memento" : "volume_mixed",
                         static_cast<uint8_t>(9 | (bMemento ? 2 : 0)), v.data(), v.size());
        Load(
            v, true,
            [&](KxmArchive& ar) {
                // The first volume is read in full and the three records after it are skipped, so
                // a skip is tested after a real read as well as after another skip.
                VolumePtr pzRead(MogDeserializeNvVolume(ar, false));
                ASSERT_NE(nullptr, pzRead);
                EXPECT_EQ(3, pzRead->wcpnt);
                EXPECT_EQ(std::vector<double>(adKnots3, adKnots3 + 5),
                          std::vector<double>(pzRead->wknot, pzRead->wknot + 5));
                EXPECT_EQ(vdPoints, std::vector<double>(pzRead->cpnt, pzRead->cpnt + vdPoints.size()));
                EXPECT_EQ(nullptr, MogDeserializeNwCurve(ar, true));
                EXPECT_EQ(nullptr, MogDeserializeNfSurface(ar, true));
                EXPECT_EQ(nullptr, MogDeserializeNvVolume(ar, true));
                EXPECT_EQ(0x5A, ar.ReadByte());
            },
            nLoad);
    }
}

TEST(MogNurbsArchiveTest, NullRecordsAreRefused)
{
    // The expected text is the failed condition as the writer spells it, so renaming a parameter
    // there changes what these checks must look for.
    EXPECT_TRUE(ThrowsWith([] { Store(true, [](KxmArchive& ar) { MogSerializeNwCurve(ar, nullptr); }); },
                           "pzNbs != NULL"));
    EXPECT_TRUE(ThrowsWith([] { Store(true, [](KxmArchive& ar) { MogSerializeNfSurface(ar, nullptr); }); },
                           "pzNbf != NULL"));
    EXPECT_TRUE(ThrowsWith([] { Store(true, [](KxmArchive& ar) { MogSerializeNvVolume(ar, nullptr); }); },
                           "pzNbv != NULL"));
    // A line-typed curve whose form is of another kind.
    CurvePtr pzCurve = MakeLineCurve();
    // The curve still claims to be a line while its form says circle. The writer must check the
    // form's own type before using it as a line. The object remains an NW_LINE in memory, so the
    // cast is valid.
    static_cast<NW_LINE*>(pzCurve->cvgeom)->type = NW_TYPE_CIRCLE;
    EXPECT_TRUE(ThrowsWith(
        [&] { Store(true, [&](KxmArchive& ar) { MogSerializeNwCurve(ar, pzCurve.get()); }); }, "pzLine != NULL"));
    // Puts the type back before pzCurve goes out of scope, so the free function sees the form
    // under the kind it was created with.
    static_cast<NW_LINE*>(pzCurve->cvgeom)->type = NW_TYPE_LINE;
}

// Counts from the file are checked before anything is sized.
// Knots that no geometry routine could walk are refused where they are read.
TEST(MogNurbsArchiveTest, KnotVectorsThatCannotBeWalkedAreRefused)
{
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* acName;
        std::vector<double> vdKnots;
        const char* acCheck;
    };
    // In the decreasing case 1 is followed by 0.5. The other two expect the finiteness check: 0 <=
    // NaN is false, so an order check made first would report the wrong condition, and 0 <=
    // infinity is true, so it would let that knot pass.
    const Case aCases[] = {
        {"decreasing", {0, 1, 0.5, 1}, "i == 0 || vd[i - 1] <= vd[i]"},
        {"not a number", {0, dNan, 1, 1}, "std::isfinite(vd[i])"},
        {"infinite", {0, 0, std::numeric_limits<double>::infinity(), 1}, "std::isfinite(vd[i])"},
    };
    for (const Case& c : aCases) {
        Expect zPart(true);
        zPart.S32(2).S32(2).U16(2).U16(0).U16(0).U16(0).U16(1);
        for (double d : c.vdKnots)
            zPart.D(d);
        zPart.Ds({1, 2, 3, 4});
        Expect zRecord(true);
        // The temporary form block lives until the end of this statement, long enough for Block to
        // copy its bytes.
        zRecord.U16(5).Block(zPart).Block(Expect(true).U16(0));
        test::ErrorLogOn zLog;
        // The result goes into a CurvePtr so that a record which is wrongly accepted is still
        // freed.
        EXPECT_THROW(Load(zRecord.Get(), true, [](KxmArchive& ar) { CurvePtr p(MogDeserializeNwCurve(ar, false)); }),
                     KxuException)
            << c.acName;
        EXPECT_TRUE(test::StackHas(c.acCheck)) << c.acName;
    }
}

TEST(MogNurbsArchiveTest, BadCountsAndTruncatedRecordsFailCleanly)
{
    struct Case {
        const char* acName;
        int32_t iOrder;
        int32_t nCount;
        const char* acCheck; // null: the end-of-file archive exception
    };
    // Orders 1 and 26 lie just outside or beyond the allowed range, and a count must be at least
    // the order, which also rejects negative counts. The huge count satisfies both rules, so it
    // has to fail because the data runs out.
    const Case aCases[] = {
        {"order 1", 1, 4, "2 <= iOrder && iOrder <= ZB_MAXORD"},
        {"order 26", 26, 30, "2 <= iOrder && iOrder <= ZB_MAXORD"},
        {"count below order", 4, 3, "iOrder <= nCount"},
        {"negative count", 2, -5, "iOrder <= nCount"},
        {"huge count", 2, 0x7FFFFFF0, nullptr},
    };
    for (const Case& c : aCases) {
        Expect zPart(true);
        // Only four knots and no points follow the header, whatever the count claims; a reader
        // that trusts 0x7FFFFFF0 must meet the end of the file.
        zPart.S32(c.iOrder).S32(c.nCount).U16(3).U16(0).U16(0).U16(0).U16(0).Ds({0, 0, 1, 1});
        Expect zRecord(true);
        zRecord.U16(5).Block(zPart).Block(Expect(true).U16(0));
        test::ErrorLogOn zLog;
        bool bArchiveEnd = false;
        bool bThrown = false;
        try {
            Load(zRecord.Get(), true, [](KxmArchive& ar) { CurvePtr p(MogDeserializeNwCurve(ar, false)); });
        } catch (const KxmArchiveException& e) {
            bThrown = true;
            bArchiveEnd = e.GetCause() == KxmArchiveException::endOfFile;
        } catch (const KxuException&) {
            bThrown = true;
        }
        EXPECT_TRUE(bThrown) << c.acName;
        if (c.acCheck != nullptr) {
            EXPECT_TRUE(test::StackHas(c.acCheck)) << c.acName;
        } else {
            EXPECT_TRUE(bArchiveEnd) << c.acName;
        }
    }

    // Every prefix of a valid surface record fails with an exception.
    SurfacePtr pzSurface = MakePlaneSurface();
    const Bytes v = Store(true, [&](KxmArchive& ar) { MogSerializeNfSurface(ar, pzSurface.get()); });
    // Starts at the empty input and stops one byte short of the full record, since the full length
    // is valid. For this surface that is 337 cuts, including ones inside a block size or a double.
    for (size_t n = 0; n < v.size(); ++n) {
        test::ErrorLogOn zLog;
        const Bytes vCut(v.begin(), v.begin() + n);
        EXPECT_THROW(Load(vCut, true, [](KxmArchive& ar) { SurfacePtr p(MogDeserializeNfSurface(ar, false)); }),
                     KxuException)
            << "prefix " << n;
    }
}

} // namespace
} // namespace mox
