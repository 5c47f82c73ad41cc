/*
 * Exercises the flexible generator on sampled clouds: its error codes, the meaning of the found
 * flag, the refinement stage and the counting of misses. Most runs go through the fixture's Gen,
 * which computes the local frame, resets all outputs and calls the generator, leaving surface,
 * report, gaps and parameters in members for the checks. Tests that need bad input or a preset
 * flag call the generator directly.
 */
#include "vuq_mosaic/Dravok/flex/di_srfitGenFlexSurf.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_mosaic/Dravok/flex/FlexCloudTestSupport.h"
#include "vuq_mosaic/Dravok/frame/pnts_LocalFrame.h"
#include "vuq_mosaic/ax_CalcSurfaceFromPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using primtest::Cloud;

class FlexSurfTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        srfitClearSurfData(&m_zSurface);
    }
    void TearDown() override
    {
        srfitFreeSurfData(&m_zSurface);
        axtest::BrepBodyFixture::TearDown();
    }
    // Runs the generator on c in its own frame; gaps and parameters get one
    // guard entry beyond the points.
    int Gen(const Cloud& c, int iMode, const FlexFitParams& zParams)
    {
        // Gen is called repeatedly within a test, and the generator expects a cleared record, so
        // the surface of the previous run is released first.
        srfitFreeSurfData(&m_zSurface);
        m_zReport = FlexFitReport();
        // Must be 0 on every run, because the generator does nothing when the flag is already set.
        m_bFound = 0;
        // With 63 points the guards are gap entry 63 and parameter entries 126 and 127; a write
        // past the end would replace their -7.
        m_vdGap.assign(c.Count() + 1, -7.0);
        m_vdParam.assign(2 * c.Count() + 2, -7.0);
        if (c.Count() > 0) {
            EXPECT_EQ(0, pntsCalcLocalAxis(c.Count(), c.pts.data(), c.nrm.data(), m_adOrigin, m_adAxes));
        }
        return srfitGenFlexSurf(iMode, c.Count(), c.pts.data(), c.nrm.data(), m_adOrigin, m_adAxes, &zParams,
                                &m_bFound, &m_zReport, &m_zSurface, m_vdGap.data(), m_vdParam.data());
    }
    // n must leave out the guard entry, whose -7 would itself count as a miss.
    int32_t Misses(int n, double dTol) const { return srfitCountMisses(n, m_vdGap.data(), dTol); }

    FitSurfaceData m_zSurface;
    FlexFitReport m_zReport;
    int32_t m_bFound = 0;
    std::vector<double> m_vdGap, m_vdParam;
    double m_adOrigin[3] = {}, m_adAxes[9] = {};
};

