// Enlarged copies of face surfaces for an edge whose curve runs past them.
#include "vuq_heal/primitives/edge_repair/st_ExtendSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

namespace {

// The front face y = 0 of the unit cube and the UV curve of its edge at
// x = 1 (edge 10).
class ExtendSurfaceTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Uvc() const
    {
        for (AX_ELEMENT* pUvc : m_zCube.vUvc) {
            AX_ELEMENT *pEdge = nullptr, *pFace = nullptr;
            if (ax_GetUvcEdge(pUvc, &pEdge) == 0 && pEdge == m_zCube.vEdge[9] &&
                ax_GetUvcFace(pUvc, &pFace) == 0 && pFace == m_zCube.vFace[2])
                return pUvc;
        }
        return nullptr;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(ExtendSurfaceTest, TheSideTheCurveLeavesIsExtendedPastIt)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    AX_ELEMENT* apzUvc[2] = {Uvc(), nullptr};
    ASSERT_NE(nullptr, apzUvc[0]);
    NF_SURFACE* pzFace = nullptr;
    ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(apzUvc[0], &pzFace));
    NF_SURFACE* apzSurface[2] = {pzFace, nullptr};
    struct Case {
        const char* acName;
        double x;  // of the reference line, beside the face's side x = 1
        int iResult, bExtended;
    };
    const Case azCase[] = {{"inside the face", 0.9, -1, 0}, {"past its side", 1.1, 0, 1}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        geotest::CurvePtr pRef = geotest::Line({c.x, 0, 0}, {c.x, 0, 1});
        const double adGap[2] = {-1.0, -1.0};
        const int aiBnd[2] = {-1, -1};
        const double adUv[2] = {1.0, 0.0};
        int bAny = 9;
        NF_SURFACE* apzOut[2] = {nullptr, nullptr};
        int abExtended[2] = {9, 9};
        EXPECT_EQ(c.iResult, st_ExtendSurface(adTol, 0, pRef.get(), nullptr, nullptr, nullptr, 1, apzSurface, apzUvc,
                                              adGap, aiBnd, adUv, adUv, nullptr, 0, &bAny, apzOut, abExtended));
        EXPECT_EQ(c.bExtended, abExtended[0]);
        EXPECT_EQ(nullptr, apzOut[1]);
        if (c.iResult != 0) {
            EXPECT_EQ(nullptr, apzOut[0]);
            continue;
        }
        ASSERT_NE(nullptr, apzOut[0]);
        // The reference line now lies on the extended surface, which the
        // face surface it came from does not.
        int bOn = 0;
        ASSERT_EQ(0, gm_CheckCurveOnSurf3(adTol, 1e-3, pRef.get(), apzOut[0], nullptr, nullptr, &bOn, nullptr));
        EXPECT_EQ(1, bOn);
        ASSERT_EQ(0, gm_CheckCurveOnSurf3(adTol, 1e-3, pRef.get(), pzFace, nullptr, nullptr, &bOn, nullptr));
        EXPECT_EQ(0, bOn);
        nfFreNbf(&apzOut[0]);
    }
    // No forced side and nothing measured: nothing to do; a null output
    // is refused.
    geotest::CurvePtr pInside = geotest::Line({0.9, 0, 0}, {0.9, 0, 1});
    const int aaiForced[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    const double adGap[2] = {-1.0, -1.0};
    const int aiBnd[2] = {-1, -1};
    const double adUv[2] = {1.0, 0.0};
    NF_SURFACE* apzOut[2] = {nullptr, nullptr};
    int abExtended[2] = {0, 0};
    EXPECT_EQ(-1, st_ExtendSurface(adTol, 0, pInside.get(), nullptr, nullptr, nullptr, 1, apzSurface, apzUvc, adGap,
                                   aiBnd, adUv, adUv, aaiForced, 0, nullptr, apzOut, abExtended));
    EXPECT_EQ(1, st_ExtendSurface(adTol, 0, pInside.get(), nullptr, nullptr, nullptr, 1, apzSurface, apzUvc, adGap,
                                  aiBnd, adUv, adUv, aaiForced, 0, nullptr, nullptr, abExtended));
}

} // namespace
