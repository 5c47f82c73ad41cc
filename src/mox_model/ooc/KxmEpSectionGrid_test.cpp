// The 4 x 4 x 4 cell grid of a section: splits, cells, widening, searches.
#include "mox_model/ooc/KxmEpSection.h"

#include "mox_model/ooc/KxmEpCellIterator.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace mox {
namespace {

// A bare section with the box (0, 0, 0) to (4, 4, 4), the given vertices and
// triangles over them (local indices from 1).
struct GridSection {
    // The tests reach into this section's vectors, live counts and flags directly, to set up
    // states and to check the stored grid as well as the query results.
    KxmEpSection z;

    explicit GridSection(std::initializer_list<std::array<float, 3>> lPoint,
                         std::initializer_list<KxmEpTriangleCorners> lTriangle = {})
    {
        // Occupies slot 0 with a deleted vertex, so the points passed in get slots 1, 2, 3 and so
        // on, and corner 0 can mean "no triangle".
        z.m_vVertex.push_back({0, 0, KXM_EP_ID_DELETED, nullptr});
        z.m_vfPosition.assign(3, 0.0f);
        for (const auto& af : lPoint) {
            const uint16_t i = z.AddVertex();
            z.m_vVertex[i].iEdge = KXM_EP_ID_NONE;
            // Positions lie three floats to a vertex, so slot i starts at 3 * i; AddVertex has to
            // run first to provide the slot.
            std::memcpy(&z.m_vfPosition[3 * size_t(i)], af.data(), sizeof(float) * 3);
        }
        for (const auto& ai : lTriangle) {
            const uint16_t t = z.AddTriangle();
            z.m_vTriangleCorner[t] = ai;
        }
        // The box is fixed rather than fitted to the points, which puts the splits at 1, 2 and 3
        // on each axis whatever a test passes in.
        const float afBox[6] = {0, 0, 0, 4, 4, 4};
        std::memcpy(z.m_afBox, afBox, sizeof(afBox));
    }
};

} // namespace

// The four points cover a value on a split, both extreme corners of the box and a value just past
// a split. Their slots 1 to 4 fall into cells 7, 0, 63 and 16.
TEST(KxmEpSectionGridTest, VerticesFallIntoTheCellsOfTheQuarterPoints)
{
    GridSection g({{1, 2, 3.5f}, {0, 0, 0}, {4, 4, 4}, {1.0001f, 0, 0}});
    ASSERT_TRUE(g.z.BuildGrid(KXM_EP_VERTEX, 0));
    ASSERT_EQ(9u, g.z.m_avGridSplit[0].size());
    for (int a = 0; a < 3; ++a)
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(float(k + 1), g.z.m_avGridSplit[0][size_t(3 * a + k)].fUpper);
            EXPECT_EQ(float(k + 1), g.z.m_avGridSplit[0][size_t(3 * a + k)].fLower);
        }
    // (1, 2, 3.5): x slab 0 (1 <= q1), y slab 1, z slab 3.
    EXPECT_EQ(1, g.z.GetCellItemCount(0, 7));
    KxmEpCellIterator it;
    g.z.BeginCell(0, 7, it);
    EXPECT_EQ(1, it.iItem);
    // Stepping past the last item still succeeds; the end shows in iItem alone.
    ASSERT_TRUE(g.z.NextInCell(it));
    EXPECT_EQ(-1, it.iItem);
    EXPECT_EQ(1, g.z.GetCellItemCount(0, 0));
    EXPECT_EQ(1, g.z.GetCellItemCount(0, 63));
    // Slot 4 has x = 1.0001, just beyond the first split, hence cell 16 * 1. In cell order 0, 7,
    // 16, 63 the slots then read 2, 1, 4, 3.
    EXPECT_EQ(1, g.z.GetCellItemCount(0, 16));
    // Items ordered by cell, ends cumulative.
    EXPECT_EQ((std::vector<uint16_t>{2, 1, 4, 3}),
              std::vector<uint16_t>(g.z.m_avGridItem[0].begin(), g.z.m_avGridItem[0].end()));
    EXPECT_EQ(4, g.z.m_avGridEnd[0][63]);
    EXPECT_EQ(1, g.z.m_avGridEnd[0][0]);
    // An empty cell.
    EXPECT_EQ(0, g.z.GetCellItemCount(0, 21));
    g.z.BeginCell(0, 21, it);
    EXPECT_EQ(-1, it.iItem);
    float afBox[6];
    ASSERT_TRUE(g.z.GetCellBox(0, 7, afBox));
    EXPECT_EQ((std::array<float, 6>{0, 1, 3, 1, 2, 4}),
              (std::array<float, 6>{afBox[0], afBox[1], afBox[2], afBox[3], afBox[4], afBox[5]}));
    // Created here so that it counts the refused cell 64, the first number out of range, and not
    // the calls above.
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(g.z.GetCellBox(0, 64, afBox));
    EXPECT_EQ(1, zHook.Calls());
}

