/*
 * Checks the point cloud's queries: level of detail, nearest-point and radius searches, tree
 * walks, the irregular flag, estimated normals and per-point values. Expected answers come from
 * brute force over the points, from the cloud's own lower-level calls, or from GeneralNearest, a
 * plain second version of the nearest search. Nearest searches learn a density that is kept per
 * cloud and sets the first radius of the next search. For that reason the comparisons build two
 * clouds from the same points and send both the same queries in the same order. QrvHookCalls
 * counts reported refusals, so tests reset it or take differences to tell a reported failure from
 * a quiet one.
 */
#include "mox_model/ooc/KxmPointCloud.h"

#include "mox_model/ooc/KxmEpMosptLevel.h"
#include "mox_model/ooc/KxmEpMosptNode.h"
#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"
#include "mox_model/ooc/KxmEpPointAttributeSet.h"
#include "mox_model/ooc/KxmEpPointTestSupport.h"
#include "mox_model/ooc/KxmEpPointVisitor.h"
#include "mox_model/ooc/KxmPointCloudQueryCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <functional>
#include <random>
#include <set>
#include <string>

using namespace mox;

namespace {

// The fixture adds one helper to the out-of-core base. FilledLeaf hands back the end cursor when
// no leaf holds points, so a caller has to test IsEnd before using the result.
class PointCloudQueryTest : public QrvOutOfCoreTest {
protected:
    // The first leaf that holds points.
    static KxmEpPointCursor FilledLeaf(KxmPointCloud& z)
    {
        // The loop stops either on a leaf with points or at the end, and the cursor is returned as
        // it stands in both cases.
        KxmEpPointCursor zLeaf;
        for (z.GetFirstLeafCursor(&zLeaf); !z.IsEnd(zLeaf); z.MoveToNextLeaf(zLeaf))
            if (z.GetNode(zLeaf.iNode)->GetPointCount() > 0)
                break;
        return zLeaf;
    }
};

// Collects what ProcessNodePoints hands over.
struct Received {
    // Counts calls apart from the data, so a test can tell that a request for zero points never
    // reached the callback.
    uint32_t nCalls = 0;
    // Three floats a point, holding the last call alone, because Receive assigns instead of
    // appending.
    std::vector<float> vfCoords;
};

// The callback gets its target as an integer: the caller casts the address of a Received to nUser
// and it is cast back here. The Received must therefore outlive the call that passes it. The two
// unnamed pointers are ignored.
bool Receive(uint64_t nUser, uint32_t nCount, const float* afCoords, const float*, const unsigned char*)
{
    Received& z = *reinterpret_cast<Received*>(static_cast<uintptr_t>(nUser));
    ++z.nCalls;
    // Widening nCount to size_t before the multiplication keeps 3 * nCount from wrapping at 32
    // bits.
    z.vfCoords.assign(afCoords, afCoords + 3 * size_t(nCount));
    return true;
}

// Records the box of each tested node and counts the points. With these return values the walk is
// expected to enter all nodes and to hand each point on to OnPoint; the test that uses it checks
// both totals.
struct BoxRecorder : KxmEpPointVisitor {
    std::vector<std::array<float, 6>> vBoxes;
    size_t nPoints = 0;
    int32_t OnTestBox(const float* af) override
    {
        // The six floats are copied, so the record does not depend on how long the walk keeps its
        // buffer.
        vBoxes.push_back({af[0], af[1], af[2], af[3], af[4], af[5]});
        return 0;
    }
    int32_t OnTestPoint(const float*) override { return 1; }
    int32_t OnPoint(uint64_t) override
    {
        ++nPoints;
        return 0;
    }
};

} // namespace

// Covers a root that is a leaf, a root with children, and the calls that read points straight from
// a node. For a leaf the level count is a number of its leading points; for an inner node it is
// the size of the sample the node keeps itself.
TEST_F(PointCloudQueryTest, LevelsOfDetailOfLeavesAndInnerNodes)
{
    // Both sizes fit into a single leaf, so the root is that leaf. With a huge spacing 10 points
    // give min(10, 32) = 10 and 500 points give 32.
    for (const uint32_t n : {10u, 500u}) {
        auto pz = QrvCloud(QrvRandomPoints(n, n));
        KxmEpPointCursor zRoot;
        ASSERT_TRUE(pz->GetRootCursor(&zRoot));
        ASSERT_TRUE(pz->IsLeaf(zRoot));
        // Every threshold lies below a huge spacing and above -1.
        EXPECT_EQ(std::min(n, 32u), pz->GetLevelPointCount(zRoot, 1e30f)) << n;
        EXPECT_EQ(n, pz->GetLevelPointCount(zRoot, -1.0f)) << n;
        EXPECT_TRUE(pz->IsDetailSufficient(zRoot, -1.0f));
    }

    // Enough points to split the root, which then holds a sample that is neither empty nor the
    // whole cloud.
    auto pz = QrvCloud(QrvRandomPoints(40000, 8));
    KxmEpPointCursor zRoot;
    ASSERT_TRUE(pz->GetRootCursor(&zRoot));
    ASSERT_FALSE(pz->IsLeaf(zRoot));
    const uint32_t nSample = pz->GetLevelPointCount(zRoot, -1.0f);
    ASSERT_GT(nSample, 0u);
    ASSERT_LT(nSample, 40000u);
    // 0xFFFFFFFF stands in place of a count. An inner node gives it here, where its detail is
    // already sufficient, and a cursor without a node gives it at the end of the test.
    EXPECT_EQ(0xFFFFFFFFu, pz->GetLevelPointCount(zRoot, 1e30f));
    EXPECT_TRUE(pz->IsDetailSufficient(zRoot, 1e30f));
    EXPECT_FALSE(pz->IsDetailSufficient(zRoot, -1.0f));

    // The sample of the root goes to the callback in place; its points are
    // points of the cloud.
    Received zRoots;
    ASSERT_TRUE(pz->ProcessNodePoints(zRoot, nSample, reinterpret_cast<uintptr_t>(&zRoots), &Receive));
    EXPECT_EQ(1u, zRoots.nCalls);
    ASSERT_EQ(3 * size_t(nSample), zRoots.vfCoords.size());
    std::vector<uint64_t> vn;
    // A search with radius zero finds points at exactly these coordinates, so a hit shows that the
    // first sample point is an unchanged copy of a cloud point.
    ASSERT_TRUE(pz->FindPointsInRadius(zRoots.vfCoords.data(), 0.0f, vn));
    EXPECT_FALSE(vn.empty());
    // A request for zero points succeeds without calling back, so nCalls stays at 1.
    EXPECT_TRUE(pz->ProcessNodePoints(zRoot, 0, reinterpret_cast<uintptr_t>(&zRoots), &Receive));
    EXPECT_EQ(1u, zRoots.nCalls);

    // A leaf's leading points are its first points in global order.
    KxmEpPointCursor zLeaf = FilledLeaf(*pz);
    ASSERT_FALSE(pz->IsEnd(zLeaf));
    uint64_t g0 = 0;
    // The points of a leaf are numbered consecutively, so local point i has the global index g0 +
    // i, as the loop below relies on.
    ASSERT_TRUE(pz->GetGlobalIndex(zLeaf, 0, &g0));
    std::vector<float> vfLeading(15);
    ASSERT_TRUE(pz->GetLeadingPoints(zLeaf, 5, vfLeading.data(), nullptr, nullptr));
    Received zLeafPoints;
    ASSERT_TRUE(pz->ProcessNodePoints(zLeaf, 5, reinterpret_cast<uintptr_t>(&zLeafPoints), &Receive));
    EXPECT_EQ(vfLeading, zLeafPoints.vfCoords);
    for (uint32_t i = 0; i < 5; ++i) {
        float af[3];
        ASSERT_TRUE(pz->GetPoint(g0 + i, af));
        EXPECT_EQ(std::vector<float>(af, af + 3), std::vector<float>(&vfLeading[3 * i], &vfLeading[3 * i + 3]));
    }

    // Wrong buffers and non-leaves are refused.
    QrvHookCalls() = 0;
    std::vector<float> vfNormals(15);
    // The cloud was built from coordinates alone, so asking for normals is refused although the
    // other buffer is fine.
    EXPECT_FALSE(pz->GetLeadingPoints(zLeaf, 5, vfLeading.data(), vfNormals.data(), nullptr));
    EXPECT_FALSE(pz->GetLeadingPoints(zRoot, 5, vfLeading.data(), nullptr, nullptr));
    EXPECT_FALSE(pz->GetLeadingPoints(zLeaf, 5, nullptr, nullptr, nullptr));
    // A cursor whose index lies past the nodes of the cloud and whose node pointer is null.
    KxmEpPointCursor zNone{pz.get(), 100000, nullptr};
    EXPECT_EQ(0xFFFFFFFFu, pz->GetLevelPointCount(zNone, 0.0f));
    EXPECT_FALSE(pz->ProcessNodePoints(zNone, 1, 0, &Receive));
    EXPECT_EQ(5, QrvHookCalls());
}

