// Largest gap between two surfaces along a curve, on planes.
#include "vuq_geometry/check/gm_CheckUvCurveMaxGap.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

class CheckUvCurveMaxGapModel : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-3));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 0.5));
    }
};

// The x axis from 0 to 1 lies on z = 0; z = 0.1 x is 0.1 x / sqrt(1.01)
// away from it, most at x = 1.
TEST_F(CheckUvCurveMaxGapModel, TiltedPlanePartsMostAtTheFarEnd)
{
    geotest::SurfacePtr pzFlat = geotest::Plane({-1, -1, 0}, {3, 0, 0}, {0, 2, 0});
    geotest::SurfacePtr pzTilted = geotest::Plane({-1, -1, -0.1}, {3, 0, 0.3}, {0, 2, 0});
    geotest::CurvePtr pzCurve = geotest::Line({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(pzFlat && pzTilted && pzCurve);
    struct Case {
        const char* acName;
        const double* adStart1;
        const double* adStart2;
    };
    const double adUv1[2] = {1.0 / 3, 0.5}, adUv2[2] = {1.0 / 3, 0.5};
    for (const Case& c : {Case{"from the start pair", adUv1, adUv2}, Case{"searched", nullptr, nullptr}}) {
        SCOPED_TRACE(c.acName);
        double dGap = -1.0, dAt = -1.0;
        ASSERT_EQ(0, gm_CheckUvCurveMaxGap(kTol, 0.01, pzCurve.get(), pzFlat.get(), pzTilted.get(), c.adStart1,
                                           c.adStart2, &dGap, &dAt));
        EXPECT_NEAR(0.1 / std::sqrt(1.01), dGap, 1e-6);
        EXPECT_NEAR(1.0, dAt, 1e-12);
    }
    double dGap = -1.0;
    EXPECT_EQ(0, gm_CheckUvCurveMaxGap(kTol, 0.01, pzCurve.get(), pzFlat.get(), pzFlat.get(), nullptr, nullptr, &dGap,
                                       nullptr));
    EXPECT_NEAR(0.0, dGap, 1e-9);
    EXPECT_EQ(1, gm_CheckUvCurveMaxGap(kTol, 0.01, pzCurve.get(), pzFlat.get(), nullptr, nullptr, nullptr, &dGap,
                                       nullptr));
}

// The second plane stops 0.05 short of the curve's end: the foot there sits
// on its boundary. Extended by 0.08 it covers the curve and the gap closes.
TEST_F(CheckUvCurveMaxGapModel, ExtendedSurfacesCloseAGapAtTheBoundary)
{
    geotest::SurfacePtr pzLong = geotest::Plane({-1, -1, 0}, {3, 0, 0}, {0, 2, 0});
    geotest::SurfacePtr pzShort = geotest::Plane({-1, -1, 0}, {1.95, 0, 0}, {0, 2, 0});
    geotest::CurvePtr pzCurve = geotest::Line({0, 0, 0}, {1, 0, 0});
    NF_SURFACE* apzPair[2] = {pzLong.get(), pzShort.get()};
    struct Case {
        const char* what;
        double dGapTol;
        int bRetry;
        double dGap;
    };
    const Case aCase[] = {
        {"no retry", 0.01, 0, 0.05},
        {"retry closes it", 0.01, 1, 0.0},
        // Negative: model tolerance 0, still below the gap.
        {"model tolerance", -1.0, 1, 0.0},
        // The gap is within the tolerance: no retry.
        {"within tolerance", 0.1, 1, 0.05},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        double dGap = -1.0, dAt = -1.0, adUv[4] = {-1, -1, -1, -1};
        ASSERT_EQ(0, gm_CheckUvCurveMaxGap(kTol, c.dGapTol, pzCurve.get(), apzPair, nullptr, c.bRetry, &dGap, &dAt,
                                           adUv));
        EXPECT_NEAR(c.dGap, dGap, 1e-6);
        // The parameter and the pair are those of the first measurement.
        EXPECT_NEAR(1.0, dAt, 1e-9);
        EXPECT_NEAR(2.0 / 3.0, adUv[0], 1e-6);
        EXPECT_NEAR(1.0, adUv[2], 1e-6);
    }
    // The inputs are not changed by the retry.
    EXPECT_EQ(pzShort.get(), apzPair[1]);
}

TEST_F(CheckUvCurveMaxGapModel, SurfacesThatMeetGiveZeroAtTheFirstSample)
{
    geotest::SurfacePtr pzA = geotest::Plane({-1, -1, 0}, {3, 0, 0}, {0, 2, 0});
    geotest::SurfacePtr pzB = geotest::Plane({-1, 0, -1}, {3, 0, 0}, {0, 0, 2});
    geotest::CurvePtr pzCurve = geotest::Line({0, 0, 0}, {1, 0, 0}, 0.25, 2.0);
    NF_SURFACE* apzPair[2] = {pzA.get(), pzB.get()};
    const double adStart[4] = {1.0 / 3, 0.5, 1.0 / 3, 0.5};
    for (const double* adS : {adStart, static_cast<const double*>(nullptr)}) {
        double dGap = -1.0, dAt = -1.0;
        ASSERT_EQ(0, gm_CheckUvCurveMaxGap(kTol, 0.01, pzCurve.get(), apzPair, adS, &dGap, &dAt, nullptr));
        EXPECT_NEAR(0.0, dGap, 1e-9);
        EXPECT_DOUBLE_EQ(0.25, dAt);
    }
}

} // namespace
