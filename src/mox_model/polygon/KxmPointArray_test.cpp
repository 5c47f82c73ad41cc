/*
 * Checks the plain point array and the one with attributes, working on small arrays whose contents
 * are known exactly. Points go in through the shared base interface or with explicit attributes,
 * and are read back by getters or through an archive held in a byte vector. The archive checks
 * build the expected bytes by hand and compare the whole vector, so a change of field order or
 * width shows up even if storing and loading still agree with each other.
 */
#include "mox_model/polygon/KxmPointArray.h"

#include "mox_model/polygon/KxmPointArrayWithAttr.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace mox {
namespace {

using test::Bytes;
using test::Load;
using test::Store;
using test::ThrowsWith;

const double s_adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Works on the base class, so both array kinds are filled through the virtual AddPoint; the array
// with attributes then adds its default values.
void AddXyz(KxmMultiPointImpl& z, double x, double y, double z3)
{
    const double a[3] = {x, y, z3};
    z.AddPoint(a);
}

// Copies the bytes in the host's memory order, so the expected vectors match only where the
// archive writes doubles in that order.
void AppendDouble(Bytes& v, double d)
{
    uint8_t a[8];
    std::memcpy(a, &d, 8);
    v.insert(v.end(), a, a + 8);
}

} // namespace

TEST(KxmPointArrayTest, CountsCopiesAndBits)
{
    KxmPointArray zArray;
    EXPECT_EQ(0u, zArray.GetAllPoint(0, nullptr));
    EXPECT_EQ(0u, zArray.GetRequiredIndexSizeForVuqInternalUse());
    for (int i = 0; i < 5; ++i)
        AddXyz(zArray, i, 2 * i, 3 * i);
    double ad[6] = {-1, -1, -1, -1, -1, -1};
    // There is room for two points but the return value is the full count of 5; the six doubles
    // hold just the first two points.
    EXPECT_EQ(5u, zArray.GetAllPoint(2, ad));
    EXPECT_EQ((std::vector<double>{0, 0, 0, 1, 2, 3}), std::vector<double>(ad, ad + 6));
    // The expected size is the number of binary digits of the point count: 5 is 101, so 3, and
    // 1024 is the first count to need 11. An empty array gives 0.
    EXPECT_EQ(3u, zArray.GetRequiredIndexSizeForVuqInternalUse());
    struct {
        int n;
        uint32_t nBits;
    } aCase[] = {{1, 1}, {2, 2}, {3, 2}, {1024, 11}};
    for (const auto& c : aCase) {
        KxmPointArray z;
        for (int i = 0; i < c.n; ++i)
            AddXyz(z, 0, 0, 0);
        EXPECT_EQ(c.nBits, z.GetRequiredIndexSizeForVuqInternalUse()) << c.n;
    }
    // A translation moves every point; the array answers with itself.
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The matrix is in row order, so its fourth element is the x shift: the first point goes from
    // x = 0 to 10.
    EXPECT_EQ(&zArray, zArray.Transform(1e-12, adMove));
    zArray.GetAllPoint(1, ad);
    EXPECT_EQ(10.0, ad[0]);

    // Archive form: a compact count, then three doubles a point.
    KxmPointArray zTwo;
    AddXyz(zTwo, 1, 2, 3);
    AddXyz(zTwo, 4, 5, 6);
    const Bytes v = Store(true, [&](KxmArchive& ar) { ar << zTwo; });
    Bytes e = {2};
    for (double d : {1, 2, 3, 4, 5, 6})
        AppendDouble(e, d);
    EXPECT_EQ(e, v);
    KxmPointArray zBack;
    Load(v, true, [&](KxmArchive& ar) { ar >> zBack; });
    EXPECT_EQ(zTwo.GetPointVec(), zBack.GetPointVec());
    // A count beyond the bytes is refused before it sizes the array.
    EXPECT_THROW(Load(Bytes{200, 0, 0}, true, [&](KxmArchive& ar) { ar >> zBack; }), KxuException);
}

