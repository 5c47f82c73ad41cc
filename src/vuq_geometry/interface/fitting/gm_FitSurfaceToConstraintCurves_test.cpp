// Surface fitting to constraint curves: a flat start fitted to iso-curves of
// a known bicubic reproduces it on [0, 1]^2 and on a range away from 0; a
// flat start meets a tilted neighbour with its tangent plane along the
// common edge; the stops that hand a surface out (already met, trials used
// up) and those that do not.
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToConstraintCurves.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/fitting/FittingTestSupport.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/nf/nf_iso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::SurfacePtr;

struct Range {
    double u0, u1, v0, v1;
};

// Bezier bicubic over the range with evenly spaced control points in x and
// y (so x and y follow u and v linearly) and heights h(i, j).
template <typename H>
SurfacePtr st_Bicubic(const Range& r, H h)
{
    const double adU[8] = {r.u0, r.u0, r.u0, r.u0, r.u1, r.u1, r.u1, r.u1};
    const double adV[8] = {r.v0, r.v0, r.v0, r.v0, r.v1, r.v1, r.v1, r.v1};
    std::vector<double> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.insert(v.end(), {r.u0 + (r.u1 - r.u0) * i / 3.0, r.v0 + (r.v1 - r.v0) * j / 3.0, h(i, j), 1.0});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), adU, adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

double st_Height(int i, int j) { return 0.2 * std::sin(1.3 * i + 0.4) * std::cos(0.9 * j - 0.2) + 0.05 * i * j; }

void st_Point(NF_SURFACE* pz, int du, int dv, double u, double v, double ad[3])
{
    const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
    ASSERT_EQ(0, nfGtDriv(&zTol, du, dv, u, v, pz, ad));
}

// Largest distance from a 11 x 11 grid of pzFrom to pzTo (projected from the
// same (u, v)).
double st_Deviation(NF_SURFACE* pzFrom, NF_SURFACE* pzTo, const Range& r)
{
    double dMax = 0.0;
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; b <= 10; ++b) {
            const double u = r.u0 + (r.u1 - r.u0) * a / 10.0, v = r.v0 + (r.v1 - r.v0) * b / 10.0;
            double p[3], q[3], du = 0, dv = 0, d = 0;
            st_Point(pzFrom, 0, 0, u, v, p);
            EXPECT_EQ(0, gm_SfPrp1(pzTo, p, u, v, q, &du, &dv, &d, nullptr));
            dMax = std::max(dMax, d);
        }
    return dMax;
}

// Largest distance from the target's iso-curves at the thirds to pzTo.
double st_CurveGap(NF_SURFACE* pzTarget, NF_SURFACE* pzTo, const Range& r)
{
    double dMax = 0.0;
    for (int k = 0; k <= 3; ++k)
        for (int b = 0; b <= 20; ++b)
            for (int iDir = 0; iDir < 2; ++iDir) {
                const double s = k / 3.0, t = b / 20.0;
                const double u = r.u0 + (r.u1 - r.u0) * (iDir == 0 ? s : t);
                const double v = r.v0 + (r.v1 - r.v0) * (iDir == 0 ? t : s);
                double p[3], q[3], du = 0, dv = 0, d = 0;
                st_Point(pzTarget, 0, 0, u, v, p);
                EXPECT_EQ(0, gm_SfPrp1(pzTo, p, u, v, q, &du, &dv, &d, nullptr));
                dMax = std::max(dMax, d);
            }
    return dMax;
}

// Owned constraint curves.
struct Curves {
    ~Curves()
    {
        for (GM_CONSTRAINT_CURVE& z : v)
            gm_FreeConstraintCurve(&z);
    }
    void Add(NW_CURVE* pzCurve, const NF_SURFACE* pzNeighbour = nullptr, double un = 0, double vn = 0, double uo = 0,
             double vo = 0)
    {
        GM_CONSTRAINT_CURVE z;
        gm_InitConstraintCurve(&z);
        z.curve = pzCurve;
        if (pzNeighbour != nullptr) {
            EXPECT_EQ(0, nfCpyNbf(pzNeighbour, &z.surface));
            z.neighbourUv[0] = un;
            z.neighbourUv[1] = vn;
            z.ownUv[0] = uo;
            z.ownUv[1] = vo;
            z.type = GM_CONSTRAINT_TYPE_NEIGHBOUR;
        }
        v.push_back(z);
    }
    int Count() const { return static_cast<int>(v.size()); }
    std::vector<GM_CONSTRAINT_CURVE> v;
};

