// Shortest face paths on bodies built with the kernel's creators: a box, a
// stepped block, two boxes in one body and the drilled plate. The paths are
// worked by hand from the representative points (the start face's point
// given in the cache, every other face the centroid of its outer corners).
#include "vuq_simplify/hole_recognition/st_ShortestFacePath.h"

#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

class ShortestFacePathTest : public axtest::BrepBodyFixture {
protected:
    // The path with the start face's point given.
    int Path(AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, const std::array<double, 3>& adStart,
             std::vector<AX_ELEMENT*>* pvPath)
    {
        st_FacePointCache mapPoint;
        mapPoint[pzStart] = adStart;
        return st_GetShortestPathBetweenFaces(pzStart, pzEnd, 0, nullptr, &mapPoint, pvPath);
    }
    static int Slot(AX_ELEMENT* pzFace, int iIndex)
    {
        int iValue = -7;
        EXPECT_EQ(0, ax_GetFaceDummy(pzFace, iIndex, &iValue));
        return iValue;
    }
};

AX_ELEMENT* st_First(AX_ELEMENT* a, AX_ELEMENT* b) { return std::less<AX_ELEMENT*>()(a, b) ? a : b; }

// Box 3 x 2 x 1 (faces 0 bottom, 1 x = 3, 2 top, 3 x = 0, 4 y = 0, 5 y = 2)
// and the stepped block 4 x 2 x 2 dropping to 1 at x = 2 (0 bottom, 1
// x = 4, 2 lower top, 3 wall, 4 upper top, 5 x = 0, 6 y = 0, 7 y = 2).
TEST_F(ShortestFacePathTest, PathsRunThroughTheFacesWorkedByHand)
{
    _AX_BODY* pzBoxBody = NewBody();
    axtest::BrepBodyBuilder bBox(pzBoxBody);
    const steptest::PlainBox zBox = steptest::AddPlainBox(bBox, 3, 2, 1);
    _AX_BODY* pzStepBody = NewBody();
    axtest::BrepBodyBuilder bStep(pzStepBody);
    const steptest::SteppedBlock zStep = steptest::AddSteppedBlock(bStep);
    ASSERT_TRUE(axtest::CheckClosedShell(pzBoxBody));
    ASSERT_TRUE(axtest::CheckClosedShell(pzStepBody));

    struct Case {
        const char* acName;
        const steptest::BuiltBody* pzBody;
        size_t iStart, iEnd;
        std::array<double, 3> adStart;
        std::vector<size_t> vExpected;
    };
    const Case aCase[] = {
        {"adjacent faces", &zBox, 0, 1, {1.5, 1, 0}, {0, 1}},
        // Lower top (3, 1, 1) to the wall (2, 1, 1.5) and on to the upper
        // top (1, 1, 2): 2.24; through the front (2, 0, 1): 3.15.
        {"up the step", &zStep, 2, 4, {3, 1, 1}, {2, 3, 4}},
        {"down the step", &zStep, 4, 2, {1, 1, 2}, {4, 3, 2}},
        // x = 4 (4, 1, 0.5) to x = 0 (0, 1, 1): under the bottom (2, 1, 0)
        // 4.30, through the front 4.53, over the step 4.77.
        {"under the block", &zStep, 1, 5, {4, 1, 0.5}, {1, 0, 5}},
        // A start point near the upper top's edge at the wall makes the
        // wall nearer than x = 0, the route over the step the shorter.
        {"from x = 0 to the lower top", &zStep, 5, 2, {0, 1, 1.8}, {5, 4, 3, 2}},
    };
    for (const Case& c : aCase) {
        std::vector<AX_ELEMENT*> vPath;
        EXPECT_EQ(0, Path(c.pzBody->Face(c.iStart), c.pzBody->Face(c.iEnd), c.adStart, &vPath)) << c.acName;
        std::vector<AX_ELEMENT*> vExpected;
        for (size_t i : c.vExpected)
            vExpected.push_back(c.pzBody->Face(i));
        EXPECT_EQ(vExpected, vPath) << c.acName;
    }
}

