/*
 * Checks how boundary curves are built, cached and copied, and how the parameter tolerances and
 * knot normalisation behave. The NfEdge tests share one small rational surface with a collapsed
 * row, made anew for each test, and ask for its edges through entry points that differ in who
 * keeps the curve. Several checks compare pointers as well as geometry, because whether a curve is
 * the surface's own or a copy decides who frees it.
 */
#include "nurbs/nf/nf_edge.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};

using ertest::Top;

// Order 3 by 2 over [0, 1] x [0, 2]; the row v = 0 is collapsed to a pole.
NF_SURFACE* PoleSurface()
{
    NF_SURFACE* pz = nullptr;
    if (nfAlcNbf(3, 2, 3, 2, &pz) != 0)
        return nullptr;
    for (int32_t j = 0; j < 2; ++j) {
        for (int32_t i = 0; i < 3; ++i) {
            // Coordinates are stored multiplied by their weight. In row j = 0 the middle point is
            // (0.8, 0.8, 0, 0.8), which divides back to (1, 1, 0) like its neighbours, so the row
            // is one point in space although the stored values differ.
            const double w = i == 1 ? 0.8 : 1.0;
            double* q = pz->cpnt + (i + j * 3) * 4;
            q[0] = (j == 0 ? 1.0 : 2.0 * i) * w;
            q[1] = (j == 0 ? 1.0 : 1.0 + i * i) * w;
            q[2] = 3.0 * j * w;
            q[3] = w;
        }
    }
    const double adU[] = {0, 0, 0, 1, 1, 1};
    const double adV[] = {0, 0, 2, 2};
    for (int k = 0; k < 6; ++k)
        pz->uknot[k] = adU[k];
    for (int k = 0; k < 4; ++k)
        pz->vknot[k] = adV[k];
    return pz;
}

class NfEdge : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        m_pzSurface = PoleSurface();
        ASSERT_NE(m_pzSurface, nullptr);
    }
    void TearDown() override
    {
        // Frees the curves in the boundary slots too, so a test must not free a pointer it got
        // from a slot.
        nfFreNbf(&m_pzSurface);
        erClear();
    }
    NF_SURFACE* m_pzSurface = nullptr;
};

TEST_F(NfEdge, BoundaryCurvesTraceTheSurfaceEdges)
{
    struct Case {
        int iWhich;
        bool bAlongV;
        double dFixed;
        int iDegenerate;
    };
    // Edge 3 is the collapsed row v = 0, hence the one case expected to report degenerate.
    for (const Case& c : {Case{1, true, 0.0, 0}, Case{2, true, 1.0, 0}, Case{3, false, 0.0, 1}, Case{4, false, 2.0, 0}}) {
        SCOPED_TRACE(c.iWhich);
        NW_CURVE* pzCurve = nullptr;
        int iDegenerate = -1;
        ASSERT_EQ(ac_GetNbfBndCrv(m_pzSurface, c.iWhich, &pzCurve, &iDegenerate), 0);
        ASSERT_NE(pzCurve, nullptr);
        EXPECT_EQ(iDegenerate, c.iDegenerate);
        // The curve's range runs from knot[mord - 1] to knot[ncpnt]. Edge 1 has order 2 and knots
        // 0 0 2 2, so t runs from 0 to 2 and the factor 0.35 gives t = 0.7.
        const double t0 = pzCurve->knot[pzCurve->mord - 1];
        const double t1 = pzCurve->knot[pzCurve->ncpnt];
        for (double f : {0.0, 0.35, 1.0}) {
            const double t = t0 + f * (t1 - t0);
            double adC[3] = {0, 0, 0}, adS[3] = {0, 0, 0};
            ASSERT_EQ(nwGtPtVc(&kTol, 0, t, pzCurve, adC, nullptr, nullptr), 0);
            // The running parameter goes to the surface unscaled, so the curve has to keep the
            // surface's knots as well as its shape.
            const double u = c.bAlongV ? c.dFixed : t;
            const double v = c.bAlongV ? t : c.dFixed;
            ASSERT_EQ(nfGtPtVc(&kTol, 0, u, v, m_pzSurface, adS, nullptr, nullptr), 0);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(adC[k], adS[k], 1e-11);
        }
        // Kept by the surface: asked again, the same curve comes back.
        NW_CURVE* pzAgain = nullptr;
        ASSERT_EQ(ac_GetNbfBndCrv(m_pzSurface, c.iWhich, &pzAgain, nullptr), 0);
        EXPECT_EQ(pzAgain, pzCurve);
    }
    EXPECT_NE(m_pzSurface->u0bndcv, nullptr);
    EXPECT_NE(m_pzSurface->v1bndcv, nullptr);
}