// The boundary loop of the range first, then the inner iso-curves at the
// thirds.
void st_IsoCurves(const NF_SURFACE* pzTarget, const Range& r, Curves* pz)
{
    NW_CURVE* p = nullptr;
    for (int k : {0, 3}) {
        ASSERT_EQ(0, nfUisoCv(pzTarget, r.v0 + (r.v1 - r.v0) * k / 3.0, &p));
        pz->Add(p);
        ASSERT_EQ(0, nfVisoCv(pzTarget, r.u0 + (r.u1 - r.u0) * (3 - k) / 3.0, &p));
        pz->Add(p);
    }
    for (int k : {1, 2}) {
        ASSERT_EQ(0, nfUisoCv(pzTarget, r.v0 + (r.v1 - r.v0) * k / 3.0, &p));
        pz->Add(p);
        ASSERT_EQ(0, nfVisoCv(pzTarget, r.u0 + (r.u1 - r.u0) * k / 3.0, &p));
        pz->Add(p);
    }
}

class FitToConstraintCurves : public fittest::FittingModelFixture {
protected:
    void TearDown() override
    {
        gm_ResetFittingSurfaceToConstraintCurvesSettings();
        fittest::FittingModelFixture::TearDown();
    }
    double* TolA(double dAngle)
    {
        m_adTolA[0] = m_adTol[0];
        m_adTolA[1] = m_adTol[1];
        m_adTolA[2] = m_adTol[2];
        m_adTolA[3] = dAngle;
        return m_adTolA;
    }
    double m_adTolA[4] = {};
};

const Range kRanges[] = {{0, 1, 0, 1}, {2, 5, -1, 0.5}};

TEST_F(FitToConstraintCurves, C0CurvesOfAKnownBicubicReproduceIt)
{
    for (const Range& r : kRanges) {
        SCOPED_TRACE(r.u0);
        SurfacePtr pTarget = st_Bicubic(r, st_Height);
        SurfacePtr pStart = st_Bicubic(r, [](int, int) { return 0.0; });
        Curves z;
        st_IsoCurves(pTarget.get(), r, &z);
        const double adBox[4] = {r.u0, r.v0, r.u1, r.v1};
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, gm_FitSurfaceToConstraintCurves_C0(TolA(1.0), pStart.get(), z.Count(), z.v.data(), adBox, 0.0,
                                                         &pzOut));
        SurfacePtr pOut(pzOut);
        ASSERT_TRUE(pOut);
        // Within the fitting tolerance everywhere, not only on the curves.
        EXPECT_LT(st_Deviation(pTarget.get(), pOut.get(), r), 2.0 * m_adTol[2]);
        EXPECT_LT(st_Deviation(pOut.get(), pTarget.get(), r), 2.0 * m_adTol[2]);
        // The caller's surface is untouched.
        double p[3];
        st_Point(pStart.get(), 0, 0, 0.5 * (r.u0 + r.u1), 0.5 * (r.v0 + r.v1), p);
        EXPECT_EQ(0.0, p[2]);
    }
}

