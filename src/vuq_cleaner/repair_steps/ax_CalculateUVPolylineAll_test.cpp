#include "vuq_cleaner/repair_steps/ax_CalculateUVPolylineAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_cllpar.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

const ZB_TOL kTol{1e-7, 1e-14, 1e-4};

class CalculateUVPolylineTest : public RepairStepCubeFixture {
protected:
    std::vector<AX_ELEMENT*> Uvcs(int iFace) const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : BrepListOf(m_zCube.vFace[iFace], AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC))
                v.push_back(pUvc);
        return v;
    }

    // The uv-curve's polyline lies on its edge: the surface at every
    // control point and at every span's middle is on the edge's curve.
    void ExpectPolylineOnEdge(AX_ELEMENT* pUvc)
    {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
        EXPECT_EQ(1, iStatus);
        ASSERT_NE(nullptr, pz2D);
        EXPECT_EQ(2, pz2D->mord);
        NF_SURFACE* pzSrf = nullptr;
        NW_CURVE* pz3D = nullptr;
        ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSrf));
        ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D));
        // The edges are straight: distance from the segment.
        double a[3], b[3];
        ASSERT_EQ(0, nwGtPtVc(&kTol, 0, pz3D->knot[pz3D->mord - 1], pz3D, a, nullptr, nullptr));
        ASSERT_EQ(0, nwGtPtVc(&kTol, 0, pz3D->knot[pz3D->ncpnt], pz3D, b, nullptr, nullptr));
        const double t0 = pz2D->knot[1], t1 = pz2D->knot[pz2D->ncpnt];
        for (int k = 0; k <= 50; ++k) {
            double uv[3] = {0, 0, 0}, p[3];
            ASSERT_EQ(0, nwGtPtVc(&kTol, 0, t0 + (t1 - t0) * k / 50, pz2D, uv, nullptr, nullptr));
            ASSERT_EQ(0, nfGtPtVc(&kTol, 0, uv[0], uv[1], pzSrf, p, nullptr, nullptr));
            double d[3], e[3];
            for (int c = 0; c < 3; ++c)
                d[c] = b[c] - a[c], e[c] = p[c] - a[c];
            const double s = (d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            EXPECT_GE(s, -1e-6);
            EXPECT_LE(s, 1 + 1e-6);
            EXPECT_NEAR(0.0, std::hypot(e[0] - s * d[0], e[1] - s * d[1], e[2] - s * d[2]), 1e-4);
        }
    }
};

// Faces whose uv-curves all have 2D geometry are left as they are.
TEST_F(CalculateUVPolylineTest, CleanBodyIsKept)
{
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_CalculateUVPolylineAll());
    EXPECT_EQ(0, ax_CalculateUVPolylineInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(vBefore, Archive());
}

// Uv-curves without 2D geometry, and those whose geometry has status 2,
// get a polyline on their edge; status 1 geometry stays, polyline or not.
TEST_F(CalculateUVPolylineTest, MissingAndStatusTwoGeometryBecomesPolyline)
{
    const std::vector<AX_ELEMENT*> v = Uvcs(0);
    ASSERT_EQ(4u, v.size());
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(v[0]));
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(v[1]));
    // A wrong curve of status 2 is replaced.
    NW_CURVE* pzOld = nullptr;
    int iStatus = 0;
    ASSERT_EQ(0, ax_CopyUvc2DCurveGeometry(v[2], &iStatus, &pzOld));
    int32_t nPer = 0;
    ASSERT_EQ(0, nwCalCmpCtp(pzOld->dim, pzOld->ratflg, &nPer));
    for (int i = 0; i < pzOld->ncpnt; ++i)
        pzOld->cpnt[i * nPer] += 0.3;
    ASSERT_EQ(0, ax_AttachUvcGeometry(v[2], pzOld, 2));
    nwFreNbs(&pzOld);
    NW_CURVE* pzKept = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(v[3], &iStatus, &pzKept));
    const GeometrySnapshot zKept = SnapCurve(pzKept);

    EXPECT_EQ(0, ax_CalculateUVPolylineInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectPolylineOnEdge(v[i]);
    }
    NW_CURVE* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(v[3], &iStatus, &pzAfter));
    EXPECT_EQ(zKept.viHead, SnapCurve(pzAfter).viHead);
    EXPECT_EQ(zKept.vdData, SnapCurve(pzAfter).vdData);
}

