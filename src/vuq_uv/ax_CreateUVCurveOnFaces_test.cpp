// UV curves of faces on planes made from their edges, the checks of the
// loops' UV geometry (closed, directed) and what is refused.
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"

#include "vuq_element/BrepBodyTestSupport.h"
#include "vuq_element/ax_RemoveUvc2DGeometry.h"

#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class UvOnPlaneTest : public axtest::BrepCubeFixture {
protected:
    static std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pFace)
    {
        return axtest::BrepListOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
    }
    static NW_CURVE* Curve2DOf(AX_ELEMENT* pUvc)
    {
        const auto pzGeom = axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetUVGeom();
        return pzGeom.IsNull() ? nullptr : pzGeom->GetGeometryPtr();
    }
    static void RemoveUv(AX_ELEMENT* pFace)
    {
        for (AX_ELEMENT* pUvc : UvcsOf(pFace))
            ASSERT_EQ(0, ax_RemoveUvc2DGeometry(pUvc));
    }
    static bool HasUv(AX_ELEMENT* pFace)
    {
        int fSet = -1;
        EXPECT_EQ(0, ax_CheckPreciseUVCurveIsSet(pFace, &fSet));
        return fSet == 1;
    }

    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
};

// A rational arc in the bottom plane bulging out of the cube: the bottom
// face gets its exact image in (u, v); the front face, whose plane the arc
// leaves, is not done.
TEST_F(UvOnPlaneTest, ARationalEdgeInThePlaneMapsExactly)
{
    const double w = std::sqrt(0.5);
    const double adCpnt[12] = {0.0, 0.0, 0.0, 1.0, 0.5 * w, -0.5 * w, 0.0, w, 1.0, 0.0, 0.0, 1.0};
    const double adKnot[6] = {0.0, 0.0, 0.0, 1.0, 1.0, 1.0};
    NW_CURVE* pzArc = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 1, &pzArc));
    // Edge 1 runs from v1 (origin) to v2 (1, 0, 0).
    axtest::BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[0])->GetCurve()->SetCurveForVuqInternalUse(pzArc);
    AX_ELEMENT* apFace[2] = {m_zCube.vFace[0], m_zCube.vFace[2]};
    RemoveUv(apFace[0]);
    RemoveUv(apFace[1]);
    const double adFaceTol[2] = {1e-3, 1e-3};
    char acDone[2] = {9, 9};
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 2, apFace, adFaceTol, acDone));
    EXPECT_EQ(1, acDone[0]);
    EXPECT_EQ(0, acDone[1]);
    EXPECT_TRUE(zLog.Has("ax_CreateUVCurveOnFaces", "edge curve off the plane of the face"));
    EXPECT_TRUE(HasUv(apFace[0]));
    EXPECT_FALSE(HasUv(apFace[1]));

    // The bottom plane runs u along v1 -> v4 (y) and v along v1 -> v2 (x).
    AX_ELEMENT* pUvc = nullptr;
    for (AX_ELEMENT* p : UvcsOf(apFace[0]))
        if (axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepTEdge>(p)->GetEdge()) == m_zCube.vEdge[0])
            pUvc = p;
    ASSERT_NE(nullptr, pUvc);
    const NW_CURVE* pz2D = Curve2DOf(pUvc);
    ASSERT_NE(nullptr, pz2D);
    EXPECT_EQ(2, pz2D->dim);
    EXPECT_NE(0, pz2D->ratflg);
    ASSERT_EQ(3, pz2D->ncpnt);
    const double adExpected[3][3] = {{0.0, 0.0, 1.0}, {-0.5, 0.5, w}, {0.0, 1.0, 1.0}};
    for (int i = 0; i < 3; ++i) {
        double ad[4] = {0, 0, 0, 0};
        ASSERT_EQ(0, nwGetXYZW(pz2D, i, ad));
        EXPECT_NEAR(adExpected[i][2], ad[3], 1e-15) << i;
        EXPECT_NEAR(adExpected[i][0], ad[0] / ad[3], 1e-15) << i;
        EXPECT_NEAR(adExpected[i][1], ad[1] / ad[3], 1e-15) << i;
    }
    // The uv-curves of the loop meet again.
    EXPECT_EQ(0, ax_cluvfc2(apFace[0], 0));
}

TEST_F(UvOnPlaneTest, UvCurvesThatAreThereAreKept)
{
    AX_ELEMENT* pFace = m_zCube.vFace[1];
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pFace);
    const NW_CURVE* pzBefore = Curve2DOf(vUvc[1]);
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(vUvc[0]));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateUVCurveOnFace(m_adTol, 1e-3, pFace)) << zLog.Count();
    EXPECT_TRUE(HasUv(pFace));
    EXPECT_EQ(pzBefore, Curve2DOf(vUvc[1]));
}

TEST_F(UvOnPlaneTest, ClosingChecksTheGapsOfEachLoop)
{
    AX_ELEMENT* pFace = m_zCube.vFace[3];
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_cluvfc2(pFace, 0));
    // The end of one uv-curve moved away from the start of the next.
    NW_CURVE* pz2D = Curve2DOf(UvcsOf(pFace)[1]);
    double ad[4] = {0, 0, 0, 1};
    ASSERT_EQ(0, nwGetXYZW(pz2D, 1, ad));
    ad[0] += 0.01;
    ASSERT_EQ(0, nwStXYZW(pz2D, 1, ad));
    EXPECT_EQ(3, ax_cluvfc2(pFace, 0));
    EXPECT_TRUE(zLog.Has("ax_cluvfc2", "closing UV gaps is not available yet"));
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(UvcsOf(pFace)[2]));
    EXPECT_LT(ax_cluvfc2(pFace, 0), 0);
    EXPECT_EQ(1, ax_cluvfc2(nullptr, 0));
}

TEST_F(UvOnPlaneTest, LoopDirectionsAreCheckedNotChanged)
{
    QrvErrorLogScope zLog;
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        EXPECT_EQ(0, ax_AdjustLoopDirection(pFace, 0, nullptr));
    double dArea = 0.0;
    AX_ELEMENT* pLoop = axtest::BrepListOf(m_zCube.vFace[4], AX_LIST_FACE_LOOP).at(0);
    ASSERT_TRUE(st_SignedUvAreaOfLoop(pLoop, &dArea));
    EXPECT_NEAR(1.0, dArea, 1e-15);
    // As an inner loop it runs the wrong way.
    axtest::BrepObjectOf<mox::KxmBrepLoop>(pLoop)->SetLoopTypeForVuqInternalUse(1);
    EXPECT_EQ(3, ax_AdjustLoopDirection(m_zCube.vFace[4], 0, nullptr));
    EXPECT_TRUE(zLog.Has("ax_AdjustLoopDirection", "reversing loops is not available yet"));
}

TEST_F(UvOnPlaneTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    int fSet = 0;
    EXPECT_EQ(1, ax_CheckPreciseUVCurveIsSet(nullptr, &fSet));
    EXPECT_EQ(1, ax_CheckPreciseUVCurveIsSet(m_zCube.vFace[0], nullptr));
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    EXPECT_EQ(1, ax_CreateUVCurveOnFaces(nullptr, 1, 0, 1, &pFace, nullptr, nullptr));
    EXPECT_EQ(1, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &pFace, nullptr, nullptr));
    EXPECT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_AdjustLoopDirection(nullptr, 0, nullptr));
}

} // namespace
