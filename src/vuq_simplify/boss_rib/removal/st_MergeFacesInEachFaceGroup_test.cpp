// Merging the faces a removal left behind on the unit cube with a tiled
// top: coplanar tiles joined by ordinary edges become one face (the shell
// stays closed and the volume 1), face-group borders keep them apart.
#include "vuq_simplify/boss_rib/removal/st_MergeFacesInEachFaceGroup.h"

#include "vuq_simplify/boss_rib/removal/RemovalTestSupport.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using removaltest::P3;

// Left half A, lower right quarter B, upper right quarter C.
std::vector<degentest::TopTile> ThreeTiles()
{
    return {{{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}, {}},
            {{{0.5, 0}, {1, 0}, {1, 0.5}, {0.5, 0.5}}, {}},
            {{{0.5, 0.5}, {1, 0.5}, {1, 1}, {0.5, 1}}, {}}};
}

class MergeFaceGroupTest : public removaltest::RemovalFixture {
protected:
    void MarkBorder(AX_ELEMENT* pzFace, const P3& p, const P3& q)
    {
        ASSERT_EQ(0, ax_MarkEdgeOfFaceGroupBorder(EdgeOf(UvcOf(pzFace, p, q))));
    }
};

TEST_F(MergeFaceGroupTest, NoFacesIsDoneAtOnce)
{
    EXPECT_EQ(0, st_MergeFacesInEachFaceGroup(0, nullptr));
    EXPECT_EQ(0, st_MergeFacesInEachFaceGroup(-1, nullptr));
    EXPECT_EQ(0, TakeErrors());
    const degentest::TiledTopBox z = Tiled(ThreeTiles());
    EXPECT_EQ(99, st_MergeFacesInEachFaceGroup(1, nullptr));
    EXPECT_GE(TakeErrors(), 1);
    EXPECT_EQ(8, FaceCount());
}

// Which tiles are handed over, which edges carry a border mark, and how
// many faces the body has after the merge (5 sides and the top's faces).
TEST_F(MergeFaceGroupTest, GroupsFollowOrdinaryEdges)
{
    const P3 a = {0.5, 0, 1}, b = {0.5, 0.5, 1}, c = {0.5, 1, 1}, d = {1, 0.5, 1};
    const struct {
        const char* acName;
        std::vector<int> viTile;
        // Tiles A, B, C by 0, 1, 2; 3 the bottom. Borders as uv-curves of tile A (0) or B (1) from p to q.
        std::vector<std::pair<int, std::pair<P3, P3>>> vBorder;
        int nFace;
    } aCase[] = {
        {"all three tiles", {0, 1, 2}, {}, 6},
        {"two tiles", {0, 1}, {}, 7},
        {"one tile alone is never merged", {2}, {}, 8},
        {"every shared edge a border", {1, 0, 2}, {{0, {a, b}}, {0, {b, c}}, {1, {d, b}}}, 8},
        {"a tile and the bottom share no edge", {0, 3}, {}, 8},
        {"a border between A and B; C joins both into one group whose set holds the border", {0, 1, 2},
         {{0, {a, b}}}, 8},
        {"a border between B and C: A with B and A with C still make one set around it", {0, 1, 2},
         {{1, {d, b}}}, 8},
        {"two coplanar tiles across a border are no group", {0, 1}, {{0, {a, b}}}, 8},
        {"A apart by borders, B and C merge", {0, 1, 2}, {{0, {a, b}}, {0, {b, c}}}, 7},
    };
    for (const auto& k : aCase) {
        const degentest::TiledTopBox z = Tiled(ThreeTiles());
        for (const auto& zBorder : k.vBorder)
            MarkBorder(z.vTile[zBorder.first], zBorder.second.first, zBorder.second.second);
        std::vector<AX_ELEMENT*> vFace;
        for (int i : k.viTile)
            vFace.push_back(i < 3 ? z.vTile[i] : z.vSide[0]);
        EXPECT_EQ(0, st_MergeFacesInEachFaceGroup(static_cast<int>(vFace.size()), vFace.data())) << k.acName;
        EXPECT_EQ(k.nFace, FaceCount()) << k.acName;
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody)) << k.acName;
        EXPECT_NEAR(1.0, Volume(), 1e-9) << k.acName;
        // No set of faces to merge is left on the faces.
        EXPECT_EQ(0, rmtest::AttributeTypes(m_pzBody)[SP_ATTR_TYPE_MERGEABLE_FACES]) << k.acName;
        erClear();
    }
}

} // namespace
