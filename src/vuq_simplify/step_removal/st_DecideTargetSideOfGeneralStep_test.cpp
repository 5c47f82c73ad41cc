/*
 * Exercises the side decision and the measurement of the wall share on a stepped block small
 * enough that the expected lengths can be worked out by hand. Each test builds its own block and
 * passes the faces as one-element arrays.
 */
#include "vuq_simplify/step_removal/st_DecideTargetSideOfGeneralStep.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

class TargetSideTest : public steptest::StepFixture {};

TEST_F(TargetSideTest, WallShareOfASideIsItsEdgesAlongTheWallsAndTheOtherSide)
{
    // Stepped block L 4, d 2, a 2: each top is 2 x 2 (outline 8) and meets
    // the wall along one edge of length d = 2.
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzSide;
        AX_ELEMENT* pzOther;
    };
    // The two tops swap roles as side and other side, and both must give the same figures.
    const Case aCase[] = {{"upper top", z.pzUpperTop, z.pzLowerTop}, {"lower top", z.pzLowerTop, z.pzUpperTop}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* apzSide[1] = {c.pzSide};
        AX_ELEMENT* apzWall[1] = {z.pzWall};
        AX_ELEMENT* apzOther[1] = {c.pzOther};
        double A = -1, B = -1, P = -1;
        int nEdge = -1;
        AX_ELEMENT** apzEdge = nullptr;
        ASSERT_EQ(0, st_CalcLengthRatioOfWallRelatedEdge(1, apzSide, 1, apzWall, 1, apzOther, &A, &B, &P, &nEdge,
                                                         &apzEdge));
        EXPECT_NEAR(2.0, A, 1e-9);
        // The ratio is the shared length over the whole outline, 2 / 8 = 0.25.
        EXPECT_NEAR(0.25, B, 1e-9);
        EXPECT_NEAR(8.0, P, 1e-9);
        EXPECT_EQ(1, nEdge);
        // The edge array is new on each call, so each pass frees its own.
        ax_free(reinterpret_cast<void**>(&apzEdge));
    }
    // No side face: nothing measured, nothing handed out.
    double A = -1, B = -1, P = -1;
    int nEdge = -1;
    AX_ELEMENT** apzEdge = nullptr;
    AX_ELEMENT* apzWall[1] = {z.pzWall};
    ASSERT_EQ(0, st_CalcLengthRatioOfWallRelatedEdge(0, nullptr, 1, apzWall, 0, nullptr, &A, &B, &P, &nEdge, &apzEdge));
    // A and P start at -1, so a zero here shows that the call wrote them.
    EXPECT_EQ(0.0, A);
    EXPECT_EQ(0.0, P);
    EXPECT_EQ(nullptr, apzEdge);
}

TEST_F(TargetSideTest, DecisionHonoursTheTargetSideOption)
{
    // Whatever the measures give, an option of 0 or 1 never lets the other
    // side be written.
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    AX_ELEMENT* apzWall[1] = {z.pzWall};
    AX_ELEMENT* apzSide0[1] = {z.pzUpperTop};
    AX_ELEMENT* apzSide1[1] = {z.pzLowerTop};
    for (int iOption : {-1, 0, 1}) {
        SCOPED_TRACE(iOption);
        // Preset because the target is written only when a rule decides; -1 afterwards means
        // undecided.
        int iTarget = -1;
        double adRatio[2] = {0.0, 0.0};
        ASSERT_EQ(0, st_DecideTargetSideOfGeneralStep(1, apzWall, 1, apzSide0, 1, apzSide1, iOption, -1.0, &iTarget,
                                                      adRatio));
        // A fixed side may stay undecided, but with both sides allowed this block must get a
        // decision.
        if (iOption >= 0)
            EXPECT_TRUE(iTarget == -1 || iTarget == iOption);
        else
            EXPECT_TRUE(iTarget == 0 || iTarget == 1);
    }
    int iTarget = -1;
    // The null ratio array is what makes this call fail; the faces are the same as above.
    EXPECT_EQ(99, st_DecideTargetSideOfGeneralStep(1, apzWall, 1, apzSide0, 1, apzSide1, -1, -1.0, &iTarget, nullptr));
}

} // namespace
