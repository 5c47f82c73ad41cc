// The first-generation surface intersection refuses until it is built: a
// record naming it, nothing written.
#include "vuq_intersect/surface_surface/int_SurfSurfIntersect.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

TEST(SurfSurfIntersect, RefusesUntilBuilt)
{
    QrvErrorLogScope zLog;
    geotest::SurfacePtr pzA = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    geotest::SurfacePtr pzB = geotest::Plane({0.5, 0, -1}, {0, 0, 2}, {0, 1, 0});
    const double adTol[3] = {1e-4, 1e-8, 1e-3};
    int nCurve = -7;
    NW_CURVE** apzCurve = nullptr;
    EXPECT_EQ(AX_RC_NOT_AVAILABLE, int_SurfSurfIntersect(adTol, 0.01, pzA.get(), pzB.get(), &apzCurve, &nCurve));
    EXPECT_EQ(nCurve, -7);
    EXPECT_EQ(apzCurve, nullptr);
    EXPECT_TRUE(zLog.Has("int_SurfSurfIntersect", "not available yet"));
    EXPECT_EQ(1, int_SurfSurfIntersect(adTol, 0.01, pzA.get(), nullptr, nullptr, nullptr));
}

} // namespace
