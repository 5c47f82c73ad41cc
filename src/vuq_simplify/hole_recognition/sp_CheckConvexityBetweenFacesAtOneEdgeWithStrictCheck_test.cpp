// The strict convexity of a face group at an edge on a stepped block built
// by the kernel's creators (block 6 x 4 whose top drops from 3 to 2 at
// x = 2): the wall meets the lower top in a concave edge and the upper top
// in a convex one. Without an S-brep only the measurement answers; the
// S-brep the kernel builds gives the same answers itself.
#include "vuq_simplify/hole_recognition/sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"
#include "vuq_simplify/step_recognition/SimpleStepTestSupport.h"

#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include <gtest/gtest.h>

namespace {

class StrictConvexityStepTest : public steptest::StepAttrFixture {};

TEST_F(StrictConvexityStepTest, TheStepsEdgesAreConcaveAndConvexEitherWay)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b, {6, 4, 3, 2, 2});
    AX_ELEMENT* const pzConcave = holetest::SharedEdge(z.pzWall, z.pzLowerTop);
    AX_ELEMENT* const pzConvex = holetest::SharedEdge(z.pzWall, z.pzUpperTop);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzGroupFace;
        AX_ELEMENT* pzEdge;
        int iExpected;
    };
    const Case aCase[] = {
        {"wall at the lower top", z.pzWall, pzConcave, ST_GROUP_CONVEXITY_CONCAVE},
        {"lower top at the wall", z.pzLowerTop, pzConcave, ST_GROUP_CONVEXITY_CONCAVE},
        {"wall at the upper top", z.pzWall, pzConvex, ST_GROUP_CONVEXITY_CONVEX},
        {"upper top at the wall", z.pzUpperTop, pzConvex, ST_GROUP_CONVEXITY_CONVEX},
    };
    for (bool bSbrep : {false, true}) {
        if (bSbrep) {
            ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(z.pzBody), 0.2, 10.0, 20.0,
                                                             1, 1));
        }
        for (const Case& c : aCase) {
            AX_ELEMENT* apzFace[1] = {c.pzGroupFace};
            int fConvexity = -7;
            EXPECT_EQ(0, st_CheckConvexityBetweenFacesAtOneEdge(c.pzEdge, 1, apzFace, &fConvexity)) << c.acName;
            EXPECT_EQ(bSbrep ? c.iExpected : ST_GROUP_CONVEXITY_NONE, fConvexity) << c.acName << " " << bSbrep;
            fConvexity = -7;
            EXPECT_EQ(0, sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(c.pzEdge, 1, apzFace, &fConvexity))
                << c.acName;
            EXPECT_EQ(c.iExpected, fConvexity) << c.acName << " " << bSbrep;
        }
    }
}

} // namespace
