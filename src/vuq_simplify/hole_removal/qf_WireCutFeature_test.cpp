// Wire cuts on polyhedra built by the B-rep factory, opening along +z: a
// block [0, 10] x [0, 8] x [0, 4] cut through by a thin slot [3, 7] x
// [3.5, 4.5] (the wire cut), the same block over a plate that closes the
// slot from below, a block with a blind pocket and a plain box. The four
// vertical slot corners are seeds and nothing else is; the expansion of two
// walls of the slot finds all four, and none under the plate.
#include "vuq_simplify/hole_removal/qf_WireCutFeature.h"

#include "vuq_simplify/hole_removal/qf_FaceNormalAndSpan.h"
#include "vuq_simplify/hole_removal/WireCutTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace qfwire {

using namespace wctest;

// Direction handed to the functions below that take one. The slot and the pocket run along z, so a
// vertical edge lies along it and a rim edge lies across it.
const P3 ST_UP = {0, 0, 1};

// SeedAll runs the seed test twice per S-edge, once into the caller's growing sets and once into
// fresh ones, because the two answer different questions: what is found in total, and whether this
// S-edge alone was accepted.
class QfWireCutTest : public WireCutFixture {
protected:
    // Every S-edge tried as a seed; the number accepted.
    int SeedAll(QfElementSet* pFaces, QfElementSet* pUvcs) const
    {
        QF_CHECK_OPTION zOpt{};
        int nSeed = 0;
        for (AX_ELEMENT* pzSEdge : SEdges()) {
            // The sizes are summed so that one comparison after the call covers both sets.
            const size_t nBefore = pFaces->size() + pUvcs->size();
            EXPECT_EQ(0, st_CheckSEdge4WireCutFeature(&zOpt, Body(), pzSEdge, pFaces, pUvcs));
            // Acceptance has to be read from empty sets, since the status is 0 for yes and no
            // alike. The growing sets cannot show it by their faces: two opposite slot corners
            // already bring in all four walls, so the other two corners add UV curves but no face.
            QfElementSet zF, zU;
            EXPECT_EQ(0, st_CheckSEdge4WireCutFeature(&zOpt, Body(), pzSEdge, &zF, &zU));
            if (!zF.empty()) {
                ++nSeed;
                EXPECT_EQ(2u, zF.size());
                EXPECT_EQ(2u, zU.size());
            }
            // A rejected S-edge must leave the earlier finds in place, and an accepted one may add
            // nothing new to the faces, so the sum may stay equal but must not drop.
            EXPECT_GE(pFaces->size() + pUvcs->size(), nBefore);
        }
        return nSeed;
    }
};

// Checks the test bodies before the later tests lean on them. A wrong convexity here would make
// the seed counts below meaningless, as a seed has to be a concave corner.
TEST_F(QfWireCutTest, FixturesAreClosedWithTheConcaveCornersWorkedByHand)
{
    const struct {
        const char* acName;
        std::vector<Polyhedron> vPoly;
        // Expected number of concave S-edges over the whole body. The pocket gives 4 upright
        // corners plus 4 edges around its floor, 8 in all; the through slot has no floor and keeps
        // 4.
        int nConcave;
    } aCase[] = {
        {"plain box", {Box({0, 0, 0}, {10, 8, 4})}, 0},
        {"through slot: its four vertical corners", {SlotBlock(3, 7, 3.5, 4.5)}, 4},
        {"blind pocket: four corners and four floor edges", {PocketBlock()}, 8},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.vPoly);
        int nConcave = 0;
        for (AX_ELEMENT* pzSEdge : SEdges())
            nConcave += Convexity(pzSEdge) == AX_SEDGE_CONVEXITY_CONCAVE ? 1 : 0;
        EXPECT_EQ(c.nConcave, nConcave);
    }
}

