// Alignment runs over a stepped block and its S-brep: with no edge, vertex
// or S-edge qualifying (their tests are not built yet) nothing moves, every
// corner stays where it was and the body keeps its volume.
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneAlignment.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using steptest::BodyElement;

class PlaneAlignmentTest : public steptest::StepFixture {};

TEST_F(PlaneAlignmentTest, NoQualifyingNeighbourChangesNothing)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    steptest::BuildSbrep(z);
    std::vector<std::array<double, 3>> vBefore;
    for (AX_ELEMENT* pzVertex : z.zHandles.vVertex) {
        std::array<double, 3> p{};
        ASSERT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        vBefore.push_back(p);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, st_AlignNeighborPlanePosAllInBody(BodyElement(z)));
    EXPECT_EQ(0, st_AlignNeighborSFacePlaneAllInBody(BodyElement(z)));
    for (size_t i = 0; i < vBefore.size(); ++i) {
        std::array<double, 3> p{};
        ASSERT_EQ(0, ax_GetVertexGeometry(z.zHandles.vVertex[i], p.data()));
        EXPECT_EQ(vBefore[i], p);
    }
    EXPECT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);

    EXPECT_EQ(99, st_AlignNeighborPlanePosAllInBody(nullptr));
    EXPECT_EQ(99, st_AlignNeighborSFacePlaneAllInBody(nullptr));
}

} // namespace
