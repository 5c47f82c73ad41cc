// Test support of the edge healers: the closed unit cube (or an open box)
// built with the factory, one of its edges moved off its faces, and the
// measures the healers are judged by.
//
//   HealEdgeFixture::Cube       the box of the faces given, made current
//   HealEdgeFixture::Drift      an edge's curve replaced by a parallel line
//                               moved by (dx, dy, dz), uv-curves kept
//   HealEdgeFixture::SurfaceGap the largest distance of an edge's curve
//                               from the surface of each of its uv-curves
//   HealEdgeFixture::SideFlag   the boundary flag 1 to 4 whose side curve
//                               runs between the uv-curve edge's vertices
#ifndef HEAL_EDGE_TEST_SUPPORT_H
#define HEAL_EDGE_TEST_SUPPORT_H

#include "vuq_heal/primitives/hl_CalcNbcOnBoundary4Uvc.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace healtest {

using P3 = std::array<double, 3>;

inline double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class HealEdgeFixture : public axtest::BrepBodyFixture {
protected:
    // The fitting tolerance (model tolerance 2) is raised to 0.02 so that a
    // move of the edges below is a small one; that raises model tolerance 0,
    // the gap an edge may have, to twice it (0.04).
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.02));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // The factory's surfaces carry no analytic form; with bPlanes they are
    // given their plane form.
    axtest::BrepHandles& Cube(unsigned uFaces = axtest::BREP_CUBE_ALL, bool bPlanes = true)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, uFaces);
        for (AX_ELEMENT* pTSur : bPlanes ? m_zCube.vTSur : std::vector<AX_ELEMENT*>()) {
            NF_SURFACE* pz = nullptr;
            EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
            EXPECT_EQ(0, ac_SetNbfType(pz, 1));
            EXPECT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pz));
        }
        return m_zCube;
    }

    static void Drift(AX_ELEMENT* pEdge, const P3& d)
    {
        P3 a{}, b{};
        AX_ELEMENT *pV0 = nullptr, *pV1 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pV0, &pV1));
        ASSERT_EQ(0, ax_GetVertexGeometry(pV0, a.data()));
        ASSERT_EQ(0, ax_GetVertexGeometry(pV1, b.data()));
        geotest::CurvePtr p =
            geotest::Line({a[0] + d[0], a[1] + d[1], a[2] + d[2]}, {b[0] + d[0], b[1] + d[1], b[2] + d[2]});
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
    }

    static int ModifyNumber(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_GetCurveModifyNum(pCurve, &n));
        return n;
    }

    double SurfaceGap(AX_ELEMENT* pEdge) const
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        double dMax = 0.0;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
            NF_SURFACE* pzSurface = nullptr;
            double dGap = 1.0;
            EXPECT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSurface));
            EXPECT_EQ(0, gm_CheckCurveSurfMaxGap(m_adTol, pz, pzSurface, nullptr, &dGap, nullptr, nullptr));
            dMax = std::max(dMax, dGap);
        }
        return dMax;
    }

    // The curve's ends against the edge's vertices.
    double EndGap(AX_ELEMENT* pEdge, const NW_CURVE* pzCurve) const
    {
        AX_ELEMENT *pV0 = nullptr, *pV1 = nullptr;
        P3 a{}, b{}, s{}, e{};
        EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pV0, &pV1));
        EXPECT_EQ(0, ax_GetVertexGeometry(pV0, a.data()));
        EXPECT_EQ(0, ax_GetVertexGeometry(pV1, b.data()));
        EXPECT_EQ(0, gm_GetNbcTerminals(m_adTol, const_cast<NW_CURVE*>(pzCurve), 0, s.data(), e.data(), nullptr,
                                        nullptr));
        return std::max(Dist(a.data(), s.data()), Dist(b.data(), e.data()));
    }

    int SideFlag(AX_ELEMENT* pUvc) const
    {
        AX_ELEMENT* pEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        for (int iFlag = 1; iFlag <= 4; ++iFlag) {
            na::CurveHolder z;
            if (hl_CalcNbcOnBoundary4Uvc(m_adTol, pUvc, iFlag, nullptr, z.Out()) == 0 && z.Get() != nullptr &&
                EndGap(pEdge, z.Get()) < 1e-9)
                return iFlag;
        }
        return 0;
    }

    static std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pEdge) { return axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC); }

    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {0, 0, 0};
    axtest::BrepHandles m_zCube;
    QrvSwitchScope m_zSwitches;
    QrvErrorLogScope m_zLog;
};

} // namespace healtest

#endif