// The argument checks come first, then one query is compared with brute force and judged by
// IsNearestSet. The last part allows more results than the five required.
TEST_F(PointCloudQueryTest, NearestSearchesAgreeWithBruteForceAndTheirEdgeCases)
{
    const size_t N = 20000;
    const std::vector<float> vf = QrvRandomPoints(N, 12);
    auto pz = QrvCloud(vf);
    const float q[3] = {0.4f, 0.55f, 0.3f};
    QrvHookCalls() = 0;
    // The stale 7 shows that the search empties the list even when zero points are asked for.
    std::vector<uint64_t> vn = {7};
    EXPECT_TRUE(pz->FindNearestPoints(q, 0, 0, vn));
    EXPECT_TRUE(vn.empty());
    EXPECT_EQ(0, QrvHookCalls());
    // A least count of 6 above the most allowed, 5, is a wrong call and is reported.
    EXPECT_FALSE(pz->FindNearestPoints(q, 6, 5, vn));
    EXPECT_EQ(1, QrvHookCalls());
    auto pzSmall = QrvCloud(QrvRandomPoints(3, 1));
    // Asking three points for five fails too, but quietly: the hook count stays at 1.
    EXPECT_FALSE(pzSmall->FindNearestPoints(q, 5, 5, vn));
    EXPECT_EQ(1, QrvHookCalls());

    ASSERT_TRUE(pz->FindNearestPoints(q, 5, 5, vn));
    ASSERT_EQ(5u, vn.size());
    // Squared distances in rising order. The loop compares position by position, so this query's
    // result has to come nearest first.
    const std::vector<float> vfBrute = QrvBruteNearest(vf.data(), N, q, 5);
    for (size_t j = 0; j < 5; ++j) {
        float af[3];
        ASSERT_TRUE(pz->GetPoint(vn[j], af));
        EXPECT_EQ(vfBrute[j], QrvDist2(af, q)) << j;
    }
    float fFarthest = 0, fNearest = 0;
    EXPECT_TRUE(pz->IsNearestSet(q, vn, &fFarthest, &fNearest));
    // IsNearestSet hands back plain distances, so the squared brute-force value needs a root
    // before the comparison.
    EXPECT_EQ(std::sqrt(vfBrute[4]), fFarthest);
    EXPECT_LE(fFarthest, fNearest);
    // A far point in place of the fifth nearest is no nearest set.
    std::vector<uint64_t> vnWrong = vn;
    for (uint64_t g = 0; g < N; ++g) {
        float af[3];
        ASSERT_TRUE(pz->GetPoint(g, af));
        // The distances are squared: 0.25 picks the first point farther than 0.5 from the query.
        if (QrvDist2(af, q) > 0.25f) {
            vnWrong[4] = g;
            break;
        }
    }
    EXPECT_FALSE(pz->IsNearestSet(q, vnWrong, &fFarthest, &fNearest));
    // One more than before: the set with the far point is refused with a report, while the correct
    // set passed without one.
    EXPECT_EQ(2, QrvHookCalls());

    // With room for 100 the result is every point within the final radius.
    ASSERT_TRUE(pz->FindNearestPoints(q, 5, 100, vn));
    ASSERT_GE(vn.size(), 5u);
    ASSERT_LE(vn.size(), 100u);
    float fMax = 0;
    for (uint64_t g : vn) {
        float af[3];
        ASSERT_TRUE(pz->GetPoint(g, af));
        fMax = std::max(fMax, QrvDist2(af, q));
    }
    // No point closer than the farthest result may be missing. The root can round down and drop
    // the farthest point from the brute-force list, which is why the result may be larger than
    // that list.
    EXPECT_GE(vn.size(), QrvBruteInRadius(vf.data(), N, q, std::sqrt(fMax)).size());
    EXPECT_TRUE(pz->IsNearestSet(q, vn, &fFarthest, &fNearest));
}

