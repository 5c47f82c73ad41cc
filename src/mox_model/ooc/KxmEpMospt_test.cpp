/*
 * Exercises a point set that keeps its points in level-of-detail order and answers radius and
 * nearest-neighbour queries over a search grid. Points are added as pending, and a rebuild merges
 * them into the ordered arrays that the coordinate, index, attribute and level-table getters read,
 * so nearly every test adds, rebuilds and then inspects. The query tests compare results with
 * brute force or with a second, plainly written search, including the order of the hits. Refused
 * calls are checked through a hook counter, which tells reported failures from quiet ones. The
 * last tests store the set in an archive, load it back and feed damaged records to the loader.
 */
#include "mox_model/ooc/KxmEpMospt.h"

#include "hdr/testing/FuzzSeed.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/ooc/KxmEpMosptLodOrder.h"
#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"
#include "mox_model/ooc/KxmEpPointAttributeSet.h"
#include "mox_model/ooc/KxmEpPointTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>

using namespace mox;

namespace {

// Boxes are six floats: the lower corner x, y, z, then the upper corner x, y, z.
const float UNIT_BOX[6] = {0, 0, 0, 1, 1, 1};

// The helpers are static and return owned data, so each test holds its own set and its own copy of
// the coordinates.
class MosptTest : public QrvOutOfCoreTest {
protected:
    // A set over the unit box with the points merged.
    static std::unique_ptr<KxmEpMospt> Built(const std::vector<float>& vf, bool bRebuild = true)
    {
        std::unique_ptr<KxmEpMospt> pz(new KxmEpMospt(false, false, UNIT_BOX, 0));
        // The bound i + 2 stops before an incomplete trailing triple, and an empty vector adds no
        // points.
        for (size_t i = 0; i + 2 < vf.size(); i += 3) {
            // The source index is the point's position in the input, which lets a test map
            // reordered points back to it.
            const uint64_t n = i / 3;
            EXPECT_TRUE(pz->AddPoint(&vf[i], nullptr, nullptr, nullptr, &n, nullptr));
        }
        // Without the rebuild the points stay pending, for tests that must act before the merge.
        if (bRebuild) {
            EXPECT_TRUE(pz->Rebuild());
        }
        return pz;
    }
    static std::vector<float> Coords(KxmEpMospt& z)
    {
        // A null pointer becomes an empty vector. Otherwise the coordinates are copied, so they
        // stay usable whatever happens to the set later.
        const float* af = z.GetCoordinates();
        return af == nullptr ? std::vector<float>() : std::vector<float>(af, af + 3 * size_t(z.GetPointCount()));
    }
};

} // namespace

TEST_F(MosptTest, OnePointIsLevelZeroWithHalvingRadii)
{
    auto pz = Built({0.3f, 0.6f, 0.2f});
    KxmEpMosptLevel az[7];
    ASSERT_TRUE(pz->GetLevelTable(az));
    // Level 0 has half the diagonal of the unit box, about 0.866, and each level halves it: 0.433
    // for level 1, about 0.0135 for level 6.
    const float r0 = 0.5f * std::sqrt(3.0f);
    for (int k = 0; k < 7; ++k) {
        EXPECT_FLOAT_EQ(r0 / float(1 << k), az[k].fRadius);
        // nEnd is a running end, not a count per level, so the single point taken at level 0 keeps
        // it at 1 for all later levels.
        EXPECT_EQ(1u, az[k].nEnd);
    }
    EXPECT_TRUE(pz->IsValid());
}

TEST_F(MosptTest, PointsSharingTheFinestCellComeOutInReverseInsertionOrder)
{
    // 1/128 of the box apart at most: one level-7 cell.
    const std::vector<float> vf = {0.1f, 0.1f, 0.1f, 0.1001f, 0.1f, 0.1f, 0.1002f, 0.1f, 0.1f};
    // On the x axis 0.1 * 128 = 12.8 and 0.1002 * 128 is about 12.83, both in cell 12. Sharing the
    // finest cell means sharing every coarser one, so each level can take just one of the three.
    auto pz = Built(vf);
    ASSERT_EQ(3u, pz->GetPointCount());
    KxmEpMosptLevel az[7];
    pz->GetLevelTable(az);
    EXPECT_EQ(1u, az[0].nEnd);
    EXPECT_EQ(2u, az[1].nEnd);
    EXPECT_EQ(3u, az[2].nEnd);
    const std::vector<float> vfOut = Coords(*pz);
    // The point added last takes level 0 and the first one added comes out last.
    EXPECT_FLOAT_EQ(0.1002f, vfOut[0]);
    EXPECT_FLOAT_EQ(0.1001f, vfOut[3]);
    EXPECT_FLOAT_EQ(0.1f, vfOut[6]);
    // Source indices follow their points.
    const uint64_t* an = pz->GetSourceIndices();
    ASSERT_NE(nullptr, an);
    EXPECT_EQ(2u, an[0]);
    EXPECT_EQ(1u, an[1]);
    EXPECT_EQ(0u, an[2]);
}