TEST(KxmPointArrayWithAttrTest, DefaultsFlagsAndChecks)
{
    KxmPointArrayWithAttr zNone(false, false, false);
    // With no flag set AddPoint fills no attribute array, so the intensity of point 0 fails below
    // although the point exists.
    AddXyz(zNone, 1, 1, 1);
    EXPECT_EQ(1u, zNone.GetSize());
    EXPECT_TRUE(ThrowsWith([&] { zNone.GetIntensity(0); }, "invalid vector<T> subscript"));

    KxmPointArrayWithAttr zAll(true, true, true);
    AddXyz(zAll, 1, 2, 3);
    uint8_t auc[3] = {9, 9, 9};
    zAll.GetColor(0, auc);
    // The bytes are unsigned, so their sum is 0 only if each of them is 0.
    EXPECT_EQ(0, auc[0] + auc[1] + auc[2]);
    EXPECT_EQ(1.0f, zAll.GetIntensity(0));
    EXPECT_EQ((KxmPointArrayPoint{0, 0, 0}), zAll.GetNormal(0));
    for (const auto& fn : std::vector<std::function<void()>>{[&] { zAll.GetPoint(1); }, [&] { zAll.GetNormal(1); },
                                                             [&] { zAll.GetIntensity(7); },
                                                             [&] { zAll.GetColor(1, auc); }})
        EXPECT_TRUE(ThrowsWith(fn, "invalid vector<T> subscript"));

    // Only intensity: colour and normal are ignored.
    KxmPointArrayWithAttr zIntensity(false, true, false);
    const double adP[3] = {1, 2, 3};
    const uint8_t aucRed[3] = {255, 0, 0};
    // The null normal is allowed here because the flag for normals is not set.
    zIntensity.AddPointWithAttr(adP, aucRed, 0.5f, nullptr);
    EXPECT_EQ(0.5f, zIntensity.GetIntensity(0));
    EXPECT_TRUE(ThrowsWith([&] { zIntensity.GetColor(0, auc); }, "invalid vector<T> subscript"));

    // The identity keeps everything; zero normals cannot stay directions.
    KxmPointArrayWithAttr zNormals(false, false, true);
    AddXyz(zNormals, 1, 2, 3);
    // The default normal has length 0, below the tolerance of 1e-9, so even the identity fails.
    EXPECT_TRUE(ThrowsWith([&] { zNormals.Transform(1e-9, s_adIdentity); }, "direction becomes 0-length"));
    EXPECT_EQ(&zNone, zNone.Transform(1e-9, s_adIdentity));
    EXPECT_EQ((KxmPointArrayPoint{1, 1, 1}), zNone.GetPoint(0));
}

TEST(KxmPointArrayWithAttrTest, CloneAndArchiveKeepEverything)
{
    KxmPointArrayWithAttr zSource(true, true, true);
    const double adP[2][3] = {{1, 2, 3}, {-4, 5.5, 6}};
    const double adN[2][3] = {{0, 0, 1}, {1, 0, 0}};
    const uint8_t auc[2][3] = {{10, 20, 30}, {40, 50, 60}};
    for (int i = 0; i < 2; ++i)
        zSource.AddPointWithAttr(adP[i], auc[i], 0.25f * float(i + 1), adN[i]);
    std::unique_ptr<KxmPointArrayWithAttr> pClone(static_cast<KxmPointArrayWithAttr*>(zSource.CreateClone()));
    // Growing the source after cloning shows that the clone has its own arrays: it stays at two
    // points.
    AddXyz(zSource, 7, 7, 7);
    EXPECT_EQ(2u, pClone->GetSize());
    EXPECT_TRUE(pClone->HasColor() && pClone->HasIntensity() && pClone->HasNormal());
    EXPECT_EQ(0.5f, pClone->GetIntensity(1));

    const Bytes v = Store(true, [&](KxmArchive& ar) { ar << *pClone; });
    // Points, the three flag bytes, six colour bytes, two intensities (the
    // float bits, archive byte order), then the normals as points.
    Bytes e = {2};
    for (const auto& p : adP)
        for (double d : p)
            AppendDouble(e, d);
    // After the three flags each array starts with its own count: 6 colour bytes, 2 intensities, 2
    // normals. The intensities are 0.25 (0x3E800000) and 0.5 (0x3F000000), low byte first.
    e.insert(e.end(), {1, 1, 1, 6, 10, 20, 30, 40, 50, 60, 2, 0x00, 0x00, 0x80, 0x3E, 0x00, 0x00, 0x00, 0x3F, 2});
    for (const auto& n : adN)
        for (double d : n)
            AppendDouble(e, d);
    EXPECT_EQ(e, v);

    // Flag bytes of 2 count as set.
    Bytes vTwo = v;
    // The first flag follows one count byte and 2 * 3 * 8 = 48 bytes of points, so it sits at
    // offset 49.
    vTwo[1 + 48] = 2;
    KxmPointArrayWithAttr zBack(false, false, false);
    Load(vTwo, true, [&](KxmArchive& ar) { ar >> zBack; });
    EXPECT_TRUE(zBack.HasColor());
    uint8_t aucBack[3] = {0, 0, 0};
    zBack.GetColor(1, aucBack);
    EXPECT_EQ(60, aucBack[2]);
    EXPECT_EQ((KxmPointArrayPoint{1, 0, 0}), zBack.GetNormal(1));
    // Storing again gives v and not vTwo: the 2 that was read is written back as 1.
    EXPECT_EQ(v, Store(true, [&](KxmArchive& ar) { ar << zBack; }));

    // Swapping the points out drops every attribute.
    KxmPointArrayPointVec vPoint;
    zBack.SwapPointVec_OnlyForSerialize(vPoint);
    EXPECT_EQ(2u, vPoint.size());
    EXPECT_EQ(0u, zBack.GetSize());
    EXPECT_FALSE(zBack.HasColor() || zBack.HasIntensity() || zBack.HasNormal());
}

} // namespace mox
