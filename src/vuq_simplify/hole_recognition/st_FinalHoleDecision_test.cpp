// The final decision on wall groups of a plate 10 x 10 x 3 with a square
// pocket [2, 8]^2 whose floor lies at z = 1, built with the kernel's
// creators and given its S-brep; the marks and the rim's parent relation
// are laid by hand as the earlier steps would lay them. A round disc with
// a blind hole (radius 0.5, depth 1) gives the round-hole regions. The rim is four
// convex edges of length 6, the floor's boundary four concave ones; the
// rim's extent is its diagonal 6 sqrt 2, the top's outer one 10 sqrt 2.
#include "vuq_simplify/hole_recognition/st_FinalHoleDecision.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_HoleLocalAxis.h"
#include "vuq_simplify/hole_recognition/st_CheckConvexityBetweenFacesAlongEdges.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// Adds to the built body the faces and edges the tests name. The three vectors are parallel:
// vRim[i] and vFloorEdge[i] are the edges that vWall[i] shares with the top and with the floor.
struct PocketPlate : steptest::BuiltBody {
    std::vector<AX_ELEMENT*> vWall; // y = 2, x = 8, y = 8, x = 2
    AX_ELEMENT *pzTop = nullptr, *pzFloor = nullptr;
    std::vector<AX_ELEMENT*> vRim, vFloorEdge;
};

