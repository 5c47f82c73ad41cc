/*
 * Checks the fitting and transform routines on synthetic data whose answers are known in closed
 * form. A generator samples a cone of chosen apex, axis and half angle with exact normals. The
 * cone test feeds each routine's result to the next, from apex to axis to adjusted apex to frame,
 * so an early error shows up in the later steps too. With half angle 0 the same generator supplies
 * a cylinder, the case in which no apex may be reported. Directions whose sign is open are
 * compared by absolute dot product.
 */
#include "vuq_mosaic/Dravok/primitive/fs_PrimitiveGeom.h"

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Triple i of nrm is the unit normal at triple i of pts, so both arrays must grow together.
struct Cloud {
    std::vector<double> pts, nrm;
};

// A right circular cone with apex a, unit axis d and half angle alpha,
// sampled over part of its circumference with its outward normals.
Cloud Cone(const double a[3], const double d[3], double alpha, double dSweep)
{
    // Removing from the x axis its part along d leaves a vector across the axis. A d along x would
    // leave nothing to normalise, so callers must pass another direction.
    double u[3] = {1.0, 0.0, 0.0}, v[3];
    const double ud = srfitDot(u, d);
    for (int k = 0; k < 3; ++k)
        u[k] -= ud * d[k];
    srfitNormalizeVector(u);
    srfitCross(d, u, v);
    Cloud z;
    for (int i = 0; i < 8; ++i)
        for (int j = 1; j <= 5; ++j) {
            // Angles stop one step short of dSweep, so a full turn repeats no point and its radial
            // normal parts cancel. Heights run from 0.5 to 2.5.
            const double t = dSweep * i / 8.0, h = 0.5 * j;
            const double r = h * std::tan(alpha);
            double p[3], q[3];
            for (int k = 0; k < 3; ++k) {
                const double radial = std::cos(t) * u[k] + std::sin(t) * v[k];
                p[k] = a[k] + h * d[k] + r * radial;
                // This is at right angles to the generating line cos(alpha) d + sin(alpha) radial
                // and leans back toward the apex side; both terms together have length 1.
                q[k] = std::cos(alpha) * radial - std::sin(alpha) * d[k];
            }
            z.pts.insert(z.pts.end(), p, p + 3);
            z.nrm.insert(z.nrm.end(), q, q + 3);
        }
    return z;
}

} // namespace

TEST(FsPrimitiveGeom, ConeApexAxisAndHalfAngle)
{
    const double apex[3] = {1.0, -2.0, 0.5};
    double d[3] = {0.2, 0.3, 1.0};
    srfitNormalizeVector(d);
    const double alpha = 25.0 * kPi / 180.0;
    // Three quarters of a turn leaves a mean normal with a part across the axis, which the frame
    // needs for its y direction.
    Cloud z = Cone(apex, d, alpha, 1.5 * kPi);
    const int n = int(z.pts.size() / 3);

    int32_t bFound = 0;
    double a[3], ax[3], p[3];
    ASSERT_EQ(0, fs_FitConeApex(n, z.pts.data(), z.nrm.data(), &bFound, a));
    ASSERT_EQ(1, bFound);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(apex[k], a[k], 1e-10);
    ASSERT_EQ(0, fs_FitConeAxis(n, z.pts.data(), z.nrm.data(), a, &bFound, ax));
    ASSERT_EQ(1, bFound);
    EXPECT_NEAR(1.0, std::fabs(srfitDot(ax, d)), 1e-12);
    ASSERT_EQ(0, fs_AdjustApexOnAxis(n, z.pts.data(), z.nrm.data(), a, ax, p));
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(apex[k], p[k], 1e-10);

    double dDist = 0, dAngle = 0, f[9];
    // Handing in the axis pointing away from the points shows that the frame turns it back by
    // itself.
    const double flipped[3] = {-ax[0], -ax[1], -ax[2]};
    ASSERT_EQ(0, fs_CalcConeFrame(n, z.pts.data(), z.nrm.data(), p, flipped, &dDist, &dAngle, f));
    EXPECT_NEAR(25.0, dAngle, 1e-9);
    EXPECT_NEAR(1.5 * std::tan(alpha), dDist, 1e-10); // mean height 1.5
    EXPECT_NEAR(1.0, srfitDot(f + 6, d), 1e-12);         // turned toward the points
    double c[3];
    srfitCross(f, f + 3, c);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(f[6 + k], c[k], 1e-12);

    // Normals all round the axis sum along it: the frame is still orthonormal.
    Cloud full = Cone(apex, d, alpha, 2.0 * kPi);
    // Both clouds hold 8 x 5 points, so n still fits the second one.
    ASSERT_EQ(0, fs_CalcConeFrame(n, full.pts.data(), full.nrm.data(), apex, d, &dDist, &dAngle, f));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(i == j ? 1.0 : 0.0, srfitDot(f + 3 * i, f + 3 * j), 1e-12);
    const double zero[3] = {0, 0, 0};
    EXPECT_EQ(1, fs_CalcConeFrame(n, full.pts.data(), full.nrm.data(), apex, zero, &dDist, &dAngle, f));
}

