// The UV box of a loop widened by a 3D margin measured on the surface, on
// the plane x = -10 + 20 u, y = -10 + 20 v over the unit square.
#include "vuq_uv/range_gap/ax_CalcUvMinMaxOfExpandedLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include <string>

namespace {

struct ExpandCase {
    const char* acName;
    bool bCircle;     // the circle of radius 2 about the origin, else the square of half width 6
    int iDir;         // the loop's use of its edges
    double dDist;
    double adWant[4]; // u-min, v-min, u-max, v-max
};

class ExpandedLoopTest : public uvtest::UvFaceFixture, public ::testing::WithParamInterface<ExpandCase> {};

TEST_P(ExpandedLoopTest, Plane)
{
    const ExpandCase& z = GetParam();
    geotest::SurfacePtr pzPlane = geotest::Plane({-10, -10, 0}, {20, 0, 0}, {0, 20, 0});
    if (z.bCircle) {
        NewFace(pzPlane.release(), {{2, 0, 0}}, {{0, 0, uvtest::Circle(2.0, 0.0)}}, {{{0, z.iDir}}});
    } else {
        NewFace(pzPlane.release(), {{-6, -6, 0}, {6, -6, 0}, {6, 6, 0}, {-6, 6, 0}},
                {{0, 1, uvtest::Line({-6, -6, 0}, {6, -6, 0})},
                 {1, 2, uvtest::Line({6, -6, 0}, {6, 6, 0})},
                 {2, 3, uvtest::Line({6, 6, 0}, {-6, 6, 0})},
                 {3, 0, uvtest::Line({-6, 6, 0}, {-6, -6, 0})}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    double adBox[4];
    ASSERT_EQ(0, ax_CalcUvMinMaxOfExpandedLoop(adTol, m_vLoop[0], z.dDist, adBox));
    // Within 5 % of the margin, a UV step of 1 / 20 per unit.
    const double dAllow = 0.05 * z.dDist / 20.0 + 1e-9;
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(z.adWant[k], adBox[k], dAllow) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Loops, ExpandedLoopTest,
    ::testing::Values(
        // Every side moves out by 1 on the surface: 0.05 in UV.
        ExpandCase{"SquareMovesOutOnEverySide", false, 1, 1.0, {0.15, 0.15, 0.85, 0.85}},
        // A margin beyond the range's sides stops at them.
        ExpandCase{"MarginBeyondTheRangeStopsThere", false, 1, 5.0, {0.0, 0.0, 1.0, 1.0}},
        ExpandCase{"CircleMovesOut", true, 1, 1.0, {0.35, 0.35, 0.65, 0.65}},
        // Run clockwise (as a hole) the offsets still leave the region the
        // loop encloses: to the other side of the loop's own direction. Had
        // they gone into the circle, only its own box and the iso-curve
        // points through its start (2, 0) would remain: (0.4, 0.4, 0.65, 0.6).
        ExpandCase{"ClockwiseCircleOffsetsAwayFromItsInside", true, -1, 1.0, {0.35, 0.35, 0.65, 0.65}}),
    [](const ::testing::TestParamInfo<ExpandCase>& info) { return std::string(info.param.acName); });

} // namespace
