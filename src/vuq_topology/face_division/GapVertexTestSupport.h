// Test support of the edge-gap repair around a vertex: closed bodies of
// planar faces built by the B-rep test builder, whose edges meet badly at
// one vertex, and the checks a repaired body must pass.
//
//   OffsetCorner   the unit cube whose vertical edge at the corner (0,0,1)
//                  stops d short of it: its top was offset by d over that
//                  edge.
//   DriftedCorner  the unit cube whose vertical edge at (0,0) has drifted
//                  off its two faces.
//   TJoint         the box [0,2]x[0,1]x[0,1] whose top is divided at x = 1
//                  into two faces by an edge that starts at (1 + e, s, 1),
//                  short of the front edge it should meet.
//   Step           the box [0,2]x[0,1] with its top at z = 1 for x < 1 and
//                  at z = 1 + h for x > 1; the short front edge of the
//                  riser (x = 1) has collapsed into the vertex (1,0,1).
//                  The edges of the upper top and the riser end at
//                  (1, 0, 1 + h) unless told to end at (1, 0, 1 + h/2).
//
//   EdgesClean     every edge's curve ends at its vertices and lies on the
//                  surfaces of its faces within the tolerance.
//   LargestTerminalDistance  how far the curve ends of the loops through a
//                  vertex stand off it.
#ifndef GAP_VERTEX_TEST_SUPPORT_H
#define GAP_VERTEX_TEST_SUPPORT_H

#include "vuq_topology/face_division/st_LoopInfoAroundVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace gvtest {

using P3 = std::array<double, 3>;

inline double Distance(const P3& a, const P3& b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

inline P3 PointOf(AX_ELEMENT* pVertex)
{
    P3 p = {-9, -9, -9};
    EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
    return p;
}

// One planar face: its outward normal and its corners by point index,
// beginning at a corner whose two sides span a parallelogram that holds
// the face (the builder puts the face's plane patch there).
struct PlanarFace {
    P3 n;
    std::vector<int> viCorner;
};

// A closed solid of the builder's body: one vertex per point, one line
// edge per side (made at its first use, running that way), the faces in
// one shell, each loop turned counter-clockwise about its normal.
struct Solid {
    std::vector<AX_ELEMENT*> vVertex;
    std::map<std::pair<int, int>, AX_ELEMENT*> mzEdge;  // by (start, end) index
    std::vector<AX_ELEMENT*> vFace;

    AX_ELEMENT* Edge(int a, int b) const
    {
        auto it = mzEdge.find({a, b});
        if (it == mzEdge.end())
            it = mzEdge.find({b, a});
        return it == mzEdge.end() ? nullptr : it->second;
    }
};

inline Solid AddSolid(axtest::BrepBodyBuilder& zBuilder, const std::vector<P3>& vPoint,
                      const std::vector<PlanarFace>& vFace)
{
    Solid z;
    for (const P3& p : vPoint)
        z.vVertex.push_back(zBuilder.AddVertex(p));
    AX_ELEMENT* pShell = zBuilder.AddShell(zBuilder.AddVolume());
    for (const PlanarFace& f : vFace) {
        std::vector<int> vi = f.viCorner;
        // Newell's normal against the outward one; the first corner stays.
        P3 m = {0, 0, 0};
        for (size_t i = 0; i < vi.size(); ++i) {
            const P3& a = vPoint[vi[i]];
            const P3& b = vPoint[vi[(i + 1) % vi.size()]];
            m[0] += (a[1] - b[1]) * (a[2] + b[2]);
            m[1] += (a[2] - b[2]) * (a[0] + b[0]);
            m[2] += (a[0] - b[0]) * (a[1] + b[1]);
        }
        if (m[0] * f.n[0] + m[1] * f.n[1] + m[2] * f.n[2] < 0.0)
            std::reverse(vi.begin() + 1, vi.end());
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < vi.size(); ++i) {
            const int a = vi[i], b = vi[(i + 1) % vi.size()];
            auto it = z.mzEdge.find({b, a});
            if (it != z.mzEdge.end()) {
                vUse.push_back({it->second, -1});
                continue;
            }
            AX_ELEMENT* pEdge = zBuilder.AddLineEdge(z.vVertex[a], z.vVertex[b]);
            z.mzEdge[{a, b}] = pEdge;
            vUse.push_back({pEdge, 1});
        }
        z.vFace.push_back(zBuilder.AddPlanarFace(pShell, vUse));
    }
    return z;
}

