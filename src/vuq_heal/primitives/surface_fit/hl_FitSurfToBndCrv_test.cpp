// Refitting a surface to boundary curves on the flat unit sheet z = 0
// (bicubic, u along x, v along y): a bowed target bends the v-minimum side
// and leaves the opposite side in place, a target that reaches the opposite
// side's start collapses the u-minimum side into a pole, a rational sheet
// comes back polynomial, and without a target the copy is a plain spline.
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToBndCrv.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/ft/ftCCFit3.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using P3 = std::array<double, 3>;
using na::CurveHolder;
using na::SurfaceHolder;

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The sheet [0, 3] x [0, 1], 4 x 4 control points (4 x 2 with iVOrder 2);
// dInnerWeight on the inner ones.
SurfaceHolder Sheet(double dInnerWeight = 1.0, int iVOrder = 4)
{
    const int nV = iVOrder;
    std::vector<double> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < nV; ++j) {
            const bool bInner = i > 0 && i < 3 && j > 0 && j < nV - 1;
            const double w = bInner ? dInnerWeight : 1.0;
            v.insert(v.end(), {i * w, j / (nV - 1.0) * w, 0.0, w});
        }
    const double k[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    const double k2[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, iVOrder, 4, nV, v.data(), k, iVOrder == 2 ? k2 : k, &pz));
    return SurfaceHolder(pz);
}

CurveHolder Cubic(const P3& a, const P3& b, double dBow)
{
    std::vector<double> v;
    for (int i = 0; i < 4; ++i) {
        const double t = i / 3.0;
        const double bow = (i == 1 || i == 2) ? dBow : 0.0;
        v.insert(v.end(), {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2]) + bow, 1.0});
    }
    const double k[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(4, 4, v.data(), k, &pz));
    return CurveHolder(pz);
}

P3 AtSurface(const NF_SURFACE* pz, double s, double t)
{
    double u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    P3 p{};
    EXPECT_EQ(0, nfSfVect(pz, u0 + s * (u1 - u0), v0 + t * (v1 - v0), 0, p.data(), nullptr, nullptr));
    return p;
}

P3 AtCurve(const NW_CURVE* pz, double t)
{
    const ZB_TOL zTol{1e-6, 1e-12, 1e-3};
    P3 p{};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
    return p;
}

// Largest distance from the curve's samples to the surface's side v = vmin.
double SideGap(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve)
{
    double dMax = 0.0;
    for (int i = 0; i <= 20; ++i) {
        const P3 c = AtCurve(pzCurve, i / 20.0);
        double a = 0.0, b = 1.0;
        for (int k = 0; k < 6; ++k) {
            int jBest = 0;
            double dBest = HUGE_VAL;
            for (int j = 0; j <= 20; ++j) {
                const double d = Dist(c, AtSurface(pzSurface, a + (b - a) * j / 20.0, 0.0));
                if (d < dBest) {
                    dBest = d;
                    jBest = j;
                }
            }
            const double dStep = (b - a) / 20.0;
            const double m = a + dStep * jBest;
            a = std::max(0.0, m - dStep);
            b = std::min(1.0, m + dStep);
            if (k == 5)
                dMax = std::max(dMax, dBest);
        }
    }
    return dMax;
}

class FitSurfToBndCrvTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-12));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.0001));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dT0));
    }
    void TearDown() override
    {
        erClear();
        KernelModelFixture::TearDown();
    }
    double m_adTol[3] = {0, 0, 0};
    double m_dT0 = 0.0;
};

TEST_F(FitSurfToBndCrvTest, WithoutCurvesTheCopyIsAPlainSpline)
{
    SurfaceHolder s = Sheet();
    s.Get()->type = 1;
    NW_CURVE* const apz[4] = {nullptr, nullptr, nullptr, nullptr};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, hl_FitSurfToBndCrv(m_adTol, s.Get(), apz, &pz));
    SurfaceHolder out(pz);
    EXPECT_EQ(0, out.Get()->type);
    for (double u : {0.0, 0.3, 1.0})
        for (double v : {0.0, 0.6, 1.0})
            EXPECT_LT(Dist(AtSurface(out.Get(), u, v), AtSurface(s.Get(), u, v)), 1e-12);
    EXPECT_EQ(1, hl_FitSurfToBndCrv(m_adTol, s.Get(), apz, nullptr));
}

struct SideCase {
    const char* name;
    double dInnerWeight;
    P3 start, end;
    double dBow;
    int iUPole;  // expected u pole flag of the result
    int iVOrder = 4;
};

class FitSurfToBndCrvSideTest : public FitSurfToBndCrvTest, public ::testing::WithParamInterface<SideCase> {};

