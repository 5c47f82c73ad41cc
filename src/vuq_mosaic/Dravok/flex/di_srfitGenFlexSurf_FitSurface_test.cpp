/*
 * Checks the final fit from three sides: a surface that already meets the tolerance, one that has
 * to be refined, and calls that are refused. The fixture gives the thread tolerances of its own
 * and owns the working surface; TolState snapshots taken around the calls show whether the
 * tolerances came back. Where a fit succeeds, ExpectGapsAtParams ties the returned gaps and
 * parameters to the surface by evaluating it anew.
 */
#include "vuq_mosaic/Dravok/flex/di_srfitGenFlexSurf_FitSurface.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_mosaic/Dravok/flex/FlexCloudTestSupport.h"
#include "vuq_mosaic/Dravok/flex/di_srfitGenFlexSurf.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"
#include "vuq_mosaic/ax_CalcSurfaceFromPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using primtest::Cloud;

// The thread's NURBS tolerances and the model's calculation tolerances.
struct TolState {
    double adPair[2] = {};
    double dFit = 0.0;
    double adModel[3] = {};
    void Read()
    {
        EXPECT_EQ(0, nfGetTol(adPair, &dFit));
        EXPECT_EQ(0, ax_GetTol(adModel));
    }
    // Compared exactly and without a margin: the saved values have to be put back, not recomputed,
    // so even a change in the last bit counts as a difference.
    bool operator==(const TolState& z) const
    {
        return adPair[0] == z.adPair[0] && adPair[1] == z.adPair[1] && dFit == z.dFit &&
               adModel[0] == z.adModel[0] && adModel[1] == z.adModel[1] && adModel[2] == z.adModel[2];
    }
};

class FinalFitTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        // The record must be cleared before its first use, since both PatchAsWork and TearDown
        // free whatever it holds.
        srfitClearSurfData(&m_zSurface);
        // A thread setting of its own, unlike what the final fit sets.
        ASSERT_EQ(0, nfGetTol(m_adPair, &m_dFit));
        const double adPair[2] = {1e-6, 1e-12};
        // The tests ask for 1e-3 and 2e-3, for which the fit sets 1e-4 and 2e-4. With 2e-5 here, a
        // setting left behind would show up in the comparison.
        ASSERT_EQ(0, nfSetTol(adPair, 2e-5));
    }
    void TearDown() override
    {
        srfitFreeSurfData(&m_zSurface);
        // The thread outlives the test, so its former setting goes back for whatever runs next.
        nfSetTol(m_adPair, m_dFit);
        axtest::BrepBodyFixture::TearDown();
    }
    // The truth patch itself as the working surface, over [-1, 2] x [3, 5].
    void PatchAsWork(const flextest::Truth& t)
    {
        std::vector<double> net, knots;
        flextest::PatchNet(t, net, knots);
        NF_SURFACE* pz = nullptr;
        // Order 4 with 4 by 4 control points in both directions, a single bicubic patch, so one
        // knot vector serves u and v.
        ASSERT_EQ(0, nfStNURB(4, 4, 4, 4, net.data(), knots.data(), knots.data(), &pz));
        srfitFreeSurfData(&m_zSurface);
        ASSERT_EQ(0, fs_ConvertFromVUQSurf(pz, &m_zSurface));
        nfFreNbf(&pz);
        // The knots are stretched from [0, 1]: 0 goes to -1 and 1 goes to 2. Ranges that differ
        // from the unit square and from each other reveal parameters left unscaled or scaled with
        // the wrong direction's range.
        for (int i = 0; i < m_zSurface.knotCountU; ++i)
            m_zSurface.knotsU[i] = -1.0 + 3.0 * m_zSurface.knotsU[i];
        // The record keeps the breakpoints apart from the knots, so both need the same map. There
        // is one more breakpoint than spans, hence the inclusive bound.
        for (int i = 0; i <= m_zSurface.spanCountU; ++i)
            m_zSurface.breakpointsU[i] = -1.0 + 3.0 * m_zSurface.breakpointsU[i];
        for (int i = 0; i < m_zSurface.knotCountV; ++i)
            m_zSurface.knotsV[i] = 3.0 + 2.0 * m_zSurface.knotsV[i];
        for (int i = 0; i <= m_zSurface.spanCountV; ++i)
            m_zSurface.breakpointsV[i] = 3.0 + 2.0 * m_zSurface.breakpointsV[i];
    }
    // Every gap is the distance of its point to the working surface at the
    // returned parameters, which lie in the surface's own range.
    void ExpectGapsAtParams(const Cloud& c, const std::vector<double>& vdGap, const std::vector<double>& vdParam)
    {
        for (int i = 0; i < c.Count(); ++i) {
            const double* uv = &vdParam[2 * i];
            // The slack of 1e-12 allows for rounding when unit parameters are mapped into the
            // surface's range.
            ASSERT_GE(uv[0], m_zSurface.knotsU[0] - 1e-12);
            ASSERT_LE(uv[0], m_zSurface.knotsU[m_zSurface.knotCountU - 1] + 1e-12);
            ASSERT_GE(uv[1], m_zSurface.knotsV[0] - 1e-12);
            ASSERT_LE(uv[1], m_zSurface.knotsV[m_zSurface.knotCountV - 1] + 1e-12);
            double p[3];
            ASSERT_EQ(0, srfitEvalSurfData(&m_zSurface, uv, p));
            const double* q = &c.pts[3 * i];
            const double d = std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                                       (p[2] - q[2]) * (p[2] - q[2]));
            // The gap came from a kernel projection and d from evaluating the record, so the two
            // agree only up to numerical accuracy.
            EXPECT_NEAR(d, vdGap[i], 1e-6);
        }
    }
    FitSurfaceData m_zSurface;
    double m_adPair[2] = {};
    double m_dFit = 0.0;
};