// The search for the nearest points as FindNearestPoints is described:
// the leaf first with a radius from the learned density, widening radius
// searches in it up to its faces, then growing radius searches over the
// tree, the first nCount of too many hits by (squared distance, index), and
// the density learned from the result.
bool GeneralNearest(KxmPointCloud& z, const float* q, uint32_t nCount, uint32_t nMax, std::vector<uint64_t>& vn)
{
    // This is the same per-cloud entry the cloud's own searches use, so running this function
    // changes where that cloud's next search starts. Compare it with FindNearestPoints on a second
    // cloud, never on the same one.
    KxmPointCloudQueryEntry& zEntry = MogCloudQueryEntry(&z);
    vn.clear();
    // Too few points ends the search with an empty list and leaves the density untouched.
    if (z.GetPointCount() < nCount)
        return false;
    // Density is sqrt(points) per unit of radius, so b / density is the radius expected to hold
    // 1.44 * nCount points. For nCount 25, b is 6; at density 20 the first radius is 0.3, where
    // (0.3 * 20)^2 = 36 points are expected.
    const float b = 1.2f * std::sqrt(static_cast<float>(nCount));
    // The first result sets the density, later ones are averaged half and half with the old value.
    // Nine points within 0.5 give s = 6; with an old density of 10 the new one is 8.
    auto fnLearn = [&](size_t n, float t) {
        const float s = std::sqrt(static_cast<float>(n)) / t;
        zEntry.fDensity = zEntry.fDensity < 0.0f ? s : (s + zEntry.fDensity) / 2;
    };
    KxmEpPointCursor zLeaf;
    float d = 0.0f;
    // d bounds the search inside the leaf: while the radius stays below it, the sphere lies wholly
    // in the leaf's cell and no other leaf can hold a nearer point.
    if (z.FindContainingLeaf(q, &zLeaf, &d)) {
        const float rho = zEntry.fDensity;
        std::vector<uint32_t> vnLocal;
        float t = 0.0f;
        // An unknown density is -1 and fails the 1e-6 test just as a tiny one does, so the first
        // radius is then a tenth of d. The same test keeps b / rho from dividing by nearly zero.
        if (QrvWideningNearest(*z.GetNode(zLeaf.iNode), q, nCount, nMax, rho >= 1e-6f ? b / rho : d / 10, d, vnLocal,
                               &t)) {
            uint64_t g0 = 0;
            EXPECT_TRUE(z.GetGlobalIndex(zLeaf, 0, &g0));
            for (uint32_t i : vnLocal)
                vn.push_back(g0 + i);
            // The small addend keeps the division in fnLearn finite when the points found coincide
            // with the query and the radius is zero.
            fnLearn(vn.size(), t + 1e-6f);
            return true;
        }
        vn.clear();
    }
    // Reached when no leaf contains the query or its leaf could not settle the answer. There may
    // be no d to derive a radius from, hence the fixed 0.01 when the density is unknown.
    const float rho = zEntry.fDensity;
    float e = rho >= 1e-6f ? b / rho : 0.01f;
    // The bound makes the loop end even if growing the radius never gathers enough points.
    for (int nTry = 0; nTry < 100001; ++nTry) {
        // The last argument skips the shortcut through the containing leaf, which was already
        // tried above.
        if (!z.FindPointsInRadius(q, e, vn, true))
            break;
        const size_t n = vn.size();
        if (n >= nCount) {
            // Too many hits are cut to nCount, not to nMax. With the range 10 to 40, a search that
            // hits 40 points returns all 40 in search order, while one that hits 41 returns the
            // nearest 10.
            if (n > nMax) {
                std::vector<std::pair<float, uint64_t>> vPairs;
                for (uint64_t g : vn) {
                    float af[3];
                    EXPECT_TRUE(z.GetPoint(g, af));
                    // Pairs compare by squared distance first and by index second, so among points
                    // at the same distance the lower index wins and the cut is the same on each
                    // run.
                    vPairs.emplace_back(QrvDist2(af, q), g);
                }
                std::sort(vPairs.begin(), vPairs.end());
                vn.resize(nCount);
                for (uint32_t k = 0; k < nCount; ++k)
                    vn[k] = vPairs[k].second;
                // The radius shrinks to the farthest point kept. Otherwise the density would be
                // learned from nCount points over a radius that held more.
                e = std::sqrt(vPairs[nCount - 1].first);
            }
            fnLearn(vn.size(), e + 1e-6f);
            return true;
        }
        // The fewer hits, the faster the radius grows. For nCount 100, up to 3 hits multiply it by
        // 6 (30 * 3 = 90), 4 to 33 hits by 2, and 34 or more by 1.5.
        e *= 30 * n < nCount ? 6.0f : (3 * n < nCount ? 2.0f : 1.5f);
        // A radius of zero would stay zero under multiplication, so it restarts at 0.01.
        if (e <= 0.0f)
            e = 0.01f;
    }
    return false;
}

// With both limits at 1, two or more hits go through the sort, and a tie goes to the lowest index.
bool GeneralNearestOne(KxmPointCloud& z, const float* q, std::vector<uint64_t>& vn)
{
    return GeneralNearest(z, q, 1, 1, vn);
}

// The one-point search gives what the general search gives, query after
// query, and leaves the same learned density behind (the searches that
// follow start from it): random points and queries inside
// and far outside, and a lattice whose queries lie on points, faces, edges
// and centres of its cells, with several points at the same distance.
TEST_F(PointCloudQueryTest, TheNearestPointIsTheOneTheGeneralSearchFinds)
{
    // 24 * 24 * 24 = 13824 points at spacing 1, so queries on faces, edges and centres of the
    // cells have several nearest points and the choice by index is put to the test.
    std::vector<float> vfLattice;
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 24; ++j)
            for (int k = 0; k < 24; ++k)
                vfLattice.insert(vfLattice.end(), {float(i), float(j), float(k)});
    std::vector<float> vfTwins = QrvRandomPoints(3000, 5);
    vfTwins.insert(vfTwins.end(), vfTwins.begin(), vfTwins.begin() + 3 * 1000);
    const struct {
        const char* acName;
        std::vector<float> vfPoints;
        std::function<void(std::mt19937&, float*)> fnQuery;
    } aCase[] = {
        {"random", QrvRandomPoints(30000, 21),
         [](std::mt19937& g, float* q) {
             std::uniform_real_distribution<float> u(-0.2f, 1.2f);
             for (int a = 0; a < 3; ++a)
                 q[a] = u(g);
             // About one query in 16 is pushed 1000 units along one axis, far from all the points,
             // where no leaf contains it.
             if (g() % 16 == 0)
                 q[g() % 3] += (g() % 2 ? 1000.0f : -1000.0f);
         }},
        {"lattice", vfLattice,
         [](std::mt19937& g, float* q) {
             // Zero appears twice, so about half of the coordinates fall exactly on lattice
             // planes. The whole part runs from -1 to 24 while the lattice spans 0 to 23, which
             // puts some queries outside at either end.
             const float afStep[4] = {0.0f, 0.5f, 0.25f, 0.0f};
             for (int a = 0; a < 3; ++a)
                 q[a] = float(g() % 26) - 1.0f + afStep[g() % 4];
         }},
        {"coincident points", vfTwins,
         [&vfTwins](std::mt19937& g, float* q) {
             const size_t i = g() % (vfTwins.size() / 3);
             std::copy_n(&vfTwins[3 * i], 3, q);
             // Half of the queries stay exactly on a point, at distance zero; the others move off
             // it slightly.
             if (g() % 2)
                 q[0] += 1e-3f;
         }},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Two clouds from the same points number them alike, so indices can be compared, while
        // each keeps its own learned density.
        auto pzFast = QrvCloud(c.vfPoints);
        auto pzGeneral = QrvCloud(c.vfPoints);
        const size_t n = c.vfPoints.size() / 3;
        std::mt19937 gen(99);
        std::vector<uint64_t> vnFast, vnGeneral;
        for (int nQuery = 0; nQuery < 1500; ++nQuery) {
            float q[3];
            c.fnQuery(gen, q);
            // Searches for five points in between change the density too.
            if (nQuery % 7 == 3) {
                // Both clouds take this step through the cloud's own search, so their densities
                // change alike before the next one-point query.
                ASSERT_TRUE(pzFast->FindNearestPoints(q, 5, 5, vnFast));
                ASSERT_TRUE(pzGeneral->FindNearestPoints(q, 5, 5, vnGeneral));
                ASSERT_EQ(vnFast, vnGeneral);
                continue;
            }
            const int nHooks = QrvHookCalls();
            ASSERT_TRUE(pzFast->FindNearestPoints(q, 1, 1, vnFast)) << nQuery;
            const int nFastHooks = QrvHookCalls() - nHooks;
            ASSERT_TRUE(GeneralNearestOne(*pzGeneral, q, vnGeneral)) << nQuery;
            // What is left after taking off the earlier reports and those of the fast search are
            // the reports of the general search; the two must agree.
            EXPECT_EQ(nFastHooks, QrvHookCalls() - nHooks - nFastHooks);
            ASSERT_EQ(1u, vnFast.size());
            ASSERT_EQ(vnGeneral, vnFast) << nQuery << " at " << q[0] << " " << q[1] << " " << q[2];
            const KxmPointCloudQueryEntry& zFast = MogCloudQueryEntry(pzFast.get());
            const KxmPointCloudQueryEntry& zGeneral = MogCloudQueryEntry(pzGeneral.get());
            // (The size hints of the next lists, which change no answer,
            // are the one thing the one-point search does not learn.)
            ASSERT_EQ(zGeneral.fDensity, zFast.fDensity) << nQuery;
            // And no point is nearer.
            float af[3];
            ASSERT_TRUE(pzFast->GetPoint(vnFast[0], af));
            // Brute force gives distances, not indices, so the comparison is by squared distance.
            EXPECT_EQ(QrvBruteNearest(c.vfPoints.data(), n, q, 1)[0], QrvDist2(af, q)) << nQuery;
        }
    }
}

