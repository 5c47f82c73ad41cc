// Samples along the x axis shared by the floor z = 0 (y <= 0) and a wall
// y = 0 whose u direction is cubic with many narrow spans. The knots of the
// wall lie at (k + 1/2)/16 of its range, half a span off every base sample,
// so the span counts between neighbours are known by hand.
#include "vuq_geometry/interface/utility/gm_CreateSamplingPointsForG1Continuity.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// The wall x = (u - u0)/(u1 - u0), y = 0, z = v over [u0, u1] x [0, 1]:
// cubic in u with 16 interior knots at (k + 1/2)/16, linear in v. The
// control points at the Greville abscissae make x exactly linear in u.
SurfacePtr Wall(double u0, double u1)
{
    std::vector<double> vKnot(4, u0);
    for (int k = 0; k < 16; ++k)
        vKnot.push_back(u0 + (k + 0.5) / 16.0 * (u1 - u0));
    vKnot.insert(vKnot.end(), 4, u1);
    std::vector<double> v;
    for (int i = 0; i < 20; ++i) {
        const double g = (vKnot[i + 1] + vKnot[i + 2] + vKnot[i + 3]) / 3.0;
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {(g - u0) / (u1 - u0), 0.0, double(j), 1.0});
    }
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 2, 20, 2, v.data(), vKnot.data(), adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// The x axis from 0 to 1 over [t0, t1], of the given order (one span).
CurvePtr Axis(int iOrder, double t0, double t1)
{
    std::vector<double> vCpnt, vKnot(iOrder, t0);
    vKnot.insert(vKnot.end(), iOrder, t1);
    for (int i = 0; i < iOrder; ++i)
        vCpnt.insert(vCpnt.end(), {double(i) / (iOrder - 1), 0.0, 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(iOrder, iOrder, vCpnt.data(), vKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return CurvePtr(pz);
}

// The arrays of one call, freed at the end.
struct Samples {
    int iRc = -99;
    int32_t n = -1;
    double *adParam = nullptr, *adPoint = nullptr, *adUv1 = nullptr, *adFoot1 = nullptr, *adUv2 = nullptr,
           *adFoot2 = nullptr;
    int32_t nBase = 0;
    double *adBaseParam = nullptr, *adBasePoint = nullptr, *adBaseUv1 = nullptr, *adBaseFoot1 = nullptr;
    int bDiscontinuous = -1;
    Samples() = default;
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;
    ~Samples()
    {
        for (double** pp : {&adParam, &adPoint, &adUv1, &adFoot1, &adUv2, &adFoot2, &adBaseParam, &adBasePoint,
                            &adBaseUv1, &adBaseFoot1}) {
            void* pv = *pp;
            ax_free(&pv);
        }
    }
};

class SamplingForG1Test : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
        m_bDense = gm_GetFlag4DenseSamplingPoints();
    }
    void TearDown() override
    {
        gm_SetFlag4DenseSamplingPoints(m_bDense);
        KernelModelFixture::TearDown();
    }
    void Run(Samples* pz, const NW_CURVE* pzCurve, NF_SURFACE* pzWall, int bCheck = 0, double dLimit = -1.0)
    {
        pz->iRc = gm_CreateSamplingPointsForG1Continuity4(
            kTol, dLimit, 1.0, bCheck, pzCurve, m_pzFloor.get(), pzWall, m_adStart1, nullptr, &pz->n, &pz->adParam,
            &pz->adPoint, &pz->adUv1, &pz->adFoot1, &pz->adUv2, &pz->adFoot2, &pz->nBase, &pz->adBaseParam,
            &pz->adBasePoint, &pz->adBaseUv1, &pz->adBaseFoot1, &pz->bDiscontinuous);
    }
    // z = 0 on the side y < 0; the axis at v = 1.
    SurfacePtr m_pzFloor = geotest::Plane({0, -1, 0}, {1, 0, 0}, {0, 1, 0});
    const double m_adStart1[2] = {0, 1};
    int m_bDense = 1;
    QrvErrorLogScope m_zLog;
};

// Base samples: k per span and the end (k = 2 x order dense, else 2). The
// wall asks, between neighbours d spans apart (d >= 2), for d x 8 samples
// dense and d x 2 sparse.
TEST_F(SamplingForG1Test, EveryWallSpanTheAxisCrossesIsSampled)
{
    struct Case {
        const char* acName;
        int iOrder;
        double t0, t1, u0, u1;
        int bDense;
        int32_t nBase, nInsertPerGap;
    };
    const Case aCase[] = {
        // 4 base gaps of a quarter, each across 4 wall spans: 32 each.
        {"line on the unit ranges", 2, 0, 1, 0, 1, 1, 5, 32},
        // 8 gaps of an eighth across 2 spans: 16 each.
        {"cubic on shifted ranges", 4, 2, 5, 10, 20, 1, 9, 16},
        // 2 gaps of a half across 8 spans, 2 per span: 16 each.
        {"line sparse", 2, 0, 1, 0, 1, 0, 3, 16},
        {"cubic sparse, shifted", 4, -3, -1, 10, 20, 0, 3, 16},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        gm_SetFlag4DenseSamplingPoints(c.bDense);
        CurvePtr pzAxis = Axis(c.iOrder, c.t0, c.t1);
        SurfacePtr pzWall = Wall(c.u0, c.u1);
        Samples z;
        Run(&z, pzAxis.get(), pzWall.get());
        ASSERT_EQ(z.iRc, 0);
        ASSERT_EQ(z.nBase, c.nBase);
        // The expected parameters: base steps, each gap divided evenly.
        std::vector<double> vT;
        const double h = (c.t1 - c.t0) / (c.nBase - 1);
        for (int32_t j = 0; j < c.nBase; ++j) {
            EXPECT_NEAR(z.adBaseParam[j], c.t0 + j * h, 1e-12) << j;
            if (j > 0)
                for (int32_t m = 1; m <= c.nInsertPerGap; ++m)
                    vT.push_back(c.t0 + (j - 1) * h + m * h / (c.nInsertPerGap + 1));
            vT.push_back(c.t0 + j * h);
        }
        ASSERT_EQ(z.n, static_cast<int32_t>(vT.size()));
        for (int32_t i = 0; i < z.n; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NEAR(z.adParam[i], vT[i], 1e-12);
            const double x = (vT[i] - c.t0) / (c.t1 - c.t0);
            const std::array<double, 3> p = {x, 0, 0};
            for (int k = 0; k < 3; ++k) {
                ASSERT_NEAR(z.adPoint[3 * i + k], p[k], 1e-12);
                ASSERT_NEAR(z.adFoot1[3 * i + k], p[k], 1e-7);
                ASSERT_NEAR(z.adFoot2[3 * i + k], p[k], 1e-7);
            }
            ASSERT_NEAR(z.adUv1[2 * i], x, 1e-7);
            ASSERT_NEAR(z.adUv1[2 * i + 1], 1.0, 1e-7);
            ASSERT_NEAR(z.adUv2[2 * i], c.u0 + x * (c.u1 - c.u0), 1e-6);
            ASSERT_NEAR(z.adUv2[2 * i + 1], 0.0, 1e-7);
        }
    }
}

// The floor and the wall meet at right angles all along the axis.
TEST_F(SamplingForG1Test, ACreaseBeyondTheLimitEndsTheCallWithNothingHandedOut)
{
    CurvePtr pzAxis = Axis(2, 0, 1);
    SurfacePtr pzWall = Wall(0, 1);
    Samples z;
    Run(&z, pzAxis.get(), pzWall.get(), 1, 45.0);
    EXPECT_EQ(z.iRc, 0);
    EXPECT_EQ(z.bDiscontinuous, 1);
    EXPECT_EQ(z.n, 0);
    EXPECT_EQ(z.adParam, nullptr);
    EXPECT_EQ(z.adBaseParam, nullptr);

    Samples zWithin;
    Run(&zWithin, pzAxis.get(), pzWall.get(), 1, 100.0);
    EXPECT_EQ(zWithin.iRc, 0);
    EXPECT_EQ(zWithin.bDiscontinuous, 0);
    EXPECT_EQ(zWithin.n, 5 + 4 * 32);
}

TEST_F(SamplingForG1Test, TheBaseSamplesOfOneCallServeTheNext)
{
    CurvePtr pzAxis = Axis(4, 2, 5);
    SurfacePtr pzWall = Wall(10, 20);
    Samples zFirst;
    Run(&zFirst, pzAxis.get(), pzWall.get());
    ASSERT_EQ(zFirst.iRc, 0);
    ASSERT_EQ(zFirst.nBase, 9);

    // The cache is read, neither freed nor replaced, and gives the same.
    Samples zAgain;
    double* const adKeep = zFirst.adBaseParam;
    const int iRc = gm_CreateSamplingPointsForG1Continuity3(
        kTol, pzAxis.get(), m_pzFloor.get(), pzWall.get(), m_adStart1, nullptr, &zAgain.n, &zAgain.adParam,
        &zAgain.adPoint, &zAgain.adUv1, &zAgain.adFoot1, &zAgain.adUv2, &zAgain.adFoot2, &zFirst.nBase,
        &zFirst.adBaseParam, &zFirst.adBasePoint, &zFirst.adBaseUv1, &zFirst.adBaseFoot1);
    ASSERT_EQ(iRc, 0);
    EXPECT_EQ(zFirst.adBaseParam, adKeep);
    ASSERT_EQ(zAgain.n, zFirst.n);
    for (int32_t i = 0; i < zAgain.n; ++i) {
        ASSERT_EQ(zAgain.adParam[i], zFirst.adParam[i]) << i;
        ASSERT_NEAR(zAgain.adFoot2[3 * i], zFirst.adFoot2[3 * i], 1e-12) << i;
    }

    // Parameters without feet on surface 1 are no cache: refused, the
    // caller's arrays left as they were.
    Samples zBad;
    double* adNoFeet = nullptr;
    EXPECT_EQ(10, gm_CreateSamplingPointsForG1Continuity3(
                      kTol, pzAxis.get(), m_pzFloor.get(), pzWall.get(), m_adStart1, nullptr, &zBad.n,
                      &zBad.adParam, &zBad.adPoint, nullptr, nullptr, nullptr, nullptr, &zFirst.nBase,
                      &zFirst.adBaseParam, &zFirst.adBasePoint, &zFirst.adBaseUv1, &adNoFeet));
    EXPECT_EQ(zFirst.adBaseParam, adKeep);
    EXPECT_EQ(adNoFeet, nullptr);
    EXPECT_EQ(zBad.adParam, nullptr);
    EXPECT_EQ(zBad.n, 0);
}

// A quarter arc where the plane z = 0 meets a rational cylinder patch of
// one span: 2 x 3 base samples and the end, nothing to insert, every foot
// the arc's point; the two surfaces meet at right angles.
TEST_F(SamplingForG1Test, OnACylinderTheFeetAreTheArcsPoints)
{
    CurvePtr pzArc = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
    SurfacePtr pzCylinder = geotest::CylinderPatch({0, 0, 0}, 1.0, 0.0, M_PI / 2, 0.0, 1.0);
    SurfacePtr pzPlane = geotest::Plane({-2, -2, 0}, {4, 0, 0}, {0, 4, 0});
    Samples z;
    const double adStart1[2] = {0.75, 0.5};
    z.iRc = gm_CreateSamplingPointsForG1Continuity4(kTol, 45.0, 1.0, 0, pzArc.get(), pzPlane.get(), pzCylinder.get(),
                                                    adStart1, nullptr, &z.n, &z.adParam, &z.adPoint, &z.adUv1,
                                                    &z.adFoot1, &z.adUv2, &z.adFoot2, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr);
    ASSERT_EQ(z.iRc, 0);
    ASSERT_EQ(z.n, 7);
    for (int32_t i = 0; i < z.n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(z.adParam[i], i / 6.0, 1e-12);
        const double* p = z.adPoint + 3 * i;
        EXPECT_NEAR(p[0] * p[0] + p[1] * p[1], 1.0, 1e-12);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(z.adFoot1[3 * i + k], p[k], 1e-7);
            EXPECT_NEAR(z.adFoot2[3 * i + k], p[k], 1e-7);
        }
        EXPECT_NEAR(z.adUv2[2 * i + 1], 0.0, 1e-7);
    }
    Samples zCrease;
    zCrease.iRc = gm_CreateSamplingPointsForG1Continuity4(
        kTol, 45.0, 1.0, 1, pzArc.get(), pzPlane.get(), pzCylinder.get(), adStart1, nullptr, &zCrease.n,
        &zCrease.adParam, &zCrease.adPoint, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, &zCrease.bDiscontinuous);
    EXPECT_EQ(zCrease.iRc, 0);
    EXPECT_EQ(zCrease.bDiscontinuous, 1);
    EXPECT_EQ(zCrease.n, 0);
}