// The box's four sides lie at one distance from the bottom's centre: the
// first of them in handle order is visited first and keeps the top, which
// the others reach no nearer.
TEST_F(ShortestFacePathTest, TiesGoToTheFirstFaceInTableOrder)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::PlainBox z = steptest::AddPlainBox(b, 2, 2, 2);
    std::vector<AX_ELEMENT*> vPath;
    ASSERT_EQ(0, Path(z.Face(0), z.Face(2), {1, 1, 0}, &vPath));
    const AX_ELEMENT* pzFirstSide = std::min({z.Face(1), z.Face(3), z.Face(4), z.Face(5)}, std::less<AX_ELEMENT*>());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.Face(0), const_cast<AX_ELEMENT*>(pzFirstSide), z.Face(2)}), vPath);
    // Every face was reached; the top remembers the first side.
    for (AX_ELEMENT* pzFace : z.vFace)
        EXPECT_EQ(1, Slot(pzFace, 0));
    AX_ELEMENT* pzPrevious = nullptr;
    EXPECT_EQ(0, st_GetPreviousFaceInPath(z.Face(2), &pzPrevious));
    EXPECT_EQ(pzFirstSide, pzPrevious);
}

// The kernel's cuboid 4 x 2 x 1: its faces found by their centroids. From
// the bottom the sides y = 0 and y = 2 (1.12 away) lead to the top (2.24),
// those at x = 0 and x = 4 (2.06) no nearer; from x = 0 the bottom and the
// top (2.06 each) lead to x = 4 (4.12), the long sides take 4.47.
TEST_F(ShortestFacePathTest, PathsOverTheKernelsCuboid)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const double o[3] = {0, 0, 0}, u[3] = {4, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 1};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE);
    ASSERT_EQ(6u, vFace.size());
    // The face whose corner centroid is p.
    const auto at = [&](const std::array<double, 3>& p) -> AX_ELEMENT* {
        for (AX_ELEMENT* pzFace : vFace) {
            double ad[3] = {0, 0, 0};
            EXPECT_EQ(0, st_CalculatePoint2RepresentFace(pzFace, ad));
            if (std::fabs(ad[0] - p[0]) + std::fabs(ad[1] - p[1]) + std::fabs(ad[2] - p[2]) < 1e-9)
                return pzFace;
        }
        ADD_FAILURE() << "no face at " << p[0] << " " << p[1] << " " << p[2];
        return nullptr;
    };
    ASSERT_EQ(pzBottom, at({2, 1, 0}));
    ASSERT_EQ(pzTop, at({2, 1, 1}));
    AX_ELEMENT *pzX0 = at({0, 1, 0.5}), *pzX4 = at({4, 1, 0.5}), *pzY0 = at({2, 0, 0.5}), *pzY2 = at({2, 2, 0.5});
    struct Case {
        const char* acName;
        AX_ELEMENT *pzStart, *pzEnd;
        std::array<double, 3> adStart;
        std::vector<AX_ELEMENT*> vExpected;
    };
    const Case aCase[] = {
        {"bottom to top", pzBottom, pzTop, {2, 1, 0}, {pzBottom, st_First(pzY0, pzY2), pzTop}},
        {"across the length", pzX0, pzX4, {0, 1, 0.5}, {pzX0, st_First(pzBottom, pzTop), pzX4}},
        {"side to side", pzY0, pzX4, {2, 0, 0.5}, {pzY0, pzX4}},
    };
    for (const Case& c : aCase) {
        std::vector<AX_ELEMENT*> vPath;
        EXPECT_EQ(0, Path(c.pzStart, c.pzEnd, c.adStart, &vPath)) << c.acName;
        EXPECT_EQ(c.vExpected, vPath) << c.acName;
    }
}

