#include "vuq_mosaic/ax_CalcSurfaceFromPoints.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_mosaic/Dravok/flex/FlexCloudTestSupport.h"
#include "vuq_mosaic/Dravok/primitive/PrimitiveCloudTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using primtest::Cloud;
using primtest::Shape;
using primtest::Truth;

class CalcSurfaceFromPointsTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        m_bLogging = KxuErrorLog::IsLogging();
        KxuErrorLog::SetLoggingFlag(true);
        erClear();
    }
    void TearDown() override
    {
        nfFreNbf(&m_pzSurface);
        erClear();
        KxuErrorLog::SetLoggingFlag(m_bLogging);
        axtest::BrepBodyFixture::TearDown();
    }
    int Fit(const Cloud& c, unsigned char ucKind, const double* adRefDir = nullptr, const double* adOrigin = nullptr,
            const double* adAxis = nullptr)
    {
        nfFreNbf(&m_pzSurface);
        m_vdGap.assign(c.Count() + 1, -7.0);
        m_vdParam.assign(2 * c.Count() + 2, -7.0);
        return ax_CalcSurfaceFromPointsWithKind(0, adRefDir, adOrigin, adAxis, c.Count(), c.pts.data(),
                                                c.nrm.data(), ucKind, false, -1.0, &m_pzSurface, m_vdGap.data(),
                                                m_vdParam.data(), m_adAxis);
    }
    // "function code message" of the newest error record, without its
    // source and line.
    static std::string TopRecord()
    {
        const ER_STACK_ENTRY& z = ertest::Top();
        const std::string sComment = z.acComment;
        return std::string(z.acName) + " " + std::to_string(z.iCode) + " " + sComment.substr(0, sComment.find(",["));
    }
    _AX_BODY* m_pzBody = nullptr;
    NF_SURFACE* m_pzSurface = nullptr;
    std::vector<double> m_vdGap, m_vdParam;
    double m_adAxis[9] = {};
    bool m_bLogging = false;
};

// Largest distance from the result to the truth over its whole domain.
double ResultToTruth(NF_SURFACE* pzSurface, const Truth& t)
{
    double u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    EXPECT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
    const ZB_TOL zTol = {1e-7, 1e-14, 1e-3};
    double dMax = 0.0;
    for (int i = 0; i <= 30; ++i)
        for (int j = 0; j <= 30; ++j) {
            double p[3];
            EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / 30.0, v0 + (v1 - v0) * j / 30.0, pzSurface, p,
                                  nullptr, nullptr));
            dMax = std::fmax(dMax, primtest::Distance(t, p));
        }
    return dMax;
}

// Largest distance from dense samples of the truth's sampled region to the
// result (nearest foot point).
double TruthToResult(NF_SURFACE* pzSurface, const Truth& t)
{
    double dMax = 0.0;
    for (int i = 0; i <= 12; ++i)
        for (int j = 0; j <= 12; ++j) {
            double p[3], n[3], dDist = 1e100;
            primtest::Eval(t, t.adS[0] + (t.adS[1] - t.adS[0]) * i / 12.0,
                           t.adT[0] + (t.adT[1] - t.adT[0]) * j / 12.0, p, n);
            EXPECT_EQ(0, ax_stptos(pzSurface, p, nullptr, nullptr, nullptr, &dDist));
            dMax = std::fmax(dMax, dDist);
        }
    return dMax;
}

struct FitCase {
    const char* acName;
    Shape eShape;
    unsigned char ucKind;
    double dUnit;
};

