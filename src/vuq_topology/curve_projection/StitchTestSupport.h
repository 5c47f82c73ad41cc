// Test support of the stitching tests: flat squares made by the B-rep
// factory, each filling the parameter square of a plane of its own, so that
// every edge the stitching repairs from its faces evaluates inside its
// surface, and the place of a stitched seam.
//
//   Square(f, x0, y0, x1, y1)  the face [x0, x1] x [y0, y1] of z = 0 on the
//                   plane (x0, y0, 0) + u (x1 - x0, 0, 0) + v (0, y1 - y0, 0),
//                   normal +z; its sides in loop order bottom, right, top,
//                   left (stitchtest::SideOf).
//   SurfaceCorner(face, u, v)  the point of the face's surface at (u, v).
//   SeamPlace(edge)  the edge's start and end vertex and the middle of its
//                   curve; ExpectNear(p, q) compares two points.
#ifndef STITCH_TEST_SUPPORT_H
#define STITCH_TEST_SUPPORT_H

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace stitchtest {

using duptest::Point3;

enum Side : size_t { BOTTOM = 0, RIGHT = 1, TOP = 2, LEFT = 3 };

inline AX_ELEMENT* Square(duptest::FactoryFaces& f, double x0, double y0, double x1, double y1)
{
    return f.Face({x0, y0, 0}, {x1 - x0, 0, 0}, {0, y1 - y0, 0},
                  {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
}

// The edges of the face's first loop, in loop order.
inline std::vector<AX_ELEMENT*> SidesOf(AX_ELEMENT* pFace)
{
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(shapetest::LoopsOf(pFace).at(0), AX_LIST_LOOP_UVC)) {
        AX_ELEMENT* pEdge = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        v.push_back(pEdge);
    }
    return v;
}

inline AX_ELEMENT* SideOf(AX_ELEMENT* pFace, Side i)
{
    return SidesOf(pFace).at(i);
}

inline Point3 SurfaceCorner(AX_ELEMENT* pFace, double u, double v)
{
    NF_SURFACE* pzSurface = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
    const double adTol[3] = {1e-7, 1e-12, 1e-3};
    const double uv[2] = {u, v};
    Point3 p = {0, 0, 0};
    EXPECT_EQ(0, gm_GetVectorsOnSrf(adTol, pzSurface, uv, p.data(), nullptr, nullptr, nullptr));
    return p;
}

inline void ExpectNear(const Point3& p, const Point3& q, double dTol = 1e-9)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(p[i], q[i], dTol) << "coordinate " << i;
}

struct Seam {
    Point3 start, end, middle;
};

inline Seam SeamPlace(AX_ELEMENT* pEdge)
{
    Seam z{};
    AX_ELEMENT* pStart = nullptr;
    AX_ELEMENT* pEnd = nullptr;
    EXPECT_EQ(0, ax_GetEdgeStartVertex(pEdge, &pStart));
    EXPECT_EQ(0, ax_GetEdgeEndVertex(pEdge, &pEnd));
    EXPECT_EQ(0, ax_GetVertexGeometry(pStart, z.start.data()));
    EXPECT_EQ(0, ax_GetVertexGeometry(pEnd, z.end.data()));
    NW_CURVE* pzCurve = nullptr;
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzCurve));
    double t0 = 0, t1 = 0;
    EXPECT_EQ(0, gm_GetCurveParamRange(pzCurve, &t0, &t1));
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, 0.5 * (t0 + t1), pzCurve, z.middle.data(), nullptr, nullptr));
    return z;
}

} // namespace stitchtest

#endif