TEST_F(NfEdge, OnlyBuildsWithoutCurveOutput)
{
    ASSERT_EQ(m_pzSurface->u1bndcv, nullptr);
    ASSERT_EQ(ac_GetNbfBndCrv(m_pzSurface, 2, nullptr, nullptr), 0);
    EXPECT_NE(m_pzSurface->u1bndcv, nullptr);
    EXPECT_EQ(m_pzSurface->u0bndcv, nullptr);
}

TEST_F(NfEdge, BadFlagAndNullSurface)
{
    NW_CURVE* pzCurve = nullptr;
    // Zero and five lie just outside the flags 1 to 4. The return value 11 is the outer function's
    // own, while the top entry names nfEdgeCv and carries code 1.
    for (int iWhich : {0, 5}) {
        EXPECT_EQ(ac_GetNbfBndCrv(m_pzSurface, iWhich, &pzCurve, nullptr), 11);
        EXPECT_STREQ(Top().acName, "ac_GetNbfBndCrv");
        EXPECT_STREQ(Top().acComment, "nfEdgeCv");
        EXPECT_EQ(Top().iCode, 1);
    }
    EXPECT_EQ(ac_GetNbfBndCrv(nullptr, 1, &pzCurve, nullptr), 1);
    EXPECT_EQ(nfEdgeCv(nullptr, 1, nullptr, nullptr), 1);
    EXPECT_STREQ(Top().acComment, "err in nfwEdgeCv()");
    EXPECT_EQ(pzCurve, nullptr);
    for (int iWhich : {0, 5}) {
        NF_WORK_SURF zWork;
        nfwInitWorkSurf(m_pzSurface, &zWork);
        // Both outputs start with values that differ from the expected ones, so the checks below
        // prove that a failing call resets them.
        NW_CURVE* pzCopy = reinterpret_cast<NW_CURVE*>(1);
        int iDeg = 7;
        EXPECT_EQ(nfwEdgeCv(&zWork, iWhich, &pzCopy, &iDeg), 3);
        EXPECT_STREQ(Top().acComment, "invalid edgflg (should be 1-4)");
        EXPECT_EQ(pzCopy, nullptr);
        EXPECT_EQ(iDeg, 0);
        EXPECT_EQ(nfcEdgeCv(m_pzSurface, iWhich, nullptr, nullptr), 1);
    }
    EXPECT_EQ(nfwEdgeCv(nullptr, 1, nullptr, nullptr), 1);
    NF_WORK_SURF zEmpty;
    nfwInitWorkSurf(nullptr, &zEmpty);
    EXPECT_EQ(nfwEdgeCv(&zEmpty, 1, nullptr, nullptr), 2);
}