TEST_F(MosptTest, OrderIsAPermutationWhosePrefixesAreSpreadSubsamples)
{
    const std::vector<float> vf = QrvRandomPoints(5000, 7);
    auto pz = Built(vf);
    ASSERT_EQ(5000u, pz->GetPointCount());
    EXPECT_TRUE(pz->IsValid());
    KxmEpMosptLevel az[7];
    pz->GetLevelTable(az);
    // Level k holds at most one point per cell of edge 2^-k.
    uint32_t nPrev = 0;
    // Cells per level grow eightfold, 1, 8, 64, 512, 4096, so at most 585 points can lie in levels
    // 0 to 3. From level 5 on the limit of 32768 exceeds the 5000 points and no longer binds.
    for (int k = 0; k < 6; ++k) {
        EXPECT_LE(az[k].nEnd - nPrev, 1u << (3 * k)) << k;
        nPrev = az[k].nEnd;
    }
    EXPECT_EQ(1u, az[0].nEnd);
    // Every source point appears once, at its own coordinates.
    const std::vector<float> vfOut = Coords(*pz);
    const uint64_t* an = pz->GetSourceIndices();
    std::set<uint64_t> setSeen;
    for (uint32_t i = 0; i < 5000; ++i) {
        // A repeated index makes insert return false. With 5000 distinct indices and exactly
        // matching coordinates below, no point can be lost, doubled or altered.
        ASSERT_TRUE(setSeen.insert(an[i]).second);
        for (int a = 0; a < 3; ++a)
            ASSERT_EQ(vf[3 * an[i] + a], vfOut[3 * i + a]);
    }
    // The first eight-level prefix covers the octants: no octant of the box
    // is missing from the first 9 points.
    std::set<int> setOctants;
    // The octant number is 4 for upper x, plus 2 for upper y, plus 1 for upper z. The comparison
    // is strict, so a coordinate of exactly 0.5 counts as lower, as in the octant split.
    for (uint32_t i = 0; i < az[1].nEnd; ++i)
        setOctants.insert((vfOut[3 * i] > 0.5f ? 4 : 0) + (vfOut[3 * i + 1] > 0.5f ? 2 : 0) + (vfOut[3 * i + 2] > 0.5f));
    EXPECT_EQ(8u, setOctants.size());
}

TEST_F(MosptTest, SplitSendsCentrePointsToTheLowerOctant)
{
    // With both flags set, each point is given a normal and a colour. The two points lie on the
    // centre and in the upper x, lower y, upper z octant.
    KxmEpMospt z(true, true, UNIT_BOX, 0);
    const float afN[3] = {0, 0, 1};
    const unsigned char abC[4] = {1, 2, 3, 4};
    const std::vector<float> vf = {0.5f, 0.5f, 0.5f, 0.75f, 0.25f, 0.75f};
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(z.AddPoint(&vf[3 * i], afN, abC, nullptr, nullptr, nullptr));
    KxmEpMospt* apz[8] = {};
    ASSERT_TRUE(z.SplitIntoOctants(apz));
    // The caller owns the eight children, so they go into unique pointers before any assertion can
    // leave the test.
    std::vector<std::unique_ptr<KxmEpMospt>> vOwn(apz, apz + 8);
    for (int k = 0; k < 8; ++k) {
        ASSERT_NE(nullptr, apz[k]);
        // The centre is not above 0.5 on any axis and goes to octant 0. The second point, (0.75,
        // 0.25, 0.75), gives 4 + 0 + 1 = 5. The other octants still exist, but empty.
        EXPECT_EQ(k == 0 || k == 5 ? 1u : 0u, apz[k]->GetPendingPointCount()) << k;
    }
    float afBox[6];
    apz[5]->GetBox(afBox);
    // Octant 5 takes the upper half of x and z and the lower half of y.
    EXPECT_EQ(std::vector<float>({0.5f, 0, 0.5f, 1, 0.5f, 1}), std::vector<float>(afBox, afBox + 6));
    ASSERT_TRUE(apz[5]->Rebuild());
    // Colours are read only after the child's own rebuild, because the split hands it pending
    // points. The fourth byte shows that the colour travelled with its point.
    EXPECT_EQ(4u, apz[5]->GetColours()[3]);
    // Merged points cannot be split any more.
    KxmEpMospt* apzAgain[8] = {};
    ASSERT_TRUE(z.Rebuild());
    EXPECT_FALSE(z.SplitIntoOctants(apzAgain));
}

TEST_F(MosptTest, RejectedAddsLeaveTheSetAsItWas)
{
    // The set is created to carry normals, so an add without one must be refused.
    KxmEpMospt z(true, false, UNIT_BOX, 0);
    const float af[3] = {0.5f, 0.5f, 0.5f};
    const int nHooks = QrvHookCalls();
    EXPECT_FALSE(z.AddPoint(af, nullptr, nullptr, nullptr, nullptr, nullptr));
    bool bGrew = false;
    // This point lies outside the box in y as well as lacking a normal. The refusal has to come
    // before any growth, or the box would change for a point that was never stored.
    const float afFar[3] = {0.5f, 9.0f, 0.5f};
    EXPECT_FALSE(z.InsertPoint(afFar, nullptr, nullptr, nullptr, &bGrew));
    // Each of the two refused calls reports through the hook exactly once.
    EXPECT_EQ(nHooks + 2, QrvHookCalls());
    EXPECT_EQ(0u, z.GetPendingPointCount());
    ASSERT_TRUE(z.Rebuild());
    float afBox[6];
    z.GetBox(afBox);
    // Element 4 is the upper y bound, the one that the far point would have moved.
    EXPECT_EQ(1.0f, afBox[4]);
}

