#include "nurbs/vm/vm_plane.h"

#include "nurbs/vm/vm_equation.h"
#include "nurbs/vm/vm_testing.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vec3_internal.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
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

// Points on one line or in one place span no plane, and spherically
// symmetric ones have no thin direction: refused, with one entry. Within a
// tenth of the point tolerance, or where only rounding parts them.
TEST_F(VmPlane, CollinearAndCoincidentPointsAreRefused)
{
    const std::string acCollinear =
        "vmInfinitePlaneFromPoints 22 cannot define thin direction because input points are collinear";
    const std::string acSame =
        "vmInfinitePlaneFromPoints 22 cannot define thin direction because input points are be spherically symmetric";
    const struct {
        const char* what;
        double T;
        std::vector<double> pts;
        const std::string& entry;
    } aCase[] = {
        {"on a line", 1e-6, {0, 0, 0, 1, 2, 2, 2, 4, 4, 3, 6, 6}, acCollinear},
        {"on a line, no point tolerance", 0.0, {0, 0, 0, 1, 2, 2, 2, 4, 4, 3, 6, 6}, acCollinear},
        {"on a line within a tenth of it", 1e-6, {0, 0, 0, 1, 2e-8, 0, 2, -1e-8, 3e-8, 3, 0, -2e-8}, acCollinear},
        {"far out on a line, rounding only", 0.0, {1e6 + 0.1, 2e6 + 0.2, 0.3, 1e6 + 0.4, 2e6 + 0.8, 1.2, 1e6 + 0.7,
                                                   2e6 + 1.4, 2.1}, acCollinear},
        {"corners of a cube", 1e-6, {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1}, acSame},
        {"corners of a cube, no point tolerance", 0.0,
         {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1}, acSame},
        {"corners of a regular tetrahedron", 1e-6, {0, 0, 0.5, 1, 0, -0.5, 1, 1, 0.5, 0, 1, -0.5}, acSame},
        {"corners of a regular octahedron about (3, -2, 7)", 1e-6,
         {5, -2, 7, 1, -2, 7, 3, 0, 7, 3, -4, 7, 3, -2, 9, 3, -2, 5}, acSame},
        {"one place", 1e-6, {1, 1, 1, 1, 1, 1, 1, 1, 1}, acSame},
        {"one place within a tenth of it", 1e-6, {1, 1, 1, 1 + 5e-8, 1, 1, 1, 1 - 5e-8, 1, 1, 1, 1 + 5e-8}, acSame},
        {"one place far out, no point tolerance", 0.0, {1e6 / 3, 1e6 / 7, 1e6 / 9, 1e6 / 3, 1e6 / 7, 1e6 / 9, 1e6 / 3,
                                                        1e6 / 7, 1e6 / 9}, acSame},
    };
    for (const auto& k : aCase) {
        zbGetThreadContext()->zTol.pnttol = k.T;
        double c[3], d1[3], d2[3], nrm[3];
        const int n = static_cast<int>(k.pts.size() / 3);
        EXPECT_EQ(22, vmInfinitePlaneFromPoints(1e-12, n, k.pts.data(), c, d1, d2, nrm)) << k.what;
        EXPECT_EQ(1, StackSize()) << k.what;
        EXPECT_EQ(k.entry, Top()) << k.what;
        erClear();
    }
}