// The same agreement over clouds of other shapes: one point, clusters far
// apart (deep trees, empty leaves, queries between them), points inserted
// outside the first cube, many copies of a few points, an irregular tree
// (searched by the leaves' spheres), queries on the centres of the nodes
// and far outside; and nothing found in an empty cloud.
TEST_F(PointCloudQueryTest, TheNearestPointAgreesInCloudsOfEveryShape)
{
    // Stores a cloud, sets the last byte of the record, which is the irregular flag, and reads it
    // back. The tree is as it was built, but with the flag set FindContainingLeaf finds nothing,
    // so GeneralNearest goes straight to the searches over the tree.
    const auto fnFromArchive = [](const std::vector<float>& vf, bool bIrregular) {
        auto pz = QrvCloud(vf);
        QrvBytes v = QrvArchiveStore([&](KxmArchive& ar) { ar << *pz; });
        v.back() = bIrregular ? 1 : 0;
        std::unique_ptr<KxmPointCloud> pzRead(new KxmPointCloud());
        QrvArchiveLoad(v, [&](KxmArchive& ar) { ar >> *pzRead; });
        return pzRead;
    };
    std::vector<float> vfClusters;
    {
        std::mt19937 gen(31);
        std::uniform_real_distribution<float> u(0.0f, 100.0f), w(-0.01f, 0.01f);
        // Eight clusters about 0.02 wide inside a cube of side 100. A random query usually lands
        // in the empty space between them.
        for (int c = 0; c < 8; ++c) {
            const float ac[3] = {u(gen), u(gen), u(gen)};
            for (int i = 0; i < 3000; ++i)
                vfClusters.insert(vfClusters.end(), {ac[0] + w(gen), ac[1] + w(gen), ac[2] + w(gen)});
        }
    }
    std::vector<float> vfCopies = QrvRandomPoints(12000, 32);
    for (int k = 0; k < 600; ++k)
        vfCopies.insert(vfCopies.end(), vfCopies.begin() + 3 * (k % 10), vfCopies.begin() + 3 * (k % 10) + 3);
    const struct {
        const char* acName;
        std::function<std::unique_ptr<KxmPointCloud>()> fnCloud;
        // The range of the random query coordinates, chosen wider than the points so that some
        // queries fall outside.
        float fLo, fHi;
    } aCase[] = {
        {"one point", [] { return QrvCloud({0.25f, 0.5f, 0.75f}); }, -2.0f, 3.0f},
        {"clusters far apart", [&] { return QrvCloud(vfClusters); }, -20.0f, 120.0f},
        {"points inserted outside the first cube",
         [] {
             auto pz = QrvCloud(QrvRandomPoints(20000, 33));
             // Each float makes a point of its own, so 1500 random triples insert 4500 points. The
             // value -0.5, for example, becomes (-0.5, 2, 0.25).
             for (const float f : QrvRandomPoints(1500, 34, -0.5f, 1.5f)) {
                 const float af[3] = {f, 1.5f - f, f * f};
                 EXPECT_TRUE(pz->InsertPoint(af, nullptr, nullptr, nullptr));
             }
             // The inserts are followed by Update before the cloud is queried.
             EXPECT_TRUE(pz->Update());
             return pz;
         },
         -0.7f, 1.7f},
        {"many copies of a few points", [&] { return QrvCloud(vfCopies); }, -0.2f, 1.2f},
        {"a tree read back", [&] { return fnFromArchive(QrvRandomPoints(25000, 35), false); }, -0.2f, 1.2f},
        {"an irregular tree", [&] { return fnFromArchive(QrvRandomPoints(25000, 35), true); }, -0.2f, 1.2f},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        auto pzFast = c.fnCloud();
        auto pzGeneral = c.fnCloud();
        const uint64_t n = pzFast->GetPointCount();
        ASSERT_GT(n, 0u);
        // Read back from the cloud rather than taken from the input, so position g here is global
        // index g also after inserts or a round trip through the archive.
        std::vector<float> vfAll(3 * n);
        for (uint64_t g = 0; g < n; ++g)
            ASSERT_TRUE(pzFast->GetPoint(g, &vfAll[3 * g]));
        // Queries: random ones, the centres of the nodes and copies of
        // points.
        std::vector<std::array<float, 3>> vQuery;
        std::mt19937 gen(7);
        std::uniform_real_distribution<float> u(c.fLo, c.fHi);
        for (int i = 0; i < 400; ++i)
            vQuery.push_back({u(gen), u(gen), u(gen)});
        for (int32_t i = 0; i < pzFast->GetNodeCount(); ++i) {
            // The cloud and the node index are enough for GetNodeCenter; the node pointer may stay
            // null.
            KxmEpPointCursor z{pzFast.get(), i, nullptr};
            std::array<float, 3> a{};
            ASSERT_TRUE(pzFast->GetNodeCenter(z, a.data()));
            vQuery.push_back(a);
        }
        for (int i = 0; i < 100; ++i) {
            const uint64_t g = gen() % n;
            vQuery.push_back({vfAll[3 * g], vfAll[3 * g + 1], vfAll[3 * g + 2]});
        }
        std::vector<uint64_t> vnFast, vnGeneral;
        for (size_t nQuery = 0; nQuery < vQuery.size(); ++nQuery) {
            const float* q = vQuery[nQuery].data();
            // The cloud of a single point skips this step, because asking it for three points
            // would fail.
            if (nQuery % 9 == 4 && n >= 3) {
                ASSERT_TRUE(pzFast->FindNearestPoints(q, 3, 3, vnFast));
                ASSERT_TRUE(pzGeneral->FindNearestPoints(q, 3, 3, vnGeneral));
                ASSERT_EQ(vnFast, vnGeneral);
            }
            const int nHooks = QrvHookCalls();
            ASSERT_TRUE(pzFast->FindNearestPoints(q, 1, 1, vnFast)) << nQuery;
            ASSERT_TRUE(GeneralNearestOne(*pzGeneral, q, vnGeneral)) << nQuery;
            // Neither search may report anything, so one check after both is enough.
            EXPECT_EQ(nHooks, QrvHookCalls());
            ASSERT_EQ(vnGeneral, vnFast) << nQuery << " at " << q[0] << " " << q[1] << " " << q[2];
            ASSERT_EQ(MogCloudQueryEntry(pzGeneral.get()).fDensity, MogCloudQueryEntry(pzFast.get()).fDensity) << nQuery;
            float af[3];
            ASSERT_TRUE(pzFast->GetPoint(vnFast[0], af));
            EXPECT_EQ(QrvBruteNearest(vfAll.data(), n, q, 1)[0], QrvDist2(af, q)) << nQuery;
        }
    }

    // An empty cloud refuses quietly: the list is emptied, the result is false and the hook count
    // does not move.
    KxmPointCloud zEmpty;
    const float q[3] = {0.0f, 0.0f, 0.0f};
    std::vector<uint64_t> vn(1, 7);
    const int nHooks = QrvHookCalls();
    EXPECT_FALSE(zEmpty.FindNearestPoints(q, 1, 1, vn));
    EXPECT_TRUE(vn.empty());
    EXPECT_FALSE(GeneralNearestOne(zEmpty, q, vn));
    EXPECT_EQ(nHooks, QrvHookCalls());
}

