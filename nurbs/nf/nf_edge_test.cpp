#include "nurbs/nf/nf_edge.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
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
    for (const Case& c : {Case{1, true, 0.0, 0}, Case{2, true, 1.0, 0}, Case{3, false, 0.0, 1}, Case{4, false, 2.0, 0}}) {
        SCOPED_TRACE(c.iWhich);
        NW_CURVE* pzCurve = nullptr;
        int iDegenerate = -1;
        ASSERT_EQ(ac_GetNbfBndCrv(m_pzSurface, c.iWhich, &pzCurve, &iDegenerate), 0);
        ASSERT_NE(pzCurve, nullptr);
        EXPECT_EQ(iDegenerate, c.iDegenerate);
        const double t0 = pzCurve->knot[pzCurve->mord - 1];
        const double t1 = pzCurve->knot[pzCurve->ncpnt];
        for (double f : {0.0, 0.35, 1.0}) {
            const double t = t0 + f * (t1 - t0);
            double adC[3] = {0, 0, 0}, adS[3] = {0, 0, 0};
            ASSERT_EQ(nwGtPtVc(&kTol, 0, t, pzCurve, adC, nullptr, nullptr), 0);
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
    for (int iWhich : {0, 5}) {
        EXPECT_EQ(ac_GetNbfBndCrv(m_pzSurface, iWhich, &pzCurve, nullptr), 11);
        EXPECT_STREQ(Top().acName, "ac_GetNbfBndCrv");
        EXPECT_STREQ(Top().acComment, "nfEdgeCv");
        EXPECT_EQ(Top().iCode, 1);
    }
    EXPECT_EQ(ac_GetNbfBndCrv(nullptr, 1, &pzCurve, nullptr), 1);
    EXPECT_EQ(nfEdgeCv(nullptr, 1, nullptr), 1);
    EXPECT_STREQ(Top().acComment, "err in nfwEdgeCv()");
    EXPECT_EQ(pzCurve, nullptr);
}

} // namespace
