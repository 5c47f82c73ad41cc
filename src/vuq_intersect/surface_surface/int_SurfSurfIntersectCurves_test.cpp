// The first-generation driver on pairs whose exact intersection is known,
// each built twice: as exact rational NURBS from their control nets (no
// analytic type: the pair tree, the sweep and the traces) and by the
// kernel's analytic constructors (the plane route, the analytic pairs and
// the traces). Every sample of every curve lies on both surfaces by their
// implicit equations, and every branch of the exact answer is covered by
// one closed curve of its own.
#include "vuq_intersect/surface_surface/int_SurfSurfIntersect.h"

#include "vuq_intersect/surface_surface/SsiPairTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace ssitest;

const P3 kX = {1, 0, 0}, kY = {0, 1, 0}, kZ = {0, 0, 1};
const double kSsiTol = 1e-3;

using Build = std::function<Surface(bool bExact)>;

Build SphereAt(P3 c, double r)
{
    return [=](bool bExact) { return bExact ? ExactSphere(c, r) : FromSphere(aptest::Sphere(c, kZ, kX, r)); };
}
Build PlaneAt(P3 o, P3 n, P3 u, double h)
{
    return [=](bool bExact) { return bExact ? ExactPlane(o, n, u, h) : FromPlane(aptest::Plane(o, n, u, h)); };
}
Build CylinderAt(P3 o, P3 n, P3 u, double r, double h0, double h1)
{
    return [=](bool bExact) {
        return bExact ? ExactCylinder(o, n, u, r, h0, h1) : FromCylinder(aptest::Cylinder(o, n, u, r, h0, h1));
    };
}
// About the z axis; both builds put the tube's seam on the inner equator.
Build TorusAt(double R, double r)
{
    return [=](bool bExact) {
        return bExact ? ExactTorus({0, 0, 0}, R, r, M_PI) : FromTorus(aptest::Torus({0, 0, 0}, kZ, kX, R, r));
    };
}

struct CurveCase {
    const char* acName;
    Build fn1, fn2;
    Distance fnDist1, fnDist2;
    std::vector<Branch> vBranch;
};

void PrintTo(const CurveCase& c, std::ostream* pzOut)
{
    *pzOut << c.acName;
}

std::vector<CurveCase> Cases()
{
    const double a = 0.5; // tilt of the oblique plane about x
    const double R = 2.0, r = 0.5;
    // The plane x = 2.2 crosses the tube where the torus' seam round the
    // axis lies (y = 0): one loop over tube angles within +-acos(0.4).
    const double c = 2.2, phi0 = std::acos((c - R) / r);
    const Branch fnLoop = [=](double t) {
        // Over the top at y > 0 and back under at y < 0.
        const double s = 4.0 * t;
        const double phi = s < 2.0 ? phi0 * (1.0 - s) : phi0 * (s - 3.0);
        const double rho = R + r * std::cos(phi);
        const double y = std::sqrt(std::max(0.0, rho * rho - c * c));
        return P3{c, s < 2.0 ? y : -y, r * std::sin(phi)};
    };
    return {
        {"PlaneThroughSphere", SphereAt({0, 0, 0}, 1.0), PlaneAt({0, 0, 0.6}, kZ, kX, 3.0),
         SphereDist({0, 0, 0}, 1.0), PlaneDist({0, 0, 0.6}, kZ), {CircleZ({0, 0, 0.6}, 0.8)}},
        {"PlaneNearASphereEquator", SphereAt({0, 0, 0}, 1.0), PlaneAt({0, 0, 0.2}, kZ, kX, 3.0),
         SphereDist({0, 0, 0}, 1.0), PlaneDist({0, 0, 0.2}, kZ), {CircleZ({0, 0, 0.2}, std::sqrt(0.96))}},
        {"PlaneMissingSphere", SphereAt({0, 0, 0}, 1.0), PlaneAt({0, 0, 1.5}, kZ, kX, 3.0),
         SphereDist({0, 0, 0}, 1.0), PlaneDist({0, 0, 1.5}, kZ), {}},
        {"PlaneTangentToSphere", SphereAt({0, 0, 0}, 1.0), PlaneAt({0, 0, 1.0}, kZ, kX, 3.0),
         SphereDist({0, 0, 0}, 1.0), PlaneDist({0, 0, 1.0}, kZ), {}},
        {"OverlappingSpheres", SphereAt({0, 0, 0}, 1.0), SphereAt({1, 0, 0}, 1.0), SphereDist({0, 0, 0}, 1.0),
         SphereDist({1, 0, 0}, 1.0), {CircleX({0.5, 0, 0}, std::sqrt(0.75))}},
        // Radius 1 about z and 0.8 about x: a loop on each side of x = 0,
        // each across both seams.
        {"CrossingCylinders", CylinderAt({0, 0, -2}, kZ, kX, 1.0, 0.0, 4.0),
         CylinderAt({-2, 0, 0}, kX, kY, 0.8, 0.0, 4.0), CylinderDist({0, 0, 0}, kZ, 1.0),
         CylinderDist({0, 0, 0}, kX, 0.8),
         {[](double t) {
              const double y = 0.8 * std::cos(2 * M_PI * t), z = 0.8 * std::sin(2 * M_PI * t);
              return P3{std::sqrt(1.0 - y * y), y, z};
          },
          [](double t) {
              const double y = 0.8 * std::cos(2 * M_PI * t), z = 0.8 * std::sin(2 * M_PI * t);
              return P3{-std::sqrt(1.0 - y * y), y, z};
          }}},
        {"ObliquePlaneThroughCylinder", CylinderAt({0, 0, -2}, kZ, kX, 1.0, 0.0, 4.0),
         PlaneAt({0, 0, 0}, {0, -std::sin(a), std::cos(a)}, kX, 3.0), CylinderDist({0, 0, 0}, kZ, 1.0),
         PlaneDist({0, 0, 0}, {0, -std::sin(a), std::cos(a)}),
         {[a](double t) {
             const double s = 2 * M_PI * t;
             return P3{std::cos(s), std::sin(s), std::sin(s) * std::tan(a)};
         }}},
        {"PlaneThroughTorus", TorusAt(R, r), PlaneAt({0, 0, 0.1}, kZ, kX, 4.0), TorusDist(R, r),
         PlaneDist({0, 0, 0.1}, kZ),
         {CircleZ({0, 0, 0.1}, R + std::sqrt(r * r - 0.01)), CircleZ({0, 0, 0.1}, R - std::sqrt(r * r - 0.01))}},
        // z = 0: the inner circle is the tube's seam.
        {"PlaneOnTheTorusSeam", TorusAt(R, r), PlaneAt({0, 0, 0}, kZ, kX, 4.0), TorusDist(R, r),
         PlaneDist({0, 0, 0}, kZ), {CircleZ({0, 0, 0}, R + r), CircleZ({0, 0, 0}, R - r)}},
        {"PlaneAcrossTheTorusSeam", TorusAt(R, r), PlaneAt({c, 0, 0}, kX, kY, 4.0), TorusDist(R, r),
         PlaneDist({c, 0, 0}, kX), {fnLoop}},
    };
}