// Holds the plate builder and the readers shared by the tests. Builders and readers that return a
// value use EXPECT rather than ASSERT, because a fatal assertion can only stand in a function
// returning void; a failed step there is recorded and the test runs on.
class FinalHoleDecisionTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the index table set up next lives in the model that the
        // base fixture holds.
        steptest::StepFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the table is ended while the base fixture still has its model.
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        steptest::StepFixture::TearDown();
    }
    // The general-hole search relation is laid between S-faces, not faces, so each face has to be
    // translated first. This works only once the body has its S-brep.
    static AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
        return pzSFace;
    }
    // Faces: 0 bottom, 1 top with the rim, 2-5 sides, 6-9 walls, 10 floor.
    PocketPlate Build()
    {
        // Corners 0-3 are the bottom, 4-7 the outer top, 8-11 the rim at z = 3 and 12-15 the floor
        // at z = 1. The rim is given to the top as an inner loop, 8, 11, 10, 9, against the sense
        // of its outer loop 4, 5, 6, 7.
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::Polyhedron z;
        z.vCorner = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 3}, {10, 0, 3}, {10, 10, 3},
                     {0, 10, 3}, {2, 2, 3}, {8, 2, 3},   {8, 8, 3},   {2, 8, 3}, {2, 2, 1}, {8, 2, 1},
                     {8, 8, 1},  {2, 8, 1}};
        z.vFace = {{{0, 3, 2, 1}, {}},       {{4, 5, 6, 7}, {{8, 11, 10, 9}}}, {{0, 1, 5, 4}, {}},
                   {{1, 2, 6, 5}, {}},       {{2, 3, 7, 6}, {}},              {{3, 0, 4, 7}, {}},
                   {{12, 8, 9, 13}, {}},     {{13, 9, 10, 14}, {}},           {{14, 10, 11, 15}, {}},
                   {{15, 11, 8, 12}, {}},    {{12, 13, 14, 15}, {}}};
        // The plate of 10 x 10 x 3 less the pocket of 6 x 6 x 2 gives 228. A face listed in the
        // wrong sense would change the sum, so this checks the tables before any body is made from
        // them.
        EXPECT_NEAR(300 - 36 * 2, steptest::VolumeOf(z), 1e-9);
        PocketPlate zOut;
        // Only the base part is assigned here; the members that PocketPlate adds are filled below
        // from the face indices.
        static_cast<steptest::BuiltBody&>(zOut) = steptest::AddPolyhedron(b, z);
        EXPECT_TRUE(axtest::CheckClosedShell(zOut.pzBody));
        // 16 corners, 24 edges and 11 faces give 3, and the top's inner loop takes one off,
        // leaving 2.
        EXPECT_EQ(2, steptest::EulerOf(zOut)); // genus 0
        // Must come before the loop below, whose relations are laid on the S-faces made here.
        EXPECT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(zOut.pzBody), 0.01, 1.0, 20.0,
                                                         1, 1));
        zOut.pzTop = zOut.Face(1);
        zOut.pzFloor = zOut.Face(10);
        // Faces 6 to 9 in the order of the face table, so the walls come out as y = 2, x = 8, y =
        // 8, x = 2. Changing the order of the table means changing these indices too.
        for (size_t i = 6; i < 10; ++i) {
            zOut.vWall.push_back(zOut.Face(i));
            zOut.vRim.push_back(holetest::SharedEdge(zOut.pzTop, zOut.Face(i)));
            zOut.vFloorEdge.push_back(holetest::SharedEdge(zOut.pzFloor, zOut.Face(i)));
            // The top is the parent and the wall the child, laid once for each of the four rim
            // edges.
            EXPECT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(zOut.pzTop), SFaceOf(zOut.Face(i))));
        }
        return zOut;
    }
    // Returns the edges of all boundary loops of one face, outer and inner alike, as one set. Each
    // loop's own edge array is handed to Take; the two outer arrays are released here.
    static std::set<AX_ELEMENT*> BoundaryEdges(AX_ELEMENT* pzFace)
    {
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapz = nullptr;
        EXPECT_EQ(0, ax_GetBoundayLoopsOfConnectedFaces(1, &pzFace, &nLoop, &anSize, &aapz));
        std::set<AX_ELEMENT*> s;
        for (int i = 0; i < nLoop; ++i)
            for (AX_ELEMENT* pzEdge : sbreptest::Take(anSize[i], aapz[i]))
                s.insert(pzEdge);
        // ax_free takes the address of a void pointer, so each array is passed through pv instead
        // of by its own typed variable.
        void* pv = aapz;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
        return s;
    }
    // Reads the general pocket holes back from the body itself, so that the tests can compare what
    // is really attached with what the decision reported in its vector.
    static std::vector<AX_ELEMENT*> Pockets(_AX_BODY* pzBody)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllGeneralPocketHoleAttrInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &n, &apz));
        return sbreptest::Take(n, apz);
    }
    // The pocket holds exactly the faces, the size and one axis.
    static void ExpectPocket(AX_ELEMENT* pzHole, const std::vector<AX_ELEMENT*>& vFace, double dSize)
    {
        // Starts at -1, so the 0 expected below must have been written by the call.
        int nFace = 0, nRelated = -1;
        AX_ELEMENT** apzFace = nullptr;
        double d = 0;
        ASSERT_EQ(0, sp_GetInforGeneralHoleAttr(pzHole, SP_ATTR_TYPE_GENERAL_POCKET_HOLE, &nFace, &apzFace,
                                                &nRelated, nullptr, &d));
        const std::vector<AX_ELEMENT*> v = sbreptest::Take(nFace, apzFace);
        // Compared as sets, because the order in which the attribute lists its faces is not part
        // of what is tested.
        EXPECT_EQ(std::set<AX_ELEMENT*>(vFace.begin(), vFace.end()), std::set<AX_ELEMENT*>(v.begin(), v.end()));
        EXPECT_EQ(0, nRelated);
        EXPECT_NEAR(dSize, d, 1e-9);
        int nAxis = 0;
        ASSERT_EQ(0, sp_GetHoleLocalAxisNumber(pzHole, &nAxis));
        EXPECT_EQ(1, nAxis);
    }
};

// Takes the vector by value, so the caller's list stays as it was and one wall list can serve for
// several groups.
std::vector<AX_ELEMENT*> st_Plus(std::vector<AX_ELEMENT*> v, std::initializer_list<AX_ELEMENT*> li)
{
    v.insert(v.end(), li);
    return v;
}

// The diagonal of the 6 x 6 rim, about 8.485. The size limits in the tests are chosen around it: 8
// is too small, 10 is enough.
const double ST_RIM_EXTENT = 6 * std::sqrt(2.0);

