// The fitting of a surface to curves and points: a plane deformed onto a
// known bicubic target, measured afterwards by projection of the targets and
// dense samples of the target curves; the start that already fits; the time
// and round limits; refused input.
#include "vuq_geometry/fitting_points/gm_FitSurfaceToCurvesAndPointsEachTol.h"
#include "vuq_geometry/fitting_points/st_CurvePointFitRounds.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::SurfacePtr;

double Bern(int i, double t)
{
    const double c[4] = {1, 3, 3, 1};
    return c[i] * std::pow(t, i) * std::pow(1 - t, 3 - i);
}

// A bicubic Bezier patch x = u, y = v, z = dHeight times a fixed bump
// (dHeight 0 is the plane z = 0 in the same parameterisation).
double Bump(int i, int j)
{
    const double a[4][4] = {{0, 0.2, 0.1, 0}, {0.3, 1.0, 0.6, 0.1}, {0.1, 0.8, 1.0, 0.2}, {0, 0.1, 0.3, 0}};
    return a[i][j];
}

SurfacePtr Patch(double dHeight)
{
    std::vector<double> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.insert(v.end(), {i / 3.0, j / 3.0, dHeight * Bump(i, j), 1.0});
    const double k[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), k, k, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// The iso-curve v = v0 of Patch(dHeight) as a cubic curve in u.
CurvePtr Iso(double dHeight, double v0)
{
    std::vector<double> c;
    for (int i = 0; i < 4; ++i) {
        double z = 0.0;
        for (int j = 0; j < 4; ++j)
            z += Bern(j, v0) * dHeight * Bump(i, j);
        c.insert(c.end(), {i / 3.0, v0, z, 1.0});
    }
    const double k[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(4, 4, c.data(), k, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return CurvePtr(pz);
}

class CurvePointFit : public fittest::FittingModelFixture {
protected:
    void SetUp() override
    {
        fittest::FittingModelFixture::SetUp();
        m_adFitTol[0] = m_adTol[0];
        m_adFitTol[1] = m_adTol[1];
        m_adFitTol[2] = 0.002;
        m_pStart = Patch(0.0);
        m_pTarget = Patch(0.15);
        ASSERT_TRUE(m_pStart && m_pTarget);
        // Points at (u, v) of a 7 x 7 grid, on the start and on the target.
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 7; ++j) {
                const double u = i / 6.0, v = j / 6.0;
                double s[3], t[3];
                ASSERT_EQ(0, nfSfVect(m_pStart.get(), u, v, 0, s, nullptr, nullptr));
                ASSERT_EQ(0, nfSfVect(m_pTarget.get(), u, v, 0, t, nullptr, nullptr));
                m_vOn.insert(m_vOn.end(), s, s + 3);
                m_vTarget.insert(m_vTarget.end(), t, t + 3);
                m_vUv.insert(m_vUv.end(), {u, v});
            }
    }
    // Largest distance from the points to their projections onto pz.
    double PointDist(const NF_SURFACE* pz, const std::vector<double>& vPt) const
    {
        double dMax = 0.0;
        for (size_t k = 0; k + 2 < vPt.size(); k += 3) {
            double f[3], u = 0, v = 0, d = 0;
            int st = 0;
            EXPECT_LE(nfcSfPrp0(const_cast<NF_SURFACE*>(pz), &vPt[k], f, &u, &v, &d, &st), 0);
            const double dx = f[0] - vPt[k], dy = f[1] - vPt[k + 1], dz = f[2] - vPt[k + 2];
            dMax = std::max(dMax, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
        return dMax;
    }
    // 401 samples of the curve.
    static std::vector<double> Dense(const NW_CURVE* pc)
    {
        std::vector<double> v;
        for (int k = 0; k <= 400; ++k) {
            double p[3], d[3];
            EXPECT_EQ(0, nwCvVect(pc, k / 400.0, 0, p, d));
            v.insert(v.end(), p, p + 3);
        }
        return v;
    }
    double m_adFitTol[3] = {};
    SurfacePtr m_pStart, m_pTarget;
    std::vector<double> m_vOn, m_vTarget, m_vUv;
};

// Every combination of the fitting-table forms, given or projected
// parameters and with or without a constraint curve ends with a surface
// whose targets lie within their own tolerances, measured independently.
TEST_F(CurvePointFit, DeformsPlaneOntoTargetsWithinRespectiveTolerances)
{
    struct Case {
        int iConstraintType;
        bool bGivenUv;
        bool bCurve;
        int bRaiseOrder;
        int iMode;
    };
    const Case aCase[] = {{0, true, false, 0, 2}, {2, false, false, 0, 2}, {0, true, true, 0, 2},
                          {1, true, true, 0, 2},  {2, true, true, 1, 2},   {0, true, true, 0, 1}};
    const double dCurveTol = 0.004, dPointTol = 0.002;
    CurvePtr pOn = geotest::Line({0.0, 0.4, 0.0}, {1.0, 0.4, 0.0});
    CurvePtr pCrv = Iso(0.15, 0.4);
    NW_CURVE* apOn[1] = {pOn.get()};
    NW_CURVE* apCrv[1] = {pCrv.get()};
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << "type " << c.iConstraintType << " uv " << c.bGivenUv << " curve "
                                        << c.bCurve << " raise " << c.bRaiseOrder << " mode " << c.iMode);
        NF_SURFACE* pzOut = nullptr;
        double dFirst = -1, dGap = -1;
        const int nCurve = c.bCurve ? 1 : 0;
        const int iRc = gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
            m_adFitTol, dCurveTol, 2 * dCurveTol, dPointTol, m_pStart.get(), nCurve, apOn, apCrv, 49, m_vOn.data(),
            m_vTarget.data(), c.bGivenUv ? m_vUv.data() : nullptr, 1.0, 1, 0, c.bRaiseOrder, c.iConstraintType,
            &pzOut, nullptr, &dFirst, &dGap, nullptr, c.iMode, 0, nullptr, nullptr, nullptr);
        SurfacePtr pOut(pzOut);
        EXPECT_EQ(0, iRc);
        ASSERT_NE(nullptr, pzOut);
        EXPECT_GT(dFirst, 20 * dPointTol);
        EXPECT_LT(dGap, dPointTol);
        EXPECT_LT(PointDist(pzOut, m_vTarget), dPointTol);
        if (c.bCurve) {
            EXPECT_LT(PointDist(pzOut, Dense(pCrv.get())), dCurveTol);
        }
        // The caller's start surface and curves are only read.
        EXPECT_LT(PointDist(m_pStart.get(), m_vOn), 1e-12);
    }
}

// Targets that already lie on the start surface (points alone, or points
// with a curve and curve-tolerance points): -1, only the first gap.
TEST_F(CurvePointFit, StartThatAlreadyFitsGivesMinusOneAndNoSurface)
{
    CurvePtr pOn = geotest::Line({0.0, 0.4, 0.0}, {1.0, 0.4, 0.0});
    NW_CURVE* apOn[1] = {pOn.get()};
    for (const int nCurve : {0, 1}) {
        SCOPED_TRACE(nCurve);
        NF_SURFACE* pzOut = nullptr;
        NF_SURFACE* pzAccept = nullptr;
        double dFirst = -1, dGap = -1;
        const int nCurvePoint = nCurve == 1 ? 49 : 0;
        EXPECT_EQ(GM_FIT_CP_START_MEETS,
                  gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
                      m_adFitTol, 0.004, 0.008, 0.002, m_pStart.get(), nCurve, apOn, apOn, 49, m_vOn.data(),
                      m_vOn.data(), m_vUv.data(), 1.0, 1, 0, 0, 0, &pzOut, &pzAccept, &dFirst, &dGap, nullptr, 2,
                      nCurvePoint, m_vOn.data(), m_vOn.data(), nullptr));
        EXPECT_EQ(nullptr, pzOut);
        EXPECT_EQ(nullptr, pzAccept);
        EXPECT_LT(dFirst, 1e-9);
        EXPECT_EQ(-1, dGap);
    }
}