TEST_F(MosptTest, GrowingAlongYWidensXAndZAroundTheNewCentre)
{
    KxmEpMospt z(false, false, UNIT_BOX, 0);
    // Only y lies outside. The y range grows from 0..1 to 0..3, an edge of 3, and x and z take the
    // same edge around 0.5: 0.5 - 1.5 = -1 and 0.5 + 1.5 = 2.
    const float af[3] = {0.5f, 3.0f, 0.5f};
    bool bGrew = false;
    ASSERT_TRUE(z.InsertPoint(af, nullptr, nullptr, nullptr, &bGrew));
    EXPECT_TRUE(bGrew);
    // This point lies on the old upper face, well inside the grown box. The flag still holds true
    // from the previous call, so the insert has to write false itself.
    const float afInside[3] = {0.5f, 1.0f, 0.5f};
    ASSERT_TRUE(z.InsertPoint(afInside, nullptr, nullptr, nullptr, &bGrew));
    EXPECT_FALSE(bGrew);
    ASSERT_TRUE(z.Rebuild());
    float afBox[6];
    z.GetBox(afBox);
    EXPECT_EQ(std::vector<float>({-1.0f, 0.0f, -1.0f, 2.0f, 3.0f, 2.0f}), std::vector<float>(afBox, afBox + 6));
    EXPECT_TRUE(z.IsValid());
}

TEST_F(MosptTest, RemovedPointsGoAtTheNextRebuild)
{
    // The points are left pending so that the source indices can be dropped before the first
    // merge. The later rebuilds then have to work without them.
    auto pz = Built(QrvRandomPoints(3, 1), false);
    pz->ReleaseSourceIndices();
    ASSERT_TRUE(pz->Rebuild());
    // Valid indices are 0 to 2, so 3 is just past the end.
    EXPECT_FALSE(pz->MarkPointRemoved(3));
    ASSERT_TRUE(pz->MarkPointRemoved(1));
    // Marking alone does not shrink the set. The marked point keeps its index and is counted until
    // the rebuild.
    EXPECT_EQ(3u, pz->GetPointCount());
    ASSERT_TRUE(pz->Rebuild());
    EXPECT_EQ(2u, pz->GetPointCount());
    // The rebuild renumbers the survivors, so 0 and 1 now name the two points that are left.
    ASSERT_TRUE(pz->MarkPointRemoved(0));
    ASSERT_TRUE(pz->MarkPointRemoved(1));
    ASSERT_TRUE(pz->Rebuild());
    KxmEpMosptLevel az[7];
    pz->GetLevelTable(az);
    // An emptied set has an all-zero level table, with radius 0 even at level 0, and is still
    // valid.
    for (const KxmEpMosptLevel& z : az) {
        EXPECT_EQ(0.0f, z.fRadius);
        EXPECT_EQ(0u, z.nEnd);
    }
    EXPECT_TRUE(pz->IsValid());
}

TEST_F(MosptTest, AttributesFollowTheirPointsThroughTheReorder)
{
    KxmEpMospt z(false, false, UNIT_BOX, 0);
    // The columns are declared before any point is added. Type 1 takes 4 bytes, matching the
    // int32_t written below, and the raw column is 2 bytes wide.
    ASSERT_TRUE(z.AddTypedAttribute(0, 1));
    ASSERT_TRUE(z.AddRawAttribute(0, 2));
    const std::vector<float> vf = QrvRandomPoints(200, 3);
    for (uint32_t i = 0; i < 200; ++i) {
        const int32_t nValue = static_cast<int32_t>(i * 10);
        const uint16_t nRaw = static_cast<uint16_t>(i);
        KxmEpPointAttributeSet zSet;
        zSet.vnTypedColumns = {0};
        // The remainder keeps the code within signed char: point 199 gets 99, while 199 itself
        // would not fit.
        zSet.vcTypedCodes = {static_cast<signed char>(i % 100)};
        // The attribute set holds pointers to locals of this iteration, so AddPoint has to be
        // called before the iteration ends. The values are read back only after the loop.
        zSet.vpTypedValues = {&nValue};
        zSet.vnRawColumns = {0};
        zSet.vcRawCodes = {-1};
        zSet.vpRawValues = {&nRaw};
        ASSERT_TRUE(z.AddPoint(&vf[3 * i], nullptr, nullptr, nullptr, nullptr, &zSet));
    }
    ASSERT_TRUE(z.Rebuild());
    const float* af = z.GetCoordinates();
    for (uint32_t r = 0; r < 200; ++r) {
        uint32_t i = 0;
        // No source index was given, so the original point is found by exact x and y. This relies
        // on no two generated points sharing both.
        while (i < 200 && !(vf[3 * i] == af[3 * r] && vf[3 * i + 1] == af[3 * r + 1]))
            ++i;
        ASSERT_LT(i, 200u);
        int32_t nValue = 0;
        // Copying the bytes out avoids assuming that the returned pointer is aligned for the type.
        std::memcpy(&nValue, z.GetTypedAttributeValue(r, 0), 4);
        EXPECT_EQ(int32_t(i * 10), nValue);
        EXPECT_EQ(i % 100, z.GetTypedAttributeCode(r, 0));
        uint16_t nRaw = 0;
        std::memcpy(&nRaw, z.GetRawAttributeValue(r, 0), 2);
        EXPECT_EQ(i, nRaw);
    }
    EXPECT_TRUE(z.IsValid());
}

