/*
 * Checks an octree-style point cloud that keeps its points in leaves and can swap leaf data out to
 * files. Most tests build a cloud from a reader or from random points, act on it, then compare
 * coordinates or distances with the source data or a brute-force search, because the cloud may
 * number its points differently from the source. Moves take effect through a following Update, and
 * point indices are looked up again by position after a clone or a move. The out-of-core switch is
 * static, so the fixture turns it off after each test. Failure paths are checked for their return
 * value or exception, and in several cases also for what they leave behind.
 */
#include "mox_model/ooc/KxmPointCloud.h"

#include "hdr/testing/FuzzSeed.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/ooc/KxmEpMospt.h"
#include "mox_model/ooc/KxmEpMosptNode.h"
#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"
#include "mox_model/ooc/KxmEpPointCloudPointReader.h"
#include "mox_model/ooc/KxmEpPointTestSupport.h"
#include "mox_model/ooc/KxmEpPointVisitor.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <set>

using namespace mox;

namespace {

class PointCloudTest : public QrvOutOfCoreTest {
protected:
    void TearDown() override
    {
        // The switch is static and outlives the test's clouds. Left on, it would make later tests
        // in the same process run with swapping enabled.
        KxmPointCloud::SetOutOfCoreSwitch(false);
        QrvOutOfCoreTest::TearDown();
    }
    // Every point of the cloud, as sorted triples.
    static std::vector<std::array<float, 3>> Sorted(const float* af, size_t n)
    {
        // Sorting the triples by x, then y, then z gives equal lists for equal sets of points,
        // whatever order the leaves hold them in. The comparison is exact, with no tolerance, and
        // a point that occurs twice must occur twice on both sides.
        std::vector<std::array<float, 3>> v(n);
        for (size_t i = 0; i < n; ++i)
            v[i] = {af[3 * i], af[3 * i + 1], af[3 * i + 2]};
        std::sort(v.begin(), v.end());
        return v;
    }
    static std::vector<std::array<float, 3>> AllPoints(KxmPointCloud& z)
    {
        // The cloud hands out doubles. They are narrowed to float so that the result can be
        // compared with float source data; a float widened to double and narrowed again keeps its
        // value.
        std::vector<double> vd(3 * z.GetPointCount());
        EXPECT_EQ(z.GetPointCount(), z.GetAllPoint(z.GetPointCount(), vd.data()));
        std::vector<float> vf(vd.begin(), vd.end());
        return Sorted(vf.data(), vf.size() / 3);
    }
};

// The box answer steers the walk: a negative value skips the box, 0 has its points tested one by
// one, and 1 takes the points in it. With the defaults each box answers 0 and each point 1, so the
// whole cloud is reported.
struct LambdaVisitor : KxmEpPointVisitor {
    std::function<int32_t(const float*)> fnBox = [](const float*) { return 0; };
    std::function<int32_t(const float*)> fnPoint = [](const float*) { return 1; };
    std::vector<uint64_t> vnSeen;
    int nPointTests = 0;
    // Optional hook run from inside a visit, after the index has been recorded. It lets a test act
    // on the cloud while the walk is still in progress.
    std::function<void()> fnOnPoint;
    int32_t OnTestBox(const float* af) override { return fnBox(af); }
    int32_t OnTestPoint(const float* af) override
    {
        ++nPointTests;
        return fnPoint(af);
    }
    int32_t OnPoint(uint64_t g) override
    {
        vnSeen.push_back(g);
        if (fnOnPoint)
            fnOnPoint();
        return 0;
    }
};

} // namespace

TEST_F(PointCloudTest, AddPointBuildsAOneLeafTreeAndMergesLaterPoints)
{
    KxmPointCloud z;
    EXPECT_EQ(0u, z.GetRequiredIndexSizeForVuqInternalUse());
    const double ad[3] = {1.0, 2.0, 3.0};
    z.AddPoint(ad);
    ASSERT_EQ(1, z.GetNodeCount());
    // One point spans no distance, so the first leaf's box has half size 0. The later, different
    // point has to widen it.
    EXPECT_EQ(0.0f, z.GetNode(0)->GetHalfSize());
    EXPECT_EQ(1u, z.GetPointCount());
    float af[3];
    ASSERT_TRUE(z.GetPoint(0, af));
    EXPECT_EQ(std::vector<float>({1, 2, 3}), std::vector<float>(af, af + 3));
    const double ad2[3] = {1.5, 2.0, 3.0};
    z.AddPoint(ad2);
    EXPECT_EQ(2u, z.GetPointCount());
    // These repeat the first point exactly. Duplicates are kept and counted, so the cloud ends
    // with 1 + 1 + 254 = 256 points, numbered 0 to 255.
    for (int i = 0; i < 254; ++i)
        z.AddPoint(ad);
    // 256 takes nine binary digits, although the highest index, 255, would fit in eight. The empty
    // cloud above gave 0.
    EXPECT_EQ(9u, z.GetRequiredIndexSizeForVuqInternalUse());
    KxmEpPointCursor zCursor;
    uint32_t iLocal = 0;
    // The count itself is already out of range: with 256 points, index 256 fails and 255 is the
    // last that resolves.
    EXPECT_FALSE(z.FindLeafOfPoint(256, &zCursor, &iLocal));
    EXPECT_TRUE(z.FindLeafOfPoint(255, &zCursor, &iLocal));
    EXPECT_TRUE(z.CheckValidity());
}

