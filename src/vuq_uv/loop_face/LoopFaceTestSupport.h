// Test support of the loop and face tests: faces on the plane x = 10 u,
// y = 10 v (u, v over [0, 1]) whose loops are polygons of line edges, their
// UV curves computed, and the signed UV areas of loops and faces.
#ifndef LOOP_FACE_TEST_SUPPORT_H
#define LOOP_FACE_TEST_SUPPORT_H

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_stfcpu.h"

#include <gtest/gtest.h>

#include <vector>

namespace looptest {

// A polygon in plane coordinates (x, y), in loop order.
using Polygon = std::vector<std::array<double, 2>>;

inline Polygon Rect(double x0, double y0, double x1, double y1, bool bClockwise = false)
{
    if (bClockwise)
        return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

class LoopFaceFixture : public uvtest::UvFaceFixture {
protected:
    // One loop per polygon, each side an edge of its own; with bUndecided
    // every loop type is -1 (else the first loop is outer, the others
    // inner). UV curves are computed when bUv is set.
    void NewPlaneFace(const std::vector<Polygon>& vPolygon, bool bUndecided, bool bUv = true)
    {
        std::vector<uvtest::P3> vVertex;
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<std::vector<uvtest::EdgeUse>> vLoop;
        for (const Polygon& v : vPolygon) {
            const int i0 = static_cast<int>(vVertex.size()), n = static_cast<int>(v.size());
            for (const auto& p : v)
                vVertex.push_back({p[0], p[1], 0.0});
            std::vector<uvtest::EdgeUse> vUse;
            for (int k = 0; k < n; ++k) {
                vUse.push_back({static_cast<int>(vEdge.size()), 1});
                const auto& a = v[static_cast<size_t>(k)];
                const auto& b = v[static_cast<size_t>((k + 1) % n)];
                vEdge.push_back({i0 + k, i0 + (k + 1) % n, uvtest::Line({a[0], a[1], 0}, {b[0], b[1], 0})});
            }
            vLoop.push_back(vUse);
        }
        NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), vVertex, vEdge, vLoop);
        if (bUv) {
            ASSERT_EQ(0, ax_stfcpu(m_pFace));
        }
        if (bUndecided) {
            for (AX_ELEMENT* pLoop : m_vLoop) {
                ASSERT_EQ(0, ax_SetLoopType(pLoop, -1));
            }
        }
    }

    static double Area(AX_ELEMENT* pLoop, int iDensity = 2)
    {
        double d = 0.0;
        EXPECT_EQ(0, ax_cllpar(iDensity, pLoop, &d));
        return d;
    }
    // The sum of the signed areas of a face's loops: its net area.
    static double FaceArea(AX_ELEMENT* pFace)
    {
        double d = 0.0;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            d += Area(pLoop);
        return d;
    }
    static int TypeOf(AX_ELEMENT* pLoop)
    {
        int i = 9;
        EXPECT_EQ(0, ax_GetLoopType(pLoop, &i));
        return i;
    }
};

// Twice the area of a plane polygon, in UV of the plane above.
inline double UvArea2(const Polygon& v)
{
    double d = 0.0;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        d += a[0] * b[1] - b[0] * a[1];
    }
    return d / 100.0;
}

} // namespace looptest

#endif
