// The riser of a low step, built with the kernel's builder, is a sliver
// that turns convex along its top and concave along its foot.
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSliverFaceWithDifferentConvexityAtSides.h"
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSliverSideFace4SmallFeature.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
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

// The upper level of a low step, taken as a feature: the riser below its
// edge is a sliver side face when, across the riser's other long side, an
// S-face of the feature's axis and sign lies level with it.
TEST_F(SliverConvexityTest, RiserIsTheSliverSideOfTheUpperLevel)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::StairPlate z = steptest::AddStairPlate(b, 1, 0.05);
    steptest::BuildSbrep(z);
    AX_ELEMENT* const pzUpper = steptest::SFaceOf(z.vLevel[0]);
    AX_ELEMENT* const pzLower = steptest::SFaceOf(z.vLevel[1]);
    AX_ELEMENT* const pzSTEdge = steptest::STEdgeToward(pzUpper, z.vWall[0]);
    ASSERT_NE(nullptr, pzSTEdge);
    AX_ELEMENT* pzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
    int eConvexity = 0;
    ASSERT_EQ(0, ax_GetSEdgeConvexityType(pzSEdge, &eConvexity));
    ASSERT_TRUE(eConvexity == 1 || eConvexity == 2);

    struct Case {
        const char* acName;
        double dTol, dLowerPos;
        int iLowerSign;
        bool bExpected;
    };
    const Case aCase[] = {
        {"the lower level within the tolerance", 0.1, 1.0, 1, true},
        {"the lower level farther than the tolerance", 0.1, 0.5, 1, false},
        {"the lower level facing the other way", 0.1, 1.0, -1, false},
        {"the riser wider than the tolerance", 0.01, 1.04, 1, false},
    };
    const double adBox[6] = {0, 0, 0, 2, 2, 1.05};
    const double adUpper[3] = {0, 0, 1.05};
    ASSERT_EQ(0, st_SetSFacePlaneData(pzUpper, adUpper, adBox, 2, 1));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const double adLower[3] = {0, 0, c.dLowerPos};
        ASSERT_EQ(0, st_SetSFacePlaneData(pzLower, adLower, adBox, 2, c.iLowerSign));
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.bExpected, st_IsSliverSideFace4SmallFeature(c.dTol, pzSTEdge, pzUpper, eConvexity));
        EXPECT_EQ(0, zLog.Count());
    }
}

} // namespace