TEST_F(MosptTest, AttributeTypeSizes)
{
    // The position in the table is the type code and the entry its size in bytes, with 0 for code
    // 0.
    const int32_t anSize[] = {0, 4, 8, 4, 8, 12, 24, 12, 24};
    for (int32_t t = 0; t < 9; ++t)
        EXPECT_EQ(anSize[t], KxmEpMospt::GetAttributeTypeSize(t));
    const int nHooks = QrvHookCalls();
    // Code 9 is the first past the table. It also returns 0, but unlike code 0 it is reported
    // through the hook.
    EXPECT_EQ(0, KxmEpMospt::GetAttributeTypeSize(9));
    EXPECT_EQ(nHooks + 1, QrvHookCalls());
}

// --- search grid -------------------------------------------------------------

TEST_F(MosptTest, GridSizeFollowsThePointCount)
{
    // The switch lies between these two counts: 1000 points use 4 cells per axis, 64 in all, and
    // 1001 use 8 per axis, 512 in all.
    for (uint32_t n : {1000u, 1001u}) {
        auto pz = Built(QrvRandomPoints(n, n));
        ASSERT_TRUE(pz->BuildSearchGrid());
        EXPECT_EQ(n <= 1000, pz->IsCoarseGrid());
        std::pair<uint32_t, uint32_t> zRange;
        // Cell 64 is one past the end of the coarse grid but an ordinary cell of the fine one.
        EXPECT_EQ(n > 1000, pz->GetCellRange(64, &zRange));
        EXPECT_TRUE(pz->GetCellRange(n > 1000 ? 511 : 63, &zRange));
        // Cell ranges are half-open, so the range of the last cell ends at the point count.
        EXPECT_EQ(n, zRange.second);
        EXPECT_TRUE(pz->IsValid());
    }
}

TEST_F(MosptTest, APointOnAPlaneBelongsToTheLowerCell)
{
    // x = 0.25 is the first inner plane of the coarse grid.
    auto pz = Built({0.25f, 0.1f, 0.1f, 0.9f, 0.9f, 0.9f});
    ASSERT_TRUE(pz->BuildSearchGrid());
    std::pair<uint32_t, uint32_t> zRange;
    ASSERT_TRUE(pz->GetCellRange(0, &zRange));
    // With cells 0.25 wide, cell 0 must hold the point at x = 0.25, y = z = 0.1. If planes
    // belonged to the upper cell, it would be empty.
    EXPECT_EQ(1u, zRange.second - zRange.first);
}

TEST_F(MosptTest, RadiusQueriesMatchBruteForce)
{
    struct Case {
        size_t nPoints;
        float fRadius;
    };
    // 800 points use the coarse grid and 6000 the fine one. The radii run from less than a cell
    // edge to more than the box diagonal of about 1.73.
    const Case aCase[] = {{800, 0.05f}, {800, 0.4f}, {6000, 0.02f}, {6000, 0.15f}, {6000, 2.0f}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.nPoints);
        auto pz = Built(QrvRandomPoints(c.nPoints, 11));
        const std::vector<float> vf = Coords(*pz);
        const std::vector<float> vfQ = QrvRandomPoints(20, 5, -0.2f, 1.2f);
        for (size_t q = 0; q < 20; ++q) {
            std::vector<uint32_t> vn;
            // No BuildSearchGrid call comes first, so the query has to work straight after a
            // rebuild.
            ASSERT_TRUE(pz->FindInRadius(&vfQ[3 * q], c.fRadius, vn));
            // Hits come cell by cell, so they are sorted before being compared with the
            // brute-force list.
            std::sort(vn.begin(), vn.end());
            EXPECT_EQ(QrvBruteInRadius(vf.data(), c.nPoints, &vfQ[3 * q], c.fRadius), vn);
        }
    }
}