TEST_F(CalcSurfaceFromPointsTest, RecoversNoisyPrimitivesBothWaysAsACallerOwnedSurface)
{
    const FitCase azCase[] = {
        {"plane", Shape::Plane, 1, 1.0},
        {"cylinder", Shape::Cylinder, 3, 1.0},
        {"cone", Shape::Cone, 4, 1.0},
        // Points are in model units: no second scaling by the unit.
        {"cylinder in inch", Shape::Cylinder, 3, 25.4},
    };
    const double dNoise = 1e-4, dTol = 20 * dNoise;
    double adTolBefore[3], adTolAfter[3];
    for (const FitCase& zc : azCase) {
        SCOPED_TRACE(zc.acName);
        ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, zc.dUnit));
        ASSERT_EQ(0, ax_GetTol(adTolBefore));
        const Truth t = primtest::Tilted(zc.eShape);
        const Cloud c = primtest::Sample(t, 10, 10, dNoise);
        const size_t nTSur = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size();
        ASSERT_EQ(0, Fit(c, zc.ucKind));
        ASSERT_NE(nullptr, m_pzSurface);
        EXPECT_LT(ResultToTruth(m_pzSurface, t), dTol);
        EXPECT_LT(TruthToResult(m_pzSurface, t), dTol);
        for (int i = 0; i < c.Count(); ++i)
            EXPECT_LT(std::fabs(m_vdGap[i]), 3 * dNoise);
        EXPECT_EQ(-7.0, m_vdGap[c.Count()]);
        // Primitive fits leave the parameters alone.
        EXPECT_EQ(-7.0, m_vdParam[0]);
        // The normalised surface runs over the unit square.
        double u0 = -1, u1 = -1, v0 = -1, v1 = -1;
        ASSERT_EQ(0, gm_GetSurfParamRange(m_pzSurface, &u0, &u1, &v0, &v1));
        EXPECT_NEAR(0.0, u0, 1e-12);
        EXPECT_NEAR(1.0, u1, 1e-12);
        EXPECT_NEAR(0.0, v0, 1e-12);
        EXPECT_NEAR(1.0, v1, 1e-12);
        // Nothing left in the body, the model's tolerances untouched.
        EXPECT_EQ(nTSur, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size());
        ASSERT_EQ(0, ax_GetTol(adTolAfter));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(adTolBefore[k], adTolAfter[k]);
    }
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 1.0));
}

TEST_F(CalcSurfaceFromPointsTest, DegenerateSetsFailWithTheirCode)
{
    struct Degenerate {
        const char* acName;
        std::vector<double> pts;
        std::string sRecord;
    };
    const std::vector<Degenerate> azCase = {
        {"no point", {}, "st_CalcSurfaceFromPoints 1 pntsCalcLocalAxis"},
        {"two points", {0, 0, 0, 1, 0, 0}, "st_CalcSurfaceFromPoints 1 srfitCheckPointSpread"},
        {"coincident", {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}, "st_CalcSurfaceFromPoints 2 srfitCheckPointSpread"},
        {"collinear", {0, 0, 0, 1, 1, 1, 2, 2, 2, -3, -3, -3}, "st_CalcSurfaceFromPoints 3 srfitCheckPointSpread"},
    };
    for (const Degenerate& z : azCase)
        for (unsigned char ucKind : {0, 1, 3, 4}) {
            SCOPED_TRACE(z.acName);
            Cloud c;
            c.pts = z.pts;
            for (size_t i = 0; i < z.pts.size() / 3; ++i)
                c.nrm.insert(c.nrm.end(), {0.0, 0.6, 0.8});
            erClear();
            EXPECT_EQ(99, Fit(c, ucKind)) << int(ucKind);
            EXPECT_EQ(nullptr, m_pzSurface);
            EXPECT_EQ(z.sRecord, TopRecord());
        }
}

// Largest distance of the result to the truth at those of a 41 x 41 grid
// over the result's domain whose foot points lie in the truth's sampled
// region (beyond it the result only extrapolates), and of a 25 x 25 grid
// over that region to the result (kernel projection).
void FlexDistances(NF_SURFACE* pzSurface, const flextest::Truth& t, double* pdResultToTruth, double* pdTruthToResult)
{
    double u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    EXPECT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
    const ZB_TOL zTol = {1e-7, 1e-14, 1e-3};
    *pdResultToTruth = *pdTruthToResult = 0.0;
    int nInside = 0;
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j) {
            double p[3];
            EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / 40.0, v0 + (v1 - v0) * j / 40.0, pzSurface, p,
                                  nullptr, nullptr));
            bool bInside = false;
            const double dDist = flextest::Distance(t, p, &bInside);
            if (bInside) {
                ++nInside;
                *pdResultToTruth = std::fmax(*pdResultToTruth, dDist);
            }
        }
    // The data region covers a good part of the domain (also when the final
    // fit widened it).
    EXPECT_GT(nInside, 41 * 41 / 3);
    for (int i = 0; i <= 24; ++i)
        for (int j = 0; j <= 24; ++j) {
            double p[3], n[3], dDist = 1e100;
            flextest::Eval(t, t.adS[0] + (t.adS[1] - t.adS[0]) * i / 24.0, t.adT[0] + (t.adT[1] - t.adT[0]) * j / 24.0,
                           p, n);
            EXPECT_EQ(0, ax_stptos(pzSurface, p, nullptr, nullptr, nullptr, &dDist));
            *pdTruthToResult = std::fmax(*pdTruthToResult, dDist);
        }
}