// Where two spreads are equal the least-squares normal may not be unique;
// the fit still gives a plane through the centroid that fits as well as
// any: the normal of the unique thin direction where there is one (a
// square, also with no point tolerance and turned so that its two spreads
// differ only by rounding), else the direction of the points' vector area
// across the long axis (a thin rod whose two small spreads are equal).
TEST_F(VmPlane, EqualSpreadsStillGiveABestFitPlane)
{
    const double a = 0.3, ca = std::cos(a), sa = std::sin(a);
    // Rotation about (1, 1, 1) / sqrt(3) by 0.3 applied to a point.
    const auto Turn = [&](double x, double y, double z, std::vector<double>& v) {
        const double u[3] = {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)};
        const double p[3] = {x, y, z};
        double c[3];
        Cross(u, p, c);
        const double d = Dot(u, p);
        for (int k = 0; k < 3; ++k)
            v.push_back(p[k] * ca + c[k] * sa + u[k] * d * (1 - ca));
    };
    const auto Turned = [&](const std::vector<double>& vIn) {
        std::vector<double> v;
        for (size_t i = 0; i < vIn.size(); i += 3)
            Turn(vIn[i], vIn[i + 1], vIn[i + 2], v);
        return v;
    };
    std::vector<double> zUp;
    Turn(0, 0, 1, zUp);
    const std::vector<double> vSquare = {1, 1, 0, -1, 1, 0, -1, -1, 0, 1, -1, 0};
    std::vector<double> vRod;  // rings of four points along z
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            vRod.insert(vRod.end(), {j == 0 ? 0.01 : (j == 2 ? -0.01 : 0.0), j == 1 ? 0.01 : (j == 3 ? -0.01 : 0.0),
                                     i - 2.0});
    const double adZ[3] = {0, 0, 1};
    enum Want { kNormal, kAlong };  // normal = axis (up to sign), dir1 = axis
    const struct {
        const char* what;
        double T;
        std::vector<double> pts;
        const double* axis;
        Want want;
    } aCase[] = {
        {"square", 1e-6, vSquare, adZ, kNormal},
        {"square, no point tolerance", 0.0, vSquare, adZ, kNormal},
        {"turned square, no point tolerance", 0.0, Turned(vSquare), zUp.data(), kNormal},
        {"turned square", 1e-6, Turned(vSquare), zUp.data(), kNormal},
        {"rod of equal small spreads", 0.0, vRod, adZ, kAlong},
    };
    for (const auto& k : aCase) {
        zbGetThreadContext()->zTol.pnttol = k.T;
        double c[3], d1[3], d2[3], nrm[3];
        const int n = static_cast<int>(k.pts.size() / 3);
        ASSERT_EQ(0, vmInfinitePlaneFromPoints(1e-12, n, k.pts.data(), c, d1, d2, nrm)) << k.what << ": " << Top();
        ExpectFrame(d1, d2, nrm);
        double adMean[3] = {0, 0, 0};
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < 3; ++j)
                adMean[j] += k.pts[3 * i + j] / n;
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(adMean[j], c[j], 1e-12) << k.what;
        if (k.want == kAlong) {
            EXPECT_NEAR(1.0, std::fabs(Dot(d1, k.axis)), 1e-12) << k.what;
            EXPECT_NEAR(0.0, Dot(nrm, k.axis), 1e-12) << k.what;
        } else {
            EXPECT_NEAR(1.0, std::fabs(Dot(nrm, k.axis)), 1e-12) << k.what;
        }
        EXPECT_EQ(0, StackSize()) << k.what;
    }
}

