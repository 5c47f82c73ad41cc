// Point-near-curve on samples: a point at a sample, one beside the middle of
// a long straight stretch (found by the search a sign change triggers), one
// too far, and the sampling levels.
#include "vuq_geometry/check/mesh/gm_IsPointNearFromCurve.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

class PointNearCurve : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        // The sampler takes its tolerances from ax_GetTol and not from an argument, so the fixture
        // sets up a model; the point queries get kTol instead. The base SetUp runs first because
        // m_pzModel is used here.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-4));
    }
};

// Frees the sampled arrays when a test ends, including when an ASSERT leaves it early.
struct Samples {
    int n = 0;
    double* pdT = nullptr;
    double* pdP = nullptr;
    double* pdD1 = nullptr;
    ~Samples()
    {
        for (double** pp : {&pdT, &pdP, &pdD1})
            ax_free(reinterpret_cast<void**>(pp));
    }
};

TEST_F(PointNearCurve, SamplesAndSearches)
{
    geotest::CurvePtr zLine = geotest::Line({0, 0, 0}, {10, 0, 0});
    Samples s;
    ASSERT_EQ(0, gm_GenerateSamplePointForCurve(zLine.get(), 2, &s.n, &s.pdT, &s.pdP, &s.pdD1, nullptr));
    // Order 2: two steps over the one span.
    ASSERT_EQ(3, s.n);
    // Points are stored as triples, so index 3 is the x of the second sample, the middle of the
    // line. The derivative there is 10, the line's length over a unit parameter range.
    EXPECT_DOUBLE_EQ(5.0, s.pdP[3]);
    EXPECT_DOUBLE_EQ(10.0, s.pdD1[3]);
    const double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::array<double, 3> p;
        int nSamples;
        int bNear;
        double dDist;
        std::array<double, 3> foot;
    };
    // At x = 2.5 the nearest samples are about 2.5 away, so only the search on the first interval
    // can find the foot. The third row keeps that foot with distance 1 but is not near. A single
    // sample forms no interval, so nothing is searched.
    const Case aCase[] = {
        {"at a sample", {5, 0.01, 0}, 3, 1, 0.01, {5, 0, 0}},
        {"beside the middle of a stretch", {2.5, 0.05, 0}, 3, 1, 0.05, {2.5, 0, 0}},
        {"too far", {2.5, 1, 0}, 3, 0, 1, {2.5, 0, 0}},
        {"one sample only", {2.5, 0.05, 0}, 1, 0, kInf, {0, 0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        int bNear = -1;
        // The presets of -9 show that foot and distance are written even when no search takes
        // place.
        double adFoot[3] = {-9, -9, -9}, d = -9;
        ASSERT_EQ(0, gm_IsPointNearFromCurve(kTol, 0.1, c.p.data(), zLine.get(), c.nSamples, s.pdT, s.pdP, s.pdD1,
                                             nullptr, &bNear, adFoot, &d));
        EXPECT_EQ(c.bNear, bNear);
        // Infinity needs its own check, since the difference of two infinities is not a number and
        // EXPECT_NEAR would fail.
        if (std::isinf(c.dDist))
            EXPECT_TRUE(std::isinf(d));
        else
            EXPECT_NEAR(c.dDist, d, 1e-9);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.foot[k], adFoot[k], 1e-9) << k;
    }
}

TEST_F(PointNearCurve, SeveralCurvesAndRefusals)
{
    geotest::CurvePtr zA = geotest::Line({0, 0, 0}, {1, 0, 0}), zB = geotest::Line({0, 5, 0}, {1, 5, 0});
    Samples sA, sB;
    ASSERT_EQ(0, gm_GenerateSamplePointForCurve(zA.get(), 2, &sA.n, &sA.pdT, &sA.pdP, &sA.pdD1, nullptr));
    ASSERT_EQ(0, gm_GenerateSamplePointForCurve(zB.get(), 2, &sB.n, &sB.pdT, &sB.pdP, &sB.pdD1, nullptr));
    NW_CURVE* apSampled[2] = {zA.get(), zB.get()};
    const int anCount[2] = {sA.n, sB.n};
    const double* apT[2] = {sA.pdT, sB.pdT};
    const double* apP[2] = {sA.pdP, sB.pdP};
    const double* apD[2] = {sA.pdD1, sB.pdD1};
    // The point is 0.01 from the second line and 5.01 from the first. The closest sample, at x =
    // 0.5, is 0.2 away and outside the tolerance of 0.1, so the hit has to come from a search.
    const double adP[3] = {0.3, 5.01, 0};
    NW_CURVE* apAsk[2] = {zA.get(), zB.get()};
    int bNear = -1;
    ASSERT_EQ(0, gm_IsPointNearFromCurves(kTol, 0.1, adP, 2, apAsk, 2, apSampled, anCount, apT, apP, apD, nullptr,
                                          &bNear));
    EXPECT_EQ(1, bNear);
    // Only the first line is asked for now, and bNear must fall back from 1 to 0.
    ASSERT_EQ(0, gm_IsPointNearFromCurves(kTol, 0.1, adP, 1, apAsk, 2, apSampled, anCount, apT, apP, apD, nullptr,
                                          &bNear));
    EXPECT_EQ(0, bNear);
    QrvErrorLogScope zLog;
    // With one sampled curve listed, the first line is found but not near, so the loop goes on to
    // the second and fails to find it.
    EXPECT_EQ(2, gm_IsPointNearFromCurves(kTol, 0.1, adP, 2, apAsk, 1, apSampled, anCount, apT, apP, apD, nullptr,
                                          &bNear));
    Samples s;
    // A made-up address that is never read or freed; it must come back null, which shows that
    // outputs are cleared before the level is refused.
    double* pdKeep = reinterpret_cast<double*>(0x10);
    EXPECT_EQ(2, gm_GenerateSamplePointForCurve(zA.get(), 3, &s.n, &s.pdT, &s.pdP, &s.pdD1, nullptr));
    EXPECT_EQ(nullptr, s.pdT);
    EXPECT_EQ(3, gm_GenerateSamplePointForCurve(zA.get(), 4, &s.n, &s.pdT, &pdKeep, nullptr, nullptr));
    EXPECT_EQ(nullptr, pdKeep);
    EXPECT_EQ(1, gm_GenerateSamplePointForCurve(zA.get(), 0, &s.n, nullptr, nullptr, nullptr, nullptr));
    // Level 0 needs no point or derivative arrays, and the number of samples is the same as at
    // level 2.
    ASSERT_EQ(0, gm_GenerateSamplePointForCurve(zA.get(), 0, &s.n, &s.pdT, nullptr, nullptr, nullptr));
    EXPECT_EQ(3, s.n);
}

} // namespace
