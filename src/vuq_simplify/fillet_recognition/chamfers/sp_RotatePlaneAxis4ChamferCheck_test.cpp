// The plane of a face turned so that u runs along the longest edge: the
// face keeps its place and orientation, and its uv curves describe the
// same boundary on the new plane.
#include "vuq_simplify/fillet_recognition/chamfers/sp_RotatePlaneAxis4ChamferCheck.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using P3 = std::array<double, 3>;

class RotatePlaneAxisTest : public axtest::BrepBodyFixture {
protected:
    // One planar face over the corners (in loop order) on an analytic plane.
    AX_ELEMENT* BuildFace(const std::vector<P3>& vCorner)
    {
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        std::vector<AX_ELEMENT*> v;
        for (const P3& p : vCorner)
            v.push_back(b.AddVertex(p));
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < v.size(); ++i)
            vUse.push_back({b.AddLineEdge(v[i], v[(i + 1) % v.size()]), 1});
        m_vUvc.clear();
        AX_ELEMENT* pFace = b.AddPlanarFace(b.AddShell(b.AddVolume()), vUse);
        m_vUvc = b.Handles().vUvc;
        m_vCorner = vCorner;
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
        EXPECT_EQ(0, ax_GetTol(m_adTol));
        EXPECT_EQ(0, ac_SetNbfType(pzSurface, 1));
        EXPECT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pzSurface));
        return pFace;
    }

    // The face's surface derivatives at the middle of its range.
    void Frame(AX_ELEMENT* pFace, P3* pDu, P3* pDv)
    {
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
        double u0, u1, v0, v1;
        ASSERT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        double p[3];
        ASSERT_EQ(0, nfGtPtVc(&zTol, 3, 0.5 * (u0 + u1), 0.5 * (v0 + v1), pzSurface, p, pDu->data(), pDv->data()));
    }

    // Every uv curve has its 2D curve, and its start maps onto the corner
    // where its edge starts.
    void ExpectUvCurvesOnCorners(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        for (size_t i = 0; i < m_vUvc.size(); ++i) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(m_vUvc[i], &iStatus, &pz2D));
            EXPECT_NE(0, iStatus);
            EXPECT_NE(nullptr, pz2D);
            double uv[2], p[3];
            ASSERT_EQ(0, ax_GetUvValue(2, m_vUvc[i], uv));
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, uv[0], uv[1], pzSurface, p, nullptr, nullptr));
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(m_vCorner[i][static_cast<size_t>(k)], p[k], 1e-6);
        }
    }

    static P3 Cross(const P3& a, const P3& b)
    {
        return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    }
    static double Norm(const P3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

    double m_adTol[3] = {0.0, 0.0, 0.0};
    std::vector<AX_ELEMENT*> m_vUvc;
    std::vector<P3> m_vCorner;
};

// The triangle's longest edge runs at 45 degrees to both axes: the new u
// axis runs along it, the normal stays +z.
TEST_F(RotatePlaneAxisTest, TurnsUAlongTheLongestEdge)
{
    AX_ELEMENT* pFace = BuildFace({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, sp_RotatePlaneAxis4ChamferCheck(pFace));
    EXPECT_EQ(0, zLog.Count());
    P3 du, dv;
    Frame(pFace, &du, &dv);
    const P3 edge = {-2, 2, 0};
    EXPECT_NEAR(0.0, Norm(Cross(du, edge)) / (Norm(du) * Norm(edge)), 1e-9);
    const P3 n = Cross(du, dv);
    EXPECT_GT(n[2], 0.0);
    EXPECT_NEAR(0.0, std::hypot(n[0], n[1]), 1e-9 * Norm(n));
    ExpectUvCurvesOnCorners(pFace);
}

// Axes within 15 degrees of the longest edge (or its opposite) stay.
TEST_F(RotatePlaneAxisTest, KeepsAxesNearTheLongestEdge)
{
    struct Case {
        const char* acName;
        std::vector<P3> vCorner;
    };
    const double t = std::tan(10.0 * M_PI / 180.0);
    const Case acCase[] = {
        {"rectangle, longest along u", {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}}},
        {"rectangle, longest along v", {{0, 0, 0}, {1, 0, 0}, {1, 4, 0}, {0, 4, 0}}},
        {"longest 10 degrees off u", {{0, 0, 0}, {4, 4 * t, 0}, {4, 4 * t + 1, 0}, {0, 1, 0}}},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = BuildFace(c.vCorner);
        NF_SURFACE* pzBefore = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzBefore));
        ASSERT_EQ(0, sp_RotatePlaneAxis4ChamferCheck(pFace));
        NF_SURFACE* pzAfter = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzAfter));
        EXPECT_EQ(pzBefore, pzAfter);
    }
}

// A corner off the plane: no uv curves can be made on the turned plane, so
// the face goes back to the plane it had, and the failure is logged.
TEST_F(RotatePlaneAxisTest, PutsTheOldPlaneBackWhenUvCurvesFail)
{
    AX_ELEMENT* pFace = BuildFace({{0, 0, 0}, {1, 0, 0}, {3, 3, 0.5}, {0, 1, 0}});
    P3 du0, dv0;
    Frame(pFace, &du0, &dv0);
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, sp_RotatePlaneAxis4ChamferCheck(pFace));
    EXPECT_TRUE(zPrinted.Has("sp_RotatePlaneAxis4ChamferCheck"));
    EXPECT_TRUE(zPrinted.Has("ax_stfcpu"));
    P3 du, dv;
    Frame(pFace, &du, &dv);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(du0[k], du[k], 1e-9);
        EXPECT_NEAR(dv0[k], dv[k], 1e-9);
    }
}

} // namespace