TEST(FsPrimitiveGeom, CylinderHasNoApexAndItsAxisIsTheLeastNormalDirection)
{
    double d[3] = {1.0, 2.0, -0.5};
    srfitNormalizeVector(d);
    Cloud z = Cone(std::vector<double>{0.0, 1.0, 2.0}.data(), d, 0.0, 1.2 * kPi); // half angle 0: normals radial
    // Give the cylinder a radius: move the points outward along their normals.
    for (size_t i = 0; i < z.pts.size(); ++i)
        z.pts[i] += 3.0 * z.nrm[i];
    const int n = int(z.pts.size() / 3);
    // A start value other than 0 or 1 proves that the routine writes the flag itself.
    int32_t bFound = 7;
    double a[3];
    ASSERT_EQ(0, fs_FitConeApex(n, z.pts.data(), z.nrm.data(), &bFound, a));
    EXPECT_EQ(0, bFound);

    std::vector<double> w(size_t(n), 1.0);
    double f[9];
    ASSERT_EQ(0, fs_CalcNormalFrame(n, z.nrm.data(), w.data(), f));
    EXPECT_NEAR(1.0, std::fabs(srfitDot(f + 6, d)), 1e-12);
    double sn[3] = {};
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            sn[k] += z.nrm[size_t(3 * i + k)];
    EXPECT_GT(srfitDot(f, sn), 0.0);
    double c[3];
    srfitCross(f, f + 3, c);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(f[6 + k], c[k], 1e-12);

    // Normals all across the axis: no apex on the axis line to choose.
    double p[3];
    EXPECT_EQ(1, fs_AdjustApexOnAxis(n, z.pts.data(), z.nrm.data(), a, d, p));
}

TEST(FsPrimitiveGeom, CircleFitOfArcsLinesAndTooFewPoints)
{
    // An arc of radius 2.5 about (1, -3), weighted, and with one point
    // off the circle given weight 0.
    std::vector<double> pts, w;
    for (int i = 0; i < 12; ++i) {
        // The angles run from 0.1 to 2.3 radians, so the fit sees only about a third of the
        // circle.
        const double t = 0.1 + 0.2 * i;
        pts.insert(pts.end(), {1.0 + 2.5 * std::cos(t), -3.0 + 2.5 * std::sin(t)});
        w.push_back(1.0 + 0.1 * i);
    }
    pts.insert(pts.end(), {10.0, 10.0});
    w.push_back(0.0);
    int32_t bFound = 0;
    double r = 0, c[2], k[4];
    ASSERT_EQ(0, fs_FitCircle2D(13, pts.data(), w.data(), &bFound, &r, c, k));
    ASSERT_EQ(1, bFound);
    EXPECT_NEAR(2.5, r, 1e-9);
    EXPECT_NEAR(1.0, c[0], 1e-9);
    EXPECT_NEAR(-3.0, c[1], 1e-9);
    EXPECT_NEAR(1.0, k[1] * k[1] + k[2] * k[2] - 4 * k[0] * k[3], 1e-12);
    EXPECT_NEAR(0.0, k[0] * 1.25 + k[1] * 1.0 + k[2] * -0.5 + k[3], 1e-9); // (1, -0.5) lies on it

    // A count of 12 leaves out the stray thirteenth point, which has no weight of 0 to cancel it
    // here.
    ASSERT_EQ(0, fs_FitCircle2DUnweighted(12, pts.data(), &bFound, &r, c, k));
    EXPECT_NEAR(2.5, r, 1e-9);

    // Points on the line y = 2x + 1: radius 1e10, centre that far across.
    std::vector<double> line;
    for (int i = 0; i < 6; ++i)
        line.insert(line.end(), {0.5 * i, 1.0 + 1.0 * i});
    ASSERT_EQ(0, fs_FitCircle2DUnweighted(6, line.data(), &bFound, &r, c, k));
    ASSERT_EQ(1, bFound);
    EXPECT_EQ(1e10, r);
    // The mean of the six points, from (0, 1) to (2.5, 6); the far centre is measured from here.
    const double g[2] = {1.25, 3.5};
    const double dx = c[0] - g[0], dy = c[1] - g[1];
    EXPECT_NEAR(1e10, std::sqrt(dx * dx + dy * dy), 1e-3);
    EXPECT_NEAR(0.0, (dx * 1.0 + dy * 2.0) / 1e10, 1e-12); // across the line

    bFound = 5;
    EXPECT_EQ(0, fs_FitCircle2DUnweighted(2, line.data(), &bFound, &r, c, k));
    EXPECT_EQ(0, bFound);
}