TEST_F(FitToConstraintCurves, G1CurveMeetsTheTiltedNeighbourAlongTheCommonEdge)
{
    const double s = std::tan(10.0 * M_PI / 180.0);
    for (const Range& r : kRanges) {
        SCOPED_TRACE(r.u0);
        const double h = r.v1 - r.v0;
        SurfacePtr pStart = st_Bicubic(r, [](int, int) { return 0.0; });
        // The neighbour lies at x < u0, rising towards the edge x = u0 with
        // slope s; its normal (-s, 0, 1) agrees in orientation with (0, 0, 1).
        SurfacePtr pNeighbour = geotest::Plane({r.u0 - 1.0, r.v0, -s}, {1.0, 0, s}, {0, h, 0});
        geotest::CurvePtr pEdge0 = geotest::Line({r.u0, r.v0, 0}, {r.u0, r.v1, 0});
        Curves zC0, zG1;
        zC0.Add(geotest::Line({r.u0, r.v0, 0}, {r.u0, r.v1, 0}).release());
        zC0.Add(geotest::Line({r.u1, r.v1, 0}, {r.u1, r.v0, 0}).release());
        zG1.Add(pEdge0.release(), pNeighbour.get(), 1.0, 0.0, r.u0, r.v0);
        const double adBox[4] = {r.u0, r.v0, r.u1, r.v1};
        const double dAngle = 0.5;
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, gm_FitSurfaceToConstraintCurves_C0_G1(TolA(dAngle), pStart.get(), zC0.Count(), zC0.v.data(),
                                                            zG1.Count(), zG1.v.data(), adBox, 0.0, &pzOut));
        SurfacePtr pOut(pzOut);
        ASSERT_TRUE(pOut);
        for (int k = 0; k <= 10; ++k) {
            const double v = r.v0 + h * k / 10.0;
            double p[3], q[3], su[3], sv[3];
            st_Point(pOut.get(), 0, 0, r.u0, v, p);
            st_Point(pOut.get(), 0, 0, r.u1, v, q);
            EXPECT_LT(std::fabs(p[2]), m_adTol[2]);
            EXPECT_LT(std::fabs(q[2]), m_adTol[2]);
            st_Point(pOut.get(), 1, 0, r.u0, v, su);
            st_Point(pOut.get(), 0, 1, r.u0, v, sv);
            const double n[3] = {su[1] * sv[2] - su[2] * sv[1], su[2] * sv[0] - su[0] * sv[2],
                                 su[0] * sv[1] - su[1] * sv[0]};
            const double dCos = (-s * n[0] + n[2]) / (std::sqrt(1 + s * s) * std::sqrt(n[0] * n[0] + n[1] * n[1] +
                                                                                         n[2] * n[2]));
            EXPECT_LT(std::acos(std::min(1.0, dCos)) * 180.0 / M_PI, 1.5 * dAngle) << "v " << v;
        }
    }
}

