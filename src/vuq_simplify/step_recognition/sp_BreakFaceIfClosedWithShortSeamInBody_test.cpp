#include "vuq_simplify/step_recognition/sp_CheckAllStepInBody.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ShortSeamTest : public steptest::StepFixture {};

// The shaft's cylinders have seams 4 (the tops) and 2 (the groove's
// bottom) long: a length above a seam divides the faces whose seam is
// shorter, the flat faces have none.
TEST_F(ShortSeamTest, ClosedFacesWithShortSeamsAreDivided)
{
    struct Case {
        const char* acName;
        double dLength;
        size_t nFace;
    };
    const Case aCase[] = {
        {"no seam short", 1.0, 7},
        {"the bottom's seam", 3.0, 8},
        {"every seam", 5.0, 10},
    };
    for (const Case& c : aCase) {
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::AddGroovedShaft(b);
        ASSERT_EQ(0, sp_BreakFaceIfClosedWithShortSeamInBody(c.dLength, reinterpret_cast<AX_ELEMENT*>(b.Body())))
            << c.acName;
        EXPECT_EQ(c.nFace, axtest::BrepListOf(b.Body(), AX_LIST_BODY_FACE).size()) << c.acName;
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body())) << c.acName;
    }
}

} // namespace
