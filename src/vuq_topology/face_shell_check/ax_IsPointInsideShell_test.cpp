#include "vuq_topology/face_shell_check/ax_IsPointInsideShell.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class PointInShellTest : public solidtest::SolidFixture {};

// The cube [0, 10]^3 with d = 0.01: inside, outside on every side (the
// vertical line missing the cube, or crossing it wholly above or below the
// point), on a face, and just beside a face, where the line passes within
// the chord distance of the top and bottom faces' borders but outside them.
TEST_F(PointInShellTest, CubeOfEdgeTen)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {10, 10, 10});
    const struct {
        double p[3];
        int iAnswer;
    } az[] = {
        {{5, 5, 5}, AX_PNT_INSIDE},      {{25, 5, 5}, AX_PNT_OUTSIDE},   {{5, 5, 25}, AX_PNT_OUTSIDE},
        {{5, 5, -15}, AX_PNT_OUTSIDE},   {{-15, 5, 5}, AX_PNT_OUTSIDE},  {{5, 5, 10}, AX_PNT_ON_SHELL},
        {{5, 0, 5}, AX_PNT_ON_SHELL},    {{10, 10, 3}, AX_PNT_ON_SHELL}, {{10.5, 5, 5}, AX_PNT_OUTSIDE},
        {{5, -0.5, 5}, AX_PNT_OUTSIDE},  {{9.5, 5, 5}, AX_PNT_INSIDE},   {{0.3, 9.7, 0.2}, AX_PNT_INSIDE},
        // On both diagonals of the top and bottom faces: whichever splits
        // their meshes, the two crossings of a shared edge are one.
        {{3, 3, 5}, AX_PNT_INSIDE},      {{3, 7, 5}, AX_PNT_INSIDE},     {{7, 3, 5}, AX_PNT_INSIDE},
    };
    for (const auto& c : az) {
        SCOPED_TRACE(::testing::Message() << c.p[0] << " " << c.p[1] << " " << c.p[2]);
        int iAnswer = -7;
        ASSERT_EQ(0, ax_IsPointInsideShell(0.01, Shell(z), c.p, &iAnswer));
        EXPECT_EQ(c.iAnswer, iAnswer);
    }
}

// The line test on the triangle (0, 0, 0), (10, 0, 0), (0, 10, 10): its
// plane passes through (9, 9, 9), but the point lies far outside the
// triangle; points on it, above it, beside it and in the plane of a
// vertical triangle.
TEST_F(PointInShellTest, LineAgainstOneTriangle)
{
    const double adTol[3] = {0.01, 1e-12, 0.001};
    const double adSlope[9] = {0, 0, 0, 10, 0, 0, 0, 10, 10};
    const double adWall[9] = {0, 0, 0, 10, 0, 0, 0, 0, 10};
    const struct {
        const double* adTri;
        double p[3];
        int iAnswer;
        double h;
    } az[] = {
        {adSlope, {9, 9, 9}, AX_LINE_MISSES, 0},
        {adSlope, {2, 3, 3}, AX_LINE_POINT_ON_TRIANGLE, 0},
        {adSlope, {2, 3, 0}, AX_LINE_CROSSES, 3},
        {adSlope, {2, 3, 8}, AX_LINE_CROSSES, -5},
        {adSlope, {5, 4.99, 0}, AX_LINE_CROSSES_NEAR_BORDER, 4.99},
        {adSlope, {5, 5.5, 0}, AX_LINE_MISSES, 0},
        {adWall, {2, 0, 3}, AX_LINE_POINT_ON_TRIANGLE, 0},
        {adWall, {8, 0, 8}, AX_LINE_IN_PARALLEL_PLANE, 0},
        {adWall, {2, 1, 3}, AX_LINE_MISSES, 0},
    };
    for (const auto& c : az) {
        SCOPED_TRACE(::testing::Message() << c.p[0] << " " << c.p[1] << " " << c.p[2]);
        int iAnswer = -1;
        double h = 0.0;
        ASSERT_EQ(0, st_IsLineFromPointIntersectTriangle(adTol, 0.11, c.p, c.adTri, &iAnswer, &h));
        EXPECT_EQ(c.iAnswer, iAnswer);
        if (iAnswer == AX_LINE_CROSSES || iAnswer == AX_LINE_CROSSES_NEAR_BORDER) {
            EXPECT_NEAR(c.h, h, 1e-12);
        }
    }
}

// An open box: the line through its missing top crosses the bottom only,
// which cannot be told; missing arguments are refused.
TEST_F(PointInShellTest, OpenShellAndRefusals)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 10.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    QrvErrorLogScope log;
    const double adCentre[3] = {5, 5, 5};
    int iAnswer = 7;
    ASSERT_EQ(0, ax_IsPointInsideShell(0.01, Shell(z), adCentre, &iAnswer));
    EXPECT_EQ(AX_PNT_UNDETERMINED, iAnswer);
    EXPECT_EQ(1, ax_IsPointInsideShell(0.01, nullptr, adCentre, &iAnswer));
    EXPECT_EQ(2, ax_IsPointInsideShell(0.01, Shell(z), adCentre, nullptr));
}

} // namespace