TEST_F(CalcSurfaceFromPointsTest, FlexiblePathRecoversCurvedSurfacesBothWays)
{
    struct FlexCase {
        const char* acName;
        flextest::Shape eShape;
        int iMode;
    };
    const FlexCase azCase[] = {
        {"sphere cap", flextest::Shape::Sphere, 0},
        {"cylinder patch", flextest::Shape::Cylinder, 0},
        {"NURBS patch", flextest::Shape::Patch, 0},
        {"sphere cap, patch-guided", flextest::Shape::Sphere, 2},
        {"NURBS patch, patch-guided", flextest::Shape::Patch, 2},
        {"cylinder patch, extension points", flextest::Shape::Cylinder, 1},
    };
    // A third of the generator's gap tolerance.
    const double dNoise = 1e-4, dTol = 0.03;
    for (const FlexCase& zc : azCase) {
        SCOPED_TRACE(zc.acName);
        const flextest::Truth t = flextest::Make(zc.eShape);
        const Cloud c = flextest::Sample(t, 17, 13, dNoise);
        nfFreNbf(&m_pzSurface);
        m_vdGap.assign(c.Count() + 1, -7.0);
        m_vdParam.assign(2 * c.Count() + 2, -7.0);
        ASSERT_EQ(0, ax_CalcSurfaceFromPoints(zc.iMode, 0, nullptr, c.Count(), c.pts.data(), c.nrm.data(),
                                              &m_pzSurface, m_vdGap.data(), m_vdParam.data(), m_adAxis));
        ASSERT_NE(nullptr, m_pzSurface);
        double dOut = 0.0, dIn = 0.0;
        FlexDistances(m_pzSurface, t, &dOut, &dIn);
        EXPECT_LT(dOut, dTol);
        EXPECT_LT(dIn, dTol);

        // Every gap is small and measured at the fit's parameters, so not
        // below the point's distance to the result (up to the kernel
        // projection's own accuracy).
        double dGapMax = 0.0;
        for (int i = 0; i < c.Count(); ++i) {
            double dDist = 1e100;
            ASSERT_EQ(0, ax_stptos(m_pzSurface, &c.pts[3 * i], nullptr, nullptr, nullptr, &dDist));
            EXPECT_LT(std::fabs(m_vdGap[i]), dTol);
            EXPECT_GE(std::fabs(m_vdGap[i]), dDist - 1e-4);
            dGapMax = std::fmax(dGapMax, std::fabs(m_vdGap[i]));
        }
        std::printf("%s: result to truth %.3g, truth to result %.3g, largest gap %.3g\n", zc.acName, dOut, dIn,
                    dGapMax);
        EXPECT_EQ(-7.0, m_vdGap[c.Count()]);
        EXPECT_EQ(-7.0, m_vdParam[2 * c.Count()]);
        // In mode 0 the parameters are normalised onto the unit square and
        // the surface there is as far from the point as its gap says.
        if (zc.iMode == 0) {
            const ZB_TOL zTol = {1e-7, 1e-14, 1e-3};
            for (int i = 0; i < c.Count(); ++i) {
                const double u = m_vdParam[2 * i], v = m_vdParam[2 * i + 1];
                ASSERT_TRUE(u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0);
                double p[3];
                ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u, v, m_pzSurface, p, nullptr, nullptr));
                const double d[3] = {p[0] - c.pts[3 * i], p[1] - c.pts[3 * i + 1], p[2] - c.pts[3 * i + 2]};
                EXPECT_NEAR(std::fabs(m_vdGap[i]), std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 1e-7);
            }
        }
    }
}