// The drilled plate: from the side x = 1 the hole is reached through the
// top or the bottom (both 1.12 away, the hole then r-and-a-half further),
// the first of the two in handle order.
TEST_F(ShortestFacePathTest, TheHoleOfTheDrilledPlateIsReachedOverTheFirstCap)
{
    _AX_BODY* pzBody = NewBody();
    rmdrill::DrilledPlateBuilder zBuilder(pzBody);
    AX_ELEMENT* const pzHole = zBuilder.Build(0.5);
    ASSERT_NE(nullptr, pzHole);
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE);
    ASSERT_EQ(7u, vFace.size());
    // In the order made: hole, top, bottom, y = -1, y = 1, x = -1, x = 1.
    AX_ELEMENT *pzTop = vFace[1], *pzBottom = vFace[2], *pzSide = vFace[6];
    std::vector<AX_ELEMENT*> vPath;
    ASSERT_EQ(0, Path(pzSide, pzHole, {1, 0, 0.5}, &vPath));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzSide, st_First(pzTop, pzBottom), pzHole}), vPath);
    vPath.clear();
    ASSERT_EQ(0, Path(pzHole, vFace[5], {0.5, 0, 0.5}, &vPath));
    ASSERT_EQ(3u, vPath.size());
    EXPECT_EQ(pzHole, vPath.front());
    EXPECT_EQ(st_First(pzTop, pzBottom), vPath[1]);
    EXPECT_EQ(vFace[5], vPath.back());
}

// Without a cached point the start takes a point inside itself; the path
// appends to what the caller holds and always runs from start to end.
TEST_F(ShortestFacePathTest, TheStartPointIsSampledInsideTheStartFace)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    st_FacePointCache mapPoint;
    std::vector<AX_ELEMENT*> vPath = {z.Face(7)};
    ASSERT_EQ(0, st_GetShortestPathBetweenFaces(z.Face(2), z.Face(4), 0, nullptr, &mapPoint, &vPath));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.Face(7), z.Face(2), z.Face(3), z.Face(4)}), vPath);
    ASSERT_EQ(1u, mapPoint.count(z.Face(2)));
    const std::array<double, 3> p = mapPoint[z.Face(2)];
    EXPECT_NEAR(1.0, p[2], 1e-9);
    EXPECT_GT(p[0], 2.0);
    EXPECT_LT(p[0], 4.0);
    EXPECT_GT(p[1], 0.0);
    EXPECT_LT(p[1], 2.0);
    // The other faces reached carry their corner centroids.
    ASSERT_EQ(1u, mapPoint.count(z.Face(3)));
    EXPECT_NEAR(2.0, mapPoint[z.Face(3)][0], 1e-9);
    EXPECT_NEAR(1.0, mapPoint[z.Face(3)][1], 1e-9);
    EXPECT_NEAR(1.5, mapPoint[z.Face(3)][2], 1e-9);
}

TEST_F(ShortestFacePathTest, TheSameFaceIsItsOwnPathAndTouchesNoSlot)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    ASSERT_EQ(0, ax_SetFaceDummy(z.Face(0), 0, 5));
    ASSERT_EQ(0, ax_SetFaceDummy(z.Face(0), 1, 6));
    std::vector<AX_ELEMENT*> vPath;
    st_FacePointCache mapPoint;
    EXPECT_EQ(0, st_GetShortestPathBetweenFaces(z.Face(0), z.Face(0), 0, nullptr, &mapPoint, &vPath));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{z.Face(0)}, vPath);
    EXPECT_EQ(5, Slot(z.Face(0), 0));
    EXPECT_EQ(6, Slot(z.Face(0), 1));
    EXPECT_TRUE(mapPoint.empty());
    // No face at all is no path of one null face.
    EXPECT_EQ(99, st_GetShortestPathBetweenFaces(nullptr, nullptr, 0, nullptr, &mapPoint, &vPath));
    EXPECT_EQ(99, st_GetShortestPathBetweenFaces(z.Face(0), z.Face(1), -1, nullptr, &mapPoint, &vPath));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{z.Face(0)}, vPath);
}