TEST_F(FinalHoleDecisionTest, LoopsAreClassedByTheConvexityOfTheirEdges)
{
    const PocketPlate z = Build();
    const std::vector<AX_ELEMENT*> vPocket = st_Plus(z.vWall, {z.pzFloor});
    // vGroup is the group of faces and vLoop the edges judged against it. An edge's convexity is
    // between a face of the group and its neighbour outside, so the floor is left out of the group
    // whenever its own edges are judged.
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vGroup, vLoop;
        int eClass;
        bool bAlmostConvex;
    };
    const Case aCase[] = {
        {"the rim of the pocket", vPocket, z.vRim, ST_LOOP_CONVEX, true},
        {"the floor's edges against the walls", z.vWall, z.vFloorEdge, ST_LOOP_CONCAVE, false},
        // 6 of 30 concave: more than a tenth.
        {"the rim and one floor edge", z.vWall, st_Plus(z.vRim, {z.vFloorEdge[0]}), ST_LOOP_MIXED, false},
        {"no edge", vPocket, {}, ST_LOOP_MIXED, false},
    };
    for (const Case& c : aCase) {
        const int nFace = static_cast<int>(c.vGroup.size()), nEdge = static_cast<int>(c.vLoop.size());
        int eClass = 0;
        ASSERT_EQ(0, st_CheckConvexityBetweenFacesAlongEdges(nFace, c.vGroup.data(), nEdge, c.vLoop.data(), &eClass))
            << c.acName;
        EXPECT_EQ(c.eClass, eClass) << c.acName;
        // Starts as the opposite of the expected answer, so a call that returns 0 without writing
        // its result fails the case.
        bool bAlmost = !c.bAlmostConvex;
        ASSERT_EQ(0, st_IsAlmostConvexLoop(nFace, c.vGroup.data(), nEdge, c.vLoop.data(), &bAlmost)) << c.acName;
        EXPECT_EQ(c.bAlmostConvex, bAlmost) << c.acName;
    }
    // Refusals: no place for the result in the first two calls, then a negative face count, then
    // two edges announced with a null edge array.
    EXPECT_EQ(99, st_CheckConvexityBetweenFacesAlongEdges(5, vPocket.data(), 4, z.vRim.data(), nullptr));
    EXPECT_EQ(99, st_IsAlmostConvexLoop(5, vPocket.data(), 4, z.vRim.data(), nullptr));
    int eClass = 0;
    EXPECT_EQ(99, st_CheckConvexityBetweenFacesAlongEdges(-1, nullptr, 4, z.vRim.data(), &eClass));
    EXPECT_EQ(99, st_CheckConvexityBetweenFacesAlongEdges(5, vPocket.data(), 2, nullptr, &eClass));
}

// One convex round opening: a pocket over the group's faces, unless the
// marks or the size say otherwise. The whole closed body has no boundary
// loop at all: nothing opens, no hole.
TEST_F(FinalHoleDecisionTest, AGroupWithOneConvexRoundOpeningIsAPocket)
{
    // One mark is laid on every face of the group: wall, wall by remaining face, or cap. The last
    // two leave the group without an ordinary wall, and no hole is then expected although its
    // opening would fit.
    enum Marks { WALLS, ALL_REMAINING, CAPS_ONLY };
    struct Case {
        const char* acName;
        Marks eMarks;
        double d;
        bool bHole;
        bool bWholeBody = false;
    };
    const Case aCase[] = {
        {"walls and floor", WALLS, 100, true},
        {"the rim just within the size", WALLS, ST_RIM_EXTENT + 1e-6, true},
        {"the rim larger than the size", WALLS, 8, false},
        {"only remaining-area walls", ALL_REMAINING, 100, false},
        {"no wall among the faces", CAPS_ONLY, 100, false},
        {"the whole body", WALLS, 100, false, true},
    };
    for (const Case& c : aCase) {
        // Built anew for each case: marks and pockets stay on a body, and one left by an earlier
        // case would be counted by Pockets.
        const PocketPlate z = Build();
        const std::vector<AX_ELEMENT*> vGroup = c.bWholeBody ? z.vFace : st_Plus(z.vWall, {z.pzFloor});
        for (AX_ELEMENT* pzFace : vGroup) {
            ASSERT_EQ(0, c.eMarks == WALLS           ? st_SetGeneralHoleWallProperty(pzFace)
                         : c.eMarks == ALL_REMAINING ? st_SetGeneralHoleWallByRemainingFaceProperty(pzFace)
                                                     : st_SetGeneralHoleCapFaceProperty(pzFace))
                << c.acName;
        }
        // Both answers start wrong for the cases that make a pocket, so the decision has to write
        // them.
        bool bHole = !c.bHole, bCircular = true;
        std::vector<AX_ELEMENT*> vCreated;
        ASSERT_EQ(0, st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(static_cast<int>(vGroup.size()), vGroup.data(),
                                                                         c.d, false, &bHole, &bCircular, &vCreated))
            << c.acName;
        EXPECT_EQ(c.bHole, bHole) << c.acName;
        const std::vector<AX_ELEMENT*> vPocket = Pockets(z.pzBody);
        // The reported list must match the body's attributes, also when both are empty: nothing
        // may be attached unreported, nor reported without being attached.
        EXPECT_EQ(vCreated, vPocket) << c.acName;
        ASSERT_EQ(c.bHole ? 1u : 0u, vPocket.size()) << c.acName;
        if (c.bHole) {
            EXPECT_FALSE(bCircular) << c.acName;
            ExpectPocket(vPocket[0], vGroup, ST_RIM_EXTENT);
        }
    }
}