TEST_F(NfEdge, CopiesBelongToTheCallerAndTheSurfaceKeepsItsOwn)
{
    // The caller frees what it is handed; the surface's curve stays valid
    // and is freed once, with the surface.
    NW_CURVE* pzFirst = nullptr;
    int iDeg = -1;
    ASSERT_EQ(nfEdgeCv(m_pzSurface, 4, &pzFirst, &iDeg), 0);
    ASSERT_NE(pzFirst, nullptr);
    EXPECT_EQ(iDeg, 0);
    ASSERT_NE(m_pzSurface->v1bndcv, nullptr);
    EXPECT_NE(pzFirst, m_pzSurface->v1bndcv);
    NW_CURVE* const pzKept = m_pzSurface->v1bndcv;
    nwFreNbs(&pzFirst);
    // Asked again: a copy of the kept curve, which is not rebuilt.
    NW_CURVE* pzSecond = nullptr;
    ASSERT_EQ(nfEdgeCv(m_pzSurface, 4, &pzSecond, nullptr), 0);
    EXPECT_EQ(m_pzSurface->v1bndcv, pzKept);
    ASSERT_NE(pzSecond, nullptr);
    ASSERT_EQ(pzSecond->ncpnt, pzKept->ncpnt);
    for (int32_t k = 0; k < pzKept->ncpnt * 4; ++k)
        EXPECT_EQ(pzSecond->cpnt[k], pzKept->cpnt[k]);
    // The row v = 2 of the net, with its weights, knots of u and u's flags.
    EXPECT_EQ(pzSecond->mord, 3);
    // Index 1 * 4 + 3 is the weight of the middle point; 2 * 4 + 0 is the x of the last one, 2.0 *
    // 2 with weight 1.
    EXPECT_EQ(pzSecond->cpnt[1 * 4 + 3], 0.8);
    EXPECT_EQ(pzSecond->cpnt[2 * 4 + 0], 4.0);
    EXPECT_EQ(pzSecond->clsflg, m_pzSurface->uclsflg);
    EXPECT_EQ(pzSecond->type, NW_TYPE_GENERAL);
    nwFreNbs(&pzSecond);
    double adC[3];
    // Evaluated after both copies were freed, to show that the kept curve does not share memory
    // with them.
    ASSERT_EQ(nwGtPtVc(&kTol, 0, 0.5, m_pzSurface->v1bndcv, adC, nullptr, nullptr), 0);
}

TEST_F(NfEdge, PrivateAndWorkSurfaceFormsLeaveTheSurfaceAlone)
{
    NW_CURVE* pzCopy = nullptr;
    int iDeg = -1;
    ASSERT_EQ(nfcEdgeCv(m_pzSurface, 3, &pzCopy, &iDeg), 0);
    EXPECT_EQ(iDeg, 1);  // the collapsed row
    ASSERT_NE(pzCopy, nullptr);
    nwFreNbs(&pzCopy);
    for (NW_CURVE* p : {m_pzSurface->u0bndcv, m_pzSurface->u1bndcv, m_pzSurface->v0bndcv, m_pzSurface->v1bndcv})
        EXPECT_EQ(p, nullptr);

    NF_WORK_SURF zWork;
    nfwInitWorkSurf(m_pzSurface, &zWork);
    ASSERT_EQ(nfwEdgeCv(&zWork, 1, nullptr, nullptr), 0);
    ASSERT_NE(zWork.bndcv[0], nullptr);
    EXPECT_EQ(m_pzSurface->u0bndcv, nullptr);
    // A second call uses the cached curve.
    NW_CURVE* const pzCached = zWork.bndcv[0];
    ASSERT_EQ(nfwEdgeCv(&zWork, 1, &pzCopy, nullptr), 0);
    EXPECT_EQ(zWork.bndcv[0], pzCached);
    nwFreNbs(&pzCopy);
    // The transfer hands over the pointer itself, not a copy. The work surface must then no longer
    // own it, since it is freed here while the surface is freed in TearDown.
    ASSERT_EQ(nfwTransferCache(&zWork, m_pzSurface), 0);
    EXPECT_EQ(m_pzSurface->u0bndcv, pzCached);
    nfwFreeWorkSurf(&zWork);
}

class NfParTol : public natest::ProjectionTest {};
class NfNrmPrm : public natest::ProjectionTest {};