TEST(FsPrimitiveGeom, NarrowestAngleInterval)
{
    struct Case {
        const char* name;
        std::vector<double> angles;
        int shifts;
        double lo, hi; // covering interval in the unshifted angles, modulo 360
    };
    // With 12 shifts, 350 and 10 are covered by 20 degrees across zero. The single shift 0 cannot
    // see that and gives 340. Three angles 120 apart need 240 wherever the turn is cut.
    const Case aCase[] = {
        {"across zero", {350.0, 10.0}, 12, -10.0, 10.0},
        {"inside one turn", {40.0, 95.0, 60.0}, 12, 40.0, 95.0},
        {"one shift only", {350.0, 10.0}, 1, 10.0, 350.0},
        {"wide spread", {0.0, 120.0, 240.0}, 12, 0.0, 240.0},
    };
    for (const Case& k : aCase) {
        double s = 0, lo = 0, hi = 0;
        ASSERT_EQ(0, fs_CalcMinAngleRange(int32_t(k.angles.size()), k.angles.data(), k.shifts, &s, &lo, &hi))
            << k.name;
        EXPECT_NEAR(k.hi - k.lo, hi - lo, 1e-12) << k.name;
        // The routine may return the interval a whole turn away from the expected one, so starts
        // are compared modulo 360. A start of 350 against -10 gives 1080, which reduces to 0; the
        // fmin below also accepts a remainder just under 360.
        const double start = std::fmod(s + lo - k.lo + 720.0, 360.0);
        EXPECT_NEAR(0.0, std::fmin(start, 360.0 - start), 1e-9) << k.name;
        for (double a : k.angles) {
            const double t = std::fmod(a - (s + lo) + 720.0, 360.0);
            EXPECT_LE(t, hi - lo + 1e-9) << k.name;
        }
    }
    double s, lo, hi;
    const double one = 5.0;
    // Each call breaks one precondition alone: no angles, then no shifts.
    EXPECT_EQ(1, fs_CalcMinAngleRange(0, &one, 12, &s, &lo, &hi));
    EXPECT_EQ(1, fs_CalcMinAngleRange(1, &one, 0, &s, &lo, &hi));
}

TEST(FsPrimitiveGeom, LocalAndGlobalPointsRoundTrip)
{
    const double o[3] = {1.0, 2.0, 3.0};
    const double h = std::sqrt(0.5);
    // The rows are the local axes, here turned 45 degrees about z. The offset (1, 1, 2) therefore
    // becomes (2h, 0, 2), all of its xy part falling on the first axis.
    const double axes[9] = {h, h, 0.0, -h, h, 0.0, 0.0, 0.0, 1.0};
    const double p[3] = {2.0, 3.0, 5.0};
    double l[3], q[3];
    fs_GlobalToLocalPoint(p, o, axes, l);
    EXPECT_NEAR(2.0 * h, l[0], 1e-15);
    EXPECT_NEAR(0.0, l[1], 1e-15);
    EXPECT_NEAR(2.0, l[2], 1e-15);
    fs_LocalToGlobalPoint(l, o, axes, q);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(p[k], q[k], 1e-15);
}