TEST_F(FitToConstraintCurves, StopsHandOutTheSurfaceTheyMeasured)
{
    const Range r = kRanges[1];
    SurfacePtr pTarget = st_Bicubic(r, st_Height);
    SurfacePtr pStart = st_Bicubic(r, [](int, int) { return 0.0; });
    Curves z;
    st_IsoCurves(pTarget.get(), r, &z);
    const double adBox[4] = {r.u0, r.v0, r.u1, r.v1};
    const double a = m_adTol[2];

    // Already on its curves: nothing to fit; the loop hands the surface
    // back, the entry hands out nothing.
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(GM_FIT_CC_NO_NEED, st_FitSurfaceToConstraintCurves(m_adTol, a, 1.0, 0.01, pTarget.get(), z.Count(),
                                                                 z.v.data(), 0, nullptr, 0, nullptr, adBox, 0.0, 0,
                                                                 nullptr, nullptr, nullptr, &pzOut));
    SurfacePtr pSame(pzOut);
    ASSERT_TRUE(pSame);
    EXPECT_LT(st_Deviation(pTarget.get(), pSame.get(), r), 1e-9);
    pzOut = nullptr;
    EXPECT_EQ(GM_FIT_CC_NO_NEED, gm_FitSurfaceToConstraintCurves_C0(TolA(1.0), pTarget.get(), z.Count(), z.v.data(),
                                                                    adBox, 0.0, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    // No curves at all: every measure is 0.
    EXPECT_EQ(GM_FIT_CC_NO_NEED,
              gm_FitSurfaceToConstraintCurves_C0(TolA(1.0), pStart.get(), 0, nullptr, adBox, 0.0, &pzOut));

    // Trials used up: the last fitting step is measured before it is given
    // up on. Converged in that step it goes out with 0 and its weights;
    // otherwise -200 hands out the best surface measured. Every trial count
    // up to the first that converges, with the gap on the curves measured
    // independently.
    const double dStartGap = st_Deviation(pTarget.get(), pStart.get(), r);
    double dPrevious = dStartGap;
    int iRc = GM_FIT_CC_NOT_CONVERGED;
    for (int nTrial = 1; nTrial <= 40 && iRc != 0; ++nTrial) {
        SCOPED_TRACE(nTrial);
        ASSERT_EQ(0, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(nTrial));
        double wC0 = 0.0, wG1 = 0.0, wG2 = 0.0;
        pzOut = nullptr;
        iRc = st_FitSurfaceToConstraintCurves(m_adTol, a, 1.0, 0.01, pStart.get(), z.Count(), z.v.data(), 0, nullptr,
                                              0, nullptr, adBox, 0.0, 0, &wC0, &wG1, &wG2, &pzOut);
        SurfacePtr pOut(pzOut);
        ASSERT_TRUE(pOut);
        const double dGap = st_CurveGap(pTarget.get(), pOut.get(), r);
        if (iRc == 0) {
            EXPECT_LT(dGap, a);
            EXPECT_LT(st_Deviation(pTarget.get(), pOut.get(), r), 2.0 * a);
            EXPECT_GT(wC0, 10.0);
            EXPECT_EQ(0.0, wG1);
            EXPECT_EQ(0.0, wG2);
        } else {
            ASSERT_EQ(GM_FIT_CC_NOT_CONVERGED, iRc);
            EXPECT_GT(dGap, 0.9 * a);
            EXPECT_LT(dGap, dPrevious);
            EXPECT_EQ(0.0, wC0);  // weights only on 0
            dPrevious = dGap;
        }
    }
    EXPECT_EQ(0, iRc);
    // Through the entry a -200 hands nothing out.
    ASSERT_EQ(0, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(1));
    pzOut = nullptr;
    EXPECT_EQ(GM_FIT_CC_NOT_CONVERGED,
              gm_FitSurfaceToConstraintCurves2(m_adTol, 1e-7, 1.0, 0.01, pStart.get(), z.Count(), z.v.data(), 0,
                                               nullptr, 0, nullptr, adBox, 0.0, 0, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
}

int64_t g_iConstraintFitClock = 0;
// Two seconds on at each reading.
int64_t st_TwoSecondsPerReading()
{
    g_iConstraintFitClock += 2000000000LL;
    return g_iConstraintFitClock;
}

// The time limit runs on the time-limit clock: two seconds passing at each
// reading stop a one-second fit after its first trial with "Time Out";
// without a limit the same fit converges.
TEST_F(FitToConstraintCurves, TimeLimitRunsOnTheTimeLimitClock)
{
    const Range r = kRanges[0];
    SurfacePtr pTarget = st_Bicubic(r, st_Height);
    SurfacePtr pStart = st_Bicubic(r, [](int, int) { return 0.0; });
    Curves z;
    st_IsoCurves(pTarget.get(), r, &z);
    const double adBox[4] = {r.u0, r.v0, r.u1, r.v1};
    const AX_TIME_LIMIT_CLOCK pfOld = st_SetTimeLimitClock(st_TwoSecondsPerReading);
    for (int iLimit : {1, -1}) {
        SCOPED_TRACE(iLimit);
        ASSERT_EQ(0, gm_SetTimeLimit4FittingSurfaceToConstraintCurves(iLimit));
        NF_SURFACE* pzOut = nullptr;
        const int iRc = st_FitSurfaceToConstraintCurves(m_adTol, m_adTol[2], 1.0, 0.01, pStart.get(), z.Count(),
                                                        z.v.data(), 0, nullptr, 0, nullptr, adBox, 0.0, 0, nullptr,
                                                        nullptr, nullptr, &pzOut);
        SurfacePtr pOut(pzOut);
        EXPECT_EQ(iLimit > 0 ? GM_FIT_CC_TIME_OUT : 0, iRc);
        erClear();
    }
    st_SetTimeLimitClock(pfOld);
}

TEST_F(FitToConstraintCurves, RefusesNullInputs)
{
    SurfacePtr pStart = st_Bicubic(kRanges[0], [](int, int) { return 0.0; });
    const double adBox[4] = {0, 0, 1, 1};
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(1, gm_FitSurfaceToConstraintCurves_C0(nullptr, pStart.get(), 0, nullptr, adBox, 0.0, &pzOut));
    EXPECT_EQ(1, gm_FitSurfaceToConstraintCurves_C0(TolA(1.0), nullptr, 0, nullptr, adBox, 0.0, &pzOut));
    EXPECT_EQ(10, st_FitSurfaceToConstraintCurves(m_adTol, 1e-3, 1.0, 0.01, pStart.get(), 0, nullptr, 0, nullptr, 0,
                                                  nullptr, nullptr, 0.0, 0, nullptr, nullptr, nullptr, &pzOut));
    EXPECT_EQ(11, st_FitSurfaceToConstraintCurves(m_adTol, 1e-3, 1.0, 0.01, pStart.get(), 2, nullptr, 0, nullptr, 0,
                                                  nullptr, adBox, 0.0, 0, nullptr, nullptr, nullptr, &pzOut));
    // Anything else the loop refuses is 52 through the entry.
    EXPECT_EQ(52, gm_FitSurfaceToConstraintCurves_C0(TolA(1.0), pStart.get(), 2, nullptr, adBox, 0.0, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
}

} // namespace
