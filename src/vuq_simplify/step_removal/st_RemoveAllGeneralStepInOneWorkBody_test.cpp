/*
 * Runs the general-step removal on a small stepped block and checks the body that is left. One
 * test gives the step its attribute and drives a single round, one runs the whole loop on the same
 * shape without an attribute, and one puts the block's edges to the U-shape query.
 */
#include "vuq_simplify/step_removal/st_RemoveAllGeneralStepInOneWorkBody.h"

#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GeneralStepRoundTest : public steptest::StepFixture {};

TEST_F(GeneralStepRoundTest, OneRoundRemovesTheBlocksStepAndNamesTheChangedFaces)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    const double aadLoc[2][3] = {{2, 1, 2}, {2, 1, 1}};
    AX_ELEMENT* pzAttr = nullptr;
    // The round works from step attributes and not from the bare shape, so the wall, one face on
    // either side of it and the height are recorded here before the call.
    ASSERT_EQ(0, sp_CreateGeneralStepAttr(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop, z.dStepHeight, aadLoc,
                                          &pzAttr));
    AX_SP_STEP_REMOVAL_OPTION zOpt;
    zOpt.dHeightLimit = 10.0;
    // The prior-face function and the other-side face set are reached through free functions and
    // outlive the call, so a round must put the first back and leave the second empty, or later
    // calls would see its settings.
    const SP_PRIOR_FACE_FUNCTION pfBefore = sp_GetFunctionToGetPriorFace();
    int32_t iMaxFaceId = -1;
    std::set<int32_t> setRecheck;
    ASSERT_EQ(0, st_RemoveGeneralStepInOneWorkBodyOnce(b.Body(), &zOpt, &iMaxFaceId, &setRecheck));
    EXPECT_EQ(pfBefore, sp_GetFunctionToGetPriorFace());
    EXPECT_TRUE(sp_OtherSideFaceSet().empty());
    EXPECT_GE(iMaxFaceId, 8);
    EXPECT_FALSE(setRecheck.empty());
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(b.Body(), AX_LIST_BODY_FACE))
        EXPECT_NE(z.pzWall, pzFace);
    // Starts at -1 so that a count that was never written cannot pass for zero free edges.
    int nFree = -1;
    AX_ELEMENT** apzFree = nullptr;
    EXPECT_EQ(0, ax_CollectFreeEdgeInBody(reinterpret_cast<AX_ELEMENT*>(b.Body()), &nFree, &apzFree));
    ax_free(reinterpret_cast<void**>(&apzFree));
    EXPECT_EQ(0, nFree);
    EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
    // Whichever side went, the faces beside the opening were extended over
    // it: a plain block of six faces, L x d x H or L x d x h.
    const steptest::SteppedBlockSize s;
    // Of the eight faces the wall and one of the two tops are gone, which leaves 8 - 2 = 6.
    EXPECT_EQ(6, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
    const double dVolume = steptest::PlanarBodyVolume(b.Body());
    EXPECT_TRUE(std::fabs(dVolume - s.L * s.d * s.H) < 1e-9 || std::fabs(dVolume - s.L * s.d * s.h) < 1e-9)
        << dVolume;
    // The largest face id is a required output: a null pointer for it gives 99.
    EXPECT_EQ(99, st_RemoveGeneralStepInOneWorkBodyOnce(b.Body(), &zOpt, nullptr, &setRecheck));
}

// The same block without a step attribute gives the loop nothing to remove, so it returns 0 and
// all eight faces stay.
TEST_F(GeneralStepRoundTest, BodyWithoutGeneralStepsEndsAfterOneRound)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::AddSteppedBlock(b);
    AX_SP_STEP_REMOVAL_OPTION zOpt;
    zOpt.dHeightLimit = 10.0;
    EXPECT_EQ(0, st_RemoveAllGeneralStepInOneWorkBody(b.Body(), &zOpt));
    EXPECT_TRUE(zOpt.setTargetSFace.empty());
    EXPECT_EQ(8, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
}

TEST_F(GeneralStepRoundTest, StraightEdgeIsNoUShape)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::AddSteppedBlock(b);
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(b.Body(), AX_LIST_BODY_EDGE))
        EXPECT_FALSE(st_IsUShapeEdge(adTol, pzEdge));
}

} // namespace
