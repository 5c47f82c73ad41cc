// The round-hole plate is what it claims: 6 + n faces in one closed shell,
// every edge used twice in opposite senses, and its volume n t (1 - pi r^2)
// within the meshing's chordal error.
#include "vuq_simplify/fillet_recognition/RoundHolePlateTestSupport.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class RoundHolePlateTest : public axtest::BrepBodyFixture {};

TEST_F(RoundHolePlateTest, ClosedShellOfTheStatedVolume)
{
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        _AX_BODY* pzBody = NewBody();
        std::vector<AX_ELEMENT*> vHole;
        ASSERT_TRUE(rhplate::RoundHolePlateBuilder(pzBody).Build(n, &vHole));
        EXPECT_EQ(static_cast<size_t>(n), vHole.size());
        EXPECT_EQ(static_cast<size_t>(6 + n), axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size());
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        const double adMeshTol[2] = {0.0005, 2.0};
        double dVolume = 0.0;
        ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, pzBody, &dVolume, nullptr));
        const double r = rhplate::ST_RADIUS, t = rhplate::ST_THICKNESS;
        EXPECT_NEAR(n * t * (1.0 - M_PI * r * r), dVolume, 1e-3 * n * t);
    }
}

} // namespace