// The nearest points are those the general search finds, listed in the
// same order, and the density learned is the same (the searches that
// follow start from it): random points with queries inside and far
// outside, a lattice with queries on points, faces and centres of its
// cells (many points at one distance), copies of points, clusters far
// apart and an irregular tree; counts from two to past the room for
// at-once searches, with and without room for more.
TEST_F(PointCloudQueryTest, TheNearestPointsAreThoseTheGeneralSearchFinds)
{
    std::vector<float> vfLattice;
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 24; ++j)
            for (int k = 0; k < 24; ++k)
                vfLattice.insert(vfLattice.end(), {float(i), float(j), float(k)});
    std::vector<float> vfTwins = QrvRandomPoints(6000, 51);
    vfTwins.insert(vfTwins.end(), vfTwins.begin(), vfTwins.begin() + 3 * 2000);
    std::vector<float> vfClusters;
    {
        std::mt19937 gen(52);
        std::uniform_real_distribution<float> u(0.0f, 100.0f), w(-0.01f, 0.01f);
        for (int c = 0; c < 6; ++c) {
            const float ac[3] = {u(gen), u(gen), u(gen)};
            for (int i = 0; i < 2500; ++i)
                vfClusters.insert(vfClusters.end(), {ac[0] + w(gen), ac[1] + w(gen), ac[2] + w(gen)});
        }
    }
    // Sets the irregular flag in the stored record, so the cloud read back is searched without the
    // containing-leaf step.
    const auto fnIrregular = [](const std::vector<float>& vf) {
        auto pz = QrvCloud(vf);
        QrvBytes v = QrvArchiveStore([&](KxmArchive& ar) { ar << *pz; });
        v.back() = 1;
        std::unique_ptr<KxmPointCloud> pzRead(new KxmPointCloud());
        QrvArchiveLoad(v, [&](KxmArchive& ar) { ar >> *pzRead; });
        return pzRead;
    };
    const struct {
        const char* acName;
        std::function<std::unique_ptr<KxmPointCloud>()> fnCloud;
        std::function<void(std::mt19937&, float*)> fnQuery;
    } aCase[] = {
        {"random", [] { return QrvCloud(QrvRandomPoints(40000, 53)); },
         [](std::mt19937& g, float* q) {
             std::uniform_real_distribution<float> u(-0.2f, 1.2f);
             for (int a = 0; a < 3; ++a)
                 q[a] = u(g);
             if (g() % 16 == 0)
                 q[g() % 3] += (g() % 2 ? 1000.0f : -1000.0f);
         }},
        {"lattice", [&] { return QrvCloud(vfLattice); },
         [](std::mt19937& g, float* q) {
             const float afStep[4] = {0.0f, 0.5f, 0.25f, 0.0f};
             for (int a = 0; a < 3; ++a)
                 q[a] = float(g() % 26) - 1.0f + afStep[g() % 4];
         }},
        {"copies of points", [&] { return QrvCloud(vfTwins); },
         [&vfTwins](std::mt19937& g, float* q) {
             const size_t i = g() % (vfTwins.size() / 3);
             std::copy_n(&vfTwins[3 * i], 3, q);
             if (g() % 2)
                 q[0] += 1e-3f;
         }},
        {"clusters far apart", [&] { return QrvCloud(vfClusters); },
         [](std::mt19937& g, float* q) {
             std::uniform_real_distribution<float> u(-20.0f, 120.0f);
             for (int a = 0; a < 3; ++a)
                 q[a] = u(g);
         }},
        {"an irregular tree", [&] { return fnIrregular(QrvRandomPoints(25000, 54)); },
         [](std::mt19937& g, float* q) {
             std::uniform_real_distribution<float> u(-0.2f, 1.2f);
             for (int a = 0; a < 3; ++a)
                 q[a] = u(g);
         }},
    };
    // Equal pairs leave no spare room, so any surplus is cut by distance and index. The pairs {10,
    // 40} and {3, 200} let longer hit lists through uncut, in search order.
    const uint32_t anRange[][2] = {{2, 2}, {5, 5}, {10, 10}, {10, 40}, {3, 200}, {100, 100}, {255, 255}, {256, 256}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        auto pzFast = c.fnCloud();
        auto pzGeneral = c.fnCloud();
        std::mt19937 gen(98);
        std::vector<uint64_t> vnFast, vnGeneral;
        for (int nQuery = 0; nQuery < 400; ++nQuery) {
            float q[3];
            c.fnQuery(gen, q);
            // The ranges take turns on the same cloud, so the density learned from a search for
            // two points also starts one for five, and so on.
            const uint32_t* an = anRange[nQuery % 8];
            const int nHooks = QrvHookCalls();
            ASSERT_TRUE(pzFast->FindNearestPoints(q, an[0], an[1], vnFast)) << nQuery;
            ASSERT_TRUE(GeneralNearest(*pzGeneral, q, an[0], an[1], vnGeneral)) << nQuery;
            EXPECT_EQ(nHooks, QrvHookCalls());
            // The lists are compared unsorted: the order of the hits is part of the agreement.
            ASSERT_EQ(vnGeneral, vnFast) << nQuery << " (" << an[0] << ", " << an[1] << ") at " << q[0] << " "
                                         << q[1] << " " << q[2];
            ASSERT_EQ(MogCloudQueryEntry(pzGeneral.get()).fDensity, MogCloudQueryEntry(pzFast.get()).fDensity)
                << nQuery;
        }
    }
}

