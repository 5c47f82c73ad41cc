// A UV-curve parameter carried over to the 3D curve of the same edge, on
// the plane x = 10 u, y = 10 v over the unit square.
#include "vuq_uv/range_gap/ax_MapUVToCurve.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <string>

namespace {

struct MapCase {
    const char* acName;
    double u0, v0, u1, v1;  // the UV line over [0, 1]
    double t;
    double dWantParam;      // on the 3D line (0, 5, 0) to (10, 5, 0) over [0, 1]
    double adWantSurf[3];
};

class MapUVToCurveTest : public uvtest::UvFaceFixture, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapUVToCurveTest, OntoLine)
{
    const MapCase& z = GetParam();
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pz3D = geotest::Line({0, 5, 0}, {10, 5, 0});
    const double ad[8] = {z.u0, z.v0, 0, 1, z.u1, z.v1, 0, 1}, adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* p = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 2, 0, &p));
    geotest::CurvePtr pzUv(p);
    double dParam = -9, adPoint[3] = {-9, -9, -9}, adSurf[3] = {-9, -9, -9};
    ASSERT_EQ(0, ax_MapUVToCurve(z.t, pzUv.get(), pzPlane.get(), pz3D.get(), &dParam, adPoint, adSurf));
    EXPECT_NEAR(z.dWantParam, dParam, 1e-6);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(z.adWantSurf[k], adSurf[k], 1e-9);
        // The curve point is the foot of the surface point on the line.
        EXPECT_NEAR(k == 0 ? 10 * z.dWantParam : (k == 1 ? 5.0 : 0.0), adPoint[k], 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, MapUVToCurveTest,
    ::testing::Values(MapCase{"Middle", 0.2, 0.5, 0.8, 0.5, 0.5, 0.5, {5, 5, 0}},
                      // Off the line in v: the foot of (3, 8, 0).
                      MapCase{"OffTheCurve", 0.3, 0.8, 0.9, 0.8, 0.0, 0.3, {3, 8, 0}},
                      // (-0.5, 0.5) is clamped to (0, 0.5) before it is lifted.
                      MapCase{"ClampedIntoTheRange", -0.5, 0.5, 1.5, 0.5, 0.0, 0.0, {0, 5, 0}},
                      MapCase{"ClampedInBoth", 1.2, 1.4, 0.6, 0.2, 0.0, 1.0, {10, 10, 0}}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.acName); });

// A 3D curve that cannot be evaluated at its start (a zero weight there):
// no projection succeeds, the UV parameter and the surface point are handed
// out, and the result says so.
class MapUVToCurveFailTest : public uvtest::UvFaceFixture {};

TEST_F(MapUVToCurveFailTest, UnprojectedPointIsReported)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    const double ad[8] = {0, 5, 0, 1, 10, 5, 0, 1}, adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* p = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 3, 1, &p));
    geotest::CurvePtr pz3D(p);
    pz3D->cpnt[3] = 0.0;
    geotest::CurvePtr pzUv = geotest::Line({0.2, 0.5, 0}, {0.8, 0.5, 0});
    double dParam = -9, adPoint[3] = {-9, -9, -9}, adSurf[3] = {-9, -9, -9};
    ASSERT_EQ(-1, ax_MapUVToCurve(0.5, pzUv.get(), pzPlane.get(), pz3D.get(), &dParam, adPoint, adSurf));
    EXPECT_EQ(0.5, dParam);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(k == 2 ? 0.0 : 5.0, adSurf[k], 1e-9);
        EXPECT_EQ(adSurf[k], adPoint[k]);
    }
}

TEST(MapUVToCurveNullTest, MissingUvCurveIsCodeOne)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pz3D = geotest::Line({0, 5, 0}, {10, 5, 0});
    double dParam = -9, adPoint[3], adSurf[3];
    EXPECT_EQ(1, ax_MapUVToCurve(0.5, nullptr, pzPlane.get(), pz3D.get(), &dParam, adPoint, adSurf));
    EXPECT_EQ(-9, dParam);
}

} // namespace
