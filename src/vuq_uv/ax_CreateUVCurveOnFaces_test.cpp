// UV curves of faces on planes made from their edges, the checks of the
// loops' UV geometry (closed, directed) and what is refused.
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"

#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"

#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
    // The largest distance between the end of a uv-curve and the start of
    // the next in the face's first loop, in loop direction.
    static double LoopGap(AX_ELEMENT* pFace)
    {
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pFace);
        double dGap = 0.0;
        for (size_t i = 0; i < vUvc.size(); ++i) {
            const auto End = [](AX_ELEMENT* p, bool bLoopEnd) {
                const NW_CURVE* pz = Curve2DOf(p);
                const int iDir = axtest::BrepObjectOf<mox::KxmBrepTEdge>(p)->GetDirectionForVuqInternalUse();
                const bool bLast = iDir < 0 ? !bLoopEnd : bLoopEnd;
                double ad[4] = {0, 0, 0, 1};
                nwGetXYZW(pz, bLast ? pz->ncpnt - 1 : 0, ad);
                return std::array<double, 2>{ad[0] / ad[3], ad[1] / ad[3]};
            };
            const auto a = End(vUvc[i], true), b = End(vUvc[(i + 1) % vUvc.size()], false);
            dGap = std::max(dGap, std::hypot(a[0] - b[0], a[1] - b[1]));
        }
        return dGap;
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
    // The face run logs and clears the loop's records; the loop run keeps
    // them.
    EXPECT_LT(0, ax_SetPreciseUVCurveToLoop(m_adTol, 1e-3, axtest::BrepListOf(apFace[1], AX_LIST_FACE_LOOP).at(0)));
    EXPECT_TRUE(zLog.Has("UvcLoopCommand", "edge curve off the plane of the face"));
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

// A gap whose closing moves the 3D image by less than the gap tolerance
// (model tolerance 0 here, 0.01) is closed by moving the end; a larger one
// is bridged by a degenerate edge at the shared vertex, its UV curve the
// straight segment across the gap; a UV curve without 2D geometry is
// reported.
TEST_F(UvOnPlaneTest, ClosingMovesAnEndOntoItsNeighbour)
{
    const struct {
        const char* acName;
        double dMove;
        size_t nUvc;
    } azCase[] = {
        {"SmallGapClosed", 0.004, 4},
        {"LargeGapBridged", 0.05, 5},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pFace = m_zCube.vFace[3];
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_cluvfc2(pFace, 0));
        // The end of one uv-curve moved away from the start of the next.
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pFace);
        NW_CURVE* pz2D = Curve2DOf(vUvc[1]);
        double ad[4] = {0, 0, 0, 1};
        ASSERT_EQ(0, nwGetXYZW(pz2D, 1, ad));
        // Inwards: a terminal outside the surface's range is clamped
        // into it before the gap is measured.
        ad[0] -= z.dMove;
        ASSERT_EQ(0, nwStXYZW(pz2D, 1, ad));
        const std::array<double, 2> zMoved = {ad[0], ad[1]};
        EXPECT_EQ(0, ax_cluvfc2(pFace, 0));
        EXPECT_LT(LoopGap(pFace), 1e-9);
        const std::vector<AX_ELEMENT*> vAfter = UvcsOf(pFace);
        ASSERT_EQ(z.nUvc, vAfter.size());
        if (z.nUvc == 5) {
            const auto pzBridge = axtest::BrepObjectOf<mox::KxmBrepTEdge>(vAfter[2]);
            EXPECT_EQ(1, pzBridge->GetEdge()->GetCurve()->GetDegenerateForVuqInternalUse());
            const NW_CURVE* pzSeg = Curve2DOf(vAfter[2]);
            ASSERT_NE(nullptr, pzSeg);
            ASSERT_EQ(0, nwGetXYZW(pzSeg, 0, ad));
            EXPECT_DOUBLE_EQ(zMoved[0], ad[0]);
            EXPECT_DOUBLE_EQ(zMoved[1], ad[1]);
            // The moved curve keeps its end.
            ASSERT_EQ(0, nwGetXYZW(Curve2DOf(vAfter[1]), 1, ad));
            EXPECT_NEAR(zMoved[0], ad[0], 1e-12);
        }
        TearDown();
        SetUp();
    }
    // A UV curve without 2D geometry: its vertices are skipped and it is
    // reported (only geometry the closing removed is computed again), also
    // when its edge has left the plane.
    AX_ELEMENT* pFace = m_zCube.vFace[3];
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(UvcsOf(pFace)[2]));
    EXPECT_EQ(-1, ax_cluvfc2(pFace, 0));
    EXPECT_FALSE(HasUv(pFace));
    const auto pzCurve = axtest::BrepObjectOf<mox::KxmBrepTEdge>(UvcsOf(pFace)[2])->GetEdge()->GetCurve();
    NW_CURVE* pzMoved = nullptr;
    ASSERT_EQ(0, nwCpyNbs(pzCurve->GetCurveForVuqInternalUse(), &pzMoved));
    for (int32_t i = 0; i < pzMoved->ncpnt; ++i) {
        double ad[4] = {0, 0, 0, 1};
        ASSERT_EQ(0, nwGetXYZW(pzMoved, i, ad));
        for (int k = 0; k < 3; ++k)
            ad[k] += 0.3 * ad[3];
        ASSERT_EQ(0, nwStXYZW(pzMoved, i, ad));
    }
    pzCurve->SetCurveForVuqInternalUse(pzMoved);
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(UvcsOf(pFace)[2]));
    EXPECT_EQ(-1, ax_cluvfc2(pFace, 0));
    EXPECT_TRUE(zLog.Has("ax_cluvfc2", "Cannot calculate closed UV geometry"));
    EXPECT_EQ(1, ax_cluvfc2(nullptr, 0));
}