TEST_F(FinalHoleDecisionTest, RefusedArgumentsMakeNothing)
{
    const PocketPlate z = Build();
    const std::vector<AX_ELEMENT*> vGroup = st_Plus(z.vWall, {z.pzFloor});
    // With these marks and a limit of 100 the group would become a pocket, so the bad arguments
    // alone account for the refusals below.
    for (AX_ELEMENT* pzFace : vGroup)
        ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
    std::vector<AX_ELEMENT*> vCreated;
    // Starts true so that the check below shows the flag being cleared even when the call is
    // refused for its missing vector.
    bool bHole = true;
    EXPECT_EQ(99, st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(5, vGroup.data(), 100, false, nullptr, nullptr,
                                                                      &vCreated));
    EXPECT_EQ(99, st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(5, vGroup.data(), 100, false, &bHole, nullptr,
                                                                      nullptr));
    EXPECT_FALSE(bHole);
    EXPECT_EQ(99, st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(-1, nullptr, 100, false, &bHole, nullptr,
                                                                      &vCreated));
    EXPECT_EQ(99, st_RecoverHoleByMinimalRegion(3, nullptr, 100, false, &vCreated));
    EXPECT_TRUE(vCreated.empty());
    EXPECT_TRUE(Pockets(z.pzBody).empty());
}

// With the top as a remaining-area wall the group's boundary is the top's
// outer edge, too large for a hole; without it the pocket is left.
TEST_F(FinalHoleDecisionTest, TheRecoveryDecidesTheGroupWithoutItsRemainingAreaWalls)
{
    const PocketPlate z = Build();
    const std::vector<AX_ELEMENT*> vPocket = st_Plus(z.vWall, {z.pzFloor});
    for (AX_ELEMENT* pzFace : vPocket)
        ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
    // The top closes over the rim, so the rim edges become inner edges of the group and the outer
    // square, with extent 10 sqrt 2 = 14.14, is what remains as boundary.
    ASSERT_EQ(0, st_SetGeneralHoleWallByRemainingFaceProperty(z.pzTop));
    const std::vector<AX_ELEMENT*> vGroup = st_Plus(vPocket, {z.pzTop});
    std::vector<AX_ELEMENT*> vCreated;
    bool bHole = true;
    // The limit 10 lies between the two extents, 8.485 and 14.14: the full group fails, while the
    // group without the top can pass.
    ASSERT_EQ(0, st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(6, vGroup.data(), 10, false, &bHole, nullptr,
                                                                     &vCreated));
    EXPECT_FALSE(bHole);
    EXPECT_TRUE(Pockets(z.pzBody).empty());
    // Given the same six faces and limit. The first decision added nothing to vCreated, so its one
    // entry afterwards comes from this retry.
    ASSERT_EQ(0, st_RecoverHoleByMinimalRegion(6, vGroup.data(), 10, false, &vCreated));
    const std::vector<AX_ELEMENT*> vFound = Pockets(z.pzBody);
    ASSERT_EQ(1u, vFound.size());
    EXPECT_EQ(vCreated, vFound);
    // The faces expected are the four walls and the floor, without the top.
    ExpectPocket(vFound[0], vPocket, ST_RIM_EXTENT);
}

