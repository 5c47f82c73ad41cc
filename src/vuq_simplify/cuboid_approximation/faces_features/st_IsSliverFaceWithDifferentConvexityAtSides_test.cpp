// The riser of a low step, built with the kernel's builder, is a sliver
// that turns convex along its top and concave along its foot.
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSliverFaceWithDifferentConvexityAtSides.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include <gtest/gtest.h>

namespace {

class SliverConvexityTest : public steptest::StepFixture {};

TEST_F(SliverConvexityTest, StepRiserTurnsBothWays)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    // One step of 0.05 over treads of 1, 2 deep: the riser is 0.05 by 2.
    const steptest::StairPlate z = steptest::AddStairPlate(b, 1, 0.05);
    ASSERT_EQ(1u, z.vWall.size());
    AX_ELEMENT* const pzRiser = z.vWall[0];
    struct Case {
        const char* acName;
        double dWidth;
        bool bWallsAround;
        bool bExpected;
    };
    const Case aCase[] = {
        {"a sliver of the width", 0.1, false, true},
        {"wider than the width", 0.01, false, false},
        {"its long sides all border walls", 0.1, true, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzGroup = nullptr;
        if (c.bWallsAround) {
            ASSERT_EQ(0, ax_CreateTempElementGroup(static_cast<int>(z.vLevel.size()), z.vLevel.data(), &pzGroup));
            ASSERT_EQ(0, MarkWallFaceGroup(pzGroup));
        }
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.bExpected, st_IsSliverFaceWithDifferentConvexityAtSides(c.dWidth, pzRiser));
        EXPECT_EQ(0, zLog.Count());
        if (pzGroup != nullptr) {
            EXPECT_EQ(0, ax_delatr(&pzGroup));
        }
    }
    QrvErrorLogScope zLog;
    EXPECT_FALSE(st_IsSliverFaceWithDifferentConvexityAtSides(0.1, nullptr));
    EXPECT_TRUE(zLog.Has("st_IsSliverFaceWithDifferentConvexityAtSides", ""));
}

} // namespace