TEST_F(FinalFitTest, StartSurfaceWithinToleranceStaysButGapsAreRecomputed)
{
    const flextest::Truth t = flextest::Make(flextest::Shape::Patch);
    PatchAsWork(t);
    // 144 points stay below the sampling cap, so all of them reach the fitter. Their noise of 1e-5
    // is a hundredth of the tolerance asked for.
    const Cloud c = flextest::Sample(t, 12, 12, 1e-5);
    TolState zBefore, zAfter;
    zBefore.Read();
    const std::vector<double> vdCtrl(m_zSurface.ctrl, m_zSurface.ctrl + 3 * 16);
    // No distance can be -7, so an entry the call did not write fails the parameter and gap checks
    // below.
    std::vector<double> vdGap(c.Count(), -7.0), vdParam(2 * c.Count(), -7.0);
    ASSERT_EQ(0, di_srfitGenFlexSurf_FitSurface(&m_zSurface, c.Count(), c.pts.data(), 1e-3, vdGap.data(),
                                                vdParam.data()));
    zAfter.Read();
    EXPECT_TRUE(zBefore == zAfter);
    // Equality is exact because a surface that already meets the tolerance must not pass through a
    // conversion and back; its record is left alone.
    for (int i = 0; i < 3 * 16; ++i)
        EXPECT_EQ(vdCtrl[i], m_zSurface.ctrl[i]);
    EXPECT_EQ(-1.0, m_zSurface.knotsU[0]);
    EXPECT_EQ(5.0, m_zSurface.knotsV[m_zSurface.knotCountV - 1]);
    // Within the noise, up to the projection's accuracy (the fitting
    // tolerance tol / 10 that the call sets).
    for (int i = 0; i < c.Count(); ++i)
        EXPECT_LE(vdGap[i], 1e-5 + 1e-4);
    ExpectGapsAtParams(c, vdGap, vdParam);
}