TEST_F(QfWireCutTest, OnlyTheCornersOfAnOpeningOpenAtBothEndsAreSeeds)
{
    // The plates in line with the slot cover [2, 8] x [2, 6] and stand 2 clear of the block, from
    // z = -2 to 0 below or from 4 to 6 above, so a seed is refused without contact. The leaning
    // cases move one end of the wall x = 3 by 4 * tan(angle) over the height of 4: about 0.71 for
    // 10 degrees, inside the 15 degree limit, and about 1.46 for 20 degrees, beyond it. That wall
    // then spoils both corners it belongs to, and the two at x = 7 remain.
    const struct {
        const char* acName;
        std::vector<Polyhedron> vPoly;
        int nSeed;
        std::vector<int> vWall; // faces of the first polyhedron found
    } aCase[] = {
        {"through slot", {SlotBlock(3, 7, 3.5, 4.5)}, 4, {SLOT_WALL_X3, SLOT_WALL_X7, SLOT_WALL_Y35, SLOT_WALL_Y45}},
        {"slot closed below by a plate", {SlotBlock(3, 7, 3.5, 4.5), Box({2, 2, -3}, {8, 6, -2})}, 0, {}},
        {"slot closed above by a plate", {SlotBlock(3, 7, 3.5, 4.5), Box({2, 2, 6}, {8, 6, 7})}, 0, {}},
        {"plate beside the slot, not over it", {SlotBlock(3, 7, 3.5, 4.5), Box({12, 2, -3}, {14, 6, -2})}, 4,
         {SLOT_WALL_X3, SLOT_WALL_X7, SLOT_WALL_Y35, SLOT_WALL_Y45}},
        {"a wall leaning 10 degrees stays a wall", {SlotBlock(3, 7, 3.5, 4.5, 4 * std::tan(10 * M_PI / 180))}, 4,
         {SLOT_WALL_X3, SLOT_WALL_X7, SLOT_WALL_Y35, SLOT_WALL_Y45}},
        {"a wall leaning 20 degrees: its two corners are no seeds",
         {SlotBlock(3, 7, 3.5, 4.5, 4 * std::tan(20 * M_PI / 180))},
         2,
         {SLOT_WALL_X7, SLOT_WALL_Y35, SLOT_WALL_Y45}},
        {"blind pocket: its corners end at the floor", {PocketBlock()}, 0, {}},
        {"plain box", {Box({0, 0, 0}, {10, 8, 4})}, 0, {}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.vPoly);
        QfElementSet zFaces, zUvcs;
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.nSeed, SeedAll(&zFaces, &zUvcs));
        QfElementSet zWant;
        for (int i : c.vWall)
            zWant.insert(Face(i));
        // Set equality also fails on a face too many, so a plate face or an outer side of the
        // block slipping in is caught as well as a missing wall.
        EXPECT_EQ(zWant, zFaces);
        // Each corner's two ST-edges bring one UV curve each.
        EXPECT_EQ(2u * static_cast<size_t>(c.nSeed), zUvcs.size());
    }
}

TEST_F(QfWireCutTest, TheSeedTestRefusesMissingOptionsAndSets)
{
    BuildSlot();
    const std::vector<AX_ELEMENT*> vSEdge = SEdges();
    // Guards the vSEdge[0] used below; the refusals must come from the missing argument and not
    // from a bad S-edge.
    ASSERT_FALSE(vSEdge.empty());
    QF_CHECK_OPTION zOpt{};
    QfElementSet zFaces, zUvcs;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CheckSEdge4WireCutFeature(nullptr, Body(), vSEdge[0], &zFaces, &zUvcs));
    EXPECT_EQ(99, st_CheckSEdge4WireCutFeature(&zOpt, Body(), vSEdge[0], nullptr, &zUvcs));
    // Of the two calls just the first was given zFaces, so this pins down that a call refused for
    // missing options has added no faces.
    EXPECT_TRUE(zFaces.empty());
}