TEST_F(NfParTol, PlaneOfSize100GivesPntTolOver100)
{
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(nfAlcNbf(2, 2, 2, 2, &pz), 0);
    // A flat bilinear patch of 100 by 100, so both first derivatives have length 100 everywhere
    // and a point tolerance of 1e-6 becomes a step of 1e-6 / 100 = 1e-8.
    const double adNet[16] = {0, 0, 0, 1, 100, 0, 0, 1, 0, 100, 0, 1, 100, 100, 0, 1};
    const double adK[4] = {0, 0, 1, 1};
    for (int k = 0; k < 16; ++k)
        pz->cpnt[k] = adNet[k];
    for (int k = 0; k < 4; ++k)
        pz->uknot[k] = pz->vknot[k] = adK[k];
    double du = 0, dv = 0;
    ASSERT_EQ(nfParTol(pz, &du, &dv), 0);
    EXPECT_DOUBLE_EQ(du, zbGetPntTol() / 100);
    EXPECT_DOUBLE_EQ(dv, zbGetPntTol() / 100);
    EXPECT_DOUBLE_EQ(du, 1e-8);
    // A huge plane: never below the parameter underflow tolerance.
    for (int k = 0; k < 16; ++k)
        pz->cpnt[k] *= k % 4 == 3 ? 1.0 : 1e12;
    // The coordinates grew by 1e12 with the weights kept, so the derivative is 1e14 and the plain
    // quotient 1e-20; the lower limit takes over.
    ASSERT_EQ(nfParTol(pz, &du, &dv), 0);
    EXPECT_EQ(du, zbGetZeroTol());
    // Collapsed in v: every Sv is zero.
    for (int k = 0; k < 4; ++k)
        pz->cpnt[8 + k] = pz->cpnt[k], pz->cpnt[12 + k] = pz->cpnt[4 + k];
    EXPECT_EQ(nfParTol(pz, &du, &dv), 4);
    EXPECT_STREQ(Top().acComment, "Surface degenerate in v.");
    EXPECT_EQ(nfParTol(nullptr, &du, &dv), 1);
    nfFreNbf(&pz);
}

TEST_F(NfNrmPrm, KnotsMapOntoTheUnitRangeAndTheShapeStays)
{
    NF_SURFACE* pz = PoleSurface();
    ASSERT_NE(pz, nullptr);
    // Knots of u over [2, 6] map by (k - 2) / 4 and those of v over [0, 2] by k / 2, which gives
    // the exact values expected below.
    const double adU[] = {2, 2, 2, 6, 6, 6};
    for (int k = 0; k < 6; ++k)
        pz->uknot[k] = adU[k];
    // Set to a known value so that the -1 checked later shows that flags are not carried over.
    pz->upolflg = 1;
    NF_SURFACE* pzN = reinterpret_cast<NF_SURFACE*>(1);
    ASSERT_EQ(nfNrmPrm(pz, &pzN), 0);
    ASSERT_NE(pzN, nullptr);
    const double adExpU[] = {0, 0, 0, 1, 1, 1};
    const double adExpV[] = {0, 0, 1, 1};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(pzN->uknot[k], adExpU[k]);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(pzN->vknot[k], adExpV[k]);
    EXPECT_EQ(pzN->upolflg, -1);
    for (double f : {0.0, 0.3, 1.0}) {
        double a[3], b[3];
        // The same point in both parametrisations: f = 0.3 is u = 3.2, v = 0.6 on the original and
        // (0.3, 0.3) on the new surface.
        ASSERT_EQ(nfGtPtVc(&kTol, 0, 2 + 4 * f, 2 * f, pz, a, nullptr, nullptr), 0);
        ASSERT_EQ(nfGtPtVc(&kTol, 0, f, f, pzN, b, nullptr, nullptr), 0);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a[k], b[k], 1e-12);
    }
    nfFreNbf(&pzN);
    for (int k = 0; k < 4; ++k)
        pz->vknot[k] = 1.5;
    // The v knots are now all 1.5, a range of length zero that cannot be stretched to [0, 1]. The
    // pointer starts non-null to show that failure clears it.
    pzN = reinterpret_cast<NF_SURFACE*>(1);
    EXPECT_EQ(nfNrmPrm(pz, &pzN), 3);
    EXPECT_STREQ(Top().acComment, "v knot are degenerated");
    EXPECT_EQ(pzN, nullptr);
    nfFreNbf(&pz);
}

} // namespace