// With a tolerance the flexible path ends in the curve-and-point fitter,
// which works to three times the given value.
TEST_F(CalcSurfaceFromPointsTest, GivenToleranceBringsEveryPointWithinTheFinalFitsTolerance)
{
    struct TolCase {
        const char* acName;
        flextest::Shape eShape;
        double dTol;    // given
        double dBound;  // the final fit's
    };
    const TolCase azCase[] = {
        {"NURBS patch", flextest::Shape::Patch, 1e-3, 3e-3},
        {"sphere cap", flextest::Shape::Sphere, 4e-4, 1.2e-3},
        // The overloads' flag carries no value: the gap tolerance then.
        {"no value", flextest::Shape::Patch, -1.0, 0.1},
    };
    double adPair[2], dFit, adModel[3];
    ASSERT_EQ(0, nfGetTol(adPair, &dFit));
    ASSERT_EQ(0, ax_GetTol(adModel));
    for (const TolCase& zc : azCase) {
        SCOPED_TRACE(zc.acName);
        const flextest::Truth t = flextest::Make(zc.eShape);
        const Cloud c = flextest::Sample(t, 17, 13, 1e-5);
        nfFreNbf(&m_pzSurface);
        m_vdGap.assign(c.Count(), -7.0);
        m_vdParam.assign(2 * c.Count(), -7.0);
        const size_t nTSur = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size();
        ASSERT_EQ(0, ax_CalcSurfaceFromPointsWithKind(0, nullptr, nullptr, nullptr, c.Count(), c.pts.data(),
                                                      c.nrm.data(), 0, true, zc.dTol, &m_pzSurface, m_vdGap.data(),
                                                      m_vdParam.data(), nullptr));
        ASSERT_NE(nullptr, m_pzSurface);
        // The kernel surfaces of the final fit are its own: nothing is left
        // in the body.
        EXPECT_EQ(nTSur, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size());
        // Both tolerance groups are as they were.
        double adPairAfter[2], dFitAfter, adModelAfter[3];
        ASSERT_EQ(0, nfGetTol(adPairAfter, &dFitAfter));
        ASSERT_EQ(0, ax_GetTol(adModelAfter));
        EXPECT_EQ(adPair[0], adPairAfter[0]);
        EXPECT_EQ(adPair[1], adPairAfter[1]);
        EXPECT_EQ(dFit, dFitAfter);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(adModel[k], adModelAfter[k]);
        const ZB_TOL zTol = {1e-7, 1e-14, 1e-3};
        double dGapMax = 0.0;
        for (int i = 0; i < c.Count(); ++i) {
            // Gap, kernel projection and the normalised parameters agree.
            double dDist = 1e100, p[3];
            ASSERT_EQ(0, ax_stptos(m_pzSurface, &c.pts[3 * i], nullptr, nullptr, nullptr, &dDist));
            EXPECT_LE(m_vdGap[i], zc.dBound);
            EXPECT_LE(dDist, zc.dBound);
            const double u = m_vdParam[2 * i], v = m_vdParam[2 * i + 1];
            ASSERT_TRUE(u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0);
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u, v, m_pzSurface, p, nullptr, nullptr));
            const double d[3] = {p[0] - c.pts[3 * i], p[1] - c.pts[3 * i + 1], p[2] - c.pts[3 * i + 2]};
            EXPECT_NEAR(m_vdGap[i], std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 1e-6);
            dGapMax = std::fmax(dGapMax, m_vdGap[i]);
        }
        double dOut = 0.0, dIn = 0.0;
        FlexDistances(m_pzSurface, t, &dOut, &dIn);
        std::printf("%s, tolerance %g: result to truth %.3g, truth to result %.3g, largest gap %.3g\n", zc.acName,
                    zc.dTol, dOut, dIn, dGapMax);
        EXPECT_LT(dIn, std::fmax(zc.dBound, 0.03));
    }
}