TEST(KxmEpSectionGridTest, TriangleSlabsWidenToTheirCorners)
{
    // Centroid x = 1.5 (slab 1), corners from 0.5 to 2.5.
    GridSection g({{0.5f, 0.2f, 0.2f}, {2.5f, 0.3f, 0.2f}, {1.5f, 0.4f, 0.2f}}, {{1, 2, 3}});
    ASSERT_TRUE(g.z.BuildGrid(KXM_EP_TRIANGLE, 0));
    const std::vector<KxmEpGridSplit>& v = g.z.m_avGridSplit[2];
    // Pair 0 {upper slab 0, lower slab 1}, pair 1 {upper slab 1, lower slab 2}.
    EXPECT_EQ(1.0f, v[0].fUpper);
    // Slab 1 reaches down to the lowest corner while slab 0, which holds no triangle, still ends
    // at 1. The two overlap between 0.5 and 1.
    EXPECT_EQ(0.5f, v[0].fLower);
    EXPECT_EQ(2.5f, v[1].fUpper);
    EXPECT_EQ(2.0f, v[1].fLower);
    EXPECT_EQ(3.0f, v[2].fUpper);
    const uint32_t nCell = 16 * 1 + 4 * 0 + 0;
    EXPECT_EQ(1, g.z.GetCellItemCount(2, nCell));
    float afBox[6];
    ASSERT_TRUE(g.z.GetCellBox(2, nCell, afBox));
    EXPECT_EQ(0.5f, afBox[0]);
    EXPECT_EQ(2.5f, afBox[3]);
    // The widened cell overlaps slabs 0 and 2 and holds the triangle.
    for (int k = 0; k < 3; ++k) {
        // Vertex slots start at 1, so corner k has its x coordinate at 3 * (k + 1).
        EXPECT_LE(afBox[0], g.z.m_vfPosition[3 * size_t(k + 1)]);
        EXPECT_GE(afBox[3], g.z.m_vfPosition[3 * size_t(k + 1)]);
    }
}

TEST(KxmEpSectionGridTest, BuildsAreRefusedForEdgesAndWrongCounts)
{
    GridSection g({{1, 1, 1}, {3, 3, 3}});
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(g.z.BuildGrid(KXM_EP_EDGE, 0));
    EXPECT_FALSE(g.z.BuildGrid(3, 0));
    // Raises the live count to 3 with two vertices present, so the number of collected slots no
    // longer matches and the build must give up and clear its vectors.
    ++g.z.m_anLive[0];
    EXPECT_FALSE(g.z.BuildGrid(KXM_EP_VERTEX, 0));
    EXPECT_FALSE(g.z.m_abGridBuilt[0]);
    EXPECT_TRUE(g.z.m_avGridItem[0].empty() && g.z.m_avGridSplit[0].empty() && g.z.m_avGridEnd[0].empty());
    EXPECT_EQ(3, zHook.Calls());
    // Unbuilt grids answer nothing.
    std::vector<uint16_t> vCell;
    const float afPoint[3] = {1, 1, 1};
    EXPECT_FALSE(g.z.FindCellsNearPoint(0, afPoint, 1.0f, vCell));
    EXPECT_EQ(-1, g.z.GetCellItemCount(0, 0));
    // With the count restored the same section builds, which shows that a refused build leaves
    // nothing behind that blocks a later one.
    --g.z.m_anLive[0];
    ASSERT_TRUE(g.z.BuildGrid(KXM_EP_VERTEX, 0));
    g.z.InvalidateGrids();
    EXPECT_FALSE(g.z.m_abGridBuilt[0]);
    EXPECT_TRUE(g.z.m_avGridItem[0].empty());
}

TEST(KxmEpSectionGridTest, CellsNearAPointOrABox)
{
    GridSection g({{0.5f, 0.5f, 0.5f}, {3.5f, 3.5f, 3.5f}});
    ASSERT_TRUE(g.z.BuildGrid(KXM_EP_VERTEX, 0));
    std::vector<uint16_t> vCell;
    // Slabs 2, 0 and 3 contain this point, so zero tolerance finds just cell 35.
    const float afInside[3] = {2.5f, 0.5f, 3.5f};
    ASSERT_TRUE(g.z.FindCellsNearPoint(0, afInside, 0.0f, vCell));
    EXPECT_EQ((std::vector<uint16_t>{16 * 2 + 0 + 3}), vCell);
    // On a split plane both neighbours touch.
    const float afOnPlane[3] = {2.0f, 0.5f, 0.5f};
    ASSERT_TRUE(g.z.FindCellsNearPoint(0, afOnPlane, 0.0f, vCell));
    EXPECT_EQ((std::vector<uint16_t>{16, 32}), vCell);
    const float afOutside[3] = {-1.0f, 0.5f, 0.5f};
    // The box begins 1 away in x, more than the tolerance of 0.5, so no cell qualifies, yet the
    // search itself succeeds.
    ASSERT_TRUE(g.z.FindCellsNearPoint(0, afOutside, 0.5f, vCell));
    EXPECT_TRUE(vCell.empty());
    // Distance 1 reaches cell 0 only: its neighbours lie at sqrt(1.25).
    ASSERT_TRUE(g.z.FindCellsNearPoint(0, afOutside, 1.0f, vCell));
    EXPECT_EQ((std::vector<uint16_t>{0}), vCell);
    ASSERT_TRUE(g.z.FindCellsNearPoint(0, afInside, 10.0f, vCell));
    // A tolerance of 10 exceeds the distance to the farthest cell, so the 62 cells without a
    // vertex are listed too.
    EXPECT_EQ(64u, vCell.size());
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(g.z.FindCellsNearPoint(0, afInside, -1.0f, vCell));
    EXPECT_EQ(1, zHook.Calls());

    // In x the range 0.2 to 1.5 crosses the split at 1 and touches slabs 0 and 1; y and z stay in
    // slab 0. That gives cells 0 and 16.
    const float afBox[6] = {0.2f, 0.2f, 0.2f, 1.5f, 0.8f, 0.8f};
    ASSERT_TRUE(g.z.FindCellsNearBox(0, afBox, 0.0f, vCell));
    EXPECT_EQ((std::vector<uint16_t>{0, 16}), vCell);
    // Minimum above maximum makes this query empty, so even tolerance 5 finds nothing.
    const float afEmpty[6] = {1, 1, 1, 0, 0, 0};
    ASSERT_TRUE(g.z.FindCellsNearBox(0, afEmpty, 5.0f, vCell));
    EXPECT_TRUE(vCell.empty());
}

} // namespace mox