// Random planar sets with noise across their plane: the fitted normal
// lies within the noise of the plane they were made on, and no direction
// of a dense sample of the sphere leaves smaller squares of distances from
// the plane through the centroid.
TEST_F(VmPlane, RandomPlanarSetsWithNoiseMatchTheirPlane)
{
    std::mt19937 g(1357);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const auto Unit = [&](double* v) {
        do
            for (int k = 0; k < 3; ++k)
                v[k] = u(g);
        while (Dot(v, v) > 1.0 || Dot(v, v) < 1e-4);
        const double d = std::sqrt(Dot(v, v));
        for (int k = 0; k < 3; ++k)
            v[k] /= d;
    };
    std::vector<std::array<double, 3>> vDir(20000);
    for (auto& m : vDir)
        Unit(m.data());
    for (int iSet = 0; iSet < 24; ++iSet) {
        double adN[3], adA[3], adB[3], adO[3];
        Unit(adN);
        Unit(adA);
        const double h = Dot(adA, adN);
        for (int k = 0; k < 3; ++k)
            adA[k] -= h * adN[k];
        const double dA = std::sqrt(Dot(adA, adA));
        for (int k = 0; k < 3; ++k)
            adA[k] /= dA;
        Cross(adN, adA, adB);
        for (int k = 0; k < 3; ++k)
            adO[k] = 10.0 * u(g);
        const int n = 4 + iSet * 3;
        const double s1 = 1.0 + 0.5 * u(g), s2 = s1 * (0.55 + 0.45 * u(g)), e = 1e-3;
        std::vector<double> v;
        for (int i = 0; i < n; ++i) {
            const double x = s1 * u(g), y = s2 * u(g), z = e * u(g);
            for (int k = 0; k < 3; ++k)
                v.push_back(adO[k] + x * adA[k] + y * adB[k] + z * adN[k]);
        }
        double c[3], d1[3], d2[3], nrm[3];
        ASSERT_EQ(0, vmInfinitePlaneFromPoints(1e-12, n, v.data(), c, d1, d2, nrm)) << iSet << ": " << Top();
        ExpectFrame(d1, d2, nrm);
        EXPECT_LT(1.0 - std::fabs(Dot(nrm, adN)), 1e-3) << iSet;
        const auto Squares = [&](const double* m) {
            double r = 0.0;
            for (int i = 0; i < n; ++i) {
                const double d[3] = {v[3 * i] - c[0], v[3 * i + 1] - c[1], v[3 * i + 2] - c[2]};
                r += Dot(d, m) * Dot(d, m);
            }
            return r;
        };
        const double dFit = Squares(nrm);
        EXPECT_LE(dFit, Squares(adN) * (1 + 1e-12)) << iSet;
        for (const auto& m : vDir)
            ASSERT_LE(dFit, Squares(m.data()) * (1 + 1e-12)) << iSet;
    }
}

TEST_F(VmPlane, FailuresPushOneEntry)
{
    const double adCube[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1};
    double c[3], d1[3], d2[3], nrm[3];
    const double adFar[] = {0, 0, 0, 1, 0, 0, 0, 1, 1e308 * 10};
    EXPECT_EQ(11, vmInfinitePlaneFromPoints(1e-12, 3, adFar, c, d1, d2, nrm));
    EXPECT_EQ(1, StackSize());
    EXPECT_EQ("vmInfinitePlaneFromPoints 11 points are not finite", Top());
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

// Twelve points on a circle of radius 2 far from the origin, in the plane of
// normal (1, 1, 1): the two in-plane spreads are equal, and the fit works on
// the points about their centroid, so the offset costs no accuracy.
TEST_F(VmPlane, ACircleFarFromTheOriginGivesItsPlane)
{
    const double s = 1.0 / std::sqrt(3.0);
    const double adN[3] = {s, s, s};
    const double adU[3] = {1 / std::sqrt(2.0), -1 / std::sqrt(2.0), 0};
    const double adV[3] = {1 / std::sqrt(6.0), 1 / std::sqrt(6.0), -2 / std::sqrt(6.0)};
    const double adO[3] = {1e4, -5e3, 3e3};
    std::vector<double> zPts;
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * M_PI * i / 12;
        for (int k = 0; k < 3; ++k)
            zPts.push_back(adO[k] + 2 * std::cos(a) * adU[k] + 2 * std::sin(a) * adV[k]);
    }
    for (double dTol : {0.0, 1e-6}) {
        double c[3], d1[3], d2[3], nrm[3];
        ASSERT_EQ(0, vmInfinitePlaneFromPoints(dTol, 12, zPts.data(), c, d1, d2, nrm)) << dTol;
        ExpectFrame(d1, d2, nrm);
        EXPECT_NEAR(1.0, std::fabs(Dot(nrm, adN)), 1e-12) << dTol;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(adO[k], c[k], 1e-9) << dTol;
    }
    EXPECT_EQ(0, StackSize());
}