// The k nearest are the first k by (squared distance, index) of a search
// through every point, ties at the k-th distance included: a lattice (many
// points at one distance), copies of points and random points; queries
// inside, on points, on cell centres and outside; counts from one to past
// the room for at-once searches.
TEST_F(PointCloudQueryTest, TheNearestPointsAreTheBruteForceFirstByDistanceAndIndex)
{
    std::vector<float> vfLattice;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            for (int k = 0; k < 20; ++k)
                vfLattice.insert(vfLattice.end(), {float(i), float(j), float(k)});
    std::vector<float> vfCopies = QrvRandomPoints(5000, 81);
    vfCopies.insert(vfCopies.end(), vfCopies.begin(), vfCopies.begin() + 3 * 3000);
    const struct {
        const char* acName;
        std::vector<float> vfPoints;
        float fLo, fHi;
    } aCase[] = {
        {"lattice", vfLattice, -2.0f, 21.0f},
        {"copies of points", vfCopies, -0.1f, 1.1f},
        {"random", QrvRandomPoints(20000, 82), -0.2f, 1.2f},
    };
    const uint32_t anCount[] = {1, 2, 5, 10, 20, 50, 100, 255, 300};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        auto pz = QrvCloud(c.vfPoints);
        const uint64_t n = pz->GetPointCount();
        std::vector<float> vfAll(3 * n);
        for (uint64_t g = 0; g < n; ++g)
            ASSERT_TRUE(pz->GetPoint(g, &vfAll[3 * g]));
        std::mt19937 gen(83);
        std::uniform_real_distribution<float> u(c.fLo, c.fHi);
        // Refilled for each query, because partial_sort leaves the pairs out of index order.
        std::vector<std::pair<float, uint64_t>> vAll(n);
        for (int nQuery = 0; nQuery < 90; ++nQuery) {
            float q[3] = {u(gen), u(gen), u(gen)};
            // The kind of query and k both follow nQuery, so they are tied: points of the cloud
            // are queried with k = 2, 20 and 255, and cell centres with k = 5.
            if (nQuery % 3 == 1)
                std::copy_n(&vfAll[3 * (gen() % n)], 3, q);
            // Inside the lattice a cell centre has eight corners at squared distance 0.75. Asking
            // for five cuts through that tie, so the indices alone decide which five are right.
            if (nQuery % 9 == 2)
                for (float& f : q)
                    f = std::floor(f) + 0.5f;
            const uint32_t k = anCount[nQuery % 9];
            for (uint64_t g = 0; g < n; ++g)
                vAll[g] = {QrvDist2(&vfAll[3 * g], q), g};
            // Sorting the first k is enough. It needs k <= n, which holds: the largest k is 300
            // and the smallest cloud has 8000 points.
            std::partial_sort(vAll.begin(), vAll.begin() + k, vAll.end());
            std::vector<uint64_t> vnBrute(k);
            for (uint32_t j = 0; j < k; ++j)
                vnBrute[j] = vAll[j].second;
            std::vector<uint64_t> vn;
            ASSERT_TRUE(pz->FindNearestPoints(q, k, k, vn)) << nQuery;
            // Both lists are sorted by index, so this test compares which points are found and not
            // their order.
            std::sort(vn.begin(), vn.end());
            std::sort(vnBrute.begin(), vnBrute.end());
            ASSERT_EQ(vnBrute, vn) << nQuery << " k " << k << " at " << q[0] << " " << q[1] << " " << q[2];
        }
    }
}

// The radius search lists what its description lists, in its order: the
// leaf whose cell holds the sphere alone, else leaf by leaf as the leaves
// are collected, each leaf's hits as its own search gives them; the shortcut
// skipped on request. Random points, clusters far apart (empty leaves) and a
// cloud with points inserted outside its first cube; queries inside, on
// points and outside; radii from zero to past the cloud.
TEST_F(PointCloudQueryTest, RadiusSearchesListTheDescribedHitsInTheDescribedOrder)
{
    std::vector<float> vfClusters;
    {
        std::mt19937 gen(71);
        std::uniform_real_distribution<float> u(0.0f, 1.0f), w(-0.02f, 0.02f);
        for (int c = 0; c < 5; ++c) {
            const float ac[3] = {u(gen), u(gen), u(gen)};
            for (int i = 0; i < 4000; ++i)
                vfClusters.insert(vfClusters.end(), {ac[0] + w(gen), ac[1] + w(gen), ac[2] + w(gen)});
        }
    }
    const struct {
        const char* acName;
        std::function<std::unique_ptr<KxmPointCloud>()> fnCloud;
    } aCase[] = {
        {"random", [] { return QrvCloud(QrvRandomPoints(60000, 72)); }},
        {"clusters", [&] { return QrvCloud(vfClusters); }},
        {"points inserted outside the first cube",
         [] {
             auto pz = QrvCloud(QrvRandomPoints(30000, 73));
             for (const float f : QrvRandomPoints(2000, 74, -0.5f, 1.5f)) {
                 const float af[3] = {f, 1.5f - f, f * f};
                 EXPECT_TRUE(pz->InsertPoint(af, nullptr, nullptr, nullptr));
             }
             EXPECT_TRUE(pz->Update());
             return pz;
         }},
    };
    // Zero finds points exactly at the query; 2.0 reaches past the cloud, so all leaves take part.
    const float afRadius[] = {0.0f, 0.004f, 0.02f, 0.06f, 0.15f, 0.4f, 2.0f};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        auto pz = c.fnCloud();
        std::vector<float> vfQ = QrvRandomPoints(30, 75, -0.2f, 1.2f);
        for (uint64_t g = 0; g < 10; ++g) {
            float af[3];
            // The largest index is 977 * 9 = 8793, below the point count of each cloud here. These
            // queries sit on points, so radius zero has something to find.
            ASSERT_TRUE(pz->GetPoint(977 * g, af));
            vfQ.insert(vfQ.end(), af, af + 3);
        }
        for (size_t q = 0; q < vfQ.size() / 3; ++q)
            for (float r : afRadius)
                for (const bool bSkip : {false, true}) {
                    const float* afPoint = &vfQ[3 * q];
                    std::vector<uint64_t> vnDescribed;
                    KxmEpPointCursor zLeaf;
                    float d = 0.0f;
                    std::vector<KxmEpPointCursor> vzLeaves;
                    // The comparison is strict: a sphere that touches a face may meet points of
                    // the neighbouring leaf, so r equal to d goes through all leaves in reach.
                    // With bSkip set, FindContainingLeaf is not called at all.
                    if (!bSkip && pz->FindContainingLeaf(afPoint, &zLeaf, &d) && r < d)
                        vzLeaves.push_back(zLeaf);
                    else
                        ASSERT_TRUE(pz->CollectLeavesInRadius(afPoint, r, vzLeaves));
                    for (KxmEpPointCursor& z : vzLeaves) {
                        std::vector<uint32_t> vnLocal;
                        uint64_t g0 = 0;
                        // Hits come back as positions within the leaf; adding the global index of
                        // its first point turns them into cloud indices.
                        ASSERT_TRUE(pz->SearchLeafInRadius(z, afPoint, r, vnLocal));
                        ASSERT_TRUE(pz->GetGlobalIndex(z, 0, &g0));
                        for (uint32_t i : vnLocal)
                            vnDescribed.push_back(g0 + i);
                    }
                    // The stale 7 would show up in the comparison if the search appended to the
                    // list instead of replacing it.
                    std::vector<uint64_t> vn = {7};
                    ASSERT_TRUE(pz->FindPointsInRadius(afPoint, r, vn, bSkip));
                    ASSERT_EQ(vnDescribed, vn) << q << " " << r << " " << bSkip;
                }
    }
}

// Each node is tested with its own box, which holds every point below it.
TEST_F(PointCloudQueryTest, EveryVisitedCursorIsTestedWithItsOwnBox)
{
    auto pz = QrvCloud(QrvRandomPoints(30000, 5));
    BoxRecorder z;
    ASSERT_TRUE(pz->VisitConst(&z));
    EXPECT_EQ(30000u, z.nPoints);
    // One box for each node: none is skipped and none is tested twice.
    ASSERT_EQ(static_cast<size_t>(pz->GetNodeCount()), z.vBoxes.size());
    ASSERT_GT(z.vBoxes.size(), 8u);
    // A multiset leaves the order of the walk open and still counts boxes that happen to be equal.
    std::multiset<std::array<float, 6>> setExpected;
    for (int32_t i = 0; i < pz->GetNodeCount(); ++i) {
        std::array<float, 6> a;
        ASSERT_TRUE(pz->GetNode(i)->GetBox(a.data()));
        setExpected.insert(a);
    }
    const std::multiset<std::array<float, 6>> setVisited(z.vBoxes.begin(), z.vBoxes.end());
    EXPECT_EQ(setExpected, setVisited);
    for (int32_t i = 0; i < pz->GetNodeCount(); ++i) {
        KxmEpMosptNode* pzNode = pz->GetNode(i);
        if (!pzNode->IsLeaf())
            continue;
        float afBox[6];
        ASSERT_TRUE(pzNode->GetBox(afBox));
        const float* af = pzNode->GetCoordinates();
        for (uint32_t k = 0; k < pzNode->GetPointCount(); ++k)
            for (int a = 0; a < 3; ++a) {
                // The bounds are inclusive, so a point lying exactly on a face still counts as
                // inside.
                EXPECT_LE(afBox[a], af[3 * k + a]);
                EXPECT_GE(afBox[a + 3], af[3 * k + a]);
            }
    }
    // A const visit must leave the visitor without a writable cloud and, when it is over, the
    // cloud without a busy mark.
    EXPECT_EQ(nullptr, z.m_pzWritableCloud);
    EXPECT_EQ(0, pz->GetBusyCount());
}