// Without curves the rounds go on until the largest gap is below the curve
// tolerance, however loose the point tolerance: a start whose gap lies
// between the two is fitted, not taken as met.
TEST_F(CurvePointFit, WithoutCurvesTheCurveToleranceDecides)
{
    std::vector<double> vT = m_vOn;
    for (size_t k = 2; k < vT.size(); k += 3)
        vT[k] += 0.003;
    for (const int nCurvePoint : {0, 49}) {
        SCOPED_TRACE(nCurvePoint);
        NF_SURFACE* pzOut = nullptr;
        double dFirst = -1, dGap = -1;
        const int iRc = gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
            m_adFitTol, 0.002, 0.004, 0.004, m_pStart.get(), 0, nullptr, nullptr, 49, m_vOn.data(), vT.data(),
            m_vUv.data(), 1.0, 1, 0, 0, 0, &pzOut, nullptr, &dFirst, &dGap, nullptr, 2, nCurvePoint, m_vOn.data(),
            vT.data(), m_vUv.data());
        SurfacePtr pOut(pzOut);
        EXPECT_EQ(0, iRc);
        EXPECT_NEAR(0.003, dFirst, 1e-9);
        ASSERT_NE(nullptr, pzOut);
        EXPECT_LT(dGap, 0.002);
        EXPECT_LT(PointDist(pzOut, vT), 0.002);
    }
}