// The curve of the edge between points a and b becomes the line from pa
// (at a's end) to pb, its uv-curves kept.
inline void GiveLine(const Solid& z, int a, int b, const P3& pa, const P3& pb)
{
    const bool bForward = z.mzEdge.count({a, b}) != 0;
    geotest::CurvePtr p = bForward ? geotest::Line(pa, pb) : geotest::Line(pb, pa);
    p->clsflg = 0;
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(z.Edge(a, b), &pCurve));
    ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
}

// The unit cube; the curve of the vertical edge from (0,0,0) to (0,0,1)
// ends at (0, 0, 1 - d).
inline Solid OffsetCorner(axtest::BrepBodyBuilder& zBuilder, double d)
{
    const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                               {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    Solid z = AddSolid(zBuilder, v,
                       {{{0, 0, -1}, {0, 1, 2, 3}}, {{0, 0, 1}, {4, 5, 6, 7}}, {{0, -1, 0}, {0, 1, 5, 4}},
                        {{1, 0, 0}, {1, 2, 6, 5}}, {{0, 1, 0}, {2, 3, 7, 6}}, {{-1, 0, 0}, {3, 0, 4, 7}}});
    GiveLine(z, 0, 4, {0, 0, 0}, {0, 0, 1 - d});
    return z;
}
enum { kCorner = 4 };

// The unit cube of OffsetCorner whose vertical edge at (0,0) runs on the
// line from (dx, dy, 0) to (dx, dy, 1) instead, off both its faces.
// Its faces carry their plane form, as the healers by surface kind want.
inline Solid DriftedCorner(axtest::BrepBodyBuilder& zBuilder, double dx, double dy)
{
    Solid z = OffsetCorner(zBuilder, 0.0);
    GiveLine(z, 0, 4, {dx, dy, 0}, {dx, dy, 1});
    double adTol[3];
    EXPECT_EQ(0, ax_GetTol(adTol));
    for (AX_ELEMENT* pFace : z.vFace) {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        EXPECT_EQ(0, ac_SetNbfType(pz, 1));
        EXPECT_EQ(0, gm_AttachAnalyticSurface(adTol, pz));
    }
    return z;
}

// Points: 0-3 the bottom, 4 (0,0,1), 5 (2,0,1), 6 (2,1,1), 7 (0,1,1), 8 the
// joint (1,0,1), 9 (1,1,1). The dividing edge runs from 8 to 9 on the line
// from (1 + e, s, 1) to (1,1,1).
inline Solid TJoint(axtest::BrepBodyBuilder& zBuilder, double e, double s)
{
    const std::vector<P3> v = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 1},
                               {2, 0, 1}, {2, 1, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    Solid z = AddSolid(zBuilder, v,
                       {{{0, 0, -1}, {0, 1, 2, 3}},
                        {{0, 0, 1}, {4, 8, 9, 7}},
                        {{0, 0, 1}, {8, 5, 6, 9}},
                        {{0, -1, 0}, {0, 1, 5, 8, 4}},
                        {{1, 0, 0}, {1, 2, 6, 5}},
                        {{0, 1, 0}, {2, 3, 7, 9, 6}},
                        {{-1, 0, 0}, {3, 0, 4, 7}}});
    GiveLine(z, 8, 9, {1 + e, s, 1}, {1, 1, 1});
    return z;
}
enum { kJoint = 8 };

// Points: 0 (0,0,0), 1 (2,0,0), 2 (2,0,1+h), 3 the collapsed vertex (1,0,1),
// 4 (0,0,1), 5-10 the same behind (y = 1) with the riser's two corners
// 8 (1,1,1+h) and 9 (1,1,1).
inline Solid Step(axtest::BrepBodyBuilder& zBuilder, double h, bool bUpperHalfway = false)
{
    const std::vector<P3> v = {{0, 0, 0}, {2, 0, 0},     {2, 0, 1 + h}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0},
                               {2, 1, 0}, {2, 1, 1 + h}, {1, 1, 1 + h}, {1, 1, 1}, {0, 1, 1}};
    Solid z = AddSolid(zBuilder, v,
                       {{{0, -1, 0}, {1, 2, 3, 4, 0}},
                        {{0, 1, 0}, {6, 7, 8, 9, 10, 5}},
                        {{0, 0, -1}, {0, 1, 6, 5}},
                        {{1, 0, 0}, {1, 6, 7, 2}},
                        {{0, 0, 1}, {7, 8, 3, 2}},
                        {{-1, 0, 0}, {9, 8, 3}},
                        {{0, 0, 1}, {3, 4, 10, 9}},
                        {{-1, 0, 0}, {5, 0, 4, 10}}});
    const P3 c2 = {1, 0, bUpperHalfway ? 1 + 0.5 * h : 1 + h};
    GiveLine(z, 2, 3, v[2], c2);
    GiveLine(z, 8, 3, v[8], c2);
    return z;
}
enum { kStepVertex = 3 };