// The v-minimum side follows the target; the far side stays; the result is
// polynomial and carries the poles its target makes.
TEST_P(FitSurfToBndCrvSideTest, SideFollowsTarget)
{
    const SideCase& c = GetParam();
    SurfaceHolder s = Sheet(c.dInnerWeight, c.iVOrder);
    CurveHolder k = Cubic(c.start, c.end, c.dBow);
    NW_CURVE* const apz[4] = {k.Get(), nullptr, nullptr, nullptr};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, hl_FitSurfToBndCrv(m_adTol, s.Get(), apz, &pz));
    SurfaceHolder out(pz);
    EXPECT_LT(SideGap(out.Get(), k.Get()), 1.5 * m_adTol[2]);
    for (int i = 0; i <= 6; ++i)
        EXPECT_LT(Dist(AtSurface(out.Get(), i / 6.0, 1.0), P3{i / 2.0, 1.0, 0.0}), 1.5 * m_adTol[2]) << i;
    int iRatU = -1, iRatV = -1;
    ASSERT_EQ(0, gm_CheckNbfRational(m_adTol, out.Get(), &iRatU, &iRatV));
    EXPECT_EQ(0, iRatU);
    EXPECT_EQ(0, iRatV);
    int iU = -1, iV = -1;
    ASSERT_EQ(0, gm_CheckNbfPole(m_adTol, out.Get(), &iU, &iV));
    EXPECT_EQ(c.iUPole, iU);
    EXPECT_EQ(0, iV);
    if (c.iUPole == 1) {
        for (int j = 0; j <= 4; ++j)
            EXPECT_LT(Dist(AtSurface(out.Get(), 0.0, j / 4.0), c.start), m_dT0) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FitSurfToBndCrvSideTest,
    ::testing::Values(SideCase{"bowed", 1.0, {0, 0, 0}, {3, 0, 0}, 0.2, 0},
                      SideCase{"rational_sheet", 2.0, {0, 0, 0}, {3, 0, 0}, 0.2, 0},
                      SideCase{"reaches_opposite_start", 1.0, {0, 1, 0}, {3, 0, 0}, 0.0, 1},
                      SideCase{"linear_across", 1.0, {0, 0, 0}, {3, 0, 0}, 0.2, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A zigzag of eight straight pieces (0.05 high) cannot be a side of the
// sheet within the fitting tolerance: after the retry nothing is handed
// out, and the fitting module's sampling density is back as it was.
TEST_F(FitSurfToBndCrvTest, UnfittableTargetGivesNothing)
{
    SurfaceHolder s = Sheet();
    const int nSeg = 8;
    std::vector<double> v;
    std::vector<double> k = {0.0};
    for (int i = 0; i <= nSeg; ++i) {
        v.insert(v.end(), {3.0 * i / nSeg, 0.0, (i % 2) * 0.05, 1.0});
        k.push_back(static_cast<double>(i) / nSeg);
    }
    k.push_back(1.0);
    NW_CURVE* pzZigzag = nullptr;
    ASSERT_EQ(0, nwStNURB(2, nSeg + 1, v.data(), k.data(), &pzZigzag));
    CurveHolder c(pzZigzag);
    const int32_t nDensity = ftGetDigitDensity();
    NW_CURVE* const apz[4] = {c.Get(), nullptr, nullptr, nullptr};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(-1, hl_FitSurfToBndCrv(m_adTol, s.Get(), apz, &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(nDensity, ftGetDigitDensity());
}

// A target that is one point collapses the side there: a degenerate
// fitted side counts as fitted, and the result carries the pole.
TEST_F(FitSurfToBndCrvTest, PointTargetMakesThePole)
{
    SurfaceHolder s = Sheet();
    CurveHolder k = Cubic({1.5, 0, 0}, {1.5, 0, 0}, 0.0);
    NW_CURVE* const apz[4] = {k.Get(), nullptr, nullptr, nullptr};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, hl_FitSurfToBndCrv(m_adTol, s.Get(), apz, &pz));
    SurfaceHolder out(pz);
    for (int i = 0; i <= 6; ++i) {
        EXPECT_LT(Dist(AtSurface(out.Get(), i / 6.0, 0.0), P3{1.5, 0, 0}), m_dT0) << i;
        EXPECT_LT(Dist(AtSurface(out.Get(), i / 6.0, 1.0), P3{i / 2.0, 1.0, 0.0}), 1.5 * m_adTol[2]) << i;
    }
    int iU = -1, iV = -1;
    ASSERT_EQ(0, gm_CheckNbfPole(m_adTol, out.Get(), &iU, &iV));
    EXPECT_EQ(0, iU);
    EXPECT_EQ(1, iV);
}

} // namespace