// A final fit that cannot run falls back to the first fit: the same gaps
// as without a tolerance, over the surface widened for the final fit.
TEST_F(CalcSurfaceFromPointsTest, FailedFinalFitFallsBackToTheFirstFit)
{
    const Cloud c = flextest::Sample(flextest::Make(flextest::Shape::Patch), 9, 8, 1e-5);
    std::vector<double> vdGapFirst(c.Count()), vdGap(c.Count()), vdParam(2 * c.Count());
    ASSERT_EQ(0, ax_CalcSurfaceFromPointsWithKind(0, nullptr, nullptr, nullptr, c.Count(), c.pts.data(),
                                                  c.nrm.data(), 0, false, -1.0, &m_pzSurface, vdGapFirst.data(),
                                                  vdParam.data(), nullptr));
    // A tenth of this tolerance is below the point tolerance: the kernel
    // tolerances cannot be set.
    nfFreNbf(&m_pzSurface);
    ASSERT_EQ(0, ax_CalcSurfaceFromPointsWithKind(0, nullptr, nullptr, nullptr, c.Count(), c.pts.data(),
                                                  c.nrm.data(), 0, true, 1e-9, &m_pzSurface, vdGap.data(),
                                                  vdParam.data(), nullptr));
    ASSERT_NE(nullptr, m_pzSurface);
    for (int i = 0; i < c.Count(); ++i) {
        EXPECT_EQ(vdGapFirst[i], vdGap[i]);
        // The widened domain keeps every point's parameters inside.
        EXPECT_GT(vdParam[2 * i], 0.0);
        EXPECT_LT(vdParam[2 * i], 1.0);
    }
}

TEST_F(CalcSurfaceFromPointsTest, FlexiblePathRefusesPointsWithoutExtentInAGivenFrame)
{
    const double o[3] = {0, 0, 0}, ax[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Cloud c;
    EXPECT_EQ(99, Fit(c, 0, nullptr, o, ax));
    EXPECT_EQ("st_CalcSurfaceFromPoints 1 srfitGenFlexSurf", TopRecord());
    // A bent row of points along the frame's x axis.
    for (int i = 0; i < 10; ++i) {
        c.pts.insert(c.pts.end(), {double(i), 0.0, 0.05 * i * i});
        c.nrm.insert(c.nrm.end(), {0.0, 0.0, 1.0});
    }
    EXPECT_EQ(99, Fit(c, 0, nullptr, o, ax));
    EXPECT_EQ(nullptr, m_pzSurface);
    EXPECT_EQ("st_CalcSurfaceFromPoints 2 srfitGenFlexSurf", TopRecord());
}

// The child's part: the address space ends a little above what it uses
// before the call. 0 when the call ends with 99, recorded, and no surface.
int ExhaustedCall(const Cloud& c, std::vector<double>& vdGap, std::vector<double>& vdParam)
{
    long nPages = 0;
    if (FILE* pf = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(pf, "%ld", &nPages) != 1)
            nPages = 0;
        std::fclose(pf);
    }
    const rlim_t nLimit = rlim_t(nPages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(4) << 20);
    rlimit zLimit;
    zLimit.rlim_cur = zLimit.rlim_max = nLimit;
    if (nPages == 0 || setrlimit(RLIMIT_AS, &zLimit) != 0)
        return 2;
    erClear();
    NF_SURFACE* pz = nullptr;
    const int iRc =
        ax_CalcSurfaceFromPoints(c.Count(), c.pts.data(), c.nrm.data(), &pz, vdGap.data(), vdParam.data());
    const bool bRecord = std::string(ertest::Top().acName) == "st_CalcSurfaceFromPoints" &&
                         std::string(ertest::Top().acComment).find("bad_alloc") != std::string::npos;
    return iRc == 99 && pz == nullptr && bRecord ? 0 : 1;
}

// Work arrays that cannot be had end the call with 99 and no surface.
TEST_F(CalcSurfaceFromPointsTest, ExhaustedMemoryEndsTheFlexiblePathWith99)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' shadow memory does not fit a capped address space";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    GTEST_SKIP() << "the sanitizers' shadow memory does not fit a capped address space";
#endif
#endif
    const Cloud c = flextest::Sample(flextest::Make(flextest::Shape::Sphere), 600, 500, 1e-5);
    std::vector<double> vdGap(c.Count()), vdParam(2 * c.Count());
    EXPECT_EXIT(std::exit(ExhaustedCall(c, vdGap, vdParam)), ::testing::ExitedWithCode(0), "");
}