// The radius search as it is described, step by step: the grid planes and
// cells of the points, the candidate cells per axis, and the hits cell by
// cell (x, then y, then z candidates), each cell's points by index.
std::vector<uint32_t> DescribedInRadius(KxmEpMospt& z, const float* q, float r)
{
    const uint32_t p = z.GetPointCount();
    // The same threshold as the grid itself: 4 cells per axis up to 1000 points, 8 above.
    const uint32_t nDiv = p <= 1000 ? 4 : 8;
    float afBox[6];
    z.GetBox(afBox);
    const float* af = z.GetCoordinates();
    // The cell number on an axis is the count of inner planes strictly below the coordinate. With
    // 4 divisions, 0.25 gives 0 and 0.3 gives 1. Only nDiv - 1 planes are tested, so the result
    // stays in range without clamping.
    auto fnCell = [&](uint32_t i, int a) {
        uint32_t n = 0;
        for (uint32_t j = 1; j < nDiv; ++j)
            n += afBox[a] + static_cast<float>(j) * (afBox[a + 3] - afBox[a]) / static_cast<float>(nDiv) < af[3 * i + a];
        return n;
    };
    std::vector<uint32_t> aavCandidate[3];
    // The plane search needs cells narrower than 2.01 r on all axes. The window of 2.02 r is then
    // wider than a cell, so inside the box it contains at least one plane. With an edge of 0.125,
    // r = 0.0625 passes (0.1256) and r = 0.05 does not (0.1005).
    bool bSmall = true;
    for (int a = 0; a < 3; ++a)
        bSmall = bSmall && (afBox[a + 3] - afBox[a]) / static_cast<float>(nDiv) < 2.01f * r;
    for (int a = 0; a < 3; ++a) {
        const float s = (afBox[a + 3] - afBox[a]) / static_cast<float>(nDiv);
        std::vector<uint32_t>& v = aavCandidate[a];
        // Each plane in the window adds the cells on both sides of it. On the fine unit grid, q =
        // 0.3 and r = 0.13 reach planes 2 and 3, giving cells 1, 2 and 3.
        for (uint32_t j = 0; j <= nDiv && bSmall; ++j) {
            const float fLine = afBox[a] + static_cast<float>(j) * s;
            if (fLine < q[a] - 1.01f * r || fLine > q[a] + 1.01f * r)
                continue;
            // Neighbouring planes share a cell, so cell j - 1 is skipped when the previous plane
            // has just added it. Otherwise its points would be listed twice.
            if (j > 0 && (v.empty() || v.back() != j - 1))
                v.push_back(j - 1);
            if (j < nDiv)
                v.push_back(j);
        }
        // Wide cells are tested directly, each stretched by r at both ends, and at most two are
        // kept per axis. With an edge of 0.125, r = 0.05 and q = 0.27, cells 1 and 2 qualify, and
        // cell 3 starts at 0.325.
        for (uint32_t g = 0; g < nDiv && !bSmall && v.size() < 2; ++g)
            if (afBox[a] + static_cast<float>(g) * s - r <= q[a] && q[a] <= afBox[a] + static_cast<float>(g + 1) * s + r)
                v.push_back(g);
    }
    // Each cell's points by index.
    std::vector<std::vector<uint32_t>> vvCell(nDiv * nDiv * nDiv);
    // Points are visited in index order, which leaves each cell's list ascending. Cells are
    // numbered with z running fastest: on the coarse grid (1, 2, 3) is (1 * 4 + 2) * 4 + 3 = 27.
    for (uint32_t i = 0; i < p; ++i)
        vvCell[(fnCell(i, 0) * nDiv + fnCell(i, 1)) * nDiv + fnCell(i, 2)].push_back(i);
    std::vector<uint32_t> vn;
    for (uint32_t x : aavCandidate[0])
        for (uint32_t y : aavCandidate[1])
            for (uint32_t zc : aavCandidate[2])
                for (uint32_t i : vvCell[(x * nDiv + y) * nDiv + zc])
                    if (QrvDist2(af + 3 * i, q) <= r * r)
                        vn.push_back(i);
    return vn;
}