TEST_F(FinalFitTest, RefinedSurfaceBringsEverySampledPointWithinTheTolerance)
{
    // A first fit of the flexible generator misses the patch by almost two
    // hundredths; the final fit takes every point within two thousandths.
    const flextest::Truth t = flextest::Make(flextest::Shape::Patch);
    const Cloud c = flextest::Sample(t, 17, 13, 1e-5);
    double o[3], ax[9];
    ASSERT_EQ(0, pntsCalcLocalAxis(c.Count(), c.pts.data(), c.nrm.data(), o, ax));
    FlexFitParams zParams;
    FlexFitReport zReport;
    int32_t bFound = 0;
    std::vector<double> vdGap(c.Count(), -7.0), vdParam(2 * c.Count(), -7.0);
    ASSERT_EQ(0, srfitGenFlexSurf(0, c.Count(), c.pts.data(), c.nrm.data(), o, ax, &zParams, &bFound, &zReport,
                                  &m_zSurface, vdGap.data(), vdParam.data()));
    ASSERT_EQ(1, bFound);
    double dFirst = 0.0;
    // The generator's gaps are judged by magnitude, so the absolute value is taken here, unlike
    // for the distances the final fit returns.
    for (double d : vdGap)
        dFirst = std::fmax(dFirst, std::fabs(d));
    double adModel[3];
    ASSERT_EQ(0, ax_GetTol(adModel));
    const double dTol = 2e-3;
    // A precondition of the test: were the model's point tolerance above 2e-4, the call would be
    // refused with code 2 before any fitting.
    ASSERT_GE(dTol / 10, adModel[0]);
    // Makes sure that there is something to refine. The worst gap must exceed 0.01, or the test
    // would pass on a surface that needed no change.
    ASSERT_GT(dFirst, 5 * dTol);
    ASSERT_EQ(0, srfitExtendDomain(0.05, 1, &m_zSurface));
    // Taken after the extension, because the range to be given back is the one the surface has
    // when it enters the final fit.
    const double adU[2] = {m_zSurface.knotsU[0], m_zSurface.knotsU[m_zSurface.knotCountU - 1]};
    TolState zBefore, zAfter;
    zBefore.Read();
    ASSERT_EQ(0, di_srfitGenFlexSurf_FitSurface(&m_zSurface, c.Count(), c.pts.data(), dTol, vdGap.data(),
                                                vdParam.data()));
    zAfter.Read();
    EXPECT_TRUE(zBefore == zAfter);
    // The former parameter range, not the fitter's unit square.
    EXPECT_NEAR(adU[0], m_zSurface.knotsU[0], 1e-12);
    EXPECT_NEAR(adU[1], m_zSurface.knotsU[m_zSurface.knotCountU - 1], 1e-12);
    // All 221 points were sampled: every one within the tolerance.
    for (int i = 0; i < c.Count(); ++i)
        EXPECT_LE(vdGap[i], dTol);
    ExpectGapsAtParams(c, vdGap, vdParam);
    // The truth too, over the sampled region.
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) {
            double p[3], n[3], uv[3], q[3];
            flextest::Eval(t, t.adS[0] + (t.adS[1] - t.adS[0]) * i / 20.0, t.adT[0] + (t.adT[1] - t.adT[0]) * j / 20.0,
                           p, n);
            // The local x and y of the true point serve as u and v; the third entry receives the
            // local z. Refining may shift parameters along the surface, so q is measured against
            // the truth patch and not against p.
            srfitGlobalToLocal(p, o, ax, uv);
            ASSERT_EQ(0, srfitEvalSurfData(&m_zSurface, uv, q));
            EXPECT_LT(flextest::Distance(t, q), 5 * dTol);
        }
}

TEST_F(FinalFitTest, RefusalsLeaveTheSurfaceAndPutTheTolerancesBack)
{
    const flextest::Truth t = flextest::Make(flextest::Shape::Patch);
    PatchAsWork(t);
    const Cloud c = flextest::Sample(t, 5, 5, 1e-5);
    std::vector<double> vdGap(c.Count(), -7.0), vdParam(2 * c.Count(), -7.0);
    TolState zBefore, zAfter;
    zBefore.Read();
    struct Refusal {
        const char* acName;
        double dTol;
        int iCode;
    };
    // The fitting tolerance tol / 10 must not fall below the point tolerance.
    const Refusal azCase[] = {{"zero", 0.0, 2}, {"negative", -1.0, 2}, {"below the point tolerance", 5e-7, 2}};
    for (const Refusal& z : azCase) {
        SCOPED_TRACE(z.acName);
        EXPECT_EQ(z.iCode, di_srfitGenFlexSurf_FitSurface(&m_zSurface, c.Count(), c.pts.data(), z.dTol,
                                                          vdGap.data(), vdParam.data()));
        zAfter.Read();
        EXPECT_TRUE(zBefore == zAfter);
        // Code 2 is returned before any projection, so the gaps must still hold their initial
        // value.
        EXPECT_EQ(-7.0, vdGap[0]);
    }
    FitSurfaceData zEmpty;
    srfitClearSurfData(&zEmpty);
    // This refusal comes after the thread's tolerance has been set, so here the comparison below
    // really tests that it is put back.
    EXPECT_EQ(3, di_srfitGenFlexSurf_FitSurface(&zEmpty, c.Count(), c.pts.data(), 1e-3, vdGap.data(),
                                                vdParam.data()));
    // An empty point set shares code 3 with a missing surface, but is turned away before the
    // tolerances are read.
    EXPECT_EQ(3, di_srfitGenFlexSurf_FitSurface(&m_zSurface, 0, c.pts.data(), 1e-3, vdGap.data(), vdParam.data()));
    zAfter.Read();
    EXPECT_TRUE(zBefore == zAfter);
}

} // namespace