// The call sets the thread's NURBS and projection tolerances for its own
// work and leaves the caller's as they were.
TEST_F(SamplingForG1Test, TheThreadsTolerancesSurviveTheCall)
{
    gmThreadTolerances zKeepThread; // the test's own change goes too
    const double dKeepProjection = zbGetProjectionSettings()->tol;
    const double adMine[2] = {1e-5, 1e-11};
    ASSERT_EQ(0, nfSetTol(adMine, 1e-3));
    zbGetProjectionSettings()->tol = 3e-6;
    const ZB_TOL zBefore = *zbGetThreadTol();
    CurvePtr pzAxis = Axis(4, 2, 5);
    SurfacePtr pzWall = Wall(10, 20);
    Samples z;
    Run(&z, pzAxis.get(), pzWall.get());
    ASSERT_EQ(z.iRc, 0);
    const ZB_TOL zAfter = *zbGetThreadTol();
    EXPECT_EQ(zAfter.pnttol, zBefore.pnttol);
    EXPECT_EQ(zAfter.undflw, zBefore.undflw);
    EXPECT_EQ(zAfter.fittol, zBefore.fittol);
    EXPECT_EQ(zbGetProjectionSettings()->tol, 3e-6);
    zbGetProjectionSettings()->tol = dKeepProjection;
}