// The radius search lists what the description lists, in its order: fine
// and coarse grids, copies of points, points on the grid planes, radii from
// zero to past the box, queries inside, on points and planes, and outside.
TEST_F(MosptTest, RadiusQueriesListTheDescribedPointsInTheDescribedOrder)
{
    std::vector<float> vfCopies = QrvRandomPoints(1500, 61);
    vfCopies.insert(vfCopies.end(), vfCopies.begin(), vfCopies.begin() + 3 * 500);
    std::vector<float> vfPlanes;
    // These 9 * 9 * 9 = 729 points use the coarse grid, whose planes are multiples of 0.25. Even
    // steps fall on planes or faces, odd ones in the middle of a cell.
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            for (int k = 0; k < 9; ++k)
                vfPlanes.insert(vfPlanes.end(), {i / 8.0f, j / 8.0f, k / 8.0f});
    const struct {
        const char* acName;
        std::vector<float> vfPoints;
    } aSet[] = {
        {"fine grid", QrvRandomPoints(3000, 62)},
        {"coarse grid", QrvRandomPoints(700, 63)},
        {"copies of points", vfCopies},
        {"points on the planes", vfPlanes},
    };
    // The values straddle the change between the two ways of picking cells: 0.0625 is the first to
    // use planes on the fine grid, 0.13 the first on the coarse one.
    const float afRadius[] = {0.0f, 0.01f, 0.05f, 0.0625f, 0.13f, 0.3f, 0.7f, 2.0f};
    for (const auto& c : aSet) {
        SCOPED_TRACE(c.acName);
        auto pz = Built(c.vfPoints);
        std::vector<float> vfQ = QrvRandomPoints(40, 64, -0.3f, 1.3f);
        // x = 0.25 is a plane of both grids, y steps through 0, 0.5 and 1, and z ends at 1.125,
        // outside the box.
        for (int i = 0; i < 10; ++i)
            vfQ.insert(vfQ.end(), {0.25f, 0.5f * float(i % 3), 0.125f * float(i)});
        // The highest index used is 37 * 9 = 333, within even the smallest set of 700 points.
        for (size_t n = 0; n < 10; ++n)
            vfQ.insert(vfQ.end(), pz->GetCoordinates() + 3 * (37 * n), pz->GetCoordinates() + 3 * (37 * n) + 3);
        for (size_t q = 0; q < vfQ.size() / 3; ++q)
            for (float r : afRadius) {
                std::vector<uint32_t> vn;
                ASSERT_TRUE(pz->FindInRadius(&vfQ[3 * q], r, vn));
                // Nothing is sorted here, since the order of the hits is part of what is checked.
                ASSERT_EQ(DescribedInRadius(*pz, &vfQ[3 * q], r), vn) << q << " " << r;
            }
    }
}

TEST_F(MosptTest, RadiusZeroFindsCoincidentPointsAndFarQueriesFindNothing)
{
    auto pz = Built({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.2f, 0.2f});
    std::vector<uint32_t> vn;
    const float q[3] = {0.5f, 0.5f, 0.5f};
    // Both copies lie at distance 0, so the radius comparison has to include equality.
    ASSERT_TRUE(pz->FindInRadius(q, 0.0f, vn));
    EXPECT_EQ(2u, vn.size());
    const float qFar[3] = {50.0f, 50.0f, 50.0f};
    // The vector still holds the two earlier hits, so the query must clear it even when it finds
    // nothing.
    ASSERT_TRUE(pz->FindInRadius(qFar, 0.1f, vn));
    EXPECT_TRUE(vn.empty());
    EXPECT_FALSE(pz->FindInRadius(q, -1.0f, vn));
}

TEST_F(MosptTest, NearestPointsAreTheTrueNearestSorted)
{
    auto pz = Built(QrvRandomPoints(3000, 17));
    const std::vector<float> vf = Coords(*pz);
    const std::vector<float> vfQ = QrvRandomPoints(30, 2);
    for (size_t q = 0; q < 30; ++q) {
        std::vector<uint32_t> vn;
        float fRadius = 0.0f;
        // A first radius that holds far more than 5.
        ASSERT_TRUE(pz->FindNearestPoints(&vfQ[3 * q], 5, 5, 0.3f, 1.0f, vn, &fRadius));
        ASSERT_EQ(5u, vn.size());
        const std::vector<float> vfBrute = QrvBruteNearest(vf.data(), 3000, &vfQ[3 * q], 5);
        // Squared distances are compared rather than indices, so equally distant points may stand
        // in for each other.
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(vfBrute[k], QrvDist2(&vf[3 * vn[k]], &vfQ[3 * q]));
        // The radius returned is the distance of the farthest point kept, here the fifth, not the
        // radius that was searched.
        EXPECT_FLOAT_EQ(std::sqrt(vfBrute[4]), fRadius);
        // Widening from a tiny radius ends with between 8 and 16 points.
        ASSERT_TRUE(pz->FindNearestPoints(&vfQ[3 * q], 8, 16, 0.001f, 1.0f, vn, &fRadius));
        EXPECT_GE(vn.size(), 8u);
        EXPECT_LE(vn.size(), 16u);
    }
}

TEST_F(MosptTest, NearestPointsQuietFailures)
{
    auto pz = Built(QrvRandomPoints(10, 4));
    std::vector<uint32_t> vn;
    float fRadius = 1.0f;
    const float q[3] = {0.5f, 0.5f, 0.5f};
    const int nHooks = QrvHookCalls();
    // The start radius of 2 is already past the limit of 1, so the search fails at once.
    EXPECT_FALSE(pz->FindNearestPoints(q, 1, 2, 2.0f, 1.0f, vn, &fRadius));
    // Eleven points are asked of a set of ten, which no radius can satisfy.
    EXPECT_FALSE(pz->FindNearestPoints(q, 11, 20, 0.1f, 5.0f, vn, &fRadius));
    EXPECT_TRUE(vn.empty());
    // Neither failure is reported through the hook, unlike the refused adds above.
    EXPECT_EQ(nHooks, QrvHookCalls());
    // A minimum of zero succeeds whatever the first radius holds.
    EXPECT_TRUE(pz->FindNearestPoints(q, 0, 5, 0.1f, 5.0f, vn, &fRadius));
    // A zero start radius still widens.
    EXPECT_TRUE(pz->FindNearestPoints(q, 10, 10, 0.0f, 5.0f, vn, &fRadius));
    EXPECT_EQ(10u, vn.size());
    // A limit that is not a number is never reached: the radius widens
    // until it holds enough points, or ends once it holds all there are.
    const float fNan = std::nanf("");
    EXPECT_TRUE(pz->FindNearestPoints(q, 10, 10, 0.1f, fNan, vn, &fRadius));
    EXPECT_EQ(10u, vn.size());
    EXPECT_FALSE(pz->FindNearestPoints(q, 11, 11, 0.1f, fNan, vn, &fRadius));
    EXPECT_TRUE(vn.empty());
}

