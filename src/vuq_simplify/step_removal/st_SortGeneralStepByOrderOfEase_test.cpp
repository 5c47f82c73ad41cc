/*
 * Builds general step attributes by hand on small fixture bodies and checks first the predicates
 * that class a step, then the order the sort leaves in the caller's array. The sort works in
 * place, so the count and the array are both input and output. Each test passes the steps in an
 * order other than the expected one, so an array left untouched would fail.
 */
#include "vuq_simplify/step_removal/st_SortGeneralStepByOrderOfEase.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class OrderOfEaseTest : public steptest::StepFixture {
protected:
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; after a
    // failed creation the test goes on with whatever pzAttr holds, null if the call left it alone.
    AX_ELEMENT* Step(int nWall, AX_ELEMENT* const* apzWall, int nConvex, AX_ELEMENT* const* apzConvex, int nConcave,
                     AX_ELEMENT* const* apzConcave)
    {
        const double aadLoc[2][3] = {{2, 1, 2}, {2, 1, 1}};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateGeneralStepAttr(nWall, apzWall, nConvex, apzConvex, nConcave, apzConcave, 1.0, aadLoc,
                                              &pzAttr));
        return pzAttr;
    }
};

TEST_F(OrderOfEaseTest, MarkedStepsLeaveAndOneConvexityComesFirst)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    AX_ELEMENT* pzPlain = Step(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop);
    AX_ELEMENT* pzMarked = Step(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop);
    // With no concave faces one side is empty, which is what makes this step one of one convexity.
    AX_ELEMENT* pzOneSide = Step(1, &z.pzWall, 1, &z.pzUpperTop, 0, nullptr);
    ASSERT_EQ(0, sp_MarkGeneralStepUnable2Remove(pzMarked));
    EXPECT_FALSE(st_IsStepWithOneConvexity(pzPlain));
    EXPECT_TRUE(st_IsStepWithOneConvexity(pzOneSide));
    EXPECT_FALSE(st_IsStepWithMultipleWallFaceGroup(pzPlain));
    // The wall x = a is d wide and H - h high: its outline 2 (d + H - h).
    EXPECT_NEAR(2.0 * (2.0 + 1.0), st_CalcBoundaryEdgeLengthOfWall(pzPlain), 1e-9);
    // Three steps go in and two come out: the marked one is dropped and the last moves to the
    // front.
    std::vector<AX_ELEMENT*> v{pzPlain, pzMarked, pzOneSide};
    int n = static_cast<int>(v.size());
    ASSERT_EQ(0, st_SortGeneralStepByOrderOfEase(&n, v.data()));
    ASSERT_EQ(2, n);
    EXPECT_EQ(pzOneSide, v[0]);
    EXPECT_EQ(pzPlain, v[1]);
    EXPECT_EQ(99, st_SortGeneralStepByOrderOfEase(nullptr, v.data()));
}

TEST_F(OrderOfEaseTest, TwoWallGroupsComeAfterPlainSteps)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SlottedBlock z = steptest::AddSlottedBlock(b);
    // The slot's two walls are not connected: one step over both of them
    // has two wall groups; a step on one wall alone is plain.
    AX_ELEMENT* pzTwo = Step(2, z.apzWall.data(), 2, z.apzTop.data(), 1, &z.pzFloor);
    AX_ELEMENT* pzOne = Step(1, &z.apzWall[0], 1, &z.apzTop[0], 1, &z.pzFloor);
    EXPECT_TRUE(st_IsStepWithMultipleWallFaceGroup(pzTwo));
    EXPECT_FALSE(st_IsStepWithMultipleWallFaceGroup(pzOne));
    // The step with two wall groups goes in first, so the sort has to swap the pair.
    std::vector<AX_ELEMENT*> v{pzTwo, pzOne};
    int n = 2;
    ASSERT_EQ(0, st_SortGeneralStepByOrderOfEase(&n, v.data()));
    ASSERT_EQ(2, n);
    EXPECT_EQ(pzOne, v[0]);
    EXPECT_EQ(pzTwo, v[1]);
}

} // namespace