TEST_F(SamplingForG1Test, MissingInputsAreRefused)
{
    CurvePtr pzAxis = Axis(2, 0, 1);
    SurfacePtr pzWall = Wall(0, 1);
    int32_t n = -1;
    double *adT = nullptr, *adP = nullptr;
    EXPECT_EQ(1, gm_CreateSamplingPointsForG1Continuity(kTol, nullptr, m_pzFloor.get(), pzWall.get(), nullptr,
                                                        nullptr, &n, &adT, &adP));
    EXPECT_EQ(1, gm_CreateSamplingPointsForG1Continuity(kTol, pzAxis.get(), m_pzFloor.get(), pzWall.get(), nullptr,
                                                        nullptr, &n, &adT, nullptr));
    // The check needs somewhere to report.
    EXPECT_EQ(1, gm_CreateSamplingPointsForG1Continuity4(kTol, 10.0, 1.0, 1, pzAxis.get(), m_pzFloor.get(),
                                                         pzWall.get(), nullptr, nullptr, &n, &adT, &adP, nullptr,
                                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr));
    EXPECT_EQ(adT, nullptr);
    // The plain form hands out parameters and points only.
    ASSERT_EQ(0, gm_CreateSamplingPointsForG1Continuity(kTol, pzAxis.get(), m_pzFloor.get(), pzWall.get(),
                                                        m_adStart1, nullptr, &n, &adT, &adP));
    EXPECT_EQ(n, 5 + 4 * 32);
    for (double** pp : {&adT, &adP}) {
        void* pv = *pp;
        ax_free(&pv);
    }
}

} // namespace