// At a pocket floor corner one upright corner edge and two floor edges meet, and all three are
// concave. The upper end of the same upright edge lies on the convex rim, as do both ends of a
// slot corner, so a single concave S-edge at the vertex is not enough.
TEST_F(QfWireCutTest, AVertexIsAllConcaveOnlyAtAPocketFloorCorner)
{
    const struct {
        const char* acName;
        std::vector<Polyhedron> vPoly;
        int nAllConcave;
    } aCase[] = {
        {"pocket: its four floor corners", {PocketBlock()}, 4},
        {"slot: none", {SlotBlock(3, 7, 3.5, 4.5)}, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.vPoly);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetBodyAllSVertex(Body(), &n, &apz));
        int nAll = 0;
        for (AX_ELEMENT* pzSVertex : TakeList(n, apz))
            nAll += st_IsSVertexWithAllSpecifiedConvexitySEdge(pzSVertex, AX_SEDGE_CONVEXITY_CONCAVE) ? 1 : 0;
        EXPECT_EQ(c.nAllConcave, nAll);
    }
    QrvErrorLogScope zLog;
    // The function returns a bool, so a caller cannot tell this failure from a genuine no.
    EXPECT_FALSE(st_IsSVertexWithAllSpecifiedConvexitySEdge(nullptr, AX_SEDGE_CONVEXITY_CONCAVE));
}

// The faces of the slot block meet at right angles, so no edge is tangential. The four slot
// corners are the telling ones: they are concave and must still be refused.
TEST_F(QfWireCutTest, ASharpEdgeIsNoTangentConcaveEdge)
{
    BuildSlot();
    for (AX_ELEMENT* pzSEdge : SEdges())
        EXPECT_FALSE(st_IsConcaveSEdgeOfG1Con(pzSEdge));
}

// The edges are ranked by their middles. On the wall x = 3 the rim edges have theirs at z = 0 and
// z = 4 and the two upright edges at z = 2, so the rims win; turning the direction round swaps low
// and high. Along x the upright edges of the wall y = 4.5 win instead, at 3 and 7 against 5 for
// its rims.
TEST_F(QfWireCutTest, LowestAndHighestEdgesOfAWall)
{
    BuildSlot();
    // The edge shared with the given face.
    auto shared = [&](AX_ELEMENT* pzEdge, int iFace) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &apz));
        const std::vector<AX_ELEMENT*> v = TakeList(n, apz);
        return std::find(v.begin(), v.end(), Face(iFace)) != v.end();
    };
    const struct {
        const char* acName;
        int iFace;
        P3 dir;
        int iLoFace, iHiFace;
    } aCase[] = {
        {"wall x = 3 upwards", SLOT_WALL_X3, {0, 0, 1}, SLOT_BOTTOM, SLOT_TOP},
        {"wall x = 3 downwards", SLOT_WALL_X3, {0, 0, -1}, SLOT_TOP, SLOT_BOTTOM},
        {"wall y = 4.5 along x", SLOT_WALL_Y45, {1, 0, 0}, SLOT_WALL_X3, SLOT_WALL_X7},
        {"front along x", SLOT_FRONT, {1, 0, 0}, SLOT_LEFT, SLOT_RIGHT},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT *pzLo = nullptr, *pzHi = nullptr;
        ASSERT_EQ(0, st_GetHiAndLoEdgeInFaceWRTDir(Face(c.iFace), c.dir.data(), &pzLo, &pzHi));
        // Both edges must exist before shared() queries their faces.
        ASSERT_NE(nullptr, pzLo);
        ASSERT_NE(nullptr, pzHi);
        EXPECT_TRUE(shared(pzLo, c.iLoFace));
        EXPECT_TRUE(shared(pzHi, c.iHiFace));
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzLo = nullptr;
    EXPECT_EQ(99, st_GetHiAndLoEdgeInFaceWRTDir(Face(SLOT_WALL_X3), ST_UP.data(), &pzLo, nullptr));
}

