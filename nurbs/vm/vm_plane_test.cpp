#include "nurbs/vm/vm_plane.h"

#include "nurbs/vm/vm_equation.h"
#include "nurbs/vm/vm_testing.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vec3_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using hx::Cross;
using hx::Dot;

class VmPlane : public vmtest::ThreadTolTest {
protected:
    // The newest entry as "name code comment".
    static std::string Top() { return ertest::PopTop(); }
    static void ExpectFrame(const double* d1, const double* d2, const double* n)
    {
        EXPECT_NEAR(1.0, Dot(d1, d1), 1e-12);
        EXPECT_NEAR(1.0, Dot(d2, d2), 1e-12);
        EXPECT_NEAR(1.0, Dot(n, n), 1e-12);
        EXPECT_NEAR(0.0, Dot(d1, d2), 1e-12);
        EXPECT_NEAR(0.0, Dot(d2, n), 1e-12);
        double c[3];
        Cross(d1, d2, c);
        EXPECT_NEAR(1.0, Dot(c, n), 1e-12); // right-handed
    }
};

} // namespace

TEST(VmSolEqu3, RootsWorkedOutByHand)
{
    struct Case {
        double c[4];
        int nRoot;
        double roots[3];
    };
    const Case aCase[] = {
        {{1, -6, 11, -6}, 3, {1, 2, 3}},  // three real roots, ascending
        {{1, 0, -3, 2}, 2, {-2, 1, 0}},   // (x - 1)^2 (x + 2): the double root once
        {{2, 0, 0, -16}, 1, {2, 0, 0}},   // one real root
        {{1, -3, 3, -1}, 1, {1, 0, 0}},   // triple root
        {{0, 1, -3, 2}, 2, {1, 2, 0}},    // quadratic
        {{0, 1, 0, 1}, 0, {0, 0, 0}},     // no real root
        {{0, 1, -2, 1}, 1, {1, 0, 0}},    // double quadratic root
        {{0, 0, 2, -4}, 1, {2, 0, 0}},    // linear
        {{0, 0, 0, 5}, 0, {0, 0, 0}},
    };
    for (const Case& c : aCase) {
        int n = -1;
        double r[3] = {0, 0, 0};
        ASSERT_EQ(0, vmSolEqu3(1e-10, c.c, &n, r));
        ASSERT_EQ(c.nRoot, n) << c.c[0] << " " << c.c[1] << " " << c.c[2] << " " << c.c[3];
        for (int k = 0; k < n; ++k)
            EXPECT_NEAR(c.roots[k], r[k], 1e-7) << k;
    }
    // the double root 1 of (x - 1)^2 (x - 3) sits first; its duplicate moves to the end
    const double c[4] = {1, -5, 7, -3};
    int n = 0;
    double r[3];
    vmSolEqu3(1e-6, c, &n, r);
    EXPECT_EQ(2, n);
    EXPECT_NEAR(1.0, r[0], 1e-6);
    EXPECT_NEAR(3.0, r[1], 1e-6);
    EXPECT_NEAR(1.0, r[2], 1e-6);
}

TEST_F(VmPlane, PointsOnATiltedPlane)
{
    // z = x + 2 y + 1: normal (1, 2, -1) / sqrt(6)
    std::vector<double> zPts;
    const double aXY[][2] = {{0, 0}, {3, 1}, {-1, 2}, {2, -2}, {5, 4}, {-3, -1}, {1, 6}};
    for (const auto& xy : aXY) {
        zPts.push_back(xy[0]);
        zPts.push_back(xy[1]);
        zPts.push_back(xy[0] + 2 * xy[1] + 1);
    }
    const int n = static_cast<int>(zPts.size() / 3);
    double c[3], d1[3], d2[3], nrm[3];
    ASSERT_EQ(0, vmInfinitePlaneFromPoints(1e-12, n, zPts.data(), c, d1, d2, nrm));
    ExpectFrame(d1, d2, nrm);
    const double adN[3] = {1 / std::sqrt(6.0), 2 / std::sqrt(6.0), -1 / std::sqrt(6.0)};
    EXPECT_NEAR(1.0, std::fabs(Dot(nrm, adN)), 1e-10);
    EXPECT_NEAR(c[0] + 2 * c[1] + 1, c[2], 1e-12); // the centroid lies on the plane
    EXPECT_NEAR(1.0, c[0], 1e-12);

    ASSERT_EQ(0, vmInfinitePlaneFromPointsEx7(1e-12, n, zPts.data(), c, d1, d2, nrm));
    EXPECT_NEAR(1.0, std::fabs(Dot(nrm, adN)), 1e-10);
    EXPECT_NEAR(0.0, Dot(d1, nrm), 1e-10);
    EXPECT_EQ(0, StackSize());
}

TEST_F(VmPlane, ElongatedCloudGivesOrderedAxes)
{
    std::vector<double> zPts;
    for (int i = 0; i < 11; ++i) {
        zPts.push_back(i - 5.0);
        zPts.push_back((i % 2 == 0 ? 0.1 : -0.1) * (1 + i % 3));
        zPts.push_back(0.0);
    }
    double c[3], d1[3], d2[3], nrm[3];
    ASSERT_EQ(0, vmInfinitePlaneFromPoints(1e-12, 11, zPts.data(), c, d1, d2, nrm));
    ExpectFrame(d1, d2, nrm);
    EXPECT_NEAR(1.0, std::fabs(d1[0]), 1e-3);
    EXPECT_NEAR(1.0, std::fabs(d2[1]), 1e-3);
    EXPECT_NEAR(1.0, std::fabs(nrm[2]), 1e-12);
}

