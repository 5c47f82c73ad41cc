// The curve-on-surface forms over the geometry routines' walk, with the
// model's tolerance 11 as the on-surface distance.
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "ts_utility/ts_runtime.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The 1e-4 in third place is the fitting tolerance that the 1e-14 case below falls back to.
const double kTol[3] = {1e-6, 1e-12, 1e-4};

// The plane z = 0 over [-1, 2]^2 on the unit parameter square (the walk's
// projection takes normalised surfaces only).
NF_SURFACE* Plane()
{
    std::vector<double> v;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {-1.0 + 3.0 * i, -1.0 + 3.0 * j, 0.0, 1.0});
    // Order 2 with four knots in each direction is a single bilinear span, so x and y depend
    // linearly on u and v; u = v = 0.5 gives the point (0.5, 0.5, 0).
    const double adU[4] = {0, 0, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adU, adV, &pz));
    pz->uratflg = pz->vratflg = 0;
    return pz;
}

// The line from (0, 0, h) to (1, 0.5, h), over [3, 7].
NW_CURVE* LineAt(double h)
{
    const double adCpnt[8] = {0, 0, h, 1, 1, 0.5, h, 1};
    // The range is deliberately not the unit interval, so parameters handed back must be the
    // curve's own: t = 5 is the middle, (0.5, 0.25, h).
    const double adKnot[4] = {3, 3, 7, 7};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pz));
    return pz;
}

// Gives each test its own plane and two lines at heights 5e-5 and 5e-3, which fall between the
// tolerances tried below. The member initialisers build them before SetUp runs. TearDown also runs
// after a failed ASSERT, so the shapes are freed then too, ahead of the base fixture's teardown.
class GmCheckCurveOnSurfModelTest : public axtest::KernelModelFixture {
protected:
    void TearDown() override
    {
        nwFreNbs(&m_pzLow);
        nwFreNbs(&m_pzHigh);
        nfFreNbf(&m_pzPlane);
        axtest::KernelModelFixture::TearDown();
    }
    NF_SURFACE* m_pzPlane = Plane();
    NW_CURVE* m_pzLow = LineAt(5e-5);
    NW_CURVE* m_pzHigh = LineAt(5e-3);
};

// Tolerance 11 is the distance unless it lies below the underflow tolerance
// (1e-12), where the fitting tolerance (1e-4) stands in.
TEST_F(GmCheckCurveOnSurfModelTest, ToleranceElevenDecidesUnlessBelowTheUnderflowTolerance)
{
    // A line counts as on the surface when its height is within the distance: 1e-3 lies between
    // 5e-5 and 5e-3 and so parts the two. Taken literally, 1e-14 would refuse both lines; the low
    // one is accepted because 5e-5 is below 1e-4.
    const struct {
        const char* acName;
        double dTol11;
        int bLowOn, bHighOn;
    } azCases[] = {{"1e-2 takes both", 1e-2, 1, 1},
                   {"1e-3 takes the low line", 1e-3, 1, 0},
                   {"1e-5 takes neither", 1e-5, 0, 0},
                   {"1e-14 is below underflow: the fitting tolerance", 1e-14, 1, 0}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 11, c.dTol11));
        double dRead = -1.0;
        // Reading the value back shows that the model keeps even 1e-14 as set, so the substitution
        // happens in the check and not in the setter.
        ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 11, &dRead));
        ASSERT_DOUBLE_EQ(dRead, c.dTol11);
        int bOn = -1;
        ASSERT_EQ(0, gm_CheckCurveOnSurf(kTol, m_pzLow, m_pzPlane, nullptr, &bOn, nullptr));
        EXPECT_EQ(bOn, c.bLowOn);
        // Reset because two of the cases expect the same answer for both lines, where a flag left
        // over from the first call would pass unnoticed.
        bOn = -1;
        ASSERT_EQ(0, gm_CheckCurveOnSurf2(kTol, m_pzHigh, m_pzPlane, nullptr, &bOn, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr));
        EXPECT_EQ(bOn, c.bHighOn);
    }
}

// The samples handed back lie on the curve and their (u, v) under it.
TEST_F(GmCheckCurveOnSurfModelTest, TheSamplesLieOnTheCurveAndTheirFeetUnderIt)
{
    int bOn = -1;
    int32_t n = 0;
    double *adT = nullptr, *adP = nullptr, *adUv = nullptr;
    ASSERT_EQ(0, gm_CheckCurveOnSurf3(kTol, 1e-4, m_pzLow, m_pzPlane, nullptr, nullptr, &bOn, nullptr, nullptr, &n,
                                      &adT, &adP, &adUv));
    EXPECT_EQ(bOn, 1);
    ASSERT_GT(n, 1);
    ASSERT_NE(adT, nullptr);
    ASSERT_NE(adP, nullptr);
    ASSERT_NE(adUv, nullptr);
    for (int32_t i = 0; i < n; ++i) {
        // Maps the knot range [3, 7] to [0, 1]: t = 5 gives s = 0.5, the point (0.5, 0.25) and the
        // foot (0.5, 0.41667).
        const double s = (adT[i] - 3.0) / 4.0;
        EXPECT_NEAR(adP[3 * i + 0], s, 1e-9);
        EXPECT_NEAR(adP[3 * i + 1], 0.5 * s, 1e-9);
        // x = -1 + 3 u, y = -1 + 3 v.
        EXPECT_NEAR(adUv[2 * i + 0], (adP[3 * i + 0] + 1.0) / 3.0, 1e-6);
        EXPECT_NEAR(adUv[2 * i + 1], (adP[3 * i + 1] + 1.0) / 3.0, 1e-6);
    }
    // The caller releases the three arrays, and ts_free takes the address of each pointer.
    for (double** pp : {&adT, &adP, &adUv})
        ts_free(reinterpret_cast<void**>(pp));
}

TEST_F(GmCheckCurveOnSurfModelTest, WithoutAModelNothingIsWalked)
{
    // With no current model the tolerance reading fails with code 1 before any sample is taken, so
    // bOn keeps its -1 through both calls.
    ax_SetModel(nullptr);
    int bOn = -1;
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(1, gm_CheckCurveOnSurf4(kTol, 1e-4, m_pzLow, m_pzPlane, nullptr, nullptr, 0, &bOn, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr));
        EXPECT_TRUE(zLog.Has("gm_CheckCurveOnSurf4", "st_GetTol"));
        EXPECT_TRUE(zLog.Has("st_GetTol", "ax_GetTolByIndex"));
        EXPECT_EQ(1, gm_CheckCurveOnSurf(kTol, m_pzLow, m_pzPlane, nullptr, &bOn, nullptr));
    }
    // Reached even when a check above fails, since those are EXPECTs and do not return; the
    // teardown therefore does not run without a model.
    ax_SetModel(m_pzModel);
    EXPECT_EQ(bOn, -1);
}

} // namespace