// Two boxes in one body: the table runs out before the other box is met.
TEST_F(ShortestFacePathTest, AFaceOfAnotherShellIsNotReached)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::PlainBox z0 = steptest::AddPlainBox(b);
    const steptest::PlainBox z1 = steptest::AddPlainBox(b, 1, 1, 1);
    std::vector<AX_ELEMENT*> vPath = {z1.Face(3)};
    EXPECT_EQ(-1, Path(z0.Face(0), z1.Face(2), {1.5, 1, 0}, &vPath));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{z1.Face(3)}, vPath);
    // The search cleared the slots of every face of the body.
    for (AX_ELEMENT* pzFace : z1.vFace) {
        EXPECT_EQ(0, Slot(pzFace, 0));
        EXPECT_EQ(0, Slot(pzFace, 1));
    }
}

// The trace slots of a body hold one search at a time.
TEST_F(ShortestFacePathTest, ASearchOverlappingAnotherOnTheSameBodyIsRefused)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    _AX_BODY* pzOther = NewBody();
    std::vector<AX_ELEMENT*> vPath;
    {
        const st_FaceTraceSlotsHolder zOther(pzOther);
        ASSERT_TRUE(zOther.Held());
        const st_FaceTraceSlotsHolder zHeld(pzBody);
        ASSERT_TRUE(zHeld.Held());
        EXPECT_FALSE(st_FaceTraceSlotsHolder(pzBody).Held());
        ASSERT_EQ(0, ax_SetFaceDummy(z.Face(2), 0, 9));
        EXPECT_EQ(99, Path(z.Face(0), z.Face(1), {1.5, 1, 0}, &vPath));
        EXPECT_TRUE(vPath.empty());
        EXPECT_EQ(9, Slot(z.Face(2), 0)); // the holder's slots stay as they were
    }
    EXPECT_EQ(0, Path(z.Face(0), z.Face(1), {1.5, 1, 0}, &vPath));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.Face(0), z.Face(1)}), vPath);
}

TEST_F(ShortestFacePathTest, TheNextFaceIsTheNearestUnvisitedOne)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    ASSERT_EQ(0, st_ClearFaceTraceInfo(pzBody, 0, nullptr));
    ASSERT_EQ(0, st_SetFaceAsVisited(z.Face(0)));
    st_FaceDistanceTable mapDistance = {{z.Face(0), 0.0}, {z.Face(1), 2.0}, {z.Face(2), 1.0}, {z.Face(3), 1.0}};
    AX_ELEMENT* pzNext = nullptr;
    EXPECT_EQ(0, st_GetUndeterminedFaceWithShortestDistance(mapDistance, &pzNext));
    EXPECT_EQ(st_First(z.Face(2), z.Face(3)), pzNext);
    for (AX_ELEMENT* pzFace : {z.Face(1), z.Face(2), z.Face(3)})
        ASSERT_EQ(0, st_SetFaceAsVisited(pzFace));
    pzNext = z.Face(4);
    EXPECT_EQ(-1, st_GetUndeterminedFaceWithShortestDistance(mapDistance, &pzNext));
    EXPECT_EQ(nullptr, pzNext);
    EXPECT_EQ(99, st_GetUndeterminedFaceWithShortestDistance(mapDistance, nullptr));
}

