// Ribs, bosses and grooves beside faces: the ribs touching a wall, the side
// faces of features, faces enclosed by spines, rib wall systems grouped
// from a seed, and faces enclosed by the faces to remove. The features are
// attributes naming faces of the unit cube with a tiled top (A the left
// half, B the lower and C the upper right quarter), with hand-worked
// answers.
#include "vuq_simplify/boss_rib/removal/st_AddNewFaceSurroundedByBossRib.h"
#include "vuq_simplify/boss_rib/removal/st_AddRibsWithCommonWallFace2Group.h"
#include "vuq_simplify/boss_rib/removal/st_CollectSideFace.h"
#include "vuq_simplify/boss_rib/removal/st_GetNeighborRibFromWallFace.h"
#include "vuq_simplify/boss_rib/removal/st_IsFaceSurroundedBySpineRelatedFace.h"

#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/boss_rib/removal/RemovalTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using removaltest::Faces;
using removaltest::MakeRib;
using removaltest::RibLists;

std::vector<degentest::TopTile> ThreeTiles()
{
    return {{{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}, {}},
            {{{0.5, 0}, {1, 0}, {1, 0.5}, {0.5, 0.5}}, {}},
            {{{0.5, 0.5}, {1, 0.5}, {1, 1}, {0.5, 1}}, {}}};
}

class RibNeighbourhoodTest : public removaltest::RemovalFixture {
protected:
    void SetUp() override
    {
        RemovalFixture::SetUp();
        m_z = Tiled(ThreeTiles());
    }
    // 0 bottom, 1 front, 2 right, 3 back, 4 left, 5 A, 6 B, 7 C.
    AX_ELEMENT* F(int i) const { return i < 5 ? m_z.vSide[static_cast<size_t>(i)] : m_z.vTile[static_cast<size_t>(i - 5)]; }
    Faces Fs(std::initializer_list<int> l) const
    {
        Faces v;
        for (int i : l)
            v.push_back(F(i));
        return v;
    }
    degentest::TiledTopBox m_z;
};

TEST_F(RibNeighbourhoodTest, RibsTouchingAWallAreNewOnesEachOnce)
{
    // X stands on the front and back, W on B (touching the front only), V
    // on A and also lists B as a fringe.
    AX_ELEMENT* pzX = MakeRib({{}, {}, Fs({1}), Fs({3}), {}, {}});
    AX_ELEMENT* pzW = MakeRib({{}, {}, Fs({6}), Fs({6}), {}, {}});
    AX_ELEMENT* pzV = MakeRib({{}, {}, Fs({5}), Fs({5}), Fs({6}), {}});
    const struct {
        const char* acName;
        int iFace;
        st_ElementIdSet setA, setB;
        st_ElementIdSet setWant;
    } aCase[] = {
        {"the front touches B and A", 1, {}, {}, {pzW, pzV}},
        {"the back touches A only", 3, {}, {}, {pzV}},
        {"ribs of set A or B are left out", 1, {pzW}, {pzV}, {}},
        {"the right touches B and C", 2, {pzX}, {}, {pzW, pzV}},
        // A's neighbours: front and back (X), left, B (W, V's fringe), C.
        {"A touches the walls of X and W and the fringe of V", 5, {}, {}, {pzX, pzW, pzV}},
        {"the bottom touches the front and back", 0, {}, {}, {pzX}},
    };
    for (const auto& c : aCase) {
        st_ElementIdSet set;
        EXPECT_EQ(0, st_GetNeighborRibFromWallFace(c.setA, c.setB, F(c.iFace), &set)) << c.acName;
        EXPECT_EQ(c.setWant, set) << c.acName;
    }
    // Appended to, not replaced.
    st_ElementIdSet set = {pzX};
    EXPECT_EQ(0, st_GetNeighborRibFromWallFace({}, {}, F(3), &set));
    EXPECT_EQ((st_ElementIdSet{pzX, pzV}), set);
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(99, st_GetNeighborRibFromWallFace({}, {}, F(3), nullptr));
    EXPECT_GE(TakeErrors(), 1);
}

