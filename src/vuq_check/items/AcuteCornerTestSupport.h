// Test support of the repairs at sharp loop corners: planar triangles built
// with the factory on z = 0, under point tolerance 0.01 and fitting
// tolerance 0.001 (calculation tolerances 1e-4, 1e-8, 0.001), with the
// error log on.
//
//   OneSharpCorner()   A (0,0,0), B (10,0,0), C (10,0.1,0); edges AB, BC, CA
//                      in loop order: one corner of 0.573 degrees, at A.
//   TwoSharpCorners()  A (0,0,0), B (10,0,0), C (5,0.05,0): corners of
//                      0.573 degrees at A and at B, both on edge AB.
//   Lift(edge, dz)     the edge's curve moved by dz off the plane, its UV
//                      curves kept.
//   OffPlane(edge)     the largest |z| of nine points along the edge's curve.
#ifndef ACUTE_CORNER_TEST_SUPPORT_H
#define ACUTE_CORNER_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace acutetest {

using P3 = std::array<double, 3>;

class AcuteCornerFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_iSavedLimit = ax_GetCheckedModifyNum();
        ax_SetCheckedModifyNum(-1);
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLimit);
        BrepBodyFixture::TearDown();
    }

    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    void Triangle(const P3& c)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_vVertex = {b.AddVertex({0, 0, 0}), b.AddVertex({10, 0, 0}), b.AddVertex(c)};
        m_vEdge = {b.AddLineEdge(m_vVertex[0], m_vVertex[1]), b.AddLineEdge(m_vVertex[1], m_vVertex[2]),
                   b.AddLineEdge(m_vVertex[2], m_vVertex[0])};
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pFace = b.AddPlanarFace(pShell, {{m_vEdge[0], 1}, {m_vEdge[1], 1}, {m_vEdge[2], 1}});
    }
    void OneSharpCorner() { Triangle({10, 0.1, 0}); }
    void TwoSharpCorners() { Triangle({5, 0.05, 0}); }

    static void Lift(AX_ELEMENT* pEdge, double dz)
    {
        P3 a{}, b{};
        AX_ELEMENT *pV0 = nullptr, *pV1 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pV0, &pV1));
        ASSERT_EQ(0, ax_GetVertexGeometry(pV0, a.data()));
        ASSERT_EQ(0, ax_GetVertexGeometry(pV1, b.data()));
        geotest::CurvePtr p = geotest::Line({a[0], a[1], a[2] + dz}, {b[0], b[1], b[2] + dz});
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
    }

    static double OffPlane(AX_ELEMENT* pEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        double d = -1.0;
        if (pz == nullptr)
            return d;
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        const double adTol[2] = {1e-7, 1e-14};
        for (int i = 0; i <= 8; ++i) {
            P3 q = {0, 0, 0};
            EXPECT_EQ(0, ax_gtptvc(adTol, 0, t0 + i * (t1 - t0) / 8, pz, q.data(), nullptr, nullptr));
            d = std::max(d, std::fabs(q[2]));
        }
        return d;
    }

    static int CurveModifyNumber(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_GetCurveModifyNum(pCurve, &n));
        return n;
    }

    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }

    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_vVertex;
    std::vector<AX_ELEMENT*> m_vEdge;
    AX_ELEMENT* m_pFace = nullptr;

private:
    QrvErrorLogScope m_zLog;
    int m_iSavedLimit = 0;
};

} // namespace acutetest

#endif
