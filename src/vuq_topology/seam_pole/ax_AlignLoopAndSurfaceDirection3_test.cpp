#include "vuq_topology/seam_pole/ax_AlignLoopAndSurfaceDirection3.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_uv/ax_cllpar.h"

#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace axtest;

class AlignLoopTest : public BrepCubeFixture {
protected:
    static int ModifyNum(AX_ELEMENT* pFace)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetFaceModifyNum(pFace, &n));
        return n;
    }
    static double AreaOf(AX_ELEMENT* pFace)
    {
        double d = 0.0;
        EXPECT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, BrepListOf(pFace, AX_LIST_FACE_LOOP).front(), &d));
        return d;
    }
    // The face's 2D curves mirrored at u = v: its loop runs clockwise.
    static void Mirror(AX_ELEMENT* pFace)
    {
        for (AX_ELEMENT* pUvc : BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC)) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
            const double adTol[2] = {1e-6, 1e-12};
            double adCpnt[8];
            for (int i = 0; i < 2; ++i) {
                double p[3];
                ASSERT_EQ(0, ax_gtptvc(adTol, 0, i, pz2D, p, nullptr, nullptr));
                adCpnt[4 * i] = p[1], adCpnt[4 * i + 1] = p[0], adCpnt[4 * i + 2] = 0.0, adCpnt[4 * i + 3] = 1.0;
            }
            const double adKnot[4] = {0, 0, 1, 1};
            NW_CURVE* pzMirror = nullptr;
            ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzMirror));
            ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pzMirror, 1));
            nwFreNbs(&pzMirror);
        }
    }
};

// Faces whose loops already agree with their surfaces are left as they are.
TEST_F(AlignLoopTest, AgreeingFacesStay)
{
    for (AX_ELEMENT* pFace : m_zCube.vFace) {
        const int nBefore = ModifyNum(pFace);
        EXPECT_EQ(0, ax_AlignLoopAndSurfaceDirection3(pFace, 1, 1, 1));
        EXPECT_EQ(nBefore, ModifyNum(pFace));
        EXPECT_GT(AreaOf(pFace), 0.0);
    }
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    EXPECT_EQ(0, ax_AlignLoopAndSurfaceDirection(m_zCube.vFace[0], 1));
    EXPECT_EQ(1, ax_AlignLoopAndSurfaceDirection3(nullptr, 1, 1, 1));
}

// A loop that runs clockwise in UV is turned round and the face counted as
// modified; its area keeps its size.
TEST_F(AlignLoopTest, ClockwiseLoopIsTurned)
{
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    Mirror(pFace);
    const double dBefore = AreaOf(pFace);
    ASSERT_LT(dBefore, 0.0);
    const int nBefore = ModifyNum(pFace);
    EXPECT_EQ(0, ax_AlignLoopAndSurfaceDirection3(pFace, 1, 0, 0));
    EXPECT_NEAR(-dBefore, AreaOf(pFace), 1e-9);
    EXPECT_GT(ModifyNum(pFace), nBefore);
}

// A plane bounded by straight edges takes the rough road: a face that lost
// its 2D curves gets them back, its loop counter-clockwise, and the shell
// stays closed.
TEST_F(AlignLoopTest, PlanarFaceGetsRoughUvCurves)
{
    AX_ELEMENT* pFace = m_zCube.vFace[3];
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC);
    for (AX_ELEMENT* pUvc : vUvc)
        ASSERT_EQ(0, ax_RemoveUvc2DGeometry(pUvc));
    EXPECT_EQ(0, ax_AlignLoopAndSurfaceDirection3(pFace, 1, 0, 1));
    ASSERT_EQ(4u, BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC).size());
    for (AX_ELEMENT* pUvc : vUvc) {
        int iStatus = -1;
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
        EXPECT_NE(0, iStatus);
        EXPECT_NE(nullptr, pz2D);
    }
    EXPECT_GT(AreaOf(pFace), 0.0);
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
}

// A 2D curve that runs against its edge is turned back, so it runs over
// the points it ran over before, in their order.
TEST_F(AlignLoopTest, ReversedUvCurveIsTurnedBack)
{
    AX_ELEMENT* pUvc = BrepListOf(BrepListOf(m_zCube.vFace[2], AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC).front();
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
    const double adTol[2] = {1e-6, 1e-12};
    auto At = [&](const NW_CURVE* pz, double s) {
        std::array<double, 3> p{};
        NW_CURVE* pzC = const_cast<NW_CURVE*>(pz);
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, t0 + s * (t1 - t0), pzC, p.data(), nullptr, nullptr));
        return p;
    };
    const std::array<double, 3> a = At(pz2D, 0.0), b = At(pz2D, 1.0);
    NW_CURVE* pzReversed = nullptr;
    ASSERT_EQ(0, nwRevNbs(pz2D, &pzReversed));
    ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pzReversed, 1));
    nwFreNbs(&pzReversed);
    int iFlag = -1;
    EXPECT_EQ(0, ax_AlignUvCurve(m_zCube.vFace[2], &iFlag));
    EXPECT_EQ(0, iFlag);
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
    const std::array<double, 3> c = At(pz2D, 0.0), d = At(pz2D, 1.0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(a[k], c[k], 1e-12);
        EXPECT_NEAR(b[k], d[k], 1e-12);
    }
    EXPECT_EQ(0, ax_AlignUvCurve(m_zCube.vFace[1], &iFlag));
}

} // namespace