// The plates do not touch the block, so a wall is refused for anything in line with it and not
// just for material joined to its ends. The pocket block is addressed with the slot's wall
// numbers.
TEST_F(QfWireCutTest, AWallIsAdditionalOnlyWhenOpenAboveAndBelow)
{
    const struct {
        const char* acName;
        std::vector<Polyhedron> vPoly;
        int iFace;
        bool bYes;
    } aCase[] = {
        {"slot wall", {SlotBlock(3, 7, 3.5, 4.5)}, SLOT_WALL_Y45, true},
        {"slot wall over a plate", {SlotBlock(3, 7, 3.5, 4.5), Box({2, 2, -3}, {8, 6, -2})}, SLOT_WALL_Y45,
         false},
        {"slot wall under a plate", {SlotBlock(3, 7, 3.5, 4.5), Box({2, 2, 6}, {8, 6, 7})}, SLOT_WALL_Y45,
         false},
        {"pocket wall: the floor lies below", {PocketBlock()}, SLOT_WALL_X3, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.vPoly);
        EXPECT_EQ(c.bYes, st_IsAdditionalFace4WireCut(Face(c.iFace), Body(), ST_UP.data()));
    }
}

TEST_F(QfWireCutTest, EdgesAcrossTheOpeningJoinFacesAndEdgesAlongItSeparate)
{
    BuildSlot();
    // Groups are expected in the order of the given faces, which the last case shows by naming the
    // right side first. The walls x = 3 and x = 7 share no edge and end up together solely through
    // the top, so joining is transitive.
    const struct {
        const char* acName;
        std::vector<int> vFace;
        std::vector<std::vector<int>> vvGroup;
    } aCase[] = {
        {"the four walls meet at vertical corners",
         {SLOT_WALL_X3, SLOT_WALL_Y35, SLOT_WALL_X7, SLOT_WALL_Y45},
         {{SLOT_WALL_X3}, {SLOT_WALL_Y35}, {SLOT_WALL_X7}, {SLOT_WALL_Y45}}},
        {"the top joins the walls across the rim",
         {SLOT_WALL_X3, SLOT_TOP, SLOT_WALL_X7},
         {{SLOT_WALL_X3, SLOT_TOP, SLOT_WALL_X7}}},
        {"front and right stand apart at a vertical edge, the top joins both",
         {SLOT_FRONT, SLOT_RIGHT, SLOT_TOP},
         {{SLOT_FRONT, SLOT_RIGHT, SLOT_TOP}}},
        {"front and right alone", {SLOT_RIGHT, SLOT_FRONT}, {{SLOT_RIGHT}, {SLOT_FRONT}}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vFace;
        for (int i : c.vFace)
            vFace.push_back(Face(i));
        std::vector<QfElementSet> vGroup;
        ASSERT_EQ(0, st_SeparateFacesByEdgeParallel2OpeningDir(static_cast<int>(vFace.size()), vFace.data(),
                                                               ST_UP.data(), &vGroup));
        // Has to stop the test on a mismatch, because the loop indexes the expected groups by the
        // position of the found ones.
        ASSERT_EQ(c.vvGroup.size(), vGroup.size());
        for (size_t g = 0; g < vGroup.size(); ++g) {
            QfElementSet zWant;
            for (int i : c.vvGroup[g])
                zWant.insert(Face(i));
            EXPECT_EQ(zWant, vGroup[g]) << "group " << g;
        }
    }
}

// Starting from the wall x = 3 alone, the wall x = 7 shares no edge with it; the two y walls lie
// between them, so the growth has to carry on from newly found walls. Where the opening is closed
// the call still succeeds and hands back the given walls, not an empty set.
TEST_F(QfWireCutTest, TheExpansionGrowsOverTheWallsOfTheSameCut)
{
    const struct {
        const char* acName;
        std::vector<Polyhedron> vPoly;
        std::vector<int> vGiven, vWant;
    } aCase[] = {
        {"one corner of the slot: all four walls",
         {SlotBlock(3, 7, 3.5, 4.5)},
         {SLOT_WALL_X3, SLOT_WALL_Y35},
         {SLOT_WALL_X3, SLOT_WALL_Y35, SLOT_WALL_X7, SLOT_WALL_Y45}},
        {"one wall of the slot: all four walls",
         {SlotBlock(3, 7, 3.5, 4.5)},
         {SLOT_WALL_X3},
         {SLOT_WALL_X3, SLOT_WALL_Y35, SLOT_WALL_X7, SLOT_WALL_Y45}},
        {"the slot over a plate: the given walls only",
         {SlotBlock(3, 7, 3.5, 4.5), Box({2, 2, -3}, {8, 6, -2})},
         {SLOT_WALL_X3, SLOT_WALL_Y35},
         {SLOT_WALL_X3, SLOT_WALL_Y35}},
        {"a pocket's walls: the given walls only", {PocketBlock()}, {SLOT_WALL_X3}, {SLOT_WALL_X3}},
    };
    QF_CHECK_OPTION zOpt{};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.vPoly);
        std::vector<AX_ELEMENT*> vGiven;
        for (int i : c.vGiven)
            vGiven.push_back(Face(i));
        QfElementSet zResult;
        ASSERT_EQ(0, st_ExpandWireCutFeature(&zOpt, Body(), static_cast<int>(vGiven.size()), vGiven.data(), &zResult));
        QfElementSet zWant;
        for (int i : c.vWant)
            zWant.insert(Face(i));
        EXPECT_EQ(zWant, zResult);
    }
}