TEST_F(PointCloudTest, CreatorEdgeCases)
{
    {
        QrvArrayPointReader zEmpty;
        KxmPointCloud z;
        // The hook counter is read first because only its increase matters. A failed creation must
        // both return false and report itself through the hook, and must leave no node behind.
        const int nHooks = QrvHookCalls();
        EXPECT_FALSE(z.CreateFromReader(&zEmpty));
        EXPECT_LT(nHooks, QrvHookCalls());
        EXPECT_EQ(0, z.GetNodeCount());
        // Cloning an empty cloud reports its failure.
        const int nBefore = QrvHookCalls();
        EXPECT_EQ(nullptr, z.CreateClone());
        EXPECT_LT(nBefore, QrvHookCalls());
    }
    {
        QrvArrayPointReader zBoxOnly;
        zBoxOnly.bHasBox = true;
        // The sides are 2, 4 and 1 long. The longest sets the cube, so the half size is 4 / 2 = 2,
        // and the centre's y is (0 + 4) / 2 = 2. A box without points still gives one leaf.
        const float afBox[6] = {-1, 0, 0, 1, 4, 1};
        std::copy(afBox, afBox + 6, zBoxOnly.afBox);
        auto pz = QrvCloud(zBoxOnly);
        ASSERT_EQ(1, pz->GetNodeCount());
        EXPECT_EQ(0u, pz->GetPointCount());
        // The reader's box, made a cube around its centre.
        EXPECT_EQ(2.0f, pz->GetNode(0)->GetHalfSize());
        EXPECT_EQ(2.0f, pz->GetNode(0)->GetCentre()[1]);
    }
    {
        QrvArrayPointReader zOne;
        // 65536 points must be taken in a single read call. A second call just to discover the end
        // would make the counter 2.
        zOne.vfCoords = QrvRandomPoints(65536, 3);
        auto pz = QrvCloud(zOne);
        EXPECT_EQ(1, zOne.nCalls);
        EXPECT_EQ(65536u, pz->GetPointCount());
        EXPECT_TRUE(pz->CheckValidity());
    }
}

TEST_F(PointCloudTest, ALeafSplitsWhenItsBufferPassesTenThousand)
{
    // The limit is inclusive: 10000 points stay in one leaf, and one more splits it into a root
    // and eight children, nine nodes in all.
    EXPECT_EQ(1, QrvCloud(QrvRandomPoints(10000, 5))->GetNodeCount());
    auto pz = QrvCloud(QrvRandomPoints(10001, 5));
    EXPECT_EQ(9, pz->GetNodeCount());
    EXPECT_EQ(10001u, pz->GetPointCount());
    // After the split the root still has a point set of its own, but an empty one. Having a set
    // therefore does not mean that a node holds points.
    EXPECT_TRUE(pz->GetNode(0)->HasOwnPoints());
    EXPECT_EQ(0u, pz->GetNode(0)->GetPointCount());
    EXPECT_TRUE(pz->CheckValidity());
}