// The limits end the rounds with -100 and still hand out a surface whose
// reported gap is its own.
TEST_F(CurvePointFit, TimeAndRoundLimitsHandOutAMeasuredSurface)
{
    struct Case {
        KgmCurvePointFit::st_FitLimits zLimits;
        bool bMoved;  // a fit was made before the limit
    };
    const Case aCase[] = {{{0.05, 200}, false}, {{10.0, 1}, true}, {{10.0, 2}, true}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << "time " << c.zLimits.dTimeLimit << " rounds " << c.zLimits.nRoundLimit);
        NF_SURFACE* pzOut = nullptr;
        double dFirst = -1, dGap = -1;
        const int iRc = KgmCurvePointFit::st_FitSurfaceToCurvesAndPoints(
            c.zLimits, m_adFitTol, 1e-5, 2e-5, 1e-5, m_pStart.get(), 0, nullptr, nullptr, 49, m_vOn.data(),
            m_vTarget.data(), m_vUv.data(), 1.0, 1, 0, 0, 0, &pzOut, nullptr, &dFirst, &dGap, nullptr, 2, 0,
            nullptr, nullptr, nullptr);
        SurfacePtr pOut(pzOut);
        EXPECT_EQ(GM_FIT_CP_LIMIT, iRc);
        ASSERT_NE(nullptr, pzOut);
        // The reported gap is the largest gap of the surface handed out,
        // at the points' (u, v): at least the projection distance.
        const double dDist = PointDist(pzOut, m_vTarget);
        EXPECT_LE(dDist, dGap + 1e-9);
        if (c.bMoved) {
            EXPECT_LT(dGap, 0.9 * dFirst);
        } else {
            EXPECT_DOUBLE_EQ(dFirst, dGap);
        }
    }
}

TEST_F(CurvePointFit, RefusedInputGivesItsCodeAndNoSurface)
{
    double dFirst = -1;
    // No output pointer.
    EXPECT_EQ(GM_FIT_CP_NULL_OUTPUT, gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
                     m_adFitTol, 0.004, 0.008, 0.002, m_pStart.get(), 0, nullptr, nullptr, 49, m_vOn.data(),
                     m_vTarget.data(), m_vUv.data(), 1.0, 1, 0, 0, 0, nullptr, nullptr, &dFirst, nullptr, nullptr, 2,
                     0, nullptr, nullptr, nullptr));
    // A curve that cannot be copied stops before any round.
    NW_CURVE* apNull[1] = {nullptr};
    CurvePtr pOn = geotest::Line({0.0, 0.4, 0.0}, {1.0, 0.4, 0.0});
    NW_CURVE* apOn[1] = {pOn.get()};
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(13, gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
                      m_adFitTol, 0.004, 0.008, 0.002, m_pStart.get(), 1, apOn, apNull, 49, m_vOn.data(),
                      m_vTarget.data(), m_vUv.data(), 1.0, 1, 0, 0, 0, &pzOut, nullptr, &dFirst, nullptr, nullptr, 2,
                      0, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(-1, dFirst);
}

