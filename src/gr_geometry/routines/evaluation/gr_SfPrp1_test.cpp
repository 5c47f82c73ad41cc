// Point projection onto a surface through the geometry routines' entry.
#include "gr_geometry/routines/evaluation/gr_SfPrp1.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grtest;

TEST(GrSfPrp1Test, FootOnAFlatSheetAndTheCallersPointKept)
{
    // 4 x 4 control points (i, j, 0) of orders 3 x 3 over [0, 1]^2: the
    // sheet [0, 3] x [0, 3] of the plane z = 0.
    SurfacePtr pz = GridSurface(4, 4, [](int i, int j) -> V4 { return {double(i), double(j), 0.0, 1.0}; });
    const double adPoint[3] = {1.5, 1.5, 2.0};
    double adFoot[3] = {0, 0, 0}, u = 0, v = 0, d = 0;
    int iBoundary = -1, iStatus = -1;
    ASSERT_EQ(0, gr_SfPrp1(pz.get(), adPoint, 0.3, 0.3, adFoot, &u, &v, &d, &iBoundary, &iStatus, nullptr));
    EXPECT_NEAR(2.0, d, 1e-9);
    EXPECT_NEAR(0.5, u, 1e-6);
    EXPECT_NEAR(0.5, v, 1e-6);
    EXPECT_NEAR(0.0, adFoot[2], 1e-9);
    EXPECT_EQ(2.0, adPoint[2]);
    EXPECT_NE(0, gr_SfPrp1_2(pz.get(), nullptr, 0.3, 0.3, 1, nullptr, adFoot, &u, &v, &d, nullptr, nullptr, nullptr));
}

} // namespace
