// Zero normals: a bilinear patch whose corner derivatives are parallel or
// anti-parallel has one; a rectangle, a gently curved bicubic and any surface
// of an analytic type have none.
#include "vuq_geometry/check/surface_patch/gm_CheckSurfaceZeroNormal.h"

#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using patchtest::Bilinear;
using patchtest::Knots;
using patchtest::Net;
using patchtest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// Corner (0, 0): Su = p10 - p00 and Sv = p01 - p00 are parallel.
SurfacePtr DegenerateCorner(double dSvSign)
{
    // With sign 1 the corner vectors are (2, 0, 0) and (1, 0, 0), with sign -1 the second is (-1,
    // 0, 0). The fourth point lies off that line, so the patch does not collapse into it.
    return Bilinear({0, 0, 0}, {2, 0, 0}, {dSvSign, 0, 0}, {2, 2, 1});
}

SurfacePtr GentleBicubic()
{
    return Net(4, 4, Knots(4, {0.5}), Knots(4, {}), [](int i, int j) {
        // The inner knot at 0.5 gives five columns at order 4, so i / 4 spans 0 to 1, as j / 3
        // does over the four rows.
        const double x = i / 4.0, y = j / 3.0;
        return geotest::Point3{x, y, 0.1 * std::sin(3 * x) * std::cos(2 * y)};
    });
}

// Checks the fixture by evaluation, independently of the search; the other tests rely on this
// corner being degenerate.
TEST(SurfaceZeroNormal, FixtureCornerDerivativesAreParallel)
{
    for (double dSign : {1.0, -1.0}) {
        SurfacePtr p = DegenerateCorner(dSign);
        double adP[3], adSu[3], adSv[3];
        ASSERT_EQ(0, ax_sfvect(kTol, 1, 0.0, 0.0, p.get(), adP, adSu, adSv));
        EXPECT_NEAR(0.0, adSu[1] * adSv[2] - adSu[2] * adSv[1], 1e-12);
        EXPECT_NEAR(0.0, adSu[0] * adSv[1] - adSu[1] * adSv[0], 1e-12);
        // The sign separates the two cases: 2 * 1 = 2 when parallel, 2 * -1 = -2 when
        // anti-parallel.
        EXPECT_NEAR(2.0 * dSign, adSu[0] * adSv[0], 1e-12);
    }
}

TEST(SurfaceZeroNormal, FoundOnDefectAndNotOnCleanSurfaces)
{
    struct Case {
        const char* name;
        SurfacePtr surface;
        int iType;  // set when non-zero
        int nWant;
        double u, v, dAngle;
    };
    Case aCase[] = {
        {"parallel corner", DegenerateCorner(1.0), 0, 1, 0, 0, 0},
        {"anti-parallel corner", DegenerateCorner(-1.0), 0, 1, 0, 0, 180},
        {"rectangle", Bilinear({0, 0, 0}, {3, 0, 0}, {0, 1, 0}, {3, 1, 0}), 0, 0, 0, 0, 0},
        {"gently curved bicubic", GentleBicubic(), 0, 0, 0, 0, 0},
        // The type alone settles it: no search.
        {"typed as a plane", DegenerateCorner(1.0), 1, 0, 0, 0, 0},
        {"typed as a torus", DegenerateCorner(1.0), 5, 0, 0, 0, 0},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.surface);
        // The typed cases reuse the patch that yields a hit when untyped, so a count of 0 shows
        // that the type was decisive.
        if (c.iType != 0)
            c.surface->type = c.iType;
        int n = -1;
        // Junk pointers that are never dereferenced: they prove that the call itself nulls the
        // outputs when nothing is found.
        double* adUv = reinterpret_cast<double*>(0x10);
        double* adAngle = reinterpret_cast<double*>(0x10);
        ASSERT_EQ(0, gm_CheckSurfaceZeroNormal(kTol, 1.0, c.surface.get(), &n, &adUv, &adAngle));
        EXPECT_EQ(c.nWant, n);
        if (c.nWant == 0) {
            EXPECT_EQ(nullptr, adUv);
            EXPECT_EQ(nullptr, adAngle);
            continue;
        }
        ASSERT_NE(nullptr, adUv);
        ASSERT_NE(nullptr, adAngle);
        // The corner search starts at the lowest u and v, so the hit is reported at (0, 0) exactly
        // where the fixture is degenerate.
        EXPECT_NEAR(c.u, adUv[0], 1e-9);
        EXPECT_NEAR(c.v, adUv[1], 1e-9);
        EXPECT_NEAR(c.dAngle, adAngle[0], 1e-6);
        ax_free(reinterpret_cast<void**>(&adUv));
        ax_free(reinterpret_cast<void**>(&adAngle));
    }
}

TEST(SurfaceZeroNormal, CountOnlyAndNullInputs)
{
    SurfacePtr p = DegenerateCorner(1.0);
    int n = -1;
    // Both arrays may be omitted together; the count is still delivered.
    ASSERT_EQ(0, gm_CheckSurfaceZeroNormal(kTol, 1.0, p.get(), &n, nullptr, nullptr));
    EXPECT_EQ(1, n);
    QrvErrorLogScope zLog;
    double* adUv = reinterpret_cast<double*>(0x10);
    EXPECT_EQ(1, gm_CheckSurfaceZeroNormal(kTol, 1.0, p.get(), nullptr, &adUv, nullptr));
    // The missing count is an error, yet the array pointer was cleared before that was detected.
    EXPECT_EQ(nullptr, adUv);
    EXPECT_EQ(1, gm_CheckSurfaceZeroNormal(nullptr, 1.0, p.get(), &n, nullptr, nullptr));
    // n still held 1 from the first call, so 0 shows that the count is reset even when the input
    // is refused.
    EXPECT_EQ(0, n);
    EXPECT_EQ(1, gm_CheckSurfaceZeroNormal(kTol, 1.0, nullptr, &n, nullptr, nullptr));
}

} // namespace
