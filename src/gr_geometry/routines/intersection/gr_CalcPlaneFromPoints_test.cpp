// The plane through three points worked by hand, refused point sets, and
// the sampled nearest surface point.
#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"

#include "gr_geometry/routines/intersection/gr_scstpt1_opt.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/zb/zb_forms.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(PlaneFromPoints, FittedPlanesSpanTheirPoints)
{
    QrvErrorLogScope zLog;
    // corners of a 2 x 1 rectangle tilted about x, and its centre
    const double c = std::cos(0.3), s = std::sin(0.3);
    const double adRect[15] = {0, 0, 0, 2, 0, 0, 2, c, s, 0, c, s, 1, 0.5 * c, 0.5 * s};
    for (int iVariant : {0, 1}) {
        NF_PLANE* pz = nullptr;
        ASSERT_EQ(0, gr_CalcPlaneFromPoints(kTol, iVariant, 5, adRect, &pz)) << iVariant;
        const double dSpanU = pz->uend - pz->ubgn, dSpanV = pz->vend - pz->vbgn;
        EXPECT_NEAR(2.0, std::max(dSpanU, dSpanV), 1e-9) << iVariant;
        EXPECT_NEAR(1.0, std::min(dSpanU, dSpanV), 1e-9) << iVariant;
        // the normal is the rectangle's (up to sign)
        EXPECT_NEAR(1.0, std::fabs(pz->n_vec[1] * -s + pz->n_vec[2] * c), 1e-9) << iVariant;
        void* p = pz;
        nfFreGeo(&p);
    }
    NF_PLANE* pz = reinterpret_cast<NF_PLANE*>(0x1);
    const double adLine[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    EXPECT_EQ(3, gr_CalcPlaneFromPoints(kTol, 0, 3, adLine, &pz)) << "collinear";
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(1, gr_CalcPlaneFromPoints(kTol, 0, 2, adLine, &pz));
    EXPECT_EQ(2, gr_CalcPlaneFromPoints(kTol, 0, 4, nullptr, &pz));
    EXPECT_TRUE(zLog.HasExact("gr_CalcPlaneFromPoints", "Point number is less than 3"));
    // the wrappers forward
    ASSERT_EQ(0, gm_CalcPlaneFromPoints(kTol, 5, adRect, &pz));
    void* p = pz;
    nfFreGeo(&p);
    ASSERT_EQ(0, gm_CalcPlaneFromPoints2(kTol, 1, 5, adRect, &pz));
    p = pz;
    nfFreGeo(&p);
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