// Targets that contradict each other at one (u, v): no surface meets both,
// the rounds stop without progress and still hand out a surface with its
// own gap, at least half the contradiction.
TEST_F(CurvePointFit, ContradictingTargetsEndWithoutProgressAndASurface)
{
    // The four corners stay; the middle is asked to go up and down by 0.1.
    std::vector<double> vOn, vT, vUv;
    for (const double* p : {m_vOn.data(), m_vOn.data() + 3 * 6, m_vOn.data() + 3 * 42, m_vOn.data() + 3 * 48}) {
        vOn.insert(vOn.end(), p, p + 3);
        vT.insert(vT.end(), p, p + 3);
        vUv.insert(vUv.end(), {p[0], p[1]});
    }
    for (const double z : {0.1, -0.1}) {
        vOn.insert(vOn.end(), {0.5, 0.5, 0.0});
        vT.insert(vT.end(), {0.5, 0.5, z});
        vUv.insert(vUv.end(), {0.5, 0.5});
    }
    // A distance tolerance of 0.3 leaves no strip of the unit patch wide
    // enough for a further knot after the first halving.
    const double adTol[3] = {0.3, m_adFitTol[1], m_adFitTol[2]};
    NF_SURFACE* pzOut = nullptr;
    double dFirst = -1, dGap = -1;
    const int iRc = gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
        adTol, 0.004, 0.008, 0.002, m_pStart.get(), 0, nullptr, nullptr, 6, vOn.data(), vT.data(), vUv.data(),
        1.0, 1, 0, 0, 0, &pzOut, nullptr, &dFirst, &dGap, nullptr, 2, 0, nullptr, nullptr, nullptr);
    SurfacePtr pOut(pzOut);
    EXPECT_EQ(GM_FIT_CP_NO_PROGRESS, iRc);
    ASSERT_NE(nullptr, pzOut);
    EXPECT_NEAR(0.1, dFirst, 1e-12);
    // The reported gap is that of the surface handed out at the targets'
    // (u, v), and no surface meets both middle targets better than 0.1.
    double dOwn = 0.0;
    for (size_t k = 0; k < 6; ++k) {
        double p[3];
        ASSERT_EQ(0, nfSfVect(pzOut, vUv[2 * k], vUv[2 * k + 1], 0, p, nullptr, nullptr));
        dOwn = std::max(dOwn, std::sqrt((p[0] - vT[3 * k]) * (p[0] - vT[3 * k]) +
                                        (p[1] - vT[3 * k + 1]) * (p[1] - vT[3 * k + 1]) +
                                        (p[2] - vT[3 * k + 2]) * (p[2] - vT[3 * k + 2])));
    }
    EXPECT_NEAR(dOwn, dGap, 1e-9);
    EXPECT_GE(dGap, 0.1 - 1e-12);
}

// A target far off the start surface with the shape check on: the first fit
// folds the net, the rounds stop with -3 and hand out the surface that
// entered the round.
TEST_F(CurvePointFit, ShapeFailureReturnsTheSurfaceThatEnteredTheRound)
{
    SurfacePtr pSteep = Patch(4.0);
    std::vector<double> vT;
    for (size_t k = 0; k < m_vUv.size() / 2; ++k) {
        double t[3];
        ASSERT_EQ(0, nfSfVect(pSteep.get(), m_vUv[2 * k], m_vUv[2 * k + 1], 0, t, nullptr, nullptr));
        vT.insert(vT.end(), t, t + 3);
    }
    NF_SURFACE* pzOut = nullptr;
    double dFirst = -1, dGap = -1;
    const int iRc = gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
        m_adFitTol, 0.004, 0.008, 0.002, m_pStart.get(), 0, nullptr, nullptr, 49, m_vOn.data(), vT.data(),
        m_vUv.data(), 1.0, 1, 1, 0, 0, &pzOut, nullptr, &dFirst, &dGap, nullptr, 2, 0, nullptr, nullptr, nullptr);
    SurfacePtr pOut(pzOut);
    EXPECT_EQ(GM_FIT_CP_SHAPE_FAILED, iRc);
    ASSERT_NE(nullptr, pzOut);
    // Round 0 was entered by the start surface itself.
    EXPECT_DOUBLE_EQ(dFirst, dGap);
    EXPECT_LT(PointDist(pzOut, m_vOn), 1e-12);
}

