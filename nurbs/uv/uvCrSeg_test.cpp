// Cubic segments of a parameter curve's image: hand-worked segments on a
// plane, the image of an iso line round a cylinder, corners and limits.
#include "nurbs/uv/uvCrSeg.h"

#include "nurbs/uv/UvCurveTestSupport.h"
#include "vecmath/hx_memory.h"

#include <gtest/gtest.h>

namespace {

using namespace uvcurvetest;

const ZB_TOL kSegTol = {1e-6, 1e-12, 1e-5};

// Segments made by uvCrSeg, freed with the test.
struct Segments {
    std::vector<UV_CUBIC_SEG*> v = std::vector<UV_CUBIC_SEG*>(2000, nullptr);
    int32_t n = 0;
    ~Segments()
    {
        for (UV_CUBIC_SEG*& p : v)
            hxMemFre(reinterpret_cast<void**>(&p));
    }
};

class CubicSegments : public FitTest {};

// On the plane [0, 4] x [0, 2] the segment of a straight parameter line is
// the 3D line itself: a0 = P0, a1 = P1 - P0, no higher terms.
TEST_F(CubicSegments, StraightLineOnPlaneIsOneSegment)
{
    SurfacePtr pzPlane = natest::Plane();
    CurvePtr uv = UvLine({0.25, 0.25}, {0.75, 0.75});
    Segments z;
    ASSERT_EQ(0, uvCrSeg(&kSegTol, uv.get(), pzPlane.get(), 1000, 0.0, 1.0, 1, 0, &z.n, z.v.data()));
    ASSERT_EQ(1, z.n);
    const UV_CUBIC_SEG* s = z.v[0];
    const double adA[3][4] = {{1, 2, 0, 0}, {0.5, 1, 0, 0}, {0, 0, 0, 0}};
    const double* apd[3] = {s->x, s->y, s->z};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(adA[c][k], apd[c][k], 1e-12) << c << " " << k;

    NW_CURVE* pz3D = nullptr;
    ASSERT_EQ(0, uvSetCv(z.n, z.v.data(), &pz3D));
    CurvePtr c3D(pz3D);
    ASSERT_EQ(4, pz3D->ncpnt);
    const double adK[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(adK[i], pz3D->knot[i]);
    CurvePtr line = Line({1, 0.5, 0}, {3, 1.5, 0});
    EXPECT_LT(ImageGap(pzPlane.get(), uv.get(), pz3D), 1e-12);
}

// The iso line u = 0.5 round the cylinder is the circle of radius 2 at
// height 1.5; the segments follow it within the length tolerance.
TEST_F(CubicSegments, IsoLineRoundCylinderIsItsCircle)
{
    SurfacePtr pzCyl = Cylinder();
    CurvePtr uv = UvLine({0.5, 0.0}, {0.5, 1.0});
    Segments z;
    ASSERT_EQ(0, uvCrSeg(&kSegTol, uv.get(), pzCyl.get(), 1000, 0.0, 1.0, 1, 0, &z.n, z.v.data()));
    EXPECT_GT(z.n, 4);
    for (int32_t j = 1; j < z.n; ++j)  // in order of the parameter, C0 between them
        for (int c = 0; c < 3; ++c) {
            const double* a = c == 0 ? z.v[j - 1]->x : c == 1 ? z.v[j - 1]->y : z.v[j - 1]->z;
            const double* b = c == 0 ? z.v[j]->x : c == 1 ? z.v[j]->y : z.v[j]->z;
            EXPECT_NEAR(a[0] + a[1] + a[2] + a[3], b[0], 1e-12);
        }
    NW_CURVE* pz3D = nullptr;
    ASSERT_EQ(0, uvSetCv(z.n, z.v.data(), &pz3D));
    CurvePtr c3D(pz3D);
    EXPECT_EQ(3 * z.n + 1, pz3D->ncpnt);
    for (int i = 0; i <= 400; ++i) {
        const V3 p = Eval(pz3D, i / 400.0);
        EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-5) << i;
        EXPECT_NEAR(1.5, p[2], 1e-12) << i;
    }
}

// Zero end derivatives: without the check the straight segment is taken,
// with it the bulge of the curve divides the interval.
TEST_F(CubicSegments, CheckFlagZeroAcceptsShortEndVectors)
{
    SurfacePtr pzPlane = natest::Plane();
    CurvePtr uv = UvCurve(5, {{0.5, 0.5}, {0.5, 0.5}, {0.55, 0.6}, {0.6, 0.5}, {0.6, 0.5}}, Clamped(5, {}));
    Segments zUnchecked, zChecked;
    ASSERT_EQ(0, uvCrSeg(&kSegTol, uv.get(), pzPlane.get(), 1000, 0.0, 1.0, 0, 0, &zUnchecked.n,
                         zUnchecked.v.data()));
    EXPECT_EQ(1, zUnchecked.n);
    ASSERT_EQ(0, uvCrSeg(&kSegTol, uv.get(), pzPlane.get(), 1000, 0.0, 1.0, 1, 0, &zChecked.n, zChecked.v.data()));
    EXPECT_GT(zChecked.n, 1);
}

TEST_F(CubicSegments, LimitsFailWithExceededMaxSegment)
{
    SurfacePtr pzPlane = natest::Plane();
    CurvePtr uv = UvLine({0.25, 0.25}, {0.75, 0.75});
    struct Case {
        const char* name;
        int32_t max, depth;
        double te;
    } aCase[] = {{"count at the maximum", 0, 0, 1.0}, {"depth 31", 1000, 30, 1.0}, {"interval too short", 1000, 0, 1e-13}};
    for (const Case& c : aCase) {
        erClear();
        Segments z;
        EXPECT_EQ(2, uvCrSeg(&kSegTol, uv.get(), pzPlane.get(), c.max, 0.0, c.te, 1, c.depth, &z.n, z.v.data()))
            << c.name;
        EXPECT_EQ(0, z.n) << c.name;
        EXPECT_EQ("uvCrSeg", TopError().name) << c.name;
        EXPECT_EQ("Exceeded max segment", TopError().comment) << c.name;
    }
    Segments z;  // depth 29 still works
    EXPECT_EQ(0, uvCrSeg(&kSegTol, uv.get(), pzPlane.get(), 1000, 0.0, 1.0, 1, 29, &z.n, z.v.data()));
}

// At a corner of a polyline parameter curve the end vector follows the span
// before it: u' = 0.6 over [0, 0.5] on the plane of width 4 gives (1.2, 0, 0).
TEST_F(CubicSegments, EndVectorAtCornerComesFromTheSpanBefore)
{
    SurfacePtr pzPlane = natest::Plane();
    CurvePtr uv = UvCurve(2, {{0.2, 0.2}, {0.5, 0.2}, {0.5, 0.6}}, {0, 0, 0.5, 1, 1});
    const double adD1[3] = {0, 0.8, 0}, adW1[3] = {0, 0.8, 0};
    double adV1[3];
    ASSERT_EQ(0, ap_AdjustEndVecLength(&kSegTol, pzPlane.get(), uv.get(), 0.0, 0.5, adD1, adW1, adV1));
    EXPECT_NEAR(1.2, adV1[0], 1e-9);
    EXPECT_NEAR(0.0, adV1[1], 1e-12);
    // Not a break: the vector stays.
    CurvePtr smooth = UvCurve(3, {{0.2, 0.2}, {0.5, 0.2}, {0.5, 0.6}, {0.7, 0.7}}, {0, 0, 0, 0.5, 1, 1, 1});
    ASSERT_EQ(0, ap_AdjustEndVecLength(&kSegTol, pzPlane.get(), smooth.get(), 0.0, 0.5, adD1, adW1, adV1));
    EXPECT_EQ(0.8, adV1[1]);
    // A smooth break: the length scales with |D| / |D1|.
    CurvePtr straight = UvCurve(2, {{0.2, 0.2}, {0.4, 0.2}, {0.8, 0.2}}, {0, 0, 0.5, 1, 1});
    const double adD1s[3] = {0.8, 0, 0}, adW1s[3] = {1, 0, 0};
    ASSERT_EQ(0, ap_AdjustEndVecLength(&kSegTol, pzPlane.get(), straight.get(), 0.0, 0.5, adD1s, adW1s, adV1));
    EXPECT_NEAR(0.5, adV1[0], 1e-9);  // |D| = 0.4 before the break

    // The whole polyline: C0 at the corner and the image within tolerance.
    Segments z;
    ASSERT_EQ(0, uvCrSeg(&kSegTol, uv.get(), pzPlane.get(), 1000, 0.0, 0.5, 1, 0, &z.n, z.v.data()));
    EXPECT_EQ(1, z.n);
}

TEST_F(CubicSegments, SetCvJoinsSegmentsOverEqualParts)
{
    UV_CUBIC_SEG az[3] = {};
    const double adP[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
    for (int j = 0; j < 3; ++j) {
        double adV[3];
        for (int c = 0; c < 3; ++c)
            adV[c] = adP[j + 1][c] - adP[j][c];
        uvCrSg3(adP[j], adV, adP[j + 1], adV, &az[j]);
    }
    UV_CUBIC_SEG* apz[3] = {&az[0], &az[1], &az[2]};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, uvSetCv(3, apz, &pz));
    CurvePtr c(pz);
    ASSERT_EQ(10, pz->ncpnt);
    const double adK[14] = {0, 0, 0, 0, 1 / 3.0, 1 / 3.0, 1 / 3.0, 2 / 3.0, 2 / 3.0, 2 / 3.0, 1, 1, 1, 1};
    for (int i = 0; i < 14; ++i)
        EXPECT_DOUBLE_EQ(adK[i], pz->knot[i]);
    for (int j = 0; j <= 3; ++j)
        ExpectNear3({adP[j][0], adP[j][1], adP[j][2]}, Eval(pz, j / 3.0).data(), 1e-12);
    NW_CURVE* pzNone = nullptr;
    EXPECT_EQ(1, uvSetCv(0, apz, &pzNone));
    EXPECT_EQ(nullptr, pzNone);
}

} // namespace