// The loops are directed after the uv-curves, also when none changed: an
// outer loop turned clockwise comes back counter-clockwise.
TEST_F(CalculateUVPolylineTest, LoopDirectionIsAdjusted)
{
    AX_ELEMENT* pLoop = BrepListOf(m_zCube.vFace[2], AX_LIST_FACE_LOOP).at(0);
    double dBefore = 0.0, dReversed = 0.0, dAfter = 0.0;
    ASSERT_EQ(0, ax_cllpar(0, pLoop, &dBefore));
    ASSERT_GT(dBefore, 0.0);
    ASSERT_EQ(0, ax_ReverseLoop(pLoop));
    ASSERT_EQ(0, ax_cllpar(0, pLoop, &dReversed));
    ASSERT_LT(dReversed, 0.0);
    EXPECT_EQ(0, ax_CalculateUVPolylineInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    ASSERT_EQ(0, ax_cllpar(0, pLoop, &dAfter));
    EXPECT_NEAR(dBefore, dAfter, 1e-12);
}

// A face marked forbid-change keeps its loops as they are, turned or not;
// the walk passes it over silently.
TEST_F(CalculateUVPolylineTest, ForbidChangeFaceKeepsItsLoops)
{
    AX_ELEMENT* pLoop = BrepListOf(m_zCube.vFace[2], AX_LIST_FACE_LOOP).at(0);
    ASSERT_EQ(0, ax_ReverseLoop(pLoop));
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_zCube.vFace[2], AX_FORBID_TYPE_PLAIN));
    double dReversed = 0.0, dAfter = 0.0;
    ASSERT_EQ(0, ax_cllpar(0, pLoop, &dReversed));
    ASSERT_LT(dReversed, 0.0);
    EXPECT_EQ(AX_RC_FORBID_CHANGE, ax_CalculateUVPolyline(m_zCube.vFace[2], 0));
    EXPECT_EQ(0, ax_CalculateUVPolylineInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    ASSERT_EQ(0, ax_cllpar(0, pLoop, &dAfter));
    EXPECT_EQ(dReversed, dAfter);
}

// A forbid-change uv-curve without geometry is passed over silently; its
// face's loops then cannot be directed (2) and nothing else changes.
TEST_F(CalculateUVPolylineTest, ForbidChangeUvcIsPassedOver)
{
    const std::vector<AX_ELEMENT*> v = Uvcs(0);
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(v[0]));
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_zCube.vEdge[3], AX_FORBID_TYPE_PLAIN));
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(AX_RC_FORBID_CHANGE, st_CheckOneUvc(v[0]));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(2, ax_CalculateUVPolyline(m_zCube.vFace[0], 0));
    EXPECT_LT(0, TakeErrors());
    EXPECT_EQ(vBefore, Archive());
}

TEST_F(CalculateUVPolylineTest, PolylineThroughPoints)
{
    const double adTol[3] = {1e-4, 1e-12, 1e-3};
    const double adUv[6] = {0.0, 0.0, 0.5, 0.25, 1.0, 1.0};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, st_CreateUVCrvFromPnt(adTol, 3, adUv, &pz));
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(2, pz->mord);
    ASSERT_EQ(3, pz->ncpnt);
    int32_t nPer = 0;
    ASSERT_EQ(0, nwCalCmpCtp(pz->dim, pz->ratflg, &nPer));
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(adUv[2 * i], pz->cpnt[nPer * i]);
        EXPECT_DOUBLE_EQ(adUv[2 * i + 1], pz->cpnt[nPer * i + 1]);
    }
    nwFreNbs(&pz);
    EXPECT_EQ(1, st_CreateUVCrvFromPnt(adTol, 1, adUv, &pz));
    EXPECT_EQ(nullptr, pz);
    TakeErrors();
}

}  // namespace