// The second argument of IsIrregular chooses the source of the answer: true examines the tree
// itself, false reads the stored flag. The test makes the two disagree by changing the flag in a
// stored record.
TEST_F(PointCloudQueryTest, IrregularTreesAreFoundAndFailTheValidityCheck)
{
    auto pz = QrvCloud(QrvRandomPoints(30000, 21));
    bool b = true;
    ASSERT_TRUE(pz->IsIrregular(&b, true));
    EXPECT_FALSE(b);
    ASSERT_TRUE(pz->IsIrregular(&b, false));
    EXPECT_FALSE(b);
    EXPECT_TRUE(pz->CheckValidity());
    QrvHookCalls() = 0;
    // A null result pointer is refused and reported once.
    EXPECT_FALSE(pz->IsIrregular(nullptr, true));
    EXPECT_EQ(1, QrvHookCalls());

    // The flag is the last value of the record: a cloud read with it set.
    QrvBytes v = QrvArchiveStore([&](KxmArchive& ar) { ar << *pz; });
    ASSERT_EQ(0, v.back());
    v.back() = 1;
    KxmPointCloud zRead;
    QrvArchiveLoad(v, [&](KxmArchive& ar) { ar >> zRead; });
    ASSERT_TRUE(zRead.IsIrregular(&b, false));
    EXPECT_TRUE(b);
    // The tree itself is regular, so the examination says false. It does not clear the stored
    // flag: the leaf lookup and the validity check below still treat the cloud as irregular.
    ASSERT_TRUE(zRead.IsIrregular(&b, true));
    EXPECT_FALSE(b);
    QrvHookCalls() = 0;
    const float q[3] = {0.5f, 0.5f, 0.5f};
    KxmEpPointCursor zLeaf;
    float d = 0;
    // A query in the middle of the cloud finds no containing leaf, and this counts as an ordinary
    // answer without a report.
    EXPECT_FALSE(zRead.FindContainingLeaf(q, &zLeaf, &d));
    EXPECT_EQ(0, QrvHookCalls());
    EXPECT_FALSE(zRead.CheckValidity());
    // Irregular trees search every child: the radius search still agrees.
    std::vector<uint64_t> vnA, vnB;
    ASSERT_TRUE(pz->FindPointsInRadius(q, 0.05f, vnA));
    ASSERT_TRUE(zRead.FindPointsInRadius(q, 0.05f, vnB));
    // The two clouds may visit their leaves in a different order, so the hits are sorted before
    // they are compared.
    std::sort(vnA.begin(), vnA.end());
    std::sort(vnB.begin(), vnB.end());
    EXPECT_EQ(vnA, vnB);
}

// The points lie exactly on a plane, so the right normal is known in advance. The direction given
// to EstimateNormals decides which of its two signs is stored.
TEST_F(PointCloudQueryTest, EstimatedNormalsAreThoseOfThePlaneTurnedTowardsTheDirection)
{
    // Points on z = 0.5 x + 0.25 y, handed in with wrong normals.
    const size_t N = 3000;
    QrvArrayPointReader zReader;
    zReader.vfCoords = QrvRandomPoints(N, 40);
    for (size_t i = 0; i < N; ++i)
        zReader.vfCoords[3 * i + 2] = 0.5f * zReader.vfCoords[3 * i] + 0.25f * zReader.vfCoords[3 * i + 1];
    zReader.vfNormals.assign(3 * N, 0.0f);
    for (size_t i = 0; i < N; ++i)
        zReader.vfNormals[3 * i] = 1.0f;
    auto pz = QrvCloud(zReader);
    // The plane z = 0.5 x + 0.25 y has the normal (-0.5, -0.25, 1) divided by its length
    // sqrt(1.3125), which is about (-0.436, -0.218, 0.873).
    const double dLen = std::sqrt(0.25 + 0.0625 + 1.0);
    const float afExpected[3] = {static_cast<float>(-0.5 / dLen), static_cast<float>(-0.25 / dLen),
                                 static_cast<float>(1.0 / dLen)};
    // The second pass works on the cloud the first one left behind. Normals already stored must
    // not influence the result, or the sign would not flip.
    for (const float fSign : {1.0f, -1.0f}) {
        const float afDirection[3] = {0.0f, 0.0f, fSign};
        ASSERT_TRUE(pz->EstimateNormals(afDirection));
        ASSERT_EQ(N, pz->GetPointCount());
        for (uint64_t g = 0; g < N; ++g) {
            float afNormal[3];
            ASSERT_TRUE(pz->GetPointNormal(g, afNormal));
            for (int a = 0; a < 3; ++a)
                ASSERT_NEAR(fSign * afExpected[a], afNormal[a], 1e-4f) << g;
        }
        EXPECT_TRUE(pz->CheckValidity());
    }
    // Estimating normals must keep the points, though not necessarily their order, so both sides
    // are sorted. The coordinates began as floats, and going through double and back does not
    // change them.
    std::vector<double> vd(3 * N);
    ASSERT_EQ(N, pz->GetAllPoint(N, vd.data()));
    std::vector<float> vfAll(vd.begin(), vd.end());
    std::vector<std::array<float, 3>> vA, vB;
    for (size_t i = 0; i < N; ++i) {
        vA.push_back({vfAll[3 * i], vfAll[3 * i + 1], vfAll[3 * i + 2]});
        vB.push_back({zReader.vfCoords[3 * i], zReader.vfCoords[3 * i + 1], zReader.vfCoords[3 * i + 2]});
    }
    std::sort(vA.begin(), vA.end());
    std::sort(vB.begin(), vB.end());
    EXPECT_EQ(vB, vA);

    // Fewer than five points all point up; a cloud without normals is done.
    QrvArrayPointReader zFew;
    zFew.vfCoords = QrvRandomPoints(4, 2);
    zFew.vfNormals.assign(12, -1.0f);
    auto pzFew = QrvCloud(zFew);
    const float afDown[3] = {0.0f, 0.0f, -1.0f};
    // The direction points down, yet (0, 0, 1) is expected: for so few points the direction has no
    // effect.
    ASSERT_TRUE(pzFew->EstimateNormals(afDown));
    for (uint64_t g = 0; g < 4; ++g) {
        float afNormal[3];
        ASSERT_TRUE(pzFew->GetPointNormal(g, afNormal));
        EXPECT_EQ(std::vector<float>({0, 0, 1}), std::vector<float>(afNormal, afNormal + 3));
    }
    auto pzPlain = QrvCloud(QrvRandomPoints(50, 3));
    EXPECT_TRUE(pzPlain->EstimateNormals(afDown));
}