TEST_F(VmPlane, EqualSpreadsInThePlaneOfASquare)
{
    const double adPts[] = {1, 1, 0, -1, 1, 0, -1, -1, 0, 1, -1, 0};
    double c[3], d1[3], d2[3], nrm[3];
    ASSERT_EQ(0, vmInfinitePlaneFromPoints(1e-12, 4, adPts, c, d1, d2, nrm));
    ExpectFrame(d1, d2, nrm);
    EXPECT_NEAR(1.0, std::fabs(nrm[2]), 1e-12);
    EXPECT_NEAR(0.0, c[0], 1e-15);
}

TEST_F(VmPlane, CollinearPointsLeadWithTheirLine)
{
    // the unique spread is the largest: dir1 runs along the line
    const double adPts[] = {0, 0, 0, 1, 2, 2, 2, 4, 4, 3, 6, 6};
    double c[3], d1[3], d2[3], nrm[3];
    ASSERT_EQ(0, vmInfinitePlaneFromPoints(1e-12, 4, adPts, c, d1, d2, nrm));
    ExpectFrame(d1, d2, nrm);
    const double adL[3] = {1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0};
    EXPECT_NEAR(1.0, std::fabs(Dot(d1, adL)), 1e-10);
}

TEST_F(VmPlane, FailuresPushOneEntry)
{
    const double adCube[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1};
    double c[3], d1[3], d2[3], nrm[3];
    EXPECT_EQ(22, vmInfinitePlaneFromPoints(1e-12, 8, adCube, c, d1, d2, nrm));
    EXPECT_EQ(1, StackSize());
    EXPECT_EQ("vmInfinitePlaneFromPoints 22 cannot define thin direction because input points are be spherically "
              "symmetric",
              Top());
    EXPECT_EQ(1, vmInfinitePlaneFromPoints(1e-12, 2, adCube, c, d1, d2, nrm));
    EXPECT_EQ("vmInfinitePlaneFromPoints 1 Point number is less than 3", Top());
    EXPECT_EQ(2, vmInfinitePlaneFromPoints(1e-12, 3, nullptr, c, d1, d2, nrm));
    EXPECT_EQ("vmInfinitePlaneFromPoints 2 NULL pointer", Top());
    EXPECT_EQ(1, vmInfinitePlaneFromPointsEx7(1e-12, 2, adCube, c, d1, d2, nrm));
    EXPECT_EQ("vmInfinitePlaneFromPointsEx7 1 Point number is less than 3", Top());
    // all points in one place: no thin direction
    const double adSame[] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(13, vmInfinitePlaneFromPointsEx7(1e-12, 3, adSame, c, d1, d2, nrm));
    EXPECT_EQ("vmInfinitePlaneFromPointsEx7 1 cannot define thin direction because input points are be spherically "
              "symmetric",
              Top());
    EXPECT_EQ(0, StackSize());
}

TEST_F(VmPlane, Ex7FollowsTheBestFitLine)
{
    // points of z = 0 scattered closely about y = 2 x
    std::vector<double> zPts;
    for (int i = 0; i < 9; ++i) {
        const double x = i - 4.0;
        const double e = (i % 3 - 1) * 0.01;
        zPts.push_back(x);
        zPts.push_back(2.0 * x + e);
        zPts.push_back(0.0);
    }
    double p[3], d1[3], d2[3], nrm[3];
    ASSERT_EQ(0, vmInfinitePlaneFromPointsEx7(1e-12, 9, zPts.data(), p, d1, d2, nrm));
    EXPECT_NEAR(1.0, std::fabs(nrm[2]), 1e-12);
    const double adL[3] = {1 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0};
    EXPECT_NEAR(1.0, std::fabs(Dot(d1, adL)), 1e-5);
    EXPECT_NEAR(0.0, Dot(d1, d2), 1e-12);
    EXPECT_NEAR(0.0, p[2], 1e-12);

    double q[3], dir[3], perp[3], dResid = 0.0;
    const double adC[3] = {0, 0, 0}, adN[3] = {0, 0, 1}, adX[3] = {1, 0, 0}, adY[3] = {0, 1, 0};
    // exactly on y = 2 x + 1 about the origin: b0 = 1, b1 = 2, no residual
    const double adLine[] = {-1, -1, 0, 0, 1, 0, 1, 3, 0};
    ASSERT_EQ(0, st_CalcAxisVector(1e-12, 3, adLine, adC, adN, adX, adY, q, dir, perp, &dResid));
    EXPECT_NEAR(1.0, q[1], 1e-12);
    EXPECT_NEAR(adL[0], dir[0], 1e-12);
    EXPECT_NEAR(adL[1], dir[1], 1e-12);
    EXPECT_NEAR(-adL[1], perp[0], 1e-12);
    EXPECT_NEAR(0.0, dResid, 1e-20);
    // no spread along ax1: -1, not logged
    const double adVertical[] = {0, 0, 0, 0, 1, 0, 0, 2, 0};
    EXPECT_EQ(-1, st_CalcAxisVector(1e-12, 3, adVertical, adC, adN, adX, adY, q, dir, perp, &dResid));
    EXPECT_EQ(0, StackSize());
    EXPECT_EQ(1, st_CalcAxisVector(1e-12, 0, adVertical, adC, adN, adX, adY, q, dir, perp, &dResid));
    EXPECT_EQ("st_CalcAxisVector 1 Illegal input", Top());
}
