// The plane through three points worked by hand, refused point sets, and
// the sampled nearest surface point.
#include "gr_geometry/gr_CalcPlaneFromPoints.h"

#include "gr_geometry/gr_scstpt1_opt.h"
#include "vuq_geometry/SurfaceTestSupport.h"

#include "nurbs/zb/zb_forms.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

TEST(PlaneFromThreePoints, FrameAndRefusedPoints)
{
    // u towards the second point, normal (P1 - P0) x (P2 - P0) = -y, v = n x u.
    const double adP[9] = {1, 0, 0, 3, 0, 0, 1, 0, 2};
    NF_PLANE* pz = nullptr;
    ASSERT_EQ(0, gm_CalcPlaneFrom3Points(kTol, adP, &pz));
    ASSERT_NE(nullptr, pz);
    const std::array<double, 12> aWant = {1, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(aWant[k], pz->origin[k], 1e-15) << k;
        EXPECT_NEAR(aWant[3 + k], pz->u_vec[k], 1e-15) << k;
        EXPECT_NEAR(aWant[6 + k], pz->v_vec[k], 1e-15) << k;
        EXPECT_NEAR(aWant[9 + k], pz->n_vec[k], 1e-15) << k;
    }
    EXPECT_EQ(0.0, pz->ubgn);
    EXPECT_EQ(1.0, pz->uend);
    EXPECT_EQ(0.0, pz->vbgn);
    EXPECT_EQ(1.0, pz->vend);
    void* pv = pz;
    nfFreGeo(&pv);

    QrvErrorLogScope zLog;
    struct Refused {
        const char* name;
        std::array<double, 9> p;
    };
    const Refused aRefused[] = {
        {"collinear", {0, 0, 0, 1, 1, 1, 3, 3, 3}},
        {"first two coincide", {1, 2, 3, 1, 2, 3, 0, 0, 0}},
        {"last coincides with the first", {1, 2, 3, 0, 0, 0, 1, 2, 3}},
    };
    NF_PLANE zUntouched{};
    for (const Refused& r : aRefused) {
        NF_PLANE* pzNone = &zUntouched;
        EXPECT_EQ(-1, gm_CalcPlaneFrom3Points(kTol, r.p.data(), &pzNone)) << r.name;
        EXPECT_EQ(nullptr, pzNone) << r.name;
    }
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(1, gm_CalcPlaneFrom3Points(kTol, nullptr, &pz));
}

TEST(SampledNearestPoint, PlaneGridAndRefinement)
{
    // The plane z = 0 over [0, 4]^2 (u = x / 4, v = y / 4): the grid of
    // quarter steps refined by quarters lies within 1/16 of the foot.
    const geotest::SurfacePtr p = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    const double adP[3] = {1.3, 2.7, 5.0};
    double adFoot[3], u = -1, v = -1, d = -1;
    ASSERT_EQ(0, gr_scstpt1_opt(kTol, 1e-3, adP, p.get(), 1, 0, adFoot, &u, &v, &d));
    EXPECT_NEAR(1.3, adFoot[0], 1.0 / 16);
    EXPECT_NEAR(2.7, adFoot[1], 1.0 / 16);
    EXPECT_EQ(0.0, adFoot[2]);
    EXPECT_NEAR(adFoot[0] / 4, u, 1e-12);
    EXPECT_NEAR(adFoot[1] / 4, v, 1e-12);
    EXPECT_NEAR(5.0, d, 1e-3);
    EXPECT_EQ(1, gr_scstpt1(kTol, 1e-3, nullptr, p.get(), 0, adFoot, &u, &v, &d));
}

} // namespace
