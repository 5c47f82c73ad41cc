// The other-side face set is filled for one face removal and empty again
// on every way out of it, so that no later removal reads faces of a work
// body that has ended.
#include "vuq_simplify/step_removal/sp_StepRemovalRecord.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace steptest;

class StepRemovalRecordTest : public StepFixture {};

TEST_F(StepRemovalRecordTest, OtherSideFaceSetLastsForItsScope)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    const st_ElementIdSet setUpper = {z.pzUpperTop, z.pzWall};
    ASSERT_TRUE(sp_OtherSideFaceSet().empty());
    {
        KspAutoOtherSideFaceSet zGuard(setUpper);
        EXPECT_EQ(setUpper, sp_OtherSideFaceSet());
    }
    EXPECT_TRUE(sp_OtherSideFaceSet().empty());
    try {
        KspAutoOtherSideFaceSet zGuard(setUpper);
        EXPECT_EQ(2u, sp_OtherSideFaceSet().size());
        throw std::runtime_error("a removal that gave up");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(sp_OtherSideFaceSet().empty());
}

} // namespace