// A blind round hole (wall and floor) whose rim opens into the top: a
// round-hole region, kept as such or left to the round-hole recognition.
TEST_F(FinalHoleDecisionTest, ARoundHoleRegionIsNoGeneralHole)
{
    // How much of the blind hole already belongs to a round-hole attribute: nothing, the wall
    // alone, or wall and floor.
    enum Attach { NONE, WALL, BOTH };
    struct Case {
        const char* acName;
        Attach eAttach;
        bool bCircularHoleFlag;
        bool bHole, bCircular;
        size_t nPocket, nRoundFace; // general pockets; faces of the round hole
    };
    // With the flag false the region counts as a hole and its attribute ends with both faces; with
    // it true bHole is false and the attribute keeps the faces it had, one or two. Only the group
    // without any round hole yields a general pocket.
    const Case aCase[] = {
        {"no round hole", NONE, false, true, false, 1, 0},
        {"the wall's round hole, rebuilt", WALL, false, true, true, 0, 2},
        {"the wall's round hole, left", WALL, true, false, true, 0, 1},
        {"the whole round hole, kept", BOTH, false, true, true, 0, 2},
        {"the whole round hole, left", BOTH, true, false, true, 0, 2},
    };
    for (const Case& c : aCase) {
        _AX_BODY* pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
        axtest::BrepBodyBuilder b(pzBody);
        const rhdisc::Disc z = rhdisc::AddDisc(b, reinterpret_cast<AX_ELEMENT*>(pzBody), rhdisc::Kind::Blind, 0.5, 1);
        ASSERT_TRUE(axtest::CheckClosedShell(pzBody)) << c.acName;
        ASSERT_EQ(2u, z.vHole.size()) << c.acName;
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.01, 1.0, 20.0, 1, 1));
        AX_ELEMENT* pzTop = nullptr;
        // The top is found by geometry: it is the face that shares a boundary edge with the wall.
        // The floor does so too, hence its exclusion in the loop.
        const std::set<AX_ELEMENT*> setWallEdge = BoundaryEdges(z.vHole[0]);
        for (AX_ELEMENT* pzFace : z.vOther)
            for (AX_ELEMENT* pzEdge : BoundaryEdges(pzFace))
                if (pzFace != z.vHole[1] && setWallEdge.count(pzEdge) != 0)
                    pzTop = pzFace;
        ASSERT_NE(nullptr, pzTop) << c.acName;
        ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(pzTop), SFaceOf(z.vHole[0])));
        for (AX_ELEMENT* pzFace : z.vHole)
            ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
        AX_ELEMENT* pzRound = nullptr;
        // Diameter 1 at both ends, from radius 0.5, and the end points (0, 0, 2) and (0, 0, 1),
        // which are the depth 1 apart.
        const double adD[2] = {1, 1}, adT[6] = {0, 0, 2, 0, 0, 1};
        if (c.eAttach != NONE) {
            // The count decides the attachment: 1 takes only the wall, first in vHole, and 2 takes
            // the floor as well.
            ASSERT_EQ(0, sp_CreateHoleAttr(c.eAttach == BOTH ? 2 : 1, z.vHole.data(), adD, adT, &pzRound));
        }
        bool bHole = !c.bHole, bCircular = !c.bCircular;
        std::vector<AX_ELEMENT*> vCreated;
        ASSERT_EQ(0, st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(2, z.vHole.data(), 100, c.bCircularHoleFlag,
                                                                         &bHole, &bCircular, &vCreated))
            << c.acName;
        EXPECT_EQ(c.bHole, bHole) << c.acName;
        EXPECT_EQ(c.bCircular, bCircular) << c.acName;
        const std::vector<AX_ELEMENT*> vPocket = Pockets(pzBody);
        EXPECT_EQ(c.nPocket, vPocket.size()) << c.acName;
        EXPECT_EQ(vCreated, vPocket) << c.acName;
        int nRound = -1;
        AX_ELEMENT** apzRound = nullptr;
        ASSERT_EQ(0, sp_GetAllHoleAttrInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &nRound, &apzRound));
        const std::vector<AX_ELEMENT*> vRound = sbreptest::Take(nRound, apzRound);
        // A round hole must neither appear nor vanish: rebuilding replaces the old attribute and
        // does not leave a second one beside it.
        ASSERT_EQ(c.eAttach == NONE ? 0u : 1u, vRound.size()) << c.acName;
        if (!vRound.empty()) {
            double adDiameter[2] = {0, 0}, adTerminal[6] = {0, 0, 0, 0, 0, 0};
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            ASSERT_EQ(0, sp_GetInfoHoleAttr(vRound[0], &nFace, &apzFace, adDiameter, adTerminal));
            // The faces themselves are not needed, only their count; the call is there to take
            // over the returned array.
            sbreptest::Take(nFace, apzFace);
            EXPECT_EQ(c.nRoundFace, static_cast<size_t>(nFace)) << c.acName;
            // The diameter has to survive the rebuilding, not just the face list.
            EXPECT_DOUBLE_EQ(1, adDiameter[0]) << c.acName;
        }
        // The size of a round opening is its diameter, 2 x 0.5 = 1.
        if (c.nPocket == 1)
            ExpectPocket(vPocket[0], z.vHole, 1.0);
    }
}

