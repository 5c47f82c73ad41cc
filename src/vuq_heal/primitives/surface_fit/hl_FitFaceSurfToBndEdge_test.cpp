// The refit of a plane face's surface to its boundary edges (the plane 10 x
// 10 from the origin, the face on all of it): a clean face, a face left
// alone by its create status, a face inside the plane and a face whose
// sides claim one side twice are not refitted; a bowed side is refitted
// or refused by the boundary fit, the face unchanged when refused; a
// surface fits a face when all its edges lie on it.
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToBndEdge.h"

#include "vuq_heal/primitives/surface_fit/ax_GetFaceFullBndUvc.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"

#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class FitFaceSurfToBndEdgeTest : public looptest::LoopFaceFixture {
protected:
    // Bows side y = 0 (edge 0) up to dz at its middle, its ends, its uv
    // curve and its side flag kept as the face recorded them.
    void LiftSideY0(double dz)
    {
        AX_ELEMENT* apUvc[4] = {nullptr, nullptr, nullptr, nullptr};
        ASSERT_EQ(0, ax_GetFaceFullBndUvc(m_pFace, apUvc));
        int iFlag = -1;
        ASSERT_NE(nullptr, apUvc[0]);
        ASSERT_EQ(0, ax_GetUvcBndFlag(apUvc[0], &iFlag));
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge[0], &pCurve));
        const double adCpt[12] = {0, 0, 0, 1, 5, 0, 2 * dz, 1, 10, 0, 0, 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB(3, 3, adCpt, adKnot, &pz));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pz));
        nwFreNbs(&pz);
        ASSERT_EQ(0, ax_SetUvcBndFlag(apUvc[0], iFlag));
    }
    std::vector<double> Net()
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        return pz == nullptr ? std::vector<double>{}
                             : std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
    }
};

TEST_F(FitFaceSurfToBndEdgeTest, FacesThatNeedNoRefitKeepTheirSurface)
{
    struct Case {
        const char* acName;
        looptest::Polygon zRect;
        double dLift;
        int iCreateStatus;
        bool bConflict;
        int iResult;
    };
    for (const Case& c : {Case{"clean face", looptest::Rect(0, 0, 10, 10), 0, 0, false, 0},
                         Case{"left alone by its create status", looptest::Rect(0, 0, 10, 10), 0.5, 3, false, 0},
                         Case{"inside the plane", looptest::Rect(2, 2, 8, 8), 0, 0, false, 0},
                         Case{"one side claimed twice", looptest::Rect(0, 0, 10, 10), 0, 0, true, 12}}) {
        SCOPED_TRACE(c.acName);
        NewPlaneFace({c.zRect}, false);
        if (c.dLift > 0)
            LiftSideY0(c.dLift);
        if (c.iCreateStatus != 0) {
            ASSERT_EQ(0, ax_SetFaceCreateStatus(m_pFace, c.iCreateStatus));
        }
        AX_ELEMENT* pUvcY10 = nullptr;
        if (c.bConflict) {
            AX_ELEMENT* apUvc[4] = {nullptr, nullptr, nullptr, nullptr};
            ASSERT_EQ(0, ax_GetFaceFullBndUvc(m_pFace, apUvc));
            pUvcY10 = apUvc[1];
            ASSERT_NE(nullptr, pUvcY10);
            ASSERT_EQ(0, ax_SetUvcBndFlag(pUvcY10, 1));
        }
        const std::vector<double> vBefore = Net();
        QrvErrorLogScope log;
        int iStatus = -1, bLarge = 0;
        EXPECT_EQ(c.iResult, hl_FitFaceSurfToBndEdge(m_pFace, 0, 0, 1, 0, &iStatus, &bLarge));
        EXPECT_EQ(HL_BNDFIT_NOT_REPLACED, iStatus);
        EXPECT_EQ(0, bLarge);
        EXPECT_EQ(vBefore, Net());
        if (c.bConflict) {
            int iFlag = -1;
            ASSERT_EQ(0, ax_GetUvcBndFlag(pUvcY10, &iFlag));
            EXPECT_EQ(0, iFlag);
        }
    }
}

// Side y = 0 bowed up by 0.5: the surface is refitted through the lifted side
// (status 1, a large modification, the side's edge on the new surface), or
// the boundary fit refuses the curve (34) and the face keeps its plane.
TEST_F(FitFaceSurfToBndEdgeTest, DriftedSideIsRefittedOrTheFaceKept)
{
    NewPlaneFace({looptest::Rect(0, 0, 10, 10)}, false);
    LiftSideY0(0.5);
    const std::vector<double> vBefore = Net();
    QrvErrorLogScope log;
    int iStatus = -1, bLarge = 0;
    const int iRc = hl_FitFaceSurfToBndEdge(m_pFace, 0, 0, 0, 0, &iStatus, &bLarge);
    if (iRc == 34) {
        EXPECT_EQ(HL_BNDFIT_NOT_REPLACED, iStatus);
        EXPECT_EQ(vBefore, Net());
        return;
    }
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(HL_BNDFIT_REPLACED, iStatus);
    EXPECT_EQ(1, bLarge);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
    int bGood = 0;
    ASSERT_EQ(0, hl_IsGoodSurfaceForFace(adTol, 1e-3, m_pFace, pz, &bGood));
    EXPECT_EQ(1, bGood);
}

// The plane carries every edge of the face; with one side bowed by 0.5 it
// no longer does, by 1e-3 nor by a tenth; a missing answer pointer is refused.
TEST_F(FitFaceSurfToBndEdgeTest, SurfaceFitsAFaceWhenItCarriesEveryEdge)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (double dz : {0.0, 0.5}) {
        SCOPED_TRACE(dz);
        NewPlaneFace({looptest::Rect(0, 0, 10, 10)}, false);
        if (dz > 0)
            LiftSideY0(dz);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        for (double dTol : {1e-3, 0.1}) {
            int bGood = -1;
            ASSERT_EQ(0, hl_IsGoodSurfaceForFace(adTol, dTol, m_pFace, pz, &bGood));
            EXPECT_EQ(dz > 0 ? 0 : 1, bGood);
        }
        QrvErrorLogScope log;
        EXPECT_EQ(1, hl_IsGoodSurfaceForFace(adTol, 0.1, m_pFace, pz, nullptr));
    }
}

} // namespace
