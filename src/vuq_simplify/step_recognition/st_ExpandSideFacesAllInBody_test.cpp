// Side expansion of a general step on bodies built with the kernel's
// creators: a side goes on past the wall's end into a face that meets the
// wall at an edge of the side's convexity and stays between that edge's
// end planes; other faces are left out.
#include "vuq_simplify/step_recognition/st_ExpandSideFacesAllInBody.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace steptest;

class GeneralStepExpansionTest : public StepFixture {};

// One wall of the U-rib alone: its top side runs on over the convex corner
// into the next wall, which stays within the corner edge's height; the
// front face reaches below it and the lower side meets only convex edges.
TEST_F(GeneralStepExpansionTest, SideRunsOnIntoTheNextWallOnly)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const URibPlate z = AddURibPlate(b);
    AX_ELEMENT* const pzStep = NewStep({z.apzWall[0]}, {z.pzRibTop}, {z.pzPlateTop}, z.dRibHeight);
    ASSERT_EQ(0, st_ExpandFacesOfGeneralStepWithFringe(pzStep, ST_EXPAND_SIDES));
    const StepFaces zF = ReadStep(pzStep);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.apzWall[0]}, zF.zWall);
    EXPECT_EQ((std::set<AX_ELEMENT*>{z.pzRibTop, z.apzWall[1]}), zF.zConvex);
    EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzPlateTop}, zF.zConcave);
}

// The stepped block's wall ends at the front and back faces, which reach
// past its ends: nothing is added, and a second expansion changes nothing.
TEST_F(GeneralStepExpansionTest, SteppedBlockStepStaysAsItIs)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    AX_ELEMENT* const pzStep = NewStep({z.pzWall}, {z.pzUpperTop}, {z.pzLowerTop}, z.dStepHeight);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0, st_ExpandSideFacesAllInBody(BodyElement(z), ST_EXPAND_SIDES_AND_WALLS));
        const StepFaces zF = ReadStep(pzStep);
        EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzWall}, zF.zWall);
        EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzUpperTop}, zF.zConvex);
        EXPECT_EQ(std::set<AX_ELEMENT*>{z.pzLowerTop}, zF.zConcave);
    }
}

} // namespace