// A relaxation keeps a distance already as short; a longer chain of
// previous faces than the limit, or one that never meets the start, gives
// no path and leaves the caller's path alone.
TEST_F(ShortestFacePathTest, RelaxationAndWalkBackFollowTheirRules)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::PlainBox z = steptest::AddPlainBox(b, 3, 2, 1);
    ASSERT_EQ(0, st_ClearFaceTraceInfo(pzBody, 0, nullptr));
    st_FacePointCache mapPoint = {{z.Face(0), {1.5, 1, 0}}, {z.Face(4), {1.5, 1, 0}}};
    st_FaceDistanceTable mapDistance;
    // The top's centroid (1.5, 1, 1) is 1 from the bottom's point.
    ASSERT_EQ(0, st_GetDistanceFromStartFace(z.Face(2), z.Face(0), &mapPoint, &mapDistance, 0.5));
    EXPECT_DOUBLE_EQ(1.5, mapDistance[z.Face(2)]);
    EXPECT_DOUBLE_EQ(1.0, mapPoint[z.Face(2)][2]);
    // Just as near from face 4 (same point, same distance): kept.
    ASSERT_EQ(0, st_GetDistanceFromStartFace(z.Face(2), z.Face(4), &mapPoint, &mapDistance, 0.5));
    AX_ELEMENT* pzPrevious = nullptr;
    ASSERT_EQ(0, st_GetPreviousFaceInPath(z.Face(2), &pzPrevious));
    EXPECT_EQ(z.Face(0), pzPrevious);
    // Nearer from face 4: taken.
    ASSERT_EQ(0, st_GetDistanceFromStartFace(z.Face(2), z.Face(4), &mapPoint, &mapDistance, 0.25));
    EXPECT_DOUBLE_EQ(1.25, mapDistance[z.Face(2)]);
    ASSERT_EQ(0, st_GetPreviousFaceInPath(z.Face(2), &pzPrevious));
    EXPECT_EQ(z.Face(4), pzPrevious);
    // A current face without a point is a failure.
    EXPECT_EQ(99, st_GetDistanceFromStartFace(z.Face(2), z.Face(5), &mapPoint, &mapDistance, 0));

    // Chain 2 -> 4 -> 1 -> 4 ...: a cycle that never meets face 0.
    ASSERT_EQ(0, st_RegisterPreviousFaceInPath(z.Face(4), z.Face(1)));
    ASSERT_EQ(0, st_RegisterPreviousFaceInPath(z.Face(1), z.Face(4)));
    std::vector<AX_ELEMENT*> vPath = {z.Face(5)};
    EXPECT_EQ(-1, st_GetFacePath(z.Face(0), z.Face(2), 6, &vPath));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{z.Face(5)}, vPath);
    // 2 -> 4 -> 1 -> 0 needs three steps back.
    ASSERT_EQ(0, st_RegisterPreviousFaceInPath(z.Face(1), z.Face(0)));
    EXPECT_EQ(-1, st_GetFacePath(z.Face(0), z.Face(2), 2, &vPath));
    EXPECT_EQ(0, st_GetFacePath(z.Face(0), z.Face(2), 3, &vPath));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{z.Face(5), z.Face(0), z.Face(1), z.Face(4), z.Face(2)}), vPath);
}

TEST_F(ShortestFacePathTest, RepresentativePointsAreCornerCentroids)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    struct Case {
        size_t iFace;
        std::array<double, 3> adExpected;
    };
    // The front is an L of six corners: (0,0) (4,0) (4,1) (2,1) (2,2) (0,2).
    const Case aCase[] = {{6, {2, 0, 1}}, {7, {2, 2, 1}}, {0, {2, 1, 0}}, {3, {2, 1, 1.5}}, {5, {0, 1, 1}}};
    for (const Case& c : aCase) {
        double ad[3] = {-9, -9, -9};
        ASSERT_EQ(0, st_CalculatePoint2RepresentFace(z.Face(c.iFace), ad)) << c.iFace;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.adExpected[static_cast<size_t>(k)], ad[k], 1e-12) << c.iFace;
    }
    EXPECT_EQ(99, st_CalculatePoint2RepresentFace(z.Face(0), nullptr));
}

} // namespace