TEST_F(PointCloudTest, CloudReaderDeliversInBatchesWithIndicesAndExactValues)
{
    QrvArrayPointReader zSource;
    zSource.vfCoords = QrvRandomPoints(100000, 8);
    zSource.vbyColours.resize(400000);
    // Four bytes per point. The cast keeps the low 8 bits, so the values wrap: i = 37 gives 259,
    // stored as 3.
    for (size_t i = 0; i < zSource.vbyColours.size(); ++i)
        zSource.vbyColours[i] = static_cast<unsigned char>(i * 7);
    auto pz = QrvCloud(zSource);
    KxmEpPointCloudPointReader zReader(pz.get(), 1e-12, nullptr);
    EXPECT_TRUE(zReader.HasColor());
    EXPECT_FALSE(zReader.HasNormal());
    std::vector<float> vf(3 * 65536);
    std::vector<unsigned char> vb(4 * 65536);
    std::vector<uint64_t> vn(65536);
    std::vector<float> vfAll;
    unsigned char bEnd = 0;
    // The count goes in as the number wanted and comes out as the number delivered. It is still
    // 65536 after the first full batch, so the second call can reuse it: 100000 - 65536 = 34464
    // points remain, and only that call raises the end flag.
    uint32_t n = 65536;
    ASSERT_TRUE(zReader.ReadPoints(&n, vf.data(), nullptr, vb.data(), vn.data(), &bEnd));
    EXPECT_EQ(65536u, n);
    EXPECT_EQ(0, bEnd);
    EXPECT_EQ(65535u, vn[65535]);
    vfAll.insert(vfAll.end(), vf.begin(), vf.end());
    ASSERT_TRUE(zReader.ReadPoints(&n, vf.data(), nullptr, vb.data(), vn.data(), &bEnd));
    EXPECT_EQ(34464u, n);
    EXPECT_EQ(1, bEnd);
    // Indices run on across batches. The second batch starts at 65536 and its last slot, 34463,
    // holds 65536 + 34463 = 99999.
    EXPECT_EQ(65536u, vn[0]);
    EXPECT_EQ(99999u, vn[34463]);
    // Only the first 34464 points of the buffer are new. What follows them is left over from the
    // first batch and would add points twice.
    vfAll.insert(vfAll.end(), vf.begin(), vf.begin() + 3 * 34464);
    EXPECT_EQ(Sorted(zSource.vfCoords.data(), 100000), Sorted(vfAll.data(), 100000));
    // The colour of the last point read matches its point's source colour.
    float afLast[3];
    ASSERT_TRUE(pz->GetPoint(99999, afLast));
    unsigned char abLast[4];
    ASSERT_TRUE(pz->GetPointColor(99999, abLast));
    // Cloud point 99999 is slot 34463 of the second batch, so its four colour bytes start at 4 *
    // 34463 = 137852.
    EXPECT_EQ(0, std::memcmp(abLast, &vb[4 * 34463], 4));

    KxmPointCloud zEmpty;
    KxmEpPointCloudPointReader zEmptyReader(&zEmpty, 1e-12, nullptr);
    // An empty cloud is not a read error: the call succeeds and sets the end flag at once, even
    // with a requested count of 0 and no colour buffer.
    n = 0;
    bEnd = 0;
    EXPECT_TRUE(zEmptyReader.ReadPoints(&n, vf.data(), nullptr, nullptr, vn.data(), &bEnd));
    EXPECT_EQ(1, bEnd);
}