// A start surface whose boundary u = 0 is a pole, and a constraint curve
// that starts there: the fitted surface keeps the pole on the start
// surface's pole point while meeting the targets.
TEST_F(CurvePointFit, PoleWhereACurveStartsStaysOnTheStartSurface)
{
    const auto Net = [](double dHeight) {
        std::vector<double> v;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                if (i == 0)
                    v.insert(v.end(), {0.0, 0.5, 0.0, 1.0});
                else
                    v.insert(v.end(), {i / 3.0, j / 3.0, dHeight * Bump(i, j), 1.0});
            }
        return v;
    };
    const double k[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    const auto Make = [&](double dHeight) {
        const std::vector<double> v = Net(dHeight);
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), k, k, &pz));
        geotest::SetFlags(pz, 0);
        pz->upolflg = -1;  // to be decided from the net
        return SurfacePtr(pz);
    };
    // The iso-curve v = 0.5 of a net as a cubic in u.
    const auto IsoOf = [&](double dHeight) {
        const std::vector<double> v = Net(dHeight);
        std::vector<double> c;
        for (int i = 0; i < 4; ++i) {
            double p[3] = {0, 0, 0};
            for (int j = 0; j < 4; ++j)
                for (int q = 0; q < 3; ++q)
                    p[q] += Bern(j, 0.5) * v[4 * (4 * i + j) + q];
            c.insert(c.end(), {p[0], p[1], p[2], 1.0});
        }
        NW_CURVE* pc = nullptr;
        EXPECT_EQ(0, nwStNURB(4, 4, c.data(), k, &pc));
        pc->clsflg = 0;
        return CurvePtr(pc);
    };
    SurfacePtr pStart = Make(0.0), pTarget = Make(0.15);
    CurvePtr pOn = IsoOf(0.0), pCrv = IsoOf(0.15);
    std::vector<double> vOn, vT, vUv;
    for (int i = 1; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            double s[3], t[3];
            ASSERT_EQ(0, nfSfVect(pStart.get(), i / 6.0, j / 6.0, 0, s, nullptr, nullptr));
            ASSERT_EQ(0, nfSfVect(pTarget.get(), i / 6.0, j / 6.0, 0, t, nullptr, nullptr));
            vOn.insert(vOn.end(), s, s + 3);
            vT.insert(vT.end(), t, t + 3);
            vUv.insert(vUv.end(), {i / 6.0, j / 6.0});
        }
    NW_CURVE* apOn[1] = {pOn.get()};
    NW_CURVE* apCrv[1] = {pCrv.get()};
    NF_SURFACE* pzOut = nullptr;
    double dGap = -1;
    const int nPoint = static_cast<int>(vUv.size() / 2);
    EXPECT_EQ(0, gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
                     m_adFitTol, 0.004, 0.008, 0.002, pStart.get(), 1, apOn, apCrv, nPoint, vOn.data(), vT.data(),
                     vUv.data(), 1.0, 1, 0, 0, 0, &pzOut, nullptr, nullptr, &dGap, nullptr, 2, 0, nullptr, nullptr,
                     nullptr));
    SurfacePtr pOut(pzOut);
    ASSERT_NE(nullptr, pzOut);
    EXPECT_LT(PointDist(pzOut, vT), 0.002);
    EXPECT_LT(PointDist(pzOut, Dense(pCrv.get())), 0.004);
    for (int j = 0; j < pzOut->vcpnt; ++j) {
        double ad[4];
        ASSERT_EQ(0, ac_GetNbfCntrolPoint(pzOut, 0, j, ad));
        EXPECT_NEAR(0.0, ad[0] / ad[3], 1e-12) << j;
        EXPECT_NEAR(0.5, ad[1] / ad[3], 1e-12) << j;
        EXPECT_NEAR(0.0, ad[2] / ad[3], 1e-12) << j;
    }
}

} // namespace