TEST_F(RibNeighbourhoodTest, SideFacesByFeatureType)
{
    const double aadLoc[2][3] = {};
    AX_ELEMENT* pzGroove = nullptr;
    const Faces vGrooveWall = Fs({2, 4}), vBottom = Fs({5}), vTop = Fs({6, 7});
    ASSERT_EQ(0, sp_CreateGrooveAttr(2, vGrooveWall.data(), 1, vBottom.data(), 2, vTop.data(), 1.0, aadLoc, 1.0,
                                     aadLoc, &pzGroove));
    AX_ELEMENT* pzBoss = nullptr;
    const Faces vBoss = Fs({6, 7});
    ASSERT_EQ(0, sp_CreateBossAttr(2, vBoss.data(), &pzBoss));
    AX_ELEMENT* pzRib = MakeRib({Fs({5}), Fs({0}), Fs({1}), Fs({3}), Fs({2}), Fs({4})});
    AX_ELEMENT* pzStep = nullptr;
    const Faces vStepWall = Fs({1});
    ASSERT_EQ(0, sp_CreateGeneralStepAttr(1, vStepWall.data(), 0, nullptr, 0, nullptr, 1.0, aadLoc, &pzStep));
    const struct {
        const char* acName;
        Faces vAttr;
        int iFace;
        Faces vWant;
    } aCase[] = {
        {"groove from its bottom: tops and walls", {pzGroove}, 5, Fs({2, 4, 6, 7})},
        {"groove from a top: bottoms and walls", {pzGroove}, 6, Fs({2, 4, 5})},
        {"groove from another face: only walls", {pzGroove}, 1, Fs({2, 4})},
        {"boss: all its faces", {pzBoss}, 1, Fs({6, 7})},
        {"rib: spine fringe and side walls, not spine nor wall fringes", {pzRib}, 1, Fs({0, 1, 3})},
        {"a general step adds nothing", {pzStep}, 1, {}},
        {"all at once", {pzStep, pzBoss, pzRib}, 1, Fs({0, 1, 3, 6, 7})},
    };
    for (const auto& c : aCase) {
        st_ElementIdSet set;
        EXPECT_EQ(0, st_CollectSideFace(c.vAttr, F(c.iFace), &set)) << c.acName;
        EXPECT_EQ(st_ElementIdSet(c.vWant.begin(), c.vWant.end()), set) << c.acName;
    }
}

TEST_F(RibNeighbourhoodTest, FaceSurroundedBySpines)
{
    // B's neighbours: front, right, A and C.
    EXPECT_FALSE(st_IsFaceSurroundedBySpineRelatedFace(F(6)));
    MakeRib({Fs({1, 2}), Fs({5}), Fs({0}), Fs({0}), {}, {}});
    EXPECT_FALSE(st_IsFaceSurroundedBySpineRelatedFace(F(6)));  // C is no spine
    MakeRib({Fs({7}), {}, Fs({4}), Fs({4}), {}, {}});
    EXPECT_TRUE(st_IsFaceSurroundedBySpineRelatedFace(F(6)));
    // The bottom's neighbours are the four sides: front and right are
    // spines, the back a spine fringe, the left a wall only.
    MakeRib({{}, Fs({3}), Fs({4}), Fs({4}), {}, {}});
    EXPECT_FALSE(st_IsFaceSurroundedBySpineRelatedFace(F(0)));
    MakeRib({Fs({4}), {}, Fs({5}), Fs({5}), {}, {}});
    EXPECT_TRUE(st_IsFaceSurroundedBySpineRelatedFace(F(0)));
    // A face without neighbours: the sheet of a lone rectangle.
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* p0 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* p1 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* p2 = b.AddVertex({1, 1, 0});
    AX_ELEMENT* pzSheet = b.AddPlanarFace(pzShell, {{b.AddLineEdge(p0, p1), 1}, {b.AddLineEdge(p1, p2), 1},
                                                             {b.AddLineEdge(p2, p0), 1}});
    EXPECT_TRUE(st_IsFaceSurroundedBySpineRelatedFace(pzSheet));
}