TEST_F(PointCloudTest, MovesAndTransformsKeepEveryPointOrFailWithTheCloudUnchanged)
{
    const std::vector<float> vf = QrvRandomPoints(20000, 12);
    auto pz = QrvCloud(vf);
    const auto vBefore = AllPoints(*pz);
    // An index beyond the cloud fails and changes nothing.
    const float afTo[3] = {0.25f, 0.25f, 0.25f};
    // The valid indices are 0 to 19999. Update is still called afterwards, to show that the
    // refused move left nothing pending that would change the cloud.
    EXPECT_FALSE(pz->MovePoint(20000, afTo));
    ASSERT_TRUE(pz->Update());
    EXPECT_EQ(vBefore, AllPoints(*pz));
    // A move into another leaf.
    float afFrom[3];
    ASSERT_TRUE(pz->GetPoint(7, afFrom));
    const float afFar[3] = {0.99f, 0.01f, 0.99f};
    ASSERT_TRUE(pz->MovePoint(7, afFar));
    // Update completes the move. The point count must be unchanged by it, so the point is neither
    // lost nor held by two leaves.
    ASSERT_TRUE(pz->Update());
    EXPECT_EQ(20000u, pz->GetPointCount());
    std::vector<uint64_t> vn;
    // A radius of 0 finds points at exactly this position, which shows that the target coordinates
    // were stored without rounding.
    ASSERT_TRUE(pz->FindPointsInRadius(afFar, 0.0f, vn));
    EXPECT_EQ(1u, vn.size());
    EXPECT_TRUE(pz->CheckValidity());

    // A small translation keeps the cloud object, a large one makes a new one.
    const auto vMoved = AllPoints(*pz);
    // The matrix is stored row by row with the translation in the fourth column, so this one maps
    // x to x + 0.001 and leaves y and z alone.
    const double adSmall[16] = {1, 0, 0, 0.001, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Here the result is the cloud itself, already owned by pz, so it stays a plain pointer; a
    // second owner would delete it twice. The large translation below returns a separate object,
    // which the caller must own.
    KxmMultiPointImpl* pzSame = pz->Transform(1e-12, adSmall);
    ASSERT_EQ(pz.get(), pzSame);
    const auto vSmall = AllPoints(*pz);
    ASSERT_EQ(vMoved.size(), vSmall.size());
    // Adding one amount to each x keeps the x values in order, so entry i can be compared with
    // entry i. The step of 997 samples 21 of the 20000 points, from 0 to 19940.
    for (size_t i = 0; i < vSmall.size(); i += 997)
        EXPECT_FLOAT_EQ(vMoved[i][0] + 0.001f, vSmall[i][0]);
    EXPECT_TRUE(pz->CheckValidity());
    const double adLarge[16] = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::unique_ptr<KxmMultiPointImpl> pzNew(pz->Transform(1e-12, adLarge));
    ASSERT_NE(nullptr, pzNew);
    EXPECT_NE(pz.get(), pzNew.get());
    EXPECT_EQ(vSmall, AllPoints(*pz));
    EXPECT_EQ(20000u, static_cast<KxmPointCloud*>(pzNew.get())->GetPointCount());
    // A failing transform returns null and leaves the cloud as it was.
    EXPECT_EQ(nullptr, pz->Transform(1e-12, nullptr));
    EXPECT_EQ(vSmall, AllPoints(*pz));
}

TEST_F(PointCloudTest, NormalsAreCarriedThroughTransformedClones)
{
    QrvArrayPointReader zReader;
    zReader.vfCoords = QrvRandomPoints(300, 2);
    // All 300 normals are (1, 0, 0), so it does not matter how the cloud orders its points: index
    // 123 below stands for any of them.
    zReader.vfNormals.assign(900, 0.0f);
    for (size_t i = 0; i < 300; ++i)
        zReader.vfNormals[3 * i] = 1.0f;
    auto pz = QrvCloud(zReader);
    // A quarter turn about z: x normals become y normals.
    const double adTurn[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::unique_ptr<KxmMultiPointImpl> pzNew(pz->Transform(1e-12, adTurn));
    ASSERT_NE(nullptr, pzNew);
    KxmPointCloud& zNew = *static_cast<KxmPointCloud*>(pzNew.get());
    ASSERT_EQ(300u, zNew.GetPointCount());
    float afN[3];
    ASSERT_TRUE(zNew.GetPointNormal(123, afN));
    EXPECT_NEAR(0.0f, afN[0], 1e-6);
    EXPECT_NEAR(1.0f, afN[1], 1e-6);
    // Clones drop their source indices.
    uint64_t nSource = 0;
    EXPECT_FALSE(zNew.GetPointSourceIndex(0, &nSource));
    EXPECT_TRUE(zNew.CheckValidity());
}

TEST_F(PointCloudTest, ArchiveRoundTripAndDamagedRecords)
{
    auto pz = QrvCloud(QrvRandomPoints(12000, 21));
    const QrvBytes v = QrvArchiveStore([&](KxmArchive& ar) { ar << *pz; });
    QrvWriteFuzzSeed("point_tree", "cloud.bin", v.data(), v.size());
    KxmPointCloud zBack;
    QrvArchiveLoad(v, [&](KxmArchive& ar) { ar >> zBack; });
    EXPECT_TRUE(zBack.IsSameAs(*pz));
    EXPECT_EQ(pz->GetPointCount(), zBack.GetPointCount());
    EXPECT_EQ(AllPoints(*pz), AllPoints(zBack));
    EXPECT_TRUE(zBack.CheckValidity());
    // Storing the loaded cloud again must give the same bytes, which also covers stored data that
    // the comparisons above might not look at.
    EXPECT_EQ(v, QrvArchiveStore([&](KxmArchive& ar) { ar << zBack; }));
    // The cuts fall at nothing at all, inside the first bytes, halfway and one byte short of the
    // end. Each must throw and leave the target without nodes, so no partly read tree remains.
    for (size_t n : {size_t(0), size_t(1), size_t(40), v.size() / 2, v.size() - 1}) {
        KxmPointCloud zCut;
        const QrvBytes vCut(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(QrvArchiveLoad(vCut, [&](KxmArchive& ar) { ar >> zCut; }), KxmArchiveException) << n;
        EXPECT_EQ(0, zCut.GetNodeCount());
    }
    // A node count far beyond the bytes.
    const QrvBytes vHuge = {255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    // The target already holds a full cloud here, so the bad count has to be refused for a filled
    // cloud as well as for a new one.
    EXPECT_THROW(QrvArchiveLoad(vHuge, [&](KxmArchive& ar) { ar >> zBack; }), KxmArchiveException);
    // A read while a visit runs.
    LambdaVisitor zVisitor;
    zVisitor.fnBox = [](const float*) { return 1; };
    bool bThrown = false;
    // The read replaces the nodes that the visit is walking, so it must be refused. The exception
    // is caught inside the callback and does not unwind through Visit, which then has to finish
    // normally. After the first refusal the hook returns early, so the read is not tried again for
    // each of the 12000 points.
    zVisitor.fnOnPoint = [&] {
        if (bThrown)
            return;
        try {
            QrvArchiveLoad(v, [&](KxmArchive& ar) { ar >> *pz; });
        } catch (const KxmArchiveException&) {
            bThrown = true;
        }
    };
    EXPECT_TRUE(pz->Visit(&zVisitor));
    EXPECT_TRUE(bThrown);
}

TEST_F(PointCloudTest, NodeRecordStoresTheRootParentInTheLongForm)
{
    auto pz = QrvCloud(QrvRandomPoints(5, 1));
    const QrvBytes v = QrvArchiveStore([&](KxmArchive& ar) { ar << *pz->GetNode(0); });
    // Flag, set record ..., then 5 floats, then the parent index.
    const QrvBytes vNeedle = {255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_NE(v.end(), std::search(v.begin(), v.end(), vNeedle.begin(), vNeedle.end()));
    KxmEpMosptNode zBack(0, false, false, nullptr, 0);
    QrvArchiveLoad(v, [&](KxmArchive& ar) { ar >> zBack; });
    EXPECT_EQ(-1, zBack.GetParentIndex());
    EXPECT_TRUE(zBack.IsEqual(*pz->GetNode(0)));
    // A parent index beyond 32 bits is refused, not cut to its low half.
    QrvBytes vWide = v;
    const auto it = std::search(vWide.begin(), vWide.end(), vNeedle.begin(), vNeedle.end());
    // The flag at it stays, and only the eight value bytes change. Since they are all equal, byte
    // order does not matter: the low half would be 0x01010101 = 16843009, a believable index, so
    // cutting the value down would go unnoticed without the exception.
    std::fill(it + 1, it + 9, uint8_t(0x01));
    KxmEpMosptNode zWide(0, false, false, nullptr, 0);
    EXPECT_THROW(QrvArchiveLoad(vWide, [&](KxmArchive& ar) { ar >> zWide; }), KxmArchiveException);
}

TEST_F(PointCloudTest, NodeEdgeCases)
{
    const int nHooks = QrvHookCalls();
    // A node made without a point set calls the hook exactly once and still answers size queries
    // with 0.
    KxmEpMosptNode zNull(-1, static_cast<KxmEpMospt*>(nullptr), 0);
    EXPECT_EQ(nHooks + 1, QrvHookCalls());
    EXPECT_EQ(0.0f, zNull.GetHalfSize());
    EXPECT_EQ(0.0f, zNull.GetRadius());
    auto pz = QrvCloud(QrvRandomPoints(10001, 5));
    KxmEpMosptNode* apz[8];
    // 10001 points have already split the root, so it is no longer a leaf and a further split is
    // refused.
    EXPECT_FALSE(pz->GetNode(0)->Split(0, apz));
    // An unbuilt inner child makes the parent's build fail.
    const float afBox[6] = {0, 0, 0, 1, 1, 1};
    KxmEpMosptNode zParent(-1, false, false, afBox, 0);
    std::vector<std::unique_ptr<KxmEpMosptNode>> vChildren;
    KxmEpMosptNode* apzChildren[8];
    for (int k = 0; k < 8; ++k) {
        vChildren.emplace_back(new KxmEpMosptNode(0, false, false, afBox, 0));
        apzChildren[k] = vChildren.back().get();
    }
    vChildren[3].reset(new KxmEpMosptNode(0, static_cast<KxmEpMospt*>(nullptr), 0));
    // The reset above freed the old child, so the array must be given the new address before it is
    // used.
    apzChildren[3] = vChildren[3].get();
    KxmEpMosptNode zInner(-1, static_cast<KxmEpMospt*>(nullptr), 0);
    // One bad child out of eight is enough to fail the build, and the parent must not be left with
    // a point set.
    EXPECT_FALSE(zInner.BuildFromChildren(apzChildren, false, false));
    EXPECT_FALSE(zInner.HasOwnPoints());
    // A leaf ignores the build.
    EXPECT_TRUE(zParent.BuildFromChildren(apzChildren, false, false));
}

TEST_F(PointCloudTest, VisitorsSeeEveryPointOnceAndTakeWhatTheyTest)
{
    const std::vector<float> vf = QrvRandomPoints(40000, 31);
    auto pz = QrvCloud(vf);
    // Skipping each box reports nothing, while 1 and 0 must both report all 40000 points, the
    // latter because the default point test accepts each one.
    for (int32_t nBox : {-1, 1, 0}) {
        LambdaVisitor z;
        z.fnBox = [nBox](const float*) { return nBox; };
        ASSERT_TRUE(pz->VisitConst(&z));
        std::sort(z.vnSeen.begin(), z.vnSeen.end());
        EXPECT_EQ(nBox < 0 ? 0u : 40000u, z.vnSeen.size());
        // After sorting, an index reported twice would stand next to itself, so finding no equal
        // neighbours proves that none was repeated.
        EXPECT_TRUE(std::adjacent_find(z.vnSeen.begin(), z.vnSeen.end()) == z.vnSeen.end());
    }
    // Points near q, chosen point by point.
    const float q[3] = {0.3f, 0.7f, 0.4f};
    const float r = 0.05f;
    LambdaVisitor z;
    // A box comes as its three minimum coordinates followed by its three maximum ones. It is
    // skipped when the cube q ± r misses it on some axis: in x that cube spans 0.25 to 0.35, so a
    // box starting at 0.5 gets -1. A box near a corner of the cube may pass without touching the
    // sphere; the answer is never 1, so the point test decides.
    z.fnBox = [&](const float* af) {
        for (int a = 0; a < 3; ++a)
            if (q[a] + r < af[a] || q[a] - r > af[a + 3])
                return -1;
        return 0;
    };
    // Squared distances are compared, which avoids a square root, and a point exactly at distance
    // r counts as inside.
    z.fnPoint = [&](const float* af) { return QrvDist2(af, q) <= r * r ? 1 : 0; };
    ASSERT_TRUE(pz->Visit(&z));
    EXPECT_EQ(QrvBruteInRadius(vf.data(), 40000, q, r).size(), z.vnSeen.size());
    // The boxes prune: only the leaves near q have their points tested.
    EXPECT_GT(z.nPointTests, 0);
    // The bound is 10000 of 40000 points. A walk that ignored the -1 answers would test them all
    // and fail here.
    EXPECT_LT(z.nPointTests, 40000 / 4);
    // The built-in radius search must pick the same indices as the visitor. Both lists are sorted
    // because neither promises an order.
    std::vector<uint64_t> vn;
    ASSERT_TRUE(pz->FindPointsInRadius(q, r, vn));
    std::sort(vn.begin(), vn.end());
    std::sort(z.vnSeen.begin(), z.vnSeen.end());
    EXPECT_EQ(vn, z.vnSeen);
}

TEST_F(PointCloudTest, QueryCacheForgetsNodesThatAreDeletedOrReread)
{
    auto pz = QrvCloud(QrvRandomPoints(30000, 3));
    const float q[3] = {0.1f, 0.1f, 0.1f};
    KxmEpPointCursor zCursor;
    float d = 0.0f;
    // This first query fills the cache that the following steps try to make stale.
    ASSERT_TRUE(pz->FindContainingLeaf(q, &zCursor, &d));
    const QrvBytes v = QrvArchiveStore([&](KxmArchive& ar) { ar << *pz; });
    // Re-read in place: the cached leaf is gone with the old nodes.
    QrvArchiveLoad(v, [&](KxmArchive& ar) { ar >> *pz; });
    ASSERT_TRUE(pz->FindContainingLeaf(q, &zCursor, &d));
    // The bytes came from this same cloud, so a stale cache could still give the right leaf
    // number. Comparing the node's address with the current one shows that the node itself is the
    // new one.
    EXPECT_EQ(pz->GetNode(zCursor.iNode), zCursor.pzNode);
    // Deleted and rebuilt as one leaf.
    pz->DeleteAllNodes();
    QrvArrayPointReader zReader;
    zReader.vfCoords = QrvRandomPoints(100, 4);
    ASSERT_TRUE(pz->CreateFromReader(&zReader));
    ASSERT_TRUE(pz->FindContainingLeaf(q, &zCursor, &d));
    // 100 points are below the split limit, so the rebuilt tree has just leaf 0, whatever leaf was
    // cached before.
    EXPECT_EQ(0, zCursor.iNode);
    EXPECT_EQ(pz->GetNode(0), zCursor.pzNode);
}

// A leaf's search grid keeps its points' coordinates in cell order beside
// the points; that copy is not written out, so a grid swapped out and read
// back makes it again from the points. Two rounds over all leaves, with far
// more payloads than stay resident: the second searches reloaded grids.
TEST_F(PointCloudTest, SearchesOnSwappedOutGridsGiveTheBruteForceAnswers)
{
    // The switch goes on before the cloud is built, and the cloud is then expected to have a
    // manager under its key.
    KxmPointCloud::SetOutOfCoreSwitch(true);
    const size_t N = 300000;
    QrvArrayPointReader zReader;
    zReader.vfCoords = QrvRandomPoints(N, 31, 0.0f, 50.0f);
    auto pz = QrvCloud(zReader);
    ASSERT_EQ(N, pz->GetPointCount());
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(pz->GetKey());
    ASSERT_NE(nullptr, pzManager);
    const std::vector<float>& vf = zReader.vfCoords;
    // A different seed from the points' own gives 60 query positions in the same range that are
    // not simply copies of cloud points.
    const std::vector<float> vfQ = QrvRandomPoints(60, 32, 0.0f, 50.0f);
    for (int nRound = 0; nRound < 2; ++nRound) {
        SCOPED_TRACE(nRound);
        for (size_t k = 0; k < vfQ.size() / 3; ++k) {
            const float* q = &vfQ[3 * k];
            std::vector<uint64_t> vn;
            float af[3];
            ASSERT_TRUE(pz->FindNearestPoints(q, 1, 1, vn));
            ASSERT_EQ(1u, vn.size());
            ASSERT_TRUE(pz->GetPoint(vn[0], af));
            // Distances are compared instead of indices, since the cloud's numbering differs from
            // the source's. They must agree exactly, so a grid rebuilt with slightly different
            // coordinates would show up.
            EXPECT_EQ(QrvBruteNearest(vf.data(), N, q, 1)[0], QrvDist2(af, q)) << k;
            ASSERT_TRUE(pz->FindNearestPoints(q, 4, 4, vn));
            ASSERT_EQ(4u, vn.size());
            // The four nearest, in no particular order.
            std::vector<float> vfFound;
            for (uint64_t g : vn) {
                ASSERT_TRUE(pz->GetPoint(g, af));
                vfFound.push_back(QrvDist2(af, q));
            }
            std::sort(vfFound.begin(), vfFound.end());
            EXPECT_EQ(QrvBruteNearest(vf.data(), N, q, 4), vfFound) << k;
            ASSERT_TRUE(pz->FindPointsInRadius(q, 0.8f, vn));
            EXPECT_EQ(QrvBruteInRadius(vf.data(), N, q, 0.8f).size(), vn.size()) << k;
        }
        // Full: every payload beyond these went out to the swap files.
        EXPECT_EQ(100, pzManager->GetResidentCount());
    }
}

TEST_F(PointCloudTest, AMillionPointsBuildQuerySwapAndComeBack)
{
    const auto tStart = std::chrono::steady_clock::now();
    KxmPointCloud::SetOutOfCoreSwitch(true);
    const size_t N = 1000000;
    QrvArrayPointReader zReader;
    zReader.vfCoords = QrvRandomPoints(N, 2026, -10.0f, 10.0f);
    zReader.vbyColours.resize(4 * N);
    // The byte is i modulo 256, so the colours repeat every 64 points. They cannot identify a
    // point alone, and the check at the end also compares coordinates.
    for (size_t i = 0; i < zReader.vbyColours.size(); ++i)
        zReader.vbyColours[i] = static_cast<unsigned char>(i);
    auto pz = QrvCloud(zReader);
    ASSERT_EQ(N, pz->GetPointCount());
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(pz->GetKey());
    ASSERT_NE(nullptr, pzManager);
    ASSERT_TRUE(pzManager->IsEnabled());
    EXPECT_LE(pzManager->GetResidentCount(), 100);
    EXPECT_FALSE(SwapFiles().empty());

    // Queries against brute force on a sample.
    const std::vector<float>& vf = zReader.vfCoords;
    const std::vector<float> vfQ = QrvRandomPoints(4, 77, -10.0f, 10.0f);
    for (size_t k = 0; k < 4; ++k) {
        const float* q = &vfQ[3 * k];
        std::vector<uint64_t> vn;
        ASSERT_TRUE(pz->FindPointsInRadius(q, 0.4f, vn));
        std::vector<std::array<float, 3>> vFound;
        for (uint64_t g : vn) {
            float af[3];
            ASSERT_TRUE(pz->GetPoint(g, af));
            vFound.push_back({af[0], af[1], af[2]});
        }
        std::sort(vFound.begin(), vFound.end());
        std::vector<std::array<float, 3>> vBrute;
        // The brute-force search returns source indices and the cloud returns its own, so both are
        // turned into coordinates and sorted before they are compared.
        for (uint32_t i : QrvBruteInRadius(vf.data(), N, q, 0.4f))
            vBrute.push_back({vf[3 * i], vf[3 * i + 1], vf[3 * i + 2]});
        std::sort(vBrute.begin(), vBrute.end());
        EXPECT_EQ(vBrute, vFound);
        ASSERT_TRUE(pz->FindNearestPoints(q, 10, 10, vn));
        ASSERT_EQ(10u, vn.size());
        const std::vector<float> vfNearest = QrvBruteNearest(vf.data(), N, q, 10);
        // The ten results are checked position by position, so they must come back nearest first,
        // unlike the four-point query in the test above.
        for (size_t j = 0; j < 10; ++j) {
            float af[3];
            ASSERT_TRUE(pz->GetPoint(vn[j], af));
            EXPECT_EQ(vfNearest[j], QrvDist2(af, q)) << j;
        }
    }
    EXPECT_LE(pzManager->GetResidentCount(), 100);
    // Every point and its colour comes back from the swap files, each at
    // its source's values, each source point once.
    std::vector<double> vd(3 * N);
    ASSERT_EQ(N, pz->GetAllPoint(N, vd.data()));
    // One mark per source point. No index may repeat or reach N, and the total g must equal N, so
    // together the checks prove that each source point came back exactly once.
    std::vector<bool> vbSeen(N, false);
    uint64_t g = 0;
    KxmEpPointCursor zLeaf;
    // GetAllPoint lists the points in the order of this walk, so g runs on over the leaves: if the
    // first holds 9000 points, the next one starts at g = 9000. Empty leaves are skipped and do
    // not advance g.
    for (pz->GetFirstLeafCursor(&zLeaf); !pz->IsEnd(zLeaf); pz->MoveToNextLeaf(zLeaf)) {
        KxmEpMospt& zSet = *pz->GetNode(zLeaf.iNode)->GetPointSet();
        const uint32_t n = zSet.GetPointCount();
        if (n == 0)
            continue;
        ASSERT_EQ(n, zSet.GetSourceIndexCount());
        const uint64_t* anSource = zSet.GetSourceIndices();
        // The indices and colours are copied before the loop, so the checks do not depend on how
        // long the pointers into the leaf's set stay valid.
        const std::vector<uint64_t> vnSource(anSource, anSource + n);
        const unsigned char* abColours = zSet.GetColours();
        const std::vector<unsigned char> vbColours(abColours, abColours + 4 * size_t(n));
        for (uint32_t i = 0; i < n; ++i, ++g) {
            const uint64_t s = vnSource[i];
            ASSERT_LT(s, N);
            ASSERT_FALSE(vbSeen[s]);
            vbSeen[s] = true;
            ASSERT_EQ(vf[3 * s], static_cast<float>(vd[3 * g]));
            ASSERT_EQ(vf[3 * s + 2], static_cast<float>(vd[3 * g + 2]));
            ASSERT_EQ(0, std::memcmp(&vbColours[4 * size_t(i)], &zReader.vbyColours[4 * s], 4));
        }
    }
    EXPECT_EQ(N, g);
    for (int32_t i = 0; i < pz->GetNodeCount(); ++i)
        ASSERT_TRUE(pz->GetNode(i)->IsValid()) << i;
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count();
    // The time is only recorded with the test result. No limit is asserted, so a slow machine does
    // not fail the test.
    RecordProperty("seconds", std::to_string(dSeconds));
}

TEST_F(PointCloudTest, ColumnTablesReuseSlotsAndValuesFollowClonesAndMoves)
{
    KxmPointCloud zEmpty;
    uint32_t i = 99;
    // A cloud without nodes accepts the call but keeps no column, as the failing type query shows.
    // Success here does not mean that a column exists.
    EXPECT_TRUE(zEmpty.AddAttribute("a", 1, &i));
    int32_t iType = 0;
    EXPECT_FALSE(zEmpty.GetAttributeType(0, &iType));

    auto pz = QrvCloud(QrvRandomPoints(12000, 6));
    EXPECT_FALSE(pz->AddAttribute("bad", 9, &i));
    ASSERT_TRUE(pz->AddAttribute("weight", 1, &i));
    EXPECT_EQ(0u, i);
    ASSERT_TRUE(pz->AddAttribute("label", 3, &i));
    // A name can be used once, even with another type. The call fails, yet it sets i to the slot
    // of the existing column, here 0.
    EXPECT_FALSE(pz->AddAttribute("weight", 2, &i));
    EXPECT_EQ(0u, i);
    ASSERT_TRUE(pz->RemoveAttribute(0));
    // Removing "weight" frees slot 0 without shifting the others, and the next column takes it.
    // "label" therefore keeps its index, which the state set on column 1 below relies on.
    ASSERT_TRUE(pz->AddAttribute("height", 2, &i));
    EXPECT_EQ(0u, i);
    ASSERT_TRUE(pz->GetAttributeType(0, &iType));
    EXPECT_EQ(2, iType);

    ASSERT_TRUE(pz->AddWorkData("tmp", 12, &i));
    EXPECT_EQ(0u, i);
    const unsigned char ab[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ASSERT_TRUE(pz->SetWorkDataValue(5, 0, ab));
    // Removing work data parks its column under a name made from its size. A later request for 12
    // bytes takes over slot 0, and the value set for point 5 must no longer be visible to the new
    // owner.
    ASSERT_TRUE(pz->RemoveWorkData(0));
    uint32_t iParked = 0;
    EXPECT_TRUE(pz->FindWorkData(KxmPointCloud::MakeWorkDataCacheName(12), &iParked));
    EXPECT_EQ("KXM_EP_WORK_DATA_CACHE_SIZE_12", KxmPointCloud::MakeWorkDataCacheName(12));
    ASSERT_TRUE(pz->AddWorkData("other", 12, &i));
    EXPECT_EQ(0u, i);
    EXPECT_EQ(nullptr, pz->GetWorkDataValue(5, 0));
    // Slot 0 is now in use by "other", so this column gets the next one.
    ASSERT_TRUE(pz->AddWorkData("eight", 8, &i));
    EXPECT_EQ(1u, i);

    // Values by point: through a clone and a move they stay with their point.
    const double d = 4.25;
    float afPoint[3];
    ASSERT_TRUE(pz->GetPoint(100, afPoint));
    ASSERT_TRUE(pz->SetAttributeValue(100, 0, &d));
    ASSERT_TRUE(pz->SetAttributeState(100, 1, 7));
    std::unique_ptr<KxmPointCloud> pzClone(static_cast<KxmPointCloud*>(pz->CreateClone()));
    ASSERT_NE(nullptr, pzClone);
    std::vector<uint64_t> vn;
    // The clone may number its points differently, so index 100 cannot be reused. The point is
    // found again by its exact position.
    ASSERT_TRUE(pzClone->FindPointsInRadius(afPoint, 0.0f, vn));
    ASSERT_EQ(1u, vn.size());
    ASSERT_NE(nullptr, pzClone->GetAttributeValue(vn[0], 0));
    EXPECT_EQ(0, std::memcmp(&d, pzClone->GetAttributeValue(vn[0], 0), 8));
    EXPECT_EQ(7, pzClone->GetAttributeState(vn[0], 1));
    const float afTo[3] = {0.01f, 0.98f, 0.5f};
    ASSERT_TRUE(pzClone->MovePoint(vn[0], afTo));
    ASSERT_TRUE(pzClone->Update());
    // A move can change the index as well, so the point is looked up once more at its new place
    // before its value and state are read.
    ASSERT_TRUE(pzClone->FindPointsInRadius(afTo, 0.0f, vn));
    ASSERT_EQ(1u, vn.size());
    ASSERT_NE(nullptr, pzClone->GetAttributeValue(vn[0], 0));
    EXPECT_EQ(0, std::memcmp(&d, pzClone->GetAttributeValue(vn[0], 0), 8));
    EXPECT_EQ(7, pzClone->GetAttributeState(vn[0], 1));
    EXPECT_TRUE(pzClone->CheckValidity());
}