TEST_F(CalcSurfaceFromPointsTest, MissingOutputsAndCancellingNormalsAreRefused)
{
    const Cloud c = primtest::Sample(primtest::Tilted(Shape::Plane), 4, 4, 0.0);
    std::vector<double> vdGap(c.Count()), vdParam(2 * c.Count());
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(99, ax_CalcSurfaceFromPoints(c.Count(), c.pts.data(), c.nrm.data(), nullptr, vdGap.data(),
                                           vdParam.data()));
    EXPECT_EQ("st_CalcSurfaceFromPoints", std::string(ertest::Top().acName));
    EXPECT_NE(std::string::npos, std::string(ertest::Top().acComment).find("ppzNbf != 0"));
    EXPECT_EQ(99, ax_CalcSurfaceFromPoints(c.Count(), c.pts.data(), c.nrm.data(), &pz, nullptr, vdParam.data()));
    EXPECT_NE(std::string::npos, std::string(ertest::Top().acComment).find("adGap != 0"));

    Cloud d = c;
    for (int i = 0; i < d.Count(); ++i)
        for (int m = 0; m < 3; ++m)
            d.nrm[3 * i + m] *= (i % 2 == 0 ? 1.0 : -1.0);
    double o[3], ax[9];
    EXPECT_EQ(1, pntsCalcLocalAxis(d.Count(), d.pts.data(), d.nrm.data(), o, ax));
    EXPECT_EQ(1, pntsCalcLocalAxis(0, d.pts.data(), d.nrm.data(), o, ax));
    EXPECT_EQ(99, Fit(d, 1));
    EXPECT_EQ("st_CalcSurfaceFromPoints 1 pntsCalcLocalAxis", TopRecord());
}

TEST_F(CalcSurfaceFromPointsTest, NoPrimitiveGivesMinusOneWithoutASurface)
{
    const Cloud c = primtest::Sample(primtest::Tilted(Shape::Plane), 5, 5, 0.0);
    // Kind 2 makes nothing; flat points make no cylinder.
    EXPECT_EQ(-1, Fit(c, 2));
    EXPECT_EQ(nullptr, m_pzSurface);
    EXPECT_EQ(-1, Fit(c, 3));
    EXPECT_EQ(nullptr, m_pzSurface);
}

TEST_F(CalcSurfaceFromPointsTest, ReferenceDirectionTurnsXOrthogonallyToZ)
{
    const Cloud c = primtest::Sample(primtest::Tilted(Shape::Plane), 5, 5, 0.0);
    const Truth t = primtest::Tilted(Shape::Plane);
    const double o[3] = {t.o[0], t.o[1], t.o[2]};
    const double axes[9] = {t.b[0], t.b[1], t.b[2], t.c[0], t.c[1], t.c[2], t.a[0], t.a[1], t.a[2]};
    struct RefCase {
        const char* acName;
        double d[3];  // in the frame's own coordinates
        double x[3];  // expected x, in the frame's own coordinates
    };
    const RefCase azCase[] = {
        {"perpendicular", {0.0, 2.0, 0.0}, {0.0, 1.0, 0.0}},
        // The part along z is dropped before the frame is turned.
        {"slanted", {3.0, 4.0, 7.0}, {0.6, 0.8, 0.0}},
        // Too close to z to say anything: the frame stays.
        {"along z", {1e-9, 0.0, -2.0}, {1.0, 0.0, 0.0}},
        {"zero", {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},
    };
    for (const RefCase& z : azCase) {
        SCOPED_TRACE(z.acName);
        double d[3], x[3];
        for (int k = 0; k < 3; ++k) {
            d[k] = z.d[0] * t.b[k] + z.d[1] * t.c[k] + z.d[2] * t.a[k];
            x[k] = z.x[0] * t.b[k] + z.x[1] * t.c[k] + z.x[2] * t.a[k];
        }
        ASSERT_EQ(0, Fit(c, 1, d, o, axes));
        const double* ax = m_adAxis;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(x[k], ax[k], 1e-12);
            EXPECT_EQ(t.a[k], ax[6 + k]);
        }
        // y = z x x: the frame stays orthonormal and right-handed.
        const double y[3] = {ax[7] * ax[2] - ax[8] * ax[1], ax[8] * ax[0] - ax[6] * ax[2],
                             ax[6] * ax[1] - ax[7] * ax[0]};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(y[k], ax[3 + k], 1e-12);
    }
}

} // namespace
