// Test support of the curve projection: the closed unit cube of the B-rep
// builder (vertices 1-4 the bottom ring from the origin counter-clockwise,
// 5-8 above them; edges 1-4 the bottom ring, 5-8 the top ring, 9-12 the
// uprights; faces bottom, top, front (y = 0), right (x = 1), back, left)
// with the model's calculation tolerances and UV tolerances 1e-5 and 1e-12,
// and owned curves to project.
//
//   Line(a, b)      the straight curve from a to b over [0, 1]
//   Bezier(a, b, c) the quadratic from a to c pulled towards b
//   At(curve, t)    the curve point at t
#ifndef PROJECTION_TEST_SUPPORT_H
#define PROJECTION_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace projtest {

using P3 = std::array<double, 3>;

struct CurveDeleter {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using Curve = std::unique_ptr<NW_CURVE, CurveDeleter>;

inline Curve Line(const P3& a, const P3& b)
{
    const double ad[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, ad, adKnot, 3, 0, &p));
    return Curve(p);
}

inline Curve Bezier(const P3& a, const P3& b, const P3& c)
{
    const double ad[12] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0, c[0], c[1], c[2], 1.0};
    const double adKnot[6] = {0.0, 0.0, 0.0, 1.0, 1.0, 1.0};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &p));
    return Curve(p);
}

inline double Distance(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

inline P3 At(NW_CURVE* pzCurve, double t)
{
    const double adTol[3] = {1e-7, 1e-14, 1e-7};
    P3 p = {0, 0, 0};
    EXPECT_EQ(0, ax_gtptvc(adTol, 0, t, pzCurve, p.data(), nullptr, nullptr));
    return p;
}

inline P3 VertexPoint(AX_ELEMENT* pzVertex)
{
    P3 p = {0, 0, 0};
    EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
    return p;
}

inline NW_CURVE* EdgeCurve(AX_ELEMENT* pzEdge)
{
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &p));
    return p;
}

// The start and end points of an edge's curve.
inline std::array<P3, 2> EdgeEnds(AX_ELEMENT* pzEdge)
{
    NW_CURVE* p = EdgeCurve(pzEdge);
    double t0 = 0.0, t1 = 0.0;
    EXPECT_EQ(0, ac_GetNbcStartParam(p, &t0));
    EXPECT_EQ(0, ac_GetNbcEndParam(p, &t1));
    return {At(p, t0), At(p, t1)};
}

// The unit cube, current, with the calculation tolerances of its model:
// [0] 1e-4, [1] 1e-12, [2] 0.001.
class ProjectionCubeFixture : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 0, 1e-5));
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 1, 1e-12));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    AX_ELEMENT* Vertex(int iId) const { return m_zCube.vVertex.at(static_cast<size_t>(iId - 1)); }
    AX_ELEMENT* Edge(int iId) const { return m_zCube.vEdge.at(static_cast<size_t>(iId - 1)); }
    AX_ELEMENT* Face(int iId) const { return m_zCube.vFace.at(static_cast<size_t>(iId - 1)); }
    // The UV curve of the edge in the face.
    AX_ELEMENT* UvcOf(int iEdge, int iFace) const
    {
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(Edge(iEdge), AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) == 0 && pzFace == Face(iFace))
                return pzUvc;
        }
        ADD_FAILURE() << "edge " << iEdge << " has no UV curve in face " << iFace;
        return nullptr;
    }
    int EdgeCount() const { return axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE); }

    double m_adTol[3] = {0.0, 0.0, 0.0};
};

} // namespace projtest

#endif