// The groups are taken in turn and their heights intersected. The slot wall's [0, 4] and the plate
// front's [-3, -2] share nothing, which leaves the result untouched with status 0. When the wall y
// = 3.5 follows, its [0, 4] takes the place of the empty height and the expansion goes ahead, so
// the outcome depends on the order of the given faces. The plate front stays in that result
// although it lies outside the height.
TEST_F(QfWireCutTest, TheCommonHeightOfTheGroupsBoundsTheExpansion)
{
    // The plate's front y = 2 spans [-3, -2], the slot's walls [0, 4]; the
    // plate lies beside the slot, not under it.
    Build({SlotBlock(3, 7, 3.5, 4.5), Box({12, 2, -3}, {14, 6, -2})});
    const std::vector<AX_ELEMENT*> vPlate = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    // Despite its name the list holds the faces of the whole body: 10 of the slotted block
    // (bottom, top, four sides, four walls) and 6 of the plate.
    ASSERT_EQ(16u, vPlate.size());
    AX_ELEMENT* pzPlateFront = nullptr;
    for (AX_ELEMENT* pzFace : vPlate) {
        double adSpan[2] = {0, 0};
        const P3 y = {0, 1, 0};
        ASSERT_EQ(0, qf_CalcFaceSpanInOpeningDir(pzFace, y.data(), adSpan));
        // A span of [2, 2] along y means a face lying flat at y = 2, which is the plate's front
        // alone: its back gives [6, 6], its other faces [2, 6], and the block's flat ones lie at
        // 0, 3.5, 4.5 and 8.
        if (std::fabs(adSpan[0] - 2) < 1e-9 && std::fabs(adSpan[1] - 2) < 1e-9)
            pzPlateFront = pzFace;
    }
    ASSERT_NE(nullptr, pzPlateFront);
    const struct {
        const char* acName;
        std::vector<AX_ELEMENT*> vGiven;
        QfElementSet zWant;
    } aCase[] = {
        {"two groups without a common height: nothing", {Face(SLOT_WALL_X3), pzPlateFront}, {}},
        {"a third group's height replaces the empty one",
         {Face(SLOT_WALL_X3), pzPlateFront, Face(SLOT_WALL_Y35)},
         {Face(SLOT_WALL_X3), pzPlateFront, Face(SLOT_WALL_Y35), Face(SLOT_WALL_X7), Face(SLOT_WALL_Y45)}},
    };
    QF_CHECK_OPTION zOpt{};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QfElementSet zResult;
        ASSERT_EQ(0, st_ExpandWireCutFeature(&zOpt, Body(), static_cast<int>(c.vGiven.size()), c.vGiven.data(),
                                             &zResult));
        EXPECT_EQ(c.zWant, zResult);
    }
}

