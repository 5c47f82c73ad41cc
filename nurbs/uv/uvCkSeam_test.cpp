// Seam flags and seam-free ranges: closed cylinders and spheres against
// their hand-worked circumferences, open surfaces, and refusals.
#include "nurbs/uv/uvCkSeam.h"

#include "nurbs/uv/UvSurfaceFixtures.h"

namespace {

using namespace uvtest;

class UvCkSeam : public UvTest {};

// Closed in u around an axis, radius r(v) linear between three rows
// (r0, r1, r2) over the v knots (v0, v0, vm, v1, v1).
SurfacePtr Revolved(double r0, double r1, double r2, double v0, double v1)
{
    std::vector<V4> v;
    const double adR[3] = {r0, r1, r2};
    for (const V4& c : CirclePoints(1.0))
        for (int j = 0; j < 3; ++j)
            v.push_back({adR[j] * c[0], adR[j] * c[1], 1.0 * j, c[3]});
    SurfacePtr pz = MakeSurface(3, 2, 9, 3, v, CircleKnots(), {v0, v0, 0.5 * (v0 + v1), v1, v1});
    pz->uratflg = 1;
    pz->vratflg = 0;
    return pz;
}

TEST_F(UvCkSeam, CylinderOfCircumferenceHundredKeepsOnePercentAtEachEnd)
{
    SurfacePtr pz = Cylinder(100.0 / (2 * kPi), 5.0);
    int32_t iU = -1, iV = -1;
    double adU[2], adV[2];
    ASSERT_EQ(0, uvCkSeam(pz.get(), 1.0, &iU, &iV, adU, adV));
    EXPECT_EQ(1, iU);
    EXPECT_EQ(0, iV);
    // 40 chords of the circle fall short of 100 by 0.1 %.
    EXPECT_NEAR(0.01, adU[0], 2e-5);
    EXPECT_NEAR(0.99, adU[1], 2e-5);
    EXPECT_GT(adU[0], 0.01);
    EXPECT_EQ(0.0, adV[0]);
    EXPECT_EQ(1.0, adV[1]);
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvCkSeam, SphereClosedInVMeasuresAtTheEquator)
{
    SurfacePtr pz = Sphere(2.0);
    int32_t iU = -1, iV = -1;
    double adU[2], adV[2];
    ASSERT_EQ(0, uvCkSeam(pz.get(), 0.1, &iU, &iV, adU, adV));
    EXPECT_EQ(0, iU);
    EXPECT_EQ(1, iV);
    EXPECT_EQ(0.0, adU[0]);
    EXPECT_EQ(1.0, adU[1]);
    EXPECT_NEAR(0.1 / (4 * kPi), adV[0], 1e-5);
    EXPECT_NEAR(1 - 0.1 / (4 * kPi), adV[1], 1e-5);
}

TEST_F(UvCkSeam, OpenSurfaceGivesWholeRanges)
{
    SurfacePtr pz = Plane(3.0, 2.0);
    int32_t iU = -1, iV = -1;
    double adU[2], adV[2];
    ASSERT_EQ(0, uvCkSeam(pz.get(), 0.1, &iU, &iV, adU, adV));
    EXPECT_EQ(0, iU);
    EXPECT_EQ(0, iV);
    EXPECT_EQ(0.0, adU[0]);
    EXPECT_EQ(1.0, adU[1]);
    EXPECT_EQ(0.0, adV[0]);
    EXPECT_EQ(1.0, adV[1]);
}

// The iso lines lie inside the range, at v0 + f (v1 - v0): on a double
// cone over v in [1, 2] whose middle line collapses, the line at v = 1.25
// (radius 0.5) is the one measured.
TEST_F(UvCkSeam, IsoLinesLieInsideAShiftedRange)
{
    SurfacePtr pz = Revolved(1.0, 0.0, 1.0, 1.0, 2.0);
    int32_t iU = -1, iV = -1;
    double adU[2], adV[2];
    ASSERT_EQ(0, uvCkSeam(pz.get(), 0.01, &iU, &iV, adU, adV));
    EXPECT_EQ(1, iU);
    EXPECT_NEAR(0.01 / kPi, adU[0], 1e-5);
    EXPECT_NEAR(1 - 0.01 / kPi, adU[1], 1e-5);
    EXPECT_EQ(1.0, adV[0]);
    EXPECT_EQ(2.0, adV[1]);
}

// A thin torus, closed both ways: u around the axis (length about 63)
// passes, v around the tube (about 0.63) is too short; the u results stay.
TEST_F(UvCkSeam, AFailureInVLeavesTheUResults)
{
    const double R = 10.0, r = 0.1;
    const std::vector<V4> vCircle = CirclePoints(1.0);
    std::vector<V4> v;
    for (const V4& a : vCircle)
        for (const V4& b : vCircle)
            v.push_back({(R + r * b[0]) * a[0], (R + r * b[0]) * a[1], r * b[1], a[3] * b[3]});
    SurfacePtr pz = MakeSurface(3, 3, 9, 9, v, CircleKnots(), CircleKnots());
    int32_t iU = -1, iV = -1;
    double adU[2], adV[2] = {7, 7};
    EXPECT_EQ(9, uvCkSeam(pz.get(), 0.5, &iU, &iV, adU, adV));
    EXPECT_EQ(1, iU);
    EXPECT_GT(adU[0], 0.5 / (2 * kPi * (R + r)));
    EXPECT_LT(adU[0], 0.5 / (2 * kPi * (R - r)) * 1.01);
    EXPECT_EQ(0, iV);
    EXPECT_EQ(0.0, adV[0]);
    EXPECT_EQ("v isoparam cv degenerated?", TopError().comment);
}

TEST_F(UvCkSeam, RefusalsZeroTheOutputs)
{
    SurfacePtr pzSmall = Cylinder(1.0, 1.0);
    struct Case {
        const char* name;
        const NF_SURFACE* s;
        double tol;
        int code;
    };
    const Case aCase[] = {
        {"no surface", nullptr, 0.1, 1},
        {"seam tolerance below pnttol", pzSmall.get(), 1e-7, 2},
        {"iso lines shorter than twice the tolerance", pzSmall.get(), 4.0, 5},
    };
    for (const Case& c : aCase) {
        erClear();
        int32_t iU = -1, iV = -1;
        double adU[2] = {7, 7}, adV[2] = {7, 7};
        EXPECT_EQ(c.code, uvCkSeam(c.s, c.tol, &iU, &iV, adU, adV)) << c.name;
        EXPECT_EQ(0, iU) << c.name;
        EXPECT_EQ(0.0, adU[0]) << c.name;
        EXPECT_EQ(0.0, adV[1]) << c.name;
        EXPECT_EQ("uvCkSeam", TopError().name) << c.name;
    }
}

} // namespace