// A loop run the wrong way is reversed, and the face use follows as the
// mode says; reversing twice restores the loop.
TEST_F(UvOnPlaneTest, AWrongLoopIsReversed)
{
    const struct {
        const char* acName;
        int iMode;
        int iTFaceAfter;
    } azCase[] = {
        {"ResetFaceUse", AX_LOOPDIR_RESET_TFACE, 0},
        {"FlipFaceUse", AX_LOOPDIR_FLIP_TFACE, -1},
        {"KeepFaceUse", 2, 1},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        QrvErrorLogScope zLog;
        int nReversed = -1;
        for (AX_ELEMENT* pFace : m_zCube.vFace) {
            EXPECT_EQ(0, ax_AdjustLoopDirection(pFace, z.iMode, &nReversed));
            EXPECT_EQ(0, nReversed);
        }
        AX_ELEMENT* pFace = m_zCube.vFace[4];
        AX_ELEMENT* pLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0);
        double dArea = 0.0;
        ASSERT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, pLoop, &dArea));
        EXPECT_NEAR(2.0, dArea, 1e-12);
        const std::vector<AX_ELEMENT*> vBefore = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        std::vector<int> viDir;
        for (AX_ELEMENT* p : vBefore)
            viDir.push_back(axtest::BrepObjectOf<mox::KxmBrepTEdge>(p)->GetDirectionForVuqInternalUse());
        ASSERT_EQ(0, ax_ReverseLoop(pLoop));
        ASSERT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, pLoop, &dArea));
        EXPECT_NEAR(-2.0, dArea, 1e-12);
        EXPECT_EQ(0, ax_AdjustLoopDirection(pFace, z.iMode, &nReversed));
        EXPECT_EQ(1, nReversed);
        EXPECT_EQ(vBefore, axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC));
        for (size_t i = 0; i < vBefore.size(); ++i)
            EXPECT_EQ(viDir[i], axtest::BrepObjectOf<mox::KxmBrepTEdge>(vBefore[i])->GetDirectionForVuqInternalUse());
        const std::vector<AX_ELEMENT*> vUse = axtest::BrepListOf(pFace, AX_LIST_FACE_TFACE);
        ASSERT_EQ(1u, vUse.size());
        EXPECT_EQ(z.iTFaceAfter, axtest::BrepObjectOf<mox::KxmBrepTFace>(vUse[0])->GetDirectionForVuqInternalUse());
        TearDown();
        SetUp();
    }
}

// Reversing a face of the cube turns its loop, and its face use takes the
// sense its neighbours now give it; reversing again restores both.
TEST_F(UvOnPlaneTest, AReversedFaceTakesItsSenseFromItsNeighbours)
{
    AX_ELEMENT* pFace = m_zCube.vFace[2];
    AX_ELEMENT* pLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0);
    const std::vector<AX_ELEMENT*> vBefore = UvcsOf(pFace);
    const auto vUse = axtest::BrepListOf(pFace, AX_LIST_FACE_TFACE);
    ASSERT_EQ(1u, vUse.size());
    const auto pzUse = axtest::BrepObjectOf<mox::KxmBrepTFace>(vUse[0]);
    ASSERT_EQ(1, pzUse->GetDirectionForVuqInternalUse());
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ReverseFace(pFace));
    EXPECT_EQ(-1, pzUse->GetDirectionForVuqInternalUse());
    double dArea = 0.0;
    ASSERT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, pLoop, &dArea));
    EXPECT_LT(dArea, 0.0);
    ASSERT_EQ(0, ax_ReverseFace(pFace));
    EXPECT_EQ(1, pzUse->GetDirectionForVuqInternalUse());
    EXPECT_EQ(vBefore, UvcsOf(pFace));
    EXPECT_EQ(1, ax_ReverseFace(nullptr));
    EXPECT_EQ(1, ax_ReverseLoop(nullptr));
    EXPECT_EQ(1, ax_CheckTFaceSenseFlag(nullptr));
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
}

} // namespace