TEST_F(FlexSurfTest, DegenerateInputFailsWithACodeAndNoSurface)
{
    const Cloud c = flextest::Sample(flextest::Make(flextest::Shape::Sphere), 6, 5, 0.0);
    const FlexFitParams zParams;
    // An identity frame at the origin, so that local and global coordinates coincide and the line
    // below keeps its zero x extent.
    double o[3] = {0, 0, 0}, ax[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int32_t bFound = 0;
    FlexFitReport zReport;
    // Sized for the 4 points passed in the calls below: 4 gaps and 2 * 4 parameters.
    double adGap[4], adParam[8];
    EXPECT_EQ(1, srfitGenFlexSurf(0, 0, c.pts.data(), c.nrm.data(), o, ax, &zParams, &bFound, &zReport, &m_zSurface,
                                  adGap, adParam));
    EXPECT_EQ(1, srfitGenFlexSurf(0, 4, nullptr, c.nrm.data(), o, ax, &zParams, &bFound, &zReport, &m_zSurface,
                                  adGap, adParam));
    EXPECT_EQ(1, srfitGenFlexSurf(0, 4, c.pts.data(), c.nrm.data(), o, ax, &zParams, &bFound, &zReport, &m_zSurface,
                                  adGap, nullptr));
    EXPECT_EQ(0, bFound);
    // Points on a line along the frame's y axis have no x extent.
    Cloud line;
    for (int i = 0; i < 12; ++i) {
        // x stays 0 while y runs from 0 to 11 and z rises to 1.21, so the points are distinct and
        // yet span no area across z.
        line.pts.insert(line.pts.end(), {0.0, double(i), 0.01 * i * i});
        line.nrm.insert(line.nrm.end(), {0.0, 0.0, 1.0});
    }
    std::vector<double> vdGap(12, -7.0), vdParam(24, -7.0);
    for (int iMode : {0, 2}) {
        SCOPED_TRACE(iMode);
        EXPECT_EQ(2, srfitGenFlexSurf(iMode, 12, line.pts.data(), line.nrm.data(), o, ax, &zParams, &bFound,
                                      &zReport, &m_zSurface, vdGap.data(), vdParam.data()));
        EXPECT_EQ(0, bFound);
        EXPECT_EQ(nullptr, m_zSurface.ctrl);
        // The refusal must come before any output is written, so the initial value survives.
        EXPECT_EQ(-7.0, vdGap[0]);
    }
}

TEST_F(FlexSurfTest, FoundIsSetOnlyWithAnAcceptedSurface)
{
    const Cloud c = flextest::Sample(flextest::Make(flextest::Shape::Cylinder), 9, 7, 1e-4);
    FlexFitParams zParams;
    // Found on entry: nothing is done.
    srfitFreeSurfData(&m_zSurface);
    int32_t bFound = 1;
    std::vector<double> vdGap(c.Count(), -7.0), vdParam(2 * c.Count(), -7.0);
    // The frame members are still zero here, which does no harm because the preset flag ends the
    // call before they matter.
    EXPECT_EQ(0, srfitGenFlexSurf(0, c.Count(), c.pts.data(), c.nrm.data(), m_adOrigin, m_adAxes, &zParams, &bFound,
                                  &m_zReport, &m_zSurface, vdGap.data(), vdParam.data()));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(nullptr, m_zSurface.ctrl);
    EXPECT_EQ(-7.0, vdGap[0]);

    // The guide patch is made, then the fairing weight is not a number: no
    // surface is accepted, so found stays 0.
    zParams.smoothing = -1.0;
    for (int iMode : {1, 2}) {
        SCOPED_TRACE(iMode);
        zParams.mode = iMode;
        // A run without a surface is not an error: the code is 0, and only the flag tells the
        // caller that there is nothing to use.
        EXPECT_EQ(0, Gen(c, iMode, zParams));
        EXPECT_EQ(0, m_bFound);
        EXPECT_EQ(0, m_zReport.found);
        EXPECT_EQ(nullptr, m_zSurface.ctrl);
        EXPECT_EQ(-7.0, m_vdGap[0]);
    }
    // Back to a usable value, so the same cloud that was just turned down must now give a surface
    // in all three modes.
    zParams.smoothing = 1.0;
    for (int iMode : {0, 1, 2}) {
        SCOPED_TRACE(iMode);
        zParams.mode = iMode;
        EXPECT_EQ(0, Gen(c, iMode, zParams));
        EXPECT_EQ(1, m_bFound);
        EXPECT_EQ(1, m_zReport.found);
        ASSERT_NE(nullptr, m_zSurface.ctrl);
        EXPECT_NEAR(std::sqrt(0.1), m_zReport.smoothingWeightU, 1e-15);
        // The entry just past the last point must be untouched in both arrays.
        EXPECT_EQ(-7.0, m_vdGap[c.Count()]);
        EXPECT_EQ(-7.0, m_vdParam[2 * c.Count()]);
        // Parameters are the local x and y the fit used.
        for (int i = 0; i < c.Count(); ++i) {
            double l[3];
            srfitGlobalToLocal(&c.pts[3 * i], m_adOrigin, m_adAxes, l);
            // This holds because the test sets no gap tolerance; a final fit could have
            // reparameterised the surface.
            EXPECT_NEAR(l[0], m_vdParam[2 * i], 1e-9);
            EXPECT_NEAR(l[1], m_vdParam[2 * i + 1], 1e-9);
        }
    }
}

// With a gap tolerance below what the first fit reaches, refinement halves
// the spans from 256 working points on and keeps only a better surface.
TEST_F(FlexSurfTest, RefinementRunsFrom256PointsAndKeepsOnlyABetterSurface)
{
    // The two grids differ by one point, 17 * 15 = 255 against 16 * 16 = 256, and so sit on either
    // side of the threshold with nearly the same sampling.
    const flextest::Truth t = flextest::Make(flextest::Shape::Patch);
    struct RefineCase {
        const char* acName;
        int ns, nt;
        bool bRefined;
    };
    const RefineCase azCase[] = {
        {"255 points", 17, 15, false},
        {"256 points", 16, 16, true},
    };
    for (const RefineCase& zc : azCase) {
        SCOPED_TRACE(zc.acName);
        const Cloud c = flextest::Sample(t, zc.ns, zc.nt, 1e-4);
        FlexFitParams zParams;
        // Few but short-capped spans, so that the planned maxima leave room
        // for halving.
        zParams.minSpanLength = 0.5;
        zParams.spanScale = 20.0;
        ASSERT_EQ(0, Gen(c, 0, zParams));
        ASSERT_EQ(1, m_bFound);
        // This first run, made without a gap tolerance, is the baseline for the second one on the
        // same cloud.
        const int32_t nSpanU = m_zSurface.spanCountU, nSpanV = m_zSurface.spanCountV;
        const int32_t nMiss = Misses(c.Count(), 1e-3);
        // Most points miss 1e-3 after the first fit.
        EXPECT_GT(nMiss, c.Count() / 10);
        zParams.gapTolerance = 1e-3;
        ASSERT_EQ(0, Gen(c, 0, zParams));
        ASSERT_EQ(1, m_bFound);
        if (zc.bRefined) {
            // The product is compared, since halving in one direction alone already counts as a
            // refinement.
            EXPECT_GT(m_zSurface.spanCountU * m_zSurface.spanCountV, nSpanU * nSpanV);
            EXPECT_LT(Misses(c.Count(), 1e-3), nMiss);
        } else {
            EXPECT_EQ(nSpanU, m_zSurface.spanCountU);
            EXPECT_EQ(nSpanV, m_zSurface.spanCountV);
            // Below the threshold the tolerance must have no effect, so the miss count is expected
            // to be identical and not just close.
            EXPECT_EQ(nMiss, Misses(c.Count(), 1e-3));
        }
    }
}

TEST(FlexMissCount, CountsStrictlyAboveTheToleranceAndNaNAsAMiss)
{
    const double adGap[] = {0.1, -0.1, 0.10000001, -0.2, 0.0, std::numeric_limits<double>::quiet_NaN()};
    // The misses are 0.10000001, -0.2 and the NaN. Both entries of magnitude 0.1 equal the
    // tolerance exactly and do not count.
    EXPECT_EQ(3, srfitCountMisses(6, adGap, 0.1));
    EXPECT_EQ(0, srfitCountMisses(0, adGap, 0.1));
}

} // namespace