TEST_F(QfWireCutTest, AFaceJoinsTheGroupAroundItWhenItsOuterEdgesAreShort)
{
    Build({Box({0, 0, 0}, {10, 8, 4})});
    // Used as indices for Face(), so the order must match the order of the faces of a Box.
    enum : int { B_BOTTOM, B_TOP, B_FRONT, B_RIGHT, B_BACK, B_LEFT };
    // Neighbours count only if they are in vAll. The top with everything in vAll has no outer
    // edge; group 0 lacks three of its neighbours, groups 1 and 2 hold all four, and the earlier
    // one takes it. In the second case the right side is in vAll but in no group, which blocks the
    // join. In the third, three of the front's four edges are outer, two of them running the full
    // height of 4.
    const struct {
        const char* acName;
        int iFace;
        std::vector<int> vAll;
        std::vector<std::vector<int>> vvGroup;
        int iJoined; // the group that takes the face, -1 none
    } aCase[] = {
        {"all edges inner: the first group holding every neighbour",
         B_TOP,
         {B_BOTTOM, B_TOP, B_FRONT, B_RIGHT, B_BACK, B_LEFT},
         {{B_FRONT}, {B_FRONT, B_RIGHT, B_BACK, B_LEFT}, {B_FRONT, B_RIGHT, B_BACK, B_LEFT, B_BOTTOM}},
         1},
        {"a neighbour outside every group", B_TOP, {B_TOP, B_FRONT, B_RIGHT}, {{B_FRONT}}, -1},
        {"outer edges as tall as the inner ones", B_FRONT, {B_FRONT, B_TOP}, {{B_TOP}}, -1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QfElementSet zAll = Faces({}), zGrouped;
        for (int i : c.vAll)
            zAll.insert(Face(i));
        std::vector<QfElementSet> vGroup;
        for (const std::vector<int>& v : c.vvGroup) {
            vGroup.emplace_back();
            for (int i : v) {
                vGroup.back().insert(Face(i));
                // The union of the groups, as the function expects it on entry. The groups overlap
                // here on purpose of the first case, where two of them qualify.
                zGrouped.insert(Face(i));
            }
        }
        // The call changes the groups in place, so the expected state is built from this copy.
        // With iJoined at -1 no index matches and each group must come back as it was.
        const std::vector<QfElementSet> vBefore = vGroup;
        ASSERT_EQ(0, st_AppendSmallFaceSurroundedByOneGroup(Face(c.iFace), zAll, ST_UP.data(), &vGroup, &zGrouped));
        for (size_t g = 0; g < vGroup.size(); ++g) {
            QfElementSet zWant = vBefore[g];
            if (static_cast<int>(g) == c.iJoined)
                zWant.insert(Face(c.iFace));
            EXPECT_EQ(zWant, vGroup[g]) << "group " << g;
        }
        // The face must be marked as grouped exactly when a group took it; the two outputs have to
        // stay in step.
        EXPECT_EQ(c.iJoined >= 0, zGrouped.count(Face(c.iFace)) != 0);
    }
}

// No faces is a valid request, even with a null array, and yields an empty result with status 0,
// whereas a missing result set is an error.
TEST_F(QfWireCutTest, TheExpansionOfNothingOrWithoutAResultSet)
{
    BuildSlot();
    QF_CHECK_OPTION zOpt{};
    QfElementSet zResult;
    EXPECT_EQ(0, st_ExpandWireCutFeature(&zOpt, Body(), 0, nullptr, &zResult));
    EXPECT_TRUE(zResult.empty());
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzWall = Face(SLOT_WALL_X3);
    EXPECT_EQ(99, st_ExpandWireCutFeature(&zOpt, Body(), 1, &pzWall, nullptr));
}

} // namespace qfwire