// Ribs given as wall lists by face number; the group from rib 0 and the
// flags after it, in both modes.
TEST_F(RibNeighbourhoodTest, WallSystemsFromASeed)
{
    struct RibWalls {
        std::vector<int> viWall0, viWall1, viFringe0;
    };
    const struct {
        const char* acName;
        std::vector<RibWalls> vRib;
        std::vector<int> viBoth, viAny;  // the groups (rib numbers)
    } aCase[] = {
        {"a single rib is a group of one", {{{1}, {3}, {}}}, {0}, {0}},
        {"ribs that list the same wall face", {{{1}, {3}, {}}, {{1}, {0}, {}}}, {0, 1}, {0, 1}},
        {"a rib touching one side only", {{{1}, {3}, {}}, {{6}, {6}, {}}}, {0}, {0, 1}},
        {"a rib touching both sides", {{{1}, {3}, {}}, {{5}, {5}, {}}}, {0, 1}, {0, 1}},
        {"one side by a wall, the other by a fringe", {{{1}, {3}, {}}, {{7}, {7}, {6}}}, {0, 1}, {0, 1}},
        {"a chain: the second rib brings the third", {{{1}, {3}, {}}, {{5}, {5}, {}}, {{4}, {4}, {}}}, {0, 1, 2},
         {0, 1, 2}},
    };
    for (const auto& c : aCase)
        for (bool bBoth : {true, false}) {
            const std::string acWhat = std::string(c.acName) + (bBoth ? " (both sides)" : " (any side)");
            m_z = Tiled(ThreeTiles());
            Faces vRib;
            for (const RibWalls& r : c.vRib) {
                RibLists z;
                for (int i : r.viWall0)
                    z.vWall0.push_back(F(i));
                for (int i : r.viWall1)
                    z.vWall1.push_back(F(i));
                for (int i : r.viFringe0)
                    z.vWallFringe0.push_back(F(i));
                vRib.push_back(MakeRib(z));
            }
            std::vector<std::vector<AX_ELEMENT*>> vvGroup = {{nullptr}};
            std::vector<int> viFlag(vRib.size(), 0);
            ASSERT_EQ(0, st_AddRibsWithCommonWallFace2Group(vRib, 0, bBoth, &vvGroup, &viFlag)) << acWhat;
            ASSERT_EQ(2u, vvGroup.size()) << acWhat;
            const std::vector<int>& viWant = bBoth ? c.viBoth : c.viAny;
            Faces vWant;
            std::vector<int> viFlagWant(vRib.size(), 0);
            for (int i : viWant) {
                vWant.push_back(vRib[static_cast<size_t>(i)]);
                if (i != 0)
                    viFlagWant[static_cast<size_t>(i)] = 1;
            }
            EXPECT_EQ(vWant, vvGroup[1]) << acWhat;
            EXPECT_EQ(viFlagWant, viFlag) << acWhat;
        }
}

TEST_F(RibNeighbourhoodTest, GroupingRefusesWhatIsNoRib)
{
    AX_ELEMENT* pzBoss = nullptr;
    const Faces vBoss = Fs({6});
    ASSERT_EQ(0, sp_CreateBossAttr(1, vBoss.data(), &pzBoss));
    std::vector<std::vector<AX_ELEMENT*>> vvGroup;
    std::vector<int> viFlag = {0};
    EXPECT_EQ(99, st_AddRibsWithCommonWallFace2Group({pzBoss}, 0, false, &vvGroup, &viFlag));
    EXPECT_TRUE(vvGroup.empty());
    EXPECT_GE(TakeErrors(), 1);
    EXPECT_EQ(99, st_AddRibsWithCommonWallFace2Group({pzBoss}, 1, false, &vvGroup, &viFlag));
    EXPECT_TRUE(vvGroup.empty());
}

// The frame with a hole filled by a tile, the tile itself holding a hole
// with a tile in it when asked.
class EnclosedFaceTest : public removaltest::RemovalFixture {
protected:
    degentest::TiledTopBox Frame(bool bNested)
    {
        const std::vector<degentest::P2> vHole = {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}};
        const std::vector<degentest::P2> vInner = {{0.4, 0.4}, {0.6, 0.4}, {0.6, 0.6}, {0.4, 0.6}};
        std::vector<degentest::TopTile> v = {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {vHole}}};
        if (bNested)
            v.insert(v.end(), {{vHole, {vInner}}, {vInner, {}}});
        else
            v.push_back({vHole, {}});
        return Tiled(v);
    }
    Faces Added(const Faces& vGiven)
    {
        int n = -1;
        AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(1);
        Faces v = vGiven;
        EXPECT_EQ(0, st_AddNewFaceSurroundedByBossRib(static_cast<int>(v.size()), v.data(), 0, &n, &apz));
        // Nothing added: both outputs 0 and null, not the given faces.
        if (n <= static_cast<int>(vGiven.size())) {
            EXPECT_EQ(0, n);
            EXPECT_EQ(nullptr, apz);
            return {};
        }
        return removaltest::Take(n, apz);
    }
};

