// Pole areas: the band at a pole against the arc length measured by brute
// force along the meridian, the strict degeneracy test, and refusals.
#include "nurbs/uv/uvArctic.h"

#include "nurbs/uv/UvSurfaceFixtures.h"

namespace {

using namespace uvtest;

class UvArctic : public UvTest {};

// Arc length along the surface's v = 0 line from u = a to u = b.
double ArcU(const NF_SURFACE* s, double a, double b)
{
    double L = 0.0;
    V3 p = At(s, a, 0.0);
    for (int i = 1; i <= 20000; ++i) {
        const V3 q = At(s, a + (b - a) * i / 20000.0, 0.0);
        L += std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) + (q[2] - p[2]) * (q[2] - p[2]));
        p = q;
    }
    return L;
}

TEST_F(UvArctic, SphereHasBothPolesOnTheUBoundaries)
{
    SurfacePtr pz = Sphere(1.0);
    int32_t iU = -1, iV = -1;
    double adU[2], adV[2];
    ASSERT_EQ(0, uvArctic(pz.get(), 0.01, &iU, &iV, adU, adV));
    EXPECT_EQ(3, iU);
    EXPECT_EQ(0, iV);
    EXPECT_NEAR(0.01, ArcU(pz.get(), 0.0, adU[0]), 2e-4);
    EXPECT_NEAR(0.01, ArcU(pz.get(), adU[1], 1.0), 2e-4);
    EXPECT_EQ(0.0, adV[0]);
    EXPECT_EQ(1.0, adV[1]);
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvArctic, PlaneHasNoPoles)
{
    SurfacePtr pz = Plane(2.0, 3.0);
    int32_t iU = -1, iV = -1;
    double adU[2], adV[2];
    ASSERT_EQ(0, uvArctic(pz.get(), 0.01, &iU, &iV, adU, adV));
    EXPECT_EQ(0, iU);
    EXPECT_EQ(0, iV);
    EXPECT_EQ(0.0, adU[0]);
    EXPECT_EQ(1.0, adU[1]);
    EXPECT_EQ(0.0, adV[0]);
    EXPECT_EQ(1.0, adV[1]);
}

// A quadrilateral whose u0 edge is w long: degenerate only below 2 tp.
TEST_F(UvArctic, DegeneracyIsStrictlyBelowTwicePointTolerance)
{
    struct Case {
        double w;
        int32_t upole;
    };
    for (const Case& c : {Case{2e-6, 0}, Case{1.9e-6, 1}}) {
        SurfacePtr pz = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, c.w, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}},
                                    {0, 0, 1, 1}, {0, 0, 1, 1});
        int32_t iU = -1, iV = -1;
        double adU[2], adV[2];
        ASSERT_EQ(0, uvArctic(pz.get(), 0.01, &iU, &iV, adU, adV)) << c.w;
        EXPECT_EQ(c.upole, iU) << c.w;
        // The longer of the two edges running in u is the v = 0 edge,
        // of length 1: the larger parameter offset is 0.01.
        EXPECT_NEAR(c.upole != 0 ? 0.01 : 0.0, adU[0], 1e-9) << c.w;
    }
}

TEST_F(UvArctic, OffsetIsMeasuredFromTheCurveStart)
{
    // A line of length 10 over [2, 3], with an empty span before it.
    CurvePtr pz = MakeCurve(2, {{0, 0, 0, 1}, {0, 0, 0, 1}, {10, 0, 0, 1}}, {2, 2, 2, 3, 3});
    double d = -1;
    ASSERT_EQ(0, ap_dist2t(pz.get(), 1.0, &d));
    EXPECT_NEAR(0.1, d, 1e-12);
    EXPECT_EQ(3, ap_dist2t(pz.get(), 11.0, &d));
    EXPECT_EQ("ap_dist2t", TopError().name);
}

TEST_F(UvArctic, RefusalsAndTooLargeArcTolerance)
{
    SurfacePtr pzSphere = Sphere(1.0);
    struct Case {
        const char* name;
        const NF_SURFACE* s;
        double tol;
        int code;
    };
    const Case aCase[] = {
        {"no surface", nullptr, 0.1, 1},
        {"arc tolerance below pnttol", pzSphere.get(), 1e-7, 2},
        {"arc tolerance beyond the boundary curves", pzSphere.get(), 10.0, 14},
    };
    for (const Case& c : aCase) {
        erClear();
        int32_t iU = -1, iV = -1;
        double adU[2] = {7, 7}, adV[2] = {7, 7};
        EXPECT_EQ(c.code, uvArctic(c.s, c.tol, &iU, &iV, adU, adV)) << c.name;
        EXPECT_EQ(0, iU) << c.name;
        EXPECT_EQ(0.0, adU[1]) << c.name;
        EXPECT_EQ("uvArctic", TopError().name) << c.name;
    }
    // The surface keeps no boundary curve of ours.
    EXPECT_EQ(nullptr, pzSphere->v0bndcv);
    EXPECT_EQ(nullptr, pzSphere->v1bndcv);
}

} // namespace
