#include "vuq_mosaic/Dravok/frame/pnts_LocalFrame.h"

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct PointSet {
    std::vector<double> points, normals;
    int32_t Count() const { return int32_t(points.size() / 3); }
    void Add(const double p[3], const double nrm[3])
    {
        points.insert(points.end(), p, p + 3);
        normals.insert(normals.end(), nrm, nrm + 3);
    }
};

// A grid of nx x ny points spaced 1 along a and 0.25 along b (a, b unit
// and orthogonal), lifted by h(i, j) along c = a x b, normals c.
PointSet Grid(const double a[3], const double b[3], int nx, int ny, double (*h)(int, int))
{
    double c[3];
    srfitCross(a, b, c);
    PointSet s;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            double p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = 5.0 + i * a[k] + 0.25 * j * b[k] + h(i, j) * c[k];
            s.Add(p, c);
        }
    return s;
}

void Centroid(const PointSet& s, double c[3])
{
    c[0] = c[1] = c[2] = 0.0;
    for (int32_t i = 0; i < s.Count(); ++i)
        for (int k = 0; k < 3; ++k)
            c[k] += s.points[size_t(3 * i + k)] / s.Count();
}

void ExpectRightHandedFrame(const double* ax, const double m[3])
{
    double c[3];
    srfitCross(ax, ax + 3, c);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(c[k], ax[6 + k], 1e-12);
        EXPECT_EQ(m[k], ax[6 + k]); // z is the given normal itself
    }
    EXPECT_NEAR(0.0, srfitDot(ax, ax + 3), 1e-12);
    EXPECT_NEAR(1.0, srfitDot(ax, ax), 1e-12);
}

double Flat(int, int)
{
    return 0.0;
}

double Wavy(int i, int j)
{
    return 0.05 * std::sin(0.7 * i + 1.3 * j);
}

} // namespace

TEST(PntsLocalFrame, FlatPatchTakesItsLongDirectionAsX)
{
    const double s2 = std::sqrt(0.5);
    const struct {
        const char* name;
        double a[3], b[3];
        double (*h)(int, int);
    } cases[] = {
        {"axis-aligned", {1, 0, 0}, {0, 1, 0}, Flat},
        {"tilted", {s2, s2, 0}, {0, 0, 1}, Flat},
        {"tilted and wavy", {s2, 0, -s2}, {0, 1, 0}, Wavy},
    };
    for (const auto& c : cases) {
        // 64 points: all of them enter the scatter, which is then symmetric.
        const PointSet s = Grid(c.a, c.b, 16, 4, c.h);
        double m[3], ctr[3];
        srfitCross(c.a, c.b, m);
        Centroid(s, ctr);
        double ax[9];
        ASSERT_EQ(0, pntsCalcLocalFrame(s.Count(), s.points.data(), s.normals.data(), m, ctr, ax)) << c.name;
        ExpectRightHandedFrame(ax, m);
        // The grid spreads 15 along a and 0.75 along b: x is +-a.
        EXPECT_NEAR(1.0, std::fabs(srfitDot(ax, c.a)), 1e-9) << c.name;
    }
}

TEST(PntsLocalFrame, StrayNormalsAreFilteredBeforeThePlaneDecides)
{
    // A long strip along x in the plane z = 0 with normal +z, plus a wall of
    // points rising in z whose normals point along y. Unfiltered, the best
    // plane is tilted; after filtering the strip alone decides.
    PointSet s;
    const double up[3] = {0, 0, 1}, side[3] = {0, 1, 0};
    for (int i = 0; i < 70; ++i) {
        const double p[3] = {double(i % 35), 0.2 * (i / 35), 0.0};
        s.Add(p, up);
    }
    for (int i = 0; i < 30; ++i) {
        const double p[3] = {0.5 * (i % 6), 0.0, 3.0 + 4.0 * (i / 6)};
        s.Add(p, side);
    }
    double ctr[3], mean[3], axes[9];
    Centroid(s, ctr);
    ASSERT_EQ(0, srfitPrincipalAxes3D(PNTS_SAMPLE_CAP, s.Count(), s.points.data(), mean, axes));
    EXPECT_LT(std::fabs(axes[8]), 0.9510565); // the unfiltered plane test fails
    double ax[9];
    ASSERT_EQ(0, pntsCalcLocalFrame(s.Count(), s.points.data(), s.normals.data(), up, ctr, ax));
    ExpectRightHandedFrame(ax, up);
    // All points, the wall's too, enter the in-plane spread; the wall sits
    // near x = 1.25 and turns x only slightly.
    EXPECT_NEAR(1.0, std::fabs(ax[0]), 1e-4);
}

TEST(PntsLocalFrame, PrincipalAxesSampleEveryFourthOf200Points)
{
    // Points 0, 4, 8, ... lie on the x axis; the others, never sampled, far
    // out along y. The scatter must see only the x axis.
    std::vector<double> p;
    for (int i = 0; i < 200; ++i) {
        if (i % 4 == 0)
            p.insert(p.end(), {double(i), 0.0, 0.0});
        else
            p.insert(p.end(), {0.0, 1000.0 * i, 0.0});
    }
    double mean[3], axes[9];
    ASSERT_EQ(0, srfitPrincipalAxes3D(PNTS_SAMPLE_CAP, 200, p.data(), mean, axes));
    EXPECT_DOUBLE_EQ(98.0, mean[0]); // mean of 0, 4, ..., 196
    EXPECT_EQ(0.0, mean[1]);
    EXPECT_NEAR(1.0, std::fabs(axes[0]), 1e-12);

    std::vector<double> q;
    for (int i = 0; i < 200; ++i)
        q.insert(q.end(), {i % 4 == 0 ? 3.0 * i : 0.0, i % 4 == 0 ? -1.0 * i : 1e5});
    double mean2[2], axes2[4];
    ASSERT_EQ(0, srfitPrincipalAxes2D(PNTS_SAMPLE_CAP, 200, q.data(), mean2, axes2));
    EXPECT_NEAR(3.0 / std::sqrt(10.0), std::fabs(axes2[0]), 1e-12);
    EXPECT_GT(axes2[0] * axes2[3] - axes2[1] * axes2[2], 0.0);
}

TEST(PntsLocalFrame, DegenerateInputGetsACode)
{
    const double p[3] = {0, 0, 0}, m[3] = {0, 0, 1}, zero[3] = {0, 0, 0};
    double ax[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(1, pntsCalcLocalFrame(0, p, p, m, p, ax));
    EXPECT_EQ(2, pntsCalcLocalFrame(1, p, m, zero, p, ax));
    EXPECT_EQ(7.0, ax[0]);
    // One point: any frame around m will do, but it must be a frame.
    ASSERT_EQ(0, pntsCalcLocalFrame(1, p, m, m, p, ax));
    ExpectRightHandedFrame(ax, m);
    double mean[3], axes[9];
    EXPECT_EQ(1, srfitPrincipalAxes3D(PNTS_SAMPLE_CAP, 0, p, mean, axes));
}

TEST(PntsLocalFrame, HeapSortOfDoubles)
{
    double v[8] = {3.5, -1, 2, 2, 1e-300, -1e300, 7, 0};
    srfitHeapSort(8, v);
    for (int i = 1; i < 8; ++i)
        EXPECT_LE(v[i - 1], v[i]);
    EXPECT_EQ(-1e300, v[0]);
    EXPECT_EQ(7.0, v[7]);
}
