// Start point of the trace of a fillet's intersection curve on the filleted
// box: from the fillet's two long side uv curves, the point where the two
// neighbour planes meet at the start of the rounded edge, and the trace of
// those planes from there runs along the sharp edge y = z = 1.
#include "vuq_simplify/fillet_intersection/st_CalcTemporaryStartPoint.h"

#include "vuq_simplify/fillet_intersection/FilletSideUvcTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"
#include "vuq_intersect/surface_surface/int_SsiUtilities.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace startpointtest {

using filletside::F;
using filletside::TOL;

class StartPointTest : public filletside::FilletSideFixture {
protected:
    int Start(int bCrease, int bStart0, int bStart1, double adP[3], double adD[3], double adUv[4])
    {
        return st_CalcTemporaryStartPoint(TOL, 0.01, bCrease, 1, 0, 2 * F, bStart0, m_pUvc0, bStart1, m_pUvc1,
                                          m_pSurf0, m_pSurf1, adP, adD, adUv);
    }
};

// Whichever side the new curve begins on, the start is the sharp corner
// (0, 1, 1) of the planes, heading along +x, and the start parameters put
// that point on both planes.
TEST_F(StartPointTest, StartIsTheSharpCornerWhicheverSideBegins)
{
    Build();
    const struct {
        int bStart0, bStart1;
    } aCase[] = {{1, 1}, {1, 0}, {0, 1}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(testing::Message() << "start flags " << c.bStart0 << c.bStart1);
        double adP[3], adD[3], adUv[4];
        ASSERT_EQ(0, Start(0, c.bStart0, c.bStart1, adP, adD, adUv));
        EXPECT_NEAR(0.0, adP[0], 1e-6);
        EXPECT_NEAR(1.0, adP[1], 1e-6);
        EXPECT_NEAR(1.0, adP[2], 1e-6);
        EXPECT_GT(adD[0], 0.5);
        EXPECT_NEAR(0.0, adD[1], 1e-9);
        EXPECT_NEAR(0.0, adD[2], 1e-9);
        for (int k = 0; k < 2; ++k) {
            double adS[3];
            ASSERT_EQ(0, ax_sfvect(TOL, 0, adUv[2 * k], adUv[2 * k + 1], k == 0 ? m_pSurf0 : m_pSurf1, adS,
                                   nullptr, nullptr));
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(adP[i], adS[i], 1e-6) << "side " << k;
        }
    }
    erClear();
}

// The side points are seen from the corner under 90 degrees: a crease
// refuses the pair only when the maximum fillet angle leaves less than that.
TEST_F(StartPointTest, CreaseRefusesASharpViewOfTheSidePoints)
{
    Build();
    KspAutoRestoreFilletSwitch zRestore(false);
    const struct {
        int bCrease;
        double dMaxDeg;
        int iExpect;
    } aCase[] = {{0, 60, 0}, {1, 150, 0}, {1, 60, -1}, {1, 0, 0}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(testing::Message() << "crease " << c.bCrease << " max " << c.dMaxDeg);
        sp_SetMaxFilletAngle(c.dMaxDeg * M_PI / 180);
        double adP[3], adD[3], adUv[4];
        EXPECT_EQ(c.iExpect, Start(c.bCrease, 1, 1, adP, adD, adUv));
    }
    erClear();
}

// The trace of the two planes from the start point runs along the sharp
// edge y = z = 1.
TEST_F(StartPointTest, TraceOfTheNeighbourPlanesRunsAlongTheSharpEdge)
{
    Build();
    double adP[3], adD[3], adUv[4];
    ASSERT_EQ(0, Start(0, 1, 1, adP, adD, adUv));
    SSIData zData = {};
    ASSERT_EQ(0, int_SsiCrvOneDir(TOL, 0.01, m_pSurf0, m_pSurf1, adP, adUv, adD, 0.01, &zData));
    ASSERT_NE(nullptr, zData.pzSsiCurve);
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, gm_GetCurveParamRange(zData.pzSsiCurve, &t0, &t1));
    for (int i = 0; i <= 8; ++i) {
        double ad[3];
        ASSERT_EQ(0, ax_gtptvc(TOL, 0, t0 + (t1 - t0) * i / 8, zData.pzSsiCurve, ad, nullptr, nullptr));
        EXPECT_NEAR(1.0, ad[1], 1e-6);
        EXPECT_NEAR(1.0, ad[2], 1e-6);
    }
    double a[3], b[3];
    ASSERT_EQ(0, gm_GetNbcTerminals(TOL, zData.pzSsiCurve, 0, a, b, nullptr, nullptr));
    EXPECT_NEAR(0.0, a[0], 1e-6);
    EXPECT_GT(b[0], a[0]);
    EXPECT_EQ(0, int_SsiFreeSSIData(&zData));
    erClear();
}

// The cross-section line through a point of the top side meets the back
// side's 2D curve once, across the fillet at the same x; a line along the
// other parameter never meets it, and a bridge has no feature surface.
TEST_F(StartPointTest, CrossSectionMeetsTheOppositeSideOnce)
{
    Build();
    NF_SURFACE* pFeature = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFillet, &pFeature));
    const double adKnown[3] = {0.6, 1 - F, 1};
    double adFoot[3], adUv[2], d = 0;
    int iStatus = 0;
    const int iProj = nfSfPrp0(pFeature, adKnown, adFoot, &adUv[0], &adUv[1], &d, &iStatus);
    ASSERT_TRUE(iProj == 0 || iProj == -1);  // -1: the best point at the step limit
    ASSERT_NEAR(0.0, d, 1e-6);
    const struct {
        int iDir;
        int iExpect;
    } aCase[] = {{0, 0}, {1, -1}, {-1, -1}};
    for (const auto& c : aCase) {
        double adP[3] = {0, 0, 0};
        EXPECT_EQ(c.iExpect, st_GetPointOnOppositeSideFromSrf(TOL, c.iDir, pFeature, adUv, m_pUvc1, adP))
            << c.iDir;
        if (c.iExpect == 0) {
            EXPECT_NEAR(0.6, adP[0], 1e-6);
            EXPECT_NEAR(1.0, adP[1], 1e-6);
            EXPECT_NEAR(1 - F, adP[2], 1e-6);
        }
    }
    erClear();
}

TEST_F(StartPointTest, MissingOutputOrSideIsRefused)
{
    Build();
    double adP[3], adUv[4];
    EXPECT_EQ(1, st_CalcTemporaryStartPoint(TOL, 0.01, 0, 1, 0, 0.5, 1, m_pUvc0, 1, m_pUvc1, m_pSurf0, m_pSurf1,
                                            nullptr, nullptr, adUv));
    EXPECT_EQ(1, st_CalcTemporaryStartPoint(TOL, 0.01, 0, 1, 0, 0.5, 0, m_pUvc0, 0, m_pUvc1, m_pSurf0, m_pSurf1,
                                            adP, nullptr, adUv));
    erClear();
}

}  // namespace startpointtest
