// Start point of the trace of a fillet's intersection curve on the filleted
// box: from the fillet's two long side uv curves, the point where the two
// neighbour planes meet at the start of the rounded edge, and the trace of
// those planes from there runs along the sharp edge y = z = 1.
#include "vuq_simplify/fillet_intersection/st_CalcTemporaryStartPoint.h"

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/sp_CheckAllFillet.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"
#include "vuq_intersect/surface_surface/int_SsiUtilities.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace startpointtest {

const double F = 0.25;
const double TOL[3] = {1e-6, 1e-12, 1e-4};

class StartPointTest : public rmtest::RemoveFacesFixture {
protected:
    // The filleted box, recognised; the fillet's side uv curves (side 0 on
    // the top z = 1, side 1 on the back y = 1) and the neighbour planes,
    // extended so that they meet as the removal extends them.
    void Build()
    {
        m_pzBody = NewBody();
        m_pFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(F);
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(Body(), 0.01, 3.0, 20.0, 0, 1));
        erClear();
        AX_ELEMENT* pLoop = nullptr;
        ASSERT_EQ(0, ax_GetFaceFirstLoop(m_pFillet, &pLoop));
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_GetLoopAllUVc(pLoop, &n, &ap));
        for (int i = 0; i < n; ++i) {
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(ap[i], &pz));
            double a[3], b[3];
            ASSERT_EQ(0, gm_GetNbcTerminals(TOL, pz, 0, a, b, nullptr, nullptr));
            if (std::fabs(a[0] - b[0]) < 1e-9)
                continue;  // an arc at an end
            (std::fabs(a[2] - 1) < 1e-9 ? m_pUvc0 : m_pUvc1) = ap[i];
        }
        void* pv = ap;
        ax_free(&pv);
        ASSERT_NE(nullptr, m_pUvc0);
        ASSERT_NE(nullptr, m_pUvc1);
        m_pSurf0 = NeighbourSurface(m_pUvc0);
        m_pSurf1 = NeighbourSurface(m_pUvc1);
    }
    static NF_SURFACE* NeighbourSurface(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* pNext = nullptr;
        AX_ELEMENT* pFace = nullptr;
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvcNextInEdge(pUvc, &pNext));
        EXPECT_EQ(0, ax_GetUvcFace(pNext, &pFace));
        EXPECT_EQ(0, ax_ExtendUnderlyingSurfaceOfFaceEnough(TOL, pFace, 1.0, 0, 1, 1, 0));
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        return pz;
    }
    int Start(int bCrease, int bStart0, int bStart1, double adP[3], double adD[3], double adUv[4])
    {
        return st_CalcTemporaryStartPoint(TOL, 0.01, bCrease, 1, 0, 2 * F, bStart0, m_pUvc0, bStart1, m_pUvc1,
                                          m_pSurf0, m_pSurf1, adP, adD, adUv);
    }
    AX_ELEMENT* m_pFillet = nullptr;
    AX_ELEMENT* m_pUvc0 = nullptr;
    AX_ELEMENT* m_pUvc1 = nullptr;
    NF_SURFACE* m_pSurf0 = nullptr;
    NF_SURFACE* m_pSurf1 = nullptr;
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