class SurfSurfCurves : public axtest::KernelModelFixture,
                       public ::testing::WithParamInterface<std::tuple<CurveCase, bool>> {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        // Boxes widened by five times the model tolerance, as models carry it.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    }
    QrvErrorLogScope m_zLog;
};

TEST_P(SurfSurfCurves, GiveEachBranchOnceClosedAndOnBothSurfaces)
{
    const CurveCase& c = std::get<0>(GetParam());
    const bool bExact = std::get<1>(GetParam());
    Surface s1 = c.fn1(bExact), s2 = c.fn2(bExact);
    ASSERT_TRUE(s1 && s2);
    NW_CURVE** apz = nullptr;
    int n = -1;
    ASSERT_EQ(0, int_SurfSurfIntersect(kTol, kSsiTol, s1.get(), s2.get(), &apz, &n));
    ExpectEachBranchOnce(apz, n, c.fnDist1, c.fnDist2, c.vBranch, kSsiTol);
    for (int k = 0; k < n; ++k)
        nwFreNbs(&apz[k]);
    void* pv = apz;
    ax_free(&pv);
}

INSTANTIATE_TEST_SUITE_P(Pairs, SurfSurfCurves, ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<CurveCase, bool>>& i) {
                             return std::string(std::get<0>(i.param).acName) +
                                    (std::get<1>(i.param) ? "AsExactNurbs" : "AsAnalyticSurfaces");
                         });

// The exact builders are what they claim: their grids lie on the surfaces.
TEST(ExactNurbsBuilders, GridsLieOnTheirSurfaces)
{
    const struct {
        const char* acName;
        Surface s;
        Distance fn;
    } azCase[] = {
        {"Plane", ExactPlane({1, 2, 3}, {1, 1, 0}, {0, 0, 1}, 2.0), PlaneDist({1, 2, 3}, {1, 1, 0})},
        {"Cylinder", ExactCylinder({1, 0, 0}, kX, kY, 0.8, -1.0, 3.0), CylinderDist({1, 0, 0}, kX, 0.8)},
        {"Sphere", ExactSphere({1, 2, 3}, 1.5), SphereDist({1, 2, 3}, 1.5)},
        {"Torus", ExactTorus({0, 0, 0}, 2.0, 0.5, M_PI), TorusDist(2.0, 0.5)},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_TRUE(c.s);
        for (const P3& p : Grid(c.s.get(), 16))
            EXPECT_NEAR(0.0, c.fn(p), 1e-12);
    }
}

} // namespace

// The same sphere over other parameter ranges (u on [2, 5], v on [-1, 3])
// and the plane z = 0.6 over [-4, 7]: the circle of radius 0.8, once.
class SurfSurfCurvesRanges : public axtest::KernelModelFixture {};

TEST_F(SurfSurfCurvesRanges, APlaneThroughASphereOverOtherParameterRanges)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    QrvErrorLogScope zLog;
    Surface s1 = ExactSphere({0, 0, 0}, 1.0, 2, 5, -1, 3);
    std::vector<std::vector<Q4>> vvPlane = {{{-3, -3, 0.6, 1}, {-3, 3, 0.6, 1}}, {{3, -3, 0.6, 1}, {3, 3, 0.6, 1}}};
    Surface s2 = Net(2, 2, vvPlane, {-4, -4, 7, 7}, {-4, -4, 7, 7});
    ASSERT_TRUE(s1 && s2);
    NW_CURVE** apz = nullptr;
    int n = -1;
    ASSERT_EQ(0, int_SurfSurfIntersect(kTol, kSsiTol, s1.get(), s2.get(), &apz, &n));
    ExpectEachBranchOnce(apz, n, SphereDist({0, 0, 0}, 1.0), PlaneDist({0, 0, 0.6}, kZ), {CircleZ({0, 0, 0.6}, 0.8)},
                         kSsiTol);
    for (int k = 0; k < n; ++k)
        nwFreNbs(&apz[k]);
    void* pv = apz;
    ax_free(&pv);
}