// The largest distance between a curve end of the loops through the
// vertex and the vertex point; 0 for a vertex on no loop.
inline double LargestTerminalDistance(AX_ELEMENT* pVertex)
{
    int n = 0;
    AX_ELEMENT** ppzLoop = nullptr;
    LOOP_INFO** ppzInfo = nullptr;
    double d = 0.0;
    EXPECT_EQ(0, CreateLoopTableRelatedToVertex(pVertex, &n, &ppzLoop));
    if (n > 0 && CreateLoopInfoData(pVertex, n, ppzLoop, &ppzInfo) == 0)
        for (int i = 0; i < n; ++i)
            d = std::max({d, ppzInfo[i]->dFirstDistance, ppzInfo[i]->dSecondDistance});
    FreeLoopInfoTable(n, &ppzInfo);
    void* pv = ppzLoop;
    ax_free(&pv);
    return d;
}

// Every vertex of the body is met by the curve ends of its loops.
inline ::testing::AssertionResult VerticesMet(_AX_BODY* pzBody, double dTol)
{
    std::ostringstream zOut;
    for (AX_ELEMENT* p : axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX)) {
        const double d = LargestTerminalDistance(p);
        if (d > dTol)
            zOut << "vertex " << axtest::BrepIdOf(p) << ": a curve end " << d << " off\n";
    }
    const std::string s = zOut.str();
    return s.empty() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << s;
}

inline ::testing::AssertionResult EdgesClean(_AX_BODY* pzBody, double dTol)
{
    std::ostringstream zOut;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ::testing::AssertionFailure() << "no tolerances";
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
        const std::string acEdge = "edge " + std::to_string(axtest::BrepIdOf(pEdge));
        NW_CURVE* pzCurve = nullptr;
        AX_ELEMENT* apVertex[2] = {nullptr, nullptr};
        P3 aEnd[2];
        if (ax_GetEdgeGeometryPtr(pEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            ax_GetEdgeVertices(pEdge, &apVertex[0], &apVertex[1]) != 0 ||
            gm_GetNbcTerminals(adTol, pzCurve, 0, aEnd[0].data(), aEnd[1].data(), nullptr, nullptr) != 0) {
            zOut << acEdge << ": no curve or vertices\n";
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            const double d = Distance(aEnd[i], PointOf(apVertex[i]));
            if (d > dTol)
                zOut << acEdge << ": end " << i + 1 << " " << d << " off its vertex\n";
        }
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
            NF_SURFACE* pzSurface = nullptr;
            double dGap = -1.0;
            if (ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSurface) != 0 || pzSurface == nullptr ||
                gm_CheckCurveSurfMaxGap(adTol, pzCurve, pzSurface, nullptr, &dGap, nullptr, nullptr) != 0)
                zOut << acEdge << ": no gap to a face\n";
            else if (dGap > dTol)
                zOut << acEdge << ": " << dGap << " off a face\n";
        }
    }
    const std::string s = zOut.str();
    return s.empty() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << s;
}

} // namespace gvtest

#endif
