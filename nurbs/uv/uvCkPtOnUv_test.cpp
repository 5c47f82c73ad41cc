// Nearest point of a parameter curve's image to a 3D point, against a
// brute-force search along the image.
#include "nurbs/uv/uvCkPtOnUv.h"

#include "nurbs/uv/UvSurfaceFixtures.h"

namespace {

using namespace uvtest;

class UvNearestPoint : public UvTest {};

// Image point of the parameter curve at s on the surface.
V3 Image(const NF_SURFACE* s, const NW_CURVE* c, double t)
{
    double C[3] = {0, 0, 0};
    EXPECT_EQ(0, nwCvVect(c, t, 0, C, nullptr));
    return At(s, C[0], C[1]);
}

double Dist(const V3& a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Smallest distance from P to the image over the whole curve.
double BruteForce(const NF_SURFACE* s, const NW_CURVE* c, const double* P)
{
    double d = 1e300;
    for (int i = 0; i <= 20000; ++i)
        d = std::min(d, Dist(Image(s, c, i / 20000.0), P));
    return d;
}

TEST_F(UvNearestPoint, ImmediateAnswersOnTheImageAndAbeam)
{
    SurfacePtr pzPlane = Plane();
    CurvePtr pzUv = MakeCurve(2, {{0.1, 0.5, 0, 1}, {0.9, 0.5, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    const double adOn[3] = {0.5, 0.5, 0.0}, adAbeam[3] = {0.5, 0.5, 3.0};
    double adFoot[3], d = -1;
    ASSERT_EQ(0, uvCkPtOnUv(adOn, pzPlane.get(), pzUv.get(), 0.5, 0.1, 1e-4, adFoot, &d));
    EXPECT_NEAR(0.0, d, 1e-12);
    ASSERT_EQ(0, uvCkPtOnUv(adAbeam, pzPlane.get(), pzUv.get(), 0.5, 0.1, 1e-4, adFoot, &d));
    EXPECT_NEAR(3.0, d, 1e-12);
    EXPECT_NEAR(0.5, adFoot[0], 1e-12);
}

// On a cylinder, the image of a slanted parameter line is a helix; the
// feet found from a start some way off agree with the brute-force search.
TEST_F(UvNearestPoint, RefinedFootMatchesBruteForceOnAHelix)
{
    SurfacePtr pzCyl = Cylinder(1.0, 2.0);
    CurvePtr pzUv = MakeCurve(2, {{0.05, 0.1, 0, 1}, {0.45, 0.9, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    struct Case {
        double sTrue, sStart, lift;
    };
    for (const Case& c : {Case{0.6, 0.3, 0.2}, Case{0.3, 0.62, 0.1}, Case{0.5, 0.45, 0.5}}) {
        // A point off the surface along the normal at the image point.
        const V3 S = Image(pzCyl.get(), pzUv.get(), c.sTrue);
        const double P[3] = {S[0] * (1 + c.lift), S[1] * (1 + c.lift), S[2]};
        double adFoot[3], d = -1;
        ASSERT_EQ(0, uvCkPtOnUv(P, pzCyl.get(), pzUv.get(), c.sStart, 0.2, 1e-5, adFoot, &d)) << c.sTrue;
        EXPECT_NEAR(BruteForce(pzCyl.get(), pzUv.get(), P), d, 1e-5) << c.sTrue;
        EXPECT_NEAR(d, Dist(V3{adFoot[0], adFoot[1], adFoot[2]}, P), 1e-12);
    }
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvNearestPoint, FootBeforeTheStartStopsAtTheStart)
{
    SurfacePtr pzPlane = Plane();
    CurvePtr pzUv = MakeCurve(2, {{0.1, 0.5, 0, 1}, {0.9, 0.5, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    const double P[3] = {0.0, 0.5, 0.1};
    double adFoot[3], d = -1;
    ASSERT_EQ(0, uvCkPtOnUv(P, pzPlane.get(), pzUv.get(), 0.3, 0.1, 1e-4, adFoot, &d));
    EXPECT_NEAR(0.1, adFoot[0], 1e-9);
    EXPECT_NEAR(0.5, adFoot[1], 1e-9);
    EXPECT_NEAR(std::sqrt(0.02), d, 1e-9);
}

TEST_F(UvNearestPoint, CurveLeavingTheSurfaceRangeGivesMinusOneUnlogged)
{
    SurfacePtr pzPlane = Plane();
    CurvePtr pzUv = MakeCurve(2, {{-1e-11, 0.5, 0, 1}, {0.9, 0.5, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    const double P[3] = {0.0, 0.5, 0.1};
    double adFoot[3], d = -1;
    EXPECT_EQ(-1, uvCkPtOnUv(P, pzPlane.get(), pzUv.get(), 0.0, 0.1, 1e-4, adFoot, &d));
    EXPECT_EQ(0, ErrorCount());
    // Within the underflow tolerance it is clamped onto the range.
    CurvePtr pzNear = MakeCurve(2, {{-1e-13, 0.5, 0, 1}, {0.9, 0.5, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    double dCos = 0;
    EXPECT_EQ(0, ap_EvaluateOnePoint(P, pzPlane.get(), pzNear.get(), 0.0, adFoot, &dCos, &d));
    EXPECT_EQ(0.0, adFoot[0]);
}

TEST_F(UvNearestPoint, MissingOutputsAreRefused)
{
    SurfacePtr pzPlane = Plane();
    CurvePtr pzUv = MakeCurve(2, {{0.1, 0.5, 0, 1}, {0.9, 0.5, 0, 1}}, {0, 0, 1, 1}, 2, 0);
    const double P[3] = {0.5, 0.5, 0.0};
    double adFoot[3], d = 0;
    EXPECT_EQ(1, uvCkPtOnUv(P, pzPlane.get(), pzUv.get(), 0.5, 0.1, 1e-4, nullptr, &d));
    EXPECT_EQ(2, uvCkPtOnUv(P, pzPlane.get(), pzUv.get(), 0.5, 0.1, 1e-4, adFoot, nullptr));
    EXPECT_EQ(2, ap_EvaluateOnePoint(P, pzPlane.get(), pzUv.get(), 0.5, adFoot, nullptr, &d));
    EXPECT_EQ(3, ap_RefineNearestPoint(P, pzPlane.get(), pzUv.get(), 1e-4, 0, adFoot, 0, 0, 1, adFoot, 0, 0,
                                       adFoot, &d, nullptr));
}

} // namespace