// First the plain set of values is filled by hand, then rows are read from a cloud with a removed
// column, and last a clone is checked, whose columns are numbered anew.
TEST_F(PointCloudQueryTest, ValueSetsKeepOneEntryPerColumnAndFollowClonesThroughRenumberedColumns)
{
    KxmEpPointAttributeSet zSet;
    const int a = 1, b = 2;
    EXPECT_TRUE(KxmPointCloud::SetAttributeEntry(zSet, 3, 4, &a));
    EXPECT_TRUE(KxmPointCloud::SetWorkDataEntry(zSet, 3, 9, nullptr));
    // The second entry for column 3 replaces both the code and the value of the first and keeps
    // its place in the list. Work data for column 3 goes into a list of its own and does not
    // collide with it.
    EXPECT_TRUE(KxmPointCloud::SetAttributeEntry(zSet, 3, 6, &b));
    EXPECT_TRUE(KxmPointCloud::SetAttributeEntry(zSet, 1, 255, nullptr));
    EXPECT_EQ(std::vector<uint32_t>({3, 1}), zSet.vnTypedColumns);
    // The addresses are compared, not the values: the set keeps the caller's pointers, so the
    // values have to outlive it.
    EXPECT_EQ(std::vector<const void*>({&b, nullptr}), zSet.vpTypedValues);
    EXPECT_EQ(6, zSet.vcTypedCodes[0]);
    // The code 255 is read back as -1 from its signed byte.
    EXPECT_EQ(-1, zSet.vcTypedCodes[1]);
    EXPECT_EQ(std::vector<uint32_t>({3}), zSet.vnRawColumns);

    // Column 0 removed before the clone: the clone's columns start at 0.
    auto pz = QrvCloud(QrvRandomPoints(12000, 17));
    uint32_t i = 0;
    ASSERT_TRUE(pz->AddAttribute("gone", 1, &i));
    ASSERT_TRUE(pz->AddAttribute("height", 2, &i));
    ASSERT_EQ(1u, i);
    ASSERT_TRUE(pz->AddWorkData("scratch", 12, &i));
    // Removing column 0 does not renumber the source: the height column is still addressed as 1
    // below. The clone is what closes the gap.
    ASSERT_TRUE(pz->RemoveAttribute(0));
    const double dHeight = -7.75;
    const unsigned char abScratch[12] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2};
    ASSERT_TRUE(pz->SetAttributeValue(77, 1, &dHeight));
    // Point 78 gets a state but no value, to see what a state alone leaves in the row.
    ASSERT_TRUE(pz->SetAttributeState(78, 1, 3));
    ASSERT_TRUE(pz->SetWorkDataValue(77, 0, abScratch));

    // What one row holds: a value with its state, a state alone, nothing.
    KxmEpPointCursor zLeaf;
    uint32_t iLocal = 0;
    ASSERT_TRUE(pz->FindLeafOfPoint(77, &zLeaf, &iLocal));
    KxmEpPointAttributeSet zRow;
    // The rows hold bare pointers to their values, so the buffers are declared outside the calls
    // and live as long as the rows do. A deque does not move its earlier elements when more are
    // added at the end.
    std::deque<std::vector<uint8_t>> vvBuffers;
    ASSERT_TRUE(KxmPointCloud::CollectPointValues(*pz, *zLeaf.pzNode, iLocal, zRow, vvBuffers));
    EXPECT_EQ(std::vector<uint32_t>({1}), zRow.vnTypedColumns);
    ASSERT_NE(nullptr, zRow.vpTypedValues[0]);
    EXPECT_EQ(0, std::memcmp(&dHeight, zRow.vpTypedValues[0], 8));
    EXPECT_EQ(std::vector<uint32_t>({0}), zRow.vnRawColumns);
    ASSERT_TRUE(pz->FindLeafOfPoint(78, &zLeaf, &iLocal));
    KxmEpPointAttributeSet zState;
    ASSERT_TRUE(KxmPointCloud::CollectPointValues(*pz, *zLeaf.pzNode, iLocal, zState, vvBuffers));
    // A state makes the value present: zero bytes until one is set.
    EXPECT_EQ(std::vector<uint32_t>({1}), zState.vnTypedColumns);
    ASSERT_NE(nullptr, zState.vpTypedValues[0]);
    const double dZero = 0.0;
    EXPECT_EQ(0, std::memcmp(&dZero, zState.vpTypedValues[0], 8));
    EXPECT_EQ(3, zState.vcTypedCodes[0]);
    ASSERT_TRUE(pz->FindLeafOfPoint(79, &zLeaf, &iLocal));
    KxmEpPointAttributeSet zNothing;
    ASSERT_TRUE(KxmPointCloud::CollectPointValues(*pz, *zLeaf.pzNode, iLocal, zNothing, vvBuffers));
    EXPECT_TRUE(zNothing.vnTypedColumns.empty() && zNothing.vnRawColumns.empty());

    // The clone may number its points differently, so the coordinates are noted here and the
    // points are found again by searches with radius zero.
    float afPoint77[3], afPoint78[3];
    ASSERT_TRUE(pz->GetPoint(77, afPoint77));
    ASSERT_TRUE(pz->GetPoint(78, afPoint78));
    // The caller owns the clone, so it goes into a unique_ptr at once.
    std::unique_ptr<KxmPointCloud> pzClone(static_cast<KxmPointCloud*>(pz->CreateClone()));
    ASSERT_NE(nullptr, pzClone);
    ASSERT_EQ(1u, pzClone->GetAttributeTable().size());
    EXPECT_EQ("height", pzClone->GetAttributeTable()[0].strName);
    int32_t iType = 0;
    ASSERT_TRUE(pzClone->GetAttributeType(0, &iType));
    EXPECT_EQ(2, iType);
    std::vector<uint64_t> vn;
    ASSERT_TRUE(pzClone->FindPointsInRadius(afPoint77, 0.0f, vn));
    ASSERT_EQ(1u, vn.size());
    // The value set in column 1 of the source is now in column 0 of the clone.
    ASSERT_NE(nullptr, pzClone->GetAttributeValue(vn[0], 0));
    EXPECT_EQ(0, std::memcmp(&dHeight, pzClone->GetAttributeValue(vn[0], 0), 8));
    ASSERT_NE(nullptr, pzClone->GetWorkDataValue(vn[0], 0));
    EXPECT_EQ(0, std::memcmp(abScratch, pzClone->GetWorkDataValue(vn[0], 0), 12));
    ASSERT_TRUE(pzClone->FindPointsInRadius(afPoint78, 0.0f, vn));
    ASSERT_EQ(1u, vn.size());
    EXPECT_EQ(3, pzClone->GetAttributeState(vn[0], 0));
    ASSERT_NE(nullptr, pzClone->GetAttributeValue(vn[0], 0));
    EXPECT_EQ(0, std::memcmp(&dZero, pzClone->GetAttributeValue(vn[0], 0), 8));
    // Values are copied only for points that still know their source.
    QrvHookCalls() = 0;
    // The lists map source columns to clone columns: column 0 was dropped (-1) and column 1 became
    // 0. The finished clone no longer knows where its points came from, so the copy is refused
    // with a report.
    EXPECT_FALSE(pzClone->CopyPointValuesFromSource(0, *pz, {-1, 0}, {0}));
    EXPECT_GE(QrvHookCalls(), 1);
    EXPECT_TRUE(pzClone->CheckValidity());
}
