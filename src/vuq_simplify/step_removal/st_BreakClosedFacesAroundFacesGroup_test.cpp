/*
 * Checks on small built bodies that the preparation functions leave a body alone when given
 * nothing, that boundary edges are returned as whole loops, and that measuring a side leaves no
 * helper attributes behind. The fixture supplies a builder to each test, and the results are read
 * from return codes, element counts and attribute counts.
 */
#include "vuq_simplify/step_removal/st_BreakClosedFacesAroundFacesGroup.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_removal/sp_RemoveGeneralStep.h"
#include "vuq_simplify/step_removal/st_CalculateLengthOfIntersectionExistenceAlongBoundary.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// Uses EXPECT, because the ASSERT macros need a function that returns void; the array is freed
// since only the count matters.
int CountAttributes(_AX_BODY* pzBody, int iType)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(pzBody), iType, &n, &ap));
    ax_free(reinterpret_cast<void**>(&ap));
    return n;
}

class BreakAroundFacesTest : public steptest::StepFixture {};

TEST_F(BreakAroundFacesTest, NothingAroundAnEmptySetIsBroken)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::AddGroovedShaft(b);
    EXPECT_EQ(0, st_BreakRevSurfAroundFaceGroup(b.Body(), st_ElementIdSet()));
    EXPECT_EQ(0, st_BreakClosedFacesAroundFacesGroup(b.Body(), st_ElementIdSet()));
    EXPECT_EQ(0, st_BreakRevSurfAroundFaces2BeRemovedAllInBody(b.Body(), ST_GENERAL_STEP_REMOVAL_RECORDS()));
    EXPECT_EQ(0, st_BreakClosedFacesAroundFaces2BeRemovedAllInBody(b.Body(), ST_GENERAL_STEP_REMOVAL_RECORDS()));
    // Counted after all four calls, so an extra face made by one of them would show here.
    EXPECT_EQ(7, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
    AX_ELEMENT* pzTSur = nullptr;
    // A null surface pointer is reported as 1 through the normal return, not as the guard's 99.
    EXPECT_EQ(1, ax_DivideRevSurf(&pzTSur));
}

TEST_F(BreakAroundFacesTest, BoundaryEdgesBetweenSideAndWallsAreTheLoopsThatTouchTheWalls)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    AX_ELEMENT* apzSide[1] = {z.pzUpperTop};
    AX_ELEMENT* apzWall[1] = {z.pzWall};
    st_ElementIdSet setEdge;
    ASSERT_EQ(0, st_ExtractBoundaryLoopBetweenFaceGroups(1, apzSide, 1, apzWall, &setEdge));
    // The upper top's one loop touches the wall: its four edges.
    EXPECT_EQ(4u, setEdge.size());
    AX_ELEMENT* apzFar[1] = {z.Face(0)}; // the bottom does not touch the wall
    // The set still holds the four edges of the first call, so the empty result also shows that
    // old content is cleared.
    ASSERT_EQ(0, st_ExtractBoundaryLoopBetweenFaceGroups(1, apzFar, 1, apzWall, &setEdge));
    EXPECT_TRUE(setEdge.empty());
}

TEST_F(BreakAroundFacesTest, MeasuresOfASideLeaveNoOppositePairBehind)
{
    // The searches of the intersection existence and of the face width make
    // opposite-uv-curve pairs (1000093) for their own use only.
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    AX_ELEMENT* apzWall[1] = {z.pzWall};
    AX_ELEMENT* apzSide[1] = {z.pzLowerTop};
    QrvErrorLogScope zLog;
    double X = -1, Z = -1, Y = -1, W = -1;
    st_ElementIdSet setT;
    const int iRc = st_CalculateLengthOfIntersectionExistenceAlongBoundary(1, apzWall, st_ElementIdSet(), 1, apzSide,
                                                                          -1.0, &X, &Z, &Y, &setT, &W);
    // Both outcomes are accepted because the subject is the attributes left in the body, not the
    // measured lengths.
    EXPECT_TRUE(iRc == 0 || iRc == -1);
    EXPECT_EQ(0, CountAttributes(b.Body(), AX_SP_OPPOSITE_UVC_PAIR));
    double dWidth = 0.0;
    AX_ELEMENT* pzEdge = axtest::BrepListOf(b.Body(), AX_LIST_BODY_EDGE).at(0);
    // The return code is ignored on purpose of the check that follows: leftover pairs must be zero
    // whether or not a width was found.
    st_CalcFaceWidthFromEdge(z.pzLowerTop, pzEdge, &dWidth);
    EXPECT_EQ(0, CountAttributes(b.Body(), AX_SP_OPPOSITE_UVC_PAIR));
}

} // namespace