TEST_F(EnclosedFaceTest, TileInsideTheFrameJoinsWhenSpinesSurroundIt)
{
    const degentest::TiledTopBox z = Frame(false);
    AX_ELEMENT* pzFrame = z.vTile[0];
    AX_ELEMENT* pzTile = z.vTile[1];
    // Not surrounded by spines: nothing added, the outputs stay empty.
    EXPECT_EQ(Faces{}, Added({pzFrame}));
    MakeRib({{pzFrame}, {}, {z.vSide[1]}, {z.vSide[3]}, {}, {}});
    EXPECT_EQ((Faces{pzFrame, pzTile}), Added({pzFrame}));
    // The outer boundary leads to four different sides: nothing from it.
    EXPECT_EQ(Faces{}, Added({pzTile}));
    EXPECT_EQ(0, TakeErrors());
}

TEST_F(EnclosedFaceTest, EnclosedFaceWithAHoleStaysOut)
{
    const degentest::TiledTopBox z = Frame(true);
    MakeRib({{z.vTile[0], z.vTile[2]}, {}, {z.vSide[1]}, {z.vSide[3]}, {}, {}});
    // Both of the frame's hole and the inner tile's boundary lead to the
    // ring tile, which has two loops.
    EXPECT_EQ(Faces{}, Added({z.vTile[0], z.vTile[2]}));
}

TEST_F(EnclosedFaceTest, MissingOutputsAreRefused)
{
    const degentest::TiledTopBox z = Frame(false);
    Faces v = {z.vTile[0]};
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(99, st_AddNewFaceSurroundedByBossRib(1, v.data(), 0, nullptr, &apz));
    EXPECT_EQ(99, st_AddNewFaceSurroundedByBossRib(1, v.data(), 0, &n, nullptr));
    EXPECT_GE(TakeErrors(), 1);
}

// The plate with two parallel ribs and both bosses: the ribs' walls touch
// the plate's top, each rib only its own faces, so the ribs make two groups
// of one in either mode.
TEST_F(RibNeighbourhoodTest, ParallelRibsOnThePlate)
{
    m_pzBody = NewBody();
    brplate::BossRibPlateBuilder zBuilder(m_pzBody);
    const brplate::Built z = zBuilder.Build({true, true, 2});
    ASSERT_TRUE(z.bOk);
    Faces vRib;
    for (const brplate::Rib& r : z.vRib)
        vRib.push_back(MakeRib({{r.pzTop}, {}, {r.apzSide[0]}, {r.apzSide[1]}, {}, {}}));
    st_ElementIdSet set;
    ASSERT_EQ(0, st_GetNeighborRibFromWallFace({}, {}, z.zPlate.pzTop, &set));
    EXPECT_EQ(st_ElementIdSet(vRib.begin(), vRib.end()), set);
    set.clear();
    ASSERT_EQ(0, st_GetNeighborRibFromWallFace({}, {}, z.vRib[0].apzSide[0], &set));
    EXPECT_EQ(st_ElementIdSet{}, set);
    // A rib end: its own walls are beside it.
    ASSERT_EQ(0, st_GetNeighborRibFromWallFace({}, {}, z.vRib[1].apzEnd[0], &set));
    EXPECT_EQ(st_ElementIdSet{vRib[1]}, set);
    for (bool bBoth : {true, false}) {
        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        std::vector<int> viFlag(2, 0);
        ASSERT_EQ(0, st_AddRibsWithCommonWallFace2Group(vRib, 0, bBoth, &vvGroup, &viFlag));
        ASSERT_EQ(0, st_AddRibsWithCommonWallFace2Group(vRib, 1, bBoth, &vvGroup, &viFlag));
        EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{vRib[0]}, {vRib[1]}}), vvGroup);
        EXPECT_EQ((std::vector<int>{0, 0}), viFlag);
    }
    // The rib tops are surrounded by the rib walls and ends, not spines.
    EXPECT_FALSE(st_IsFaceSurroundedBySpineRelatedFace(z.vRib[0].pzTop));
}

} // namespace