// The nearest points are those of the widening radius searches, listed in
// the same order with the same radius, or the same quiet failure: sets on
// the fine and the coarse grid, with copies of points (ties broken by
// index), one on a long box, queries inside and outside; radii from zero,
// from far too small, from far too large, with a limit that runs out and
// one that does not bind; ranges from one point to more than the set has.
TEST_F(MosptTest, NearestPointsAreThoseOfTheWideningRadiusSearches)
{
    std::vector<float> vfTwins = QrvRandomPoints(2500, 41);
    vfTwins.insert(vfTwins.end(), vfTwins.begin(), vfTwins.begin() + 3 * 800);
    // The 1000 points at a spacing of 0.1 just stay on the coarse grid, and their regular layout
    // gives many tied or nearly tied distances.
    std::vector<float> vfLattice;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            for (int k = 0; k < 10; ++k)
                vfLattice.insert(vfLattice.end(), {0.05f + 0.1f * i, 0.05f + 0.1f * j, 0.05f + 0.1f * k});
    // With 3000 points the cells are 0.5 long in x but 0.125 in y and z, so the axes no longer
    // share a cell size.
    const float LONG_BOX[6] = {0, 0, 0, 4, 1, 1};
    const struct {
        const char* acName;
        std::vector<float> vfPoints;
        const float* afBox;
    } aSet[] = {
        {"fine grid", QrvRandomPoints(4000, 42), UNIT_BOX},
        {"coarse grid", QrvRandomPoints(600, 43), UNIT_BOX},
        {"copies of points", vfTwins, UNIT_BOX},
        {"lattice", vfLattice, UNIT_BOX},
        {"long box", QrvRandomPoints(3000, 44), LONG_BOX},
    };
    // The row that starts at its own limit leaves no room to widen, and 6000 exceeds the largest
    // set, so it has to fail for each.
    const struct {
        uint32_t nMin, nMax;
        float fRadius, fMaxRadius;
    } aQuery[] = {
        {1, 1, 0.0f, 0.5f},     {5, 5, 0.3f, 1.0f},     {10, 10, 0.001f, 0.2f}, {10, 10, 0.01f, 0.03f},
        {8, 16, 0.001f, 1.0f},  {3, 200, 0.05f, 2.0f},  {40, 40, 0.0f, 0.1f},   {100, 100, 0.02f, 10.0f},
        {255, 255, 0.1f, 0.2f}, {300, 300, 0.1f, 0.2f}, {5, 5, 0.1f, 0.1f},     {6000, 6000, 0.5f, 3.0f},
    };
    for (const auto& c : aSet) {
        SCOPED_TRACE(c.acName);
        std::unique_ptr<KxmEpMospt> pz(new KxmEpMospt(false, false, c.afBox, 0));
        for (size_t i = 0; i + 2 < c.vfPoints.size(); i += 3) {
            const uint64_t n = i / 3;
            // x is stretched to the width of the box, so 0.5 becomes 2 in the long box and stays
            // 0.5 in the unit box.
            float af[3] = {c.vfPoints[i] * (c.afBox[3] - c.afBox[0]), c.vfPoints[i + 1], c.vfPoints[i + 2]};
            ASSERT_TRUE(pz->AddPoint(af, nullptr, nullptr, nullptr, &n, nullptr));
        }
        ASSERT_TRUE(pz->Rebuild());
        const std::vector<float> vfQ = QrvRandomPoints(60, 45, -0.3f, 1.3f);
        for (size_t q = 0; q < 60; ++q) {
            float afQ[3];
            std::copy_n(&vfQ[3 * q], 3, afQ);
            // Some queries on points, with their copies at distance 0.
            if (q % 5 == 0)
                std::copy_n(pz->GetCoordinates() + 3 * (q % pz->GetPointCount()), 3, afQ);
            for (const auto& z : aQuery) {
                std::vector<uint32_t> vn, vnWidening;
                // Both radii start at the same value, because they are compared after failures
                // too.
                float fRadius = -1.0f, fWidening = -1.0f;
                const int nHooks = QrvHookCalls();
                const bool bOk = pz->FindNearestPoints(afQ, z.nMin, z.nMax, z.fRadius, z.fMaxRadius, vn, &fRadius);
                // The count is read before the comparison search runs, so hook calls made there
                // cannot affect it.
                EXPECT_EQ(nHooks, QrvHookCalls());
                const bool bWidening =
                    QrvWideningNearest(*pz, afQ, z.nMin, z.nMax, z.fRadius, z.fMaxRadius, vnWidening, &fWidening);
                ASSERT_EQ(bWidening, bOk) << q << " " << z.nMin << " " << z.nMax;
                ASSERT_EQ(vnWidening, vn) << q << " " << z.nMin << " " << z.nMax;
                ASSERT_EQ(fWidening, fRadius) << q << " " << z.nMin << " " << z.nMax;
            }
        }
    }
}

