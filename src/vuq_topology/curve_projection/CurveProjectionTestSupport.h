// Test support of the curve projection's face queries: the bodies of
// ElementShapesTestSupport.h and boxes with faces left out, with the UV
// tolerances that model initialisation gives, and the small lookups the
// tests judge by.
//
//   BuildBox(mask)   the unit cube of AddCube with only the faces of the
//                    mask (vertices 1-4 bottom counter-clockwise from the
//                    origin, 5-8 above; edges 1-4 the bottom ring, 5-8 the
//                    top ring, 9-12 upwards; faces bottom, top, front
//                    (y = 0), right (x = 1), back (y = 1), left (x = 0)).
//   Edge(i), Vertex(i) by the 1-based numbers above; Face(bit).
//   UvcOn(edge, face)  the face's UV curve of the edge (fptest::UvcOf).
//   LineThrough(P, D)  the line P - D .. P + D over [0, 1]: at 0.5 it passes
//                      P along D.
//   Bezier(a, b, c)    the quadratic from a to c pulled towards b.
//
//   PlaneFaceFixture   faces on the plane x = 10 u, y = 10 v of
//                      LoopFaceTestSupport.h with the calculation tolerances
//                      in m_adTol; NewSquareWithHole() the square (2, 2) ..
//                      (8, 8) with the clockwise hole (4, 4) .. (6, 6): sides
//                      0 bottom, 1 right, 2 top, 3 left of the square, 4 left,
//                      5 top, 6 right, 7 bottom of the hole, each a line edge
//                      over [0, 1] in loop direction. IndexOf(uvc) the index
//                      of its edge, UvcOf(index) the UV curve of an edge.
#ifndef CURVE_PROJECTION_TEST_SUPPORT_H
#define CURVE_PROJECTION_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"
#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace cptest {

using geotest::Point3;

// The UV tolerances that model initialisation gives.
inline void SetInitialUvTolerances()
{
    ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 0, 1e-5));
    ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 1, 1e-12));
}

// The quadratic from a to c pulled towards b, over [0, 1].
inline geotest::CurvePtr Bezier(const Point3& a, const Point3& b, const Point3& c)
{
    const double ad[12] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0, c[0], c[1], c[2], 1.0};
    const double adKnot[6] = {0.0, 0.0, 0.0, 1.0, 1.0, 1.0};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &p));
    return geotest::CurvePtr(p);
}

inline st_NearestUvcFinder ZeroedFinder()
{
    st_NearestUvcFinder z;
    std::memset(&z, 0, sizeof z);
    return z;
}

class CurveProjectionFixture : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        SetInitialUvTolerances();
    }

    void BuildBox(unsigned uFaces)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zShape = axtest::AddCube(b, {0, 0, 0}, 1.0, uFaces);
        m_uFaces = uFaces;
    }

    AX_ELEMENT* Edge(int i) const { return m_zShape.vEdge.at(static_cast<size_t>(i - 1)); }
    AX_ELEMENT* Vertex(int i) const { return m_zShape.vVertex.at(static_cast<size_t>(i - 1)); }
    // The face of one BrepCubeFace bit of the box built last.
    AX_ELEMENT* Face(unsigned uBit) const
    {
        size_t k = 0;
        for (unsigned u = 1; u < uBit; u <<= 1)
            k += (m_uFaces & u) != 0 ? 1 : 0;
        return m_zShape.vFace.at(k);
    }

    static AX_ELEMENT* UvcOn(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzUvc = fptest::UvcOf(pzEdge, pzFace);
        EXPECT_NE(nullptr, pzUvc);
        return pzUvc;
    }

    static AX_ELEMENT* FaceOf(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT* pzFace = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pzFace));
        return pzFace;
    }

    NW_CURVE* LineThrough(const Point3& p, const Point3& d)
    {
        m_vzCurve.push_back(
            geotest::Line({p[0] - d[0], p[1] - d[1], p[2] - d[2]}, {p[0] + d[0], p[1] + d[1], p[2] + d[2]}));
        return m_vzCurve.back().get();
    }

    unsigned m_uFaces = 0;
    std::vector<geotest::CurvePtr> m_vzCurve;
};

class PlaneFaceFixture : public looptest::LoopFaceFixture {
protected:
    void SetUp() override
    {
        LoopFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        SetInitialUvTolerances();
    }

    void NewSquareWithHole(bool bUndecided = false)
    {
        NewPlaneFace({looptest::Rect(2, 2, 8, 8), looptest::Rect(4, 4, 6, 6, true)}, bUndecided);
    }

    int IndexOf(AX_ELEMENT* pzUvc) const
    {
        AX_ELEMENT* pzEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            if (m_vEdge[i] == pzEdge)
                return static_cast<int>(i);
        return -1;
    }

    AX_ELEMENT* UvcOf(int iEdge) const
    {
        for (AX_ELEMENT* pzLoop : m_vLoop)
            for (AX_ELEMENT* pzUvc : UvcsOf(pzLoop))
                if (IndexOf(pzUvc) == iEdge)
                    return pzUvc;
        ADD_FAILURE() << "no UV curve of edge " << iEdge;
        return nullptr;
    }

    double m_adTol[3] = {0, 0, 0};
};

} // namespace cptest


// The closed unit cube (namespace projtest) of the B-rep
// builder (vertices 1-4 the bottom ring from the origin counter-clockwise,
// 5-8 above them; edges 1-4 the bottom ring, 5-8 the top ring, 9-12 the
// uprights; faces bottom, top, front (y = 0), right (x = 1), back, left)
// with the model's calculation tolerances and UV tolerances 1e-5 and 1e-12,
// and owned curves to project.
//
//   Line(a, b)      the straight curve from a to b over [0, 1]
//   Bezier(a, b, c) the quadratic from a to c pulled towards b
//   At(curve, t)    the curve point at t
namespace projtest {

using P3 = std::array<double, 3>;

using Curve = geotest::CurvePtr;

inline Curve Line(const P3& a, const P3& b)
{
    return geotest::Line(a, b);
}

using cptest::Bezier;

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