// A square boss standing on the pocket's floor (pocket [2, 8]^2, 2 deep):
// with its walls and top in the group the one boundary loop is still the
// rim. A top 1 above the floor stays inside the pocket; a top 5 above it
// rises 3 over the rim, more than the pocket's depth.
TEST_F(FinalHoleDecisionTest, AFaceRisingAboveTheRimByMoreThanTheDepthIsNoPocket)
{
    struct Case {
        const char* acName;
        double dBoss;
        bool bHole;
    };
    const Case aCase[] = {
        {"a boss inside the pocket", 1, true},
        {"a boss rising over the rim", 5, false},
    };
    for (const Case& c : aCase) {
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::BossInPocketSize zSize;
        // The boss height above the floor is the only size that differs between the cases; the
        // rest keeps its defaults.
        zSize.e = c.dBoss;
        const steptest::BossInPocket z = steptest::AddBossInPocket(b, zSize);
        ASSERT_TRUE(axtest::CheckClosedShell(z.pzBody)) << c.acName;
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(z.pzBody), 0.01, 1.0, 20.0, 1, 1));
        std::vector<AX_ELEMENT*> vGroup(z.apzPocketWall.begin(), z.apzPocketWall.end());
        // Only the pocket's walls are related to the top. The boss stands on the floor and has no
        // edge on the rim.
        for (AX_ELEMENT* pzWall : z.apzPocketWall)
            ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(SFaceOf(z.pzTop), SFaceOf(pzWall)));
        // The floor and all boss faces join the group, so the edges where the boss meets the floor
        // are inner edges and add no second opening.
        vGroup.push_back(z.pzFloor);
        vGroup.insert(vGroup.end(), z.apzBossWall.begin(), z.apzBossWall.end());
        vGroup.push_back(z.pzBossTop);
        for (AX_ELEMENT* pzFace : vGroup) {
            ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
        }
        bool bHole = !c.bHole;
        std::vector<AX_ELEMENT*> vCreated;
        // The limit 100 is far above the rim's extent, so a refusal here can't come from the size
        // of the opening.
        ASSERT_EQ(0, st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(static_cast<int>(vGroup.size()),
                                                                         vGroup.data(), 100, false, &bHole, nullptr,
                                                                         &vCreated))
            << c.acName;
        EXPECT_EQ(c.bHole, bHole) << c.acName;
        const std::vector<AX_ELEMENT*> vPocket = Pockets(z.pzBody);
        EXPECT_EQ(vCreated, vPocket) << c.acName;
        ASSERT_EQ(c.bHole ? 1u : 0u, vPocket.size()) << c.acName;
        // The boss faces belong to the pocket, yet the size is still that of the rim alone.
        if (c.bHole)
            ExpectPocket(vPocket[0], vGroup, ST_RIM_EXTENT);
    }
}

} // namespace