// --- archive -----------------------------------------------------------------

TEST_F(MosptTest, ArchiveRoundTripKeepsMergedDataAndDropsTheRest)
{
    KxmEpMospt z(true, true, UNIT_BOX, 0);
    ASSERT_TRUE(z.AddTypedAttribute(0, 2));
    ASSERT_TRUE(z.AddRawAttribute(0, 4));
    const std::vector<float> vf = QrvRandomPoints(50, 9);
    const float afN[3] = {0.0f, 1.0f, 0.0f};
    for (uint32_t i = 0; i < 50; ++i) {
        const unsigned char abC[4] = {uint8_t(i), 1, 2, 3};
        ASSERT_TRUE(z.AddPoint(&vf[3 * i], afN, abC, nullptr, nullptr, nullptr));
    }
    ASSERT_TRUE(z.Rebuild());
    const double d = 2.5;
    // From here on the set holds what a plain rebuild would not: an edited value, a removal mark,
    // a pending point and a search grid. Only the edited value is expected back from the archive.
    ASSERT_TRUE(z.SetTypedAttributeValue(7, 0, &d));
    ASSERT_TRUE(z.MarkPointRemoved(3));
    ASSERT_TRUE(z.AddPoint(&vf[0], afN, reinterpret_cast<const unsigned char*>("abcd"), nullptr, nullptr, nullptr));
    ASSERT_TRUE(z.BuildSearchGrid());
    for (bool bCompact : {true, false}) {
        const QrvBytes v = QrvArchiveStore([&](KxmArchive& ar) { ar << z; }, bCompact);
        QrvWriteFuzzSeed("point_tree", bCompact ? "mospt_compact.bin" : "mospt.bin", v.data(), v.size());
        // The target is created without normals or colours, so the load has to replace its
        // settings as well as its data.
        KxmEpMospt zBack(false, false, UNIT_BOX, 0);
        QrvArchiveLoad(v, [&](KxmArchive& ar) { ar >> zBack; }, bCompact);
        // The comparison must ignore the removal mark, the pending point and the raw column, since
        // the loaded set has none of them.
        EXPECT_TRUE(zBack.IsEqual(z));
        EXPECT_TRUE(zBack.IsValid());
        EXPECT_EQ(0u, zBack.GetPendingPointCount());
        EXPECT_EQ(nullptr, zBack.GetRawAttributeValue(0, 0));
        // Point 3 was marked in the source, but the mark is not carried over.
        EXPECT_EQ(0u, zBack.GetFlags()[3]);
        EXPECT_EQ(0, std::memcmp(&d, zBack.GetTypedAttributeValue(7, 0), 8));
        // Written again, the bytes are the same.
        EXPECT_EQ(v, QrvArchiveStore([&](KxmArchive& ar) { ar << zBack; }, bCompact));
    }
}

TEST_F(MosptTest, DamagedArchiveRecordsThrowAndAllocateNothingHuge)
{
    auto pz = Built(QrvRandomPoints(20, 2));
    const QrvBytes v = QrvArchiveStore([&](KxmArchive& ar) { ar << *pz; });
    // Every truncation fails cleanly.
    for (size_t n = 0; n < v.size(); n += 7) {
        // Each cut gets a new target, so an earlier failed load cannot influence the next one.
        KxmEpMospt zBack(false, false, UNIT_BOX, 0);
        const QrvBytes vCut(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(QrvArchiveLoad(vCut, [&](KxmArchive& ar) { ar >> zBack; }), KxmArchiveException) << n;
    }
    // A flag count that disagrees with the coordinates: byte 24 is the count.
    QrvBytes vBad = v;
    vBad[24] = 200;
    // This target is used for both damaged records below, so a failed load must leave it fit for
    // another attempt.
    KxmEpMospt zBack(false, false, UNIT_BOX, 0);
    EXPECT_THROW(QrvArchiveLoad(vBad, [&](KxmArchive& ar) { ar >> zBack; }), KxmArchiveException);
    // A coordinate count near 2^64 in the long form.
    QrvBytes vHuge(v.begin(), v.begin() + 25);
    // The first 25 bytes keep the flag count intact, so the failure comes from the coordinate
    // count. Its eight equal bytes read the same in either byte order, and no coordinates follow
    // them.
    vHuge.push_back(255);
    for (int i = 0; i < 8; ++i)
        vHuge.push_back(0x7F);
    EXPECT_THROW(QrvArchiveLoad(vHuge, [&](KxmArchive& ar) { ar >> zBack; }), KxmArchiveException);
}
