// Test support of the clean-up of degenerate elements and of the vertex
// adjustment: bodies built with the factory, each with one planted defect,
// and the measures the repairs are judged by.
//
//   AddChamferPrism(b, c)
//                     the prism 10 high over the square [0, 10]^2 with its
//                     corner (10, 10) cut by a chamfer of leg c (the chamfer
//                     face c * sqrt(2) wide): 7 faces, volume
//                     1000 - 5 c^2
//   AddSplitCornerCube(b, g, bDegenerate)
//                     the unit cube whose corner (0, 0, 0) is two vertices
//                     g apart along x, joined by an edge (flagged
//                     degenerate when asked) of the bottom and front faces
//   AddSlitSquare(b)  the square face (0, 0) .. (2, 2) with a slit edge from
//                     (2, 0) in to (1, 1), run in and out by its loop
//   LoopPolygon(l)    the corner points of a loop in loop order
//   LoopArea(l)       the area of a planar loop's polygon
//   DegenerateRepairFixture
//                     the repair-step cube fixture with sliver widths, each
//                     of the bodies above made as the current body
//   ConvexVolume(body) the volume of a convex body with planar faces: the
//                     pyramids from the vertices' centroid over every face
#ifndef DEGENERATE_REPAIR_TEST_SUPPORT_H
#define DEGENERATE_REPAIR_TEST_SUPPORT_H

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/model_data/ax_ModelData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace degentest {

using P3 = std::array<double, 3>;

inline P3 Cross(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline P3 VertexPoint(AX_ELEMENT* pVertex)
{
    P3 p = {-99, -99, -99};
    EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
    return p;
}

inline void MarkDegenerate(AX_ELEMENT* pEdge)
{
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
}

// The start vertex of each use, in loop order.
inline std::vector<P3> LoopPolygon(AX_ELEMENT* pLoop)
{
    std::vector<P3> v;
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
        AX_ELEMENT* pEdge = nullptr;
        int iDir = 0;
        EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDir));
        v.push_back(VertexPoint(iDir > 0 ? axtest::BrepBodyBuilder::StartOf(pEdge)
                                         : axtest::BrepBodyBuilder::EndOf(pEdge)));
    }
    return v;
}

// Half the polygon's vector area summed over its corners.
inline P3 VectorArea(const std::vector<P3>& v)
{
    P3 a = {0, 0, 0};
    for (size_t i = 0; i < v.size(); ++i) {
        const P3 c = Cross(v[i], v[(i + 1) % v.size()]);
        for (int k = 0; k < 3; ++k)
            a[static_cast<size_t>(k)] += 0.5 * c[static_cast<size_t>(k)];
    }
    return a;
}

inline double LoopArea(AX_ELEMENT* pLoop)
{
    const P3 a = VectorArea(LoopPolygon(pLoop));
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

struct Prism {
    std::vector<AX_ELEMENT*> vBottom, vTop, vUp, vFace;
    AX_ELEMENT* pShell = nullptr;
    AX_ELEMENT* Chamfer() const { return vFace.at(4); }
};

inline Prism AddChamferPrism(axtest::BrepBodyBuilder& b, double c)
{
    const std::vector<std::array<double, 2>> vXY = {{0, 0}, {10, 0}, {10, 10 - c}, {10 - c, 10}, {0, 10}};
    const size_t n = vXY.size();
    std::vector<AX_ELEMENT*> vB, vT;
    for (const auto& p : vXY)
        vB.push_back(b.AddVertex({p[0], p[1], 0}));
    for (const auto& p : vXY)
        vT.push_back(b.AddVertex({p[0], p[1], 10}));
    Prism z;
    for (size_t i = 0; i < n; ++i)
        z.vBottom.push_back(b.AddLineEdge(vB[i], vB[(i + 1) % n]));
    for (size_t i = 0; i < n; ++i)
        z.vTop.push_back(b.AddLineEdge(vT[i], vT[(i + 1) % n]));
    for (size_t i = 0; i < n; ++i)
        z.vUp.push_back(b.AddLineEdge(vB[i], vT[i]));
    z.pShell = b.AddShell(b.AddVolume());
    std::vector<axtest::BrepEdgeUse> vBottomLoop, vTopLoop;
    for (size_t i = n; i-- > 0;)
        vBottomLoop.push_back({z.vBottom[i], -1});
    for (size_t i = 0; i < n; ++i)
        vTopLoop.push_back({z.vTop[i], 1});
    z.vFace.push_back(b.AddPlanarFace(z.pShell, vBottomLoop));
    z.vFace.push_back(b.AddPlanarFace(z.pShell, vTopLoop));
    for (size_t i = 0; i < n; ++i)
        z.vFace.push_back(b.AddPlanarFace(
            z.pShell, {{z.vBottom[i], 1}, {z.vUp[(i + 1) % n], 1}, {z.vTop[i], -1}, {z.vUp[i], -1}}));
    return z;
}

// Vertices 0..3 the bottom from the origin counter-clockwise, 4..7 above
// them, 8 the second corner vertex at (g, 0, 0); edge 12 the edge from
// vertex 0 to vertex 8 (flagged degenerate when asked), edge 0 from vertex
// 8 to vertex 1.
struct SplitCube {
    std::vector<AX_ELEMENT*> vVertex, vEdge, vFace;
    AX_ELEMENT* Corner() const { return vEdge.at(12); }
};

inline SplitCube AddSplitCornerCube(axtest::BrepBodyBuilder& b, double g = 0.0, bool bDegenerate = true)
{
    SplitCube z;
    const std::vector<P3> vP = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1},
                                {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {g, 0, 0}};
    for (const P3& p : vP)
        z.vVertex.push_back(b.AddVertex(p));
    const auto& v = z.vVertex;
    z.vEdge = {b.AddLineEdge(v[8], v[1]), b.AddLineEdge(v[1], v[2]), b.AddLineEdge(v[2], v[3]),
               b.AddLineEdge(v[3], v[0]), b.AddLineEdge(v[4], v[5]), b.AddLineEdge(v[5], v[6]),
               b.AddLineEdge(v[6], v[7]), b.AddLineEdge(v[7], v[4]), b.AddLineEdge(v[0], v[4]),
               b.AddLineEdge(v[1], v[5]), b.AddLineEdge(v[2], v[6]), b.AddLineEdge(v[3], v[7]),
               b.AddLineEdge(v[0], v[8])};
    if (bDegenerate)
        MarkDegenerate(z.vEdge[12]);
    const auto& e = z.vEdge;
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    // Each loop counter-clockwise about the outward normal, started where
    // its first three corners span the face.
    z.vFace = {
        b.AddPlanarFace(pShell, {{e[2], -1}, {e[1], -1}, {e[0], -1}, {e[12], -1}, {e[3], -1}}),  // bottom
        b.AddPlanarFace(pShell, {{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}}),                  // top
        b.AddPlanarFace(pShell, {{e[9], 1}, {e[4], -1}, {e[8], -1}, {e[12], 1}, {e[0], 1}}),   // front
        b.AddPlanarFace(pShell, {{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}}),               // right
        b.AddPlanarFace(pShell, {{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}}),              // back
        b.AddPlanarFace(pShell, {{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}}),               // left
    };
    return z;
}

// Vertices (0,0) (2,0) (2,2) (0,2) (1,1) at z = 0; edges 0..3 the square,
// 4 the slit; no shell.
inline AX_ELEMENT* AddSlitSquare(axtest::BrepBodyBuilder& b)
{
    std::vector<AX_ELEMENT*> v;
    for (const P3& p : std::vector<P3>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}})
        v.push_back(b.AddVertex(p));
    std::vector<AX_ELEMENT*> e = {b.AddLineEdge(v[0], v[1]), b.AddLineEdge(v[1], v[2]), b.AddLineEdge(v[2], v[3]),
                                  b.AddLineEdge(v[3], v[0]), b.AddLineEdge(v[1], v[4])};
    return b.AddPlanarFace(nullptr, {{e[0], 1}, {e[4], 1}, {e[4], -1}, {e[1], 1}, {e[2], 1}, {e[3], 1}});
}

// The unit cube whose top is split at x = 1 - w into the face x in
// [0, 1 - w] and the strip x in [1 - w, 1] (a sliver for small w); the
// front and back top edges are split there too. Faces: bottom, front,
// right, back, left, top, strip, each counter-clockwise about its outward
// normal; the split edge runs from (1 - w, 0, 1) to (1 - w, 1, 1).
struct SplitTopBox {
    std::vector<AX_ELEMENT*> vFace;
    AX_ELEMENT* pSplitEdge = nullptr;
};

inline SplitTopBox AddSplitTopBox(axtest::BrepBodyBuilder& b, double w)
{
    const double s = 1.0 - w;
    const std::vector<P3> vCorner = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1},
                                     {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {s, 0, 1}, {s, 1, 1}};
    std::vector<AX_ELEMENT*> v;
    for (const P3& p : vCorner)
        v.push_back(b.AddVertex({p[0], p[1], p[2]}));
    auto edge = [&](int i, int j) { return b.AddLineEdge(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]); };
    AX_ELEMENT* e01 = edge(0, 1);
    AX_ELEMENT* e12 = edge(1, 2);
    AX_ELEMENT* e23 = edge(2, 3);
    AX_ELEMENT* e30 = edge(3, 0);
    AX_ELEMENT* e48 = edge(4, 8);
    AX_ELEMENT* e85 = edge(8, 5);
    AX_ELEMENT* e56 = edge(5, 6);
    AX_ELEMENT* e69 = edge(6, 9);
    AX_ELEMENT* e97 = edge(9, 7);
    AX_ELEMENT* e74 = edge(7, 4);
    AX_ELEMENT* e89 = edge(8, 9);
    AX_ELEMENT* e04 = edge(0, 4);
    AX_ELEMENT* e15 = edge(1, 5);
    AX_ELEMENT* e26 = edge(2, 6);
    AX_ELEMENT* e37 = edge(3, 7);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    SplitTopBox z;
    z.pSplitEdge = e89;
    const std::vector<std::vector<axtest::BrepEdgeUse>> vLoop = {
        {{e30, -1}, {e23, -1}, {e12, -1}, {e01, -1}},             // bottom
        {{e01, 1}, {e15, 1}, {e85, -1}, {e48, -1}, {e04, -1}},   // front
        {{e12, 1}, {e26, 1}, {e56, -1}, {e15, -1}},               // right
        {{e23, 1}, {e37, 1}, {e97, -1}, {e69, -1}, {e26, -1}},   // back
        {{e30, 1}, {e04, 1}, {e74, -1}, {e37, -1}},               // left
        {{e48, 1}, {e89, 1}, {e97, 1}, {e74, 1}},                 // top
        {{e85, 1}, {e56, 1}, {e69, 1}, {e89, -1}},                // strip
    };
    for (const auto& vUses : vLoop)
        z.vFace.push_back(b.AddPlanarFace(pShell, vUses));
    return z;
}

inline double ConvexVolume(AX_ELEMENT* pBody)
{
    const std::vector<AX_ELEMENT*> vVertex = axtest::BrepListOf(pBody, AX_LIST_BODY_VERTEX);
    P3 c = {0, 0, 0};
    for (AX_ELEMENT* p : vVertex) {
        const P3 q = VertexPoint(p);
        for (size_t k = 0; k < 3; ++k)
            c[k] += q[k] / static_cast<double>(vVertex.size());
    }
    double dVolume = 0.0;
    for (AX_ELEMENT* pFace : axtest::BrepListOf(pBody, AX_LIST_BODY_FACE))
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            const std::vector<P3> v = LoopPolygon(pLoop);
            const P3 a = VectorArea(v);
            dVolume += std::fabs(a[0] * (v[0][0] - c[0]) + a[1] * (v[0][1] - c[1]) + a[2] * (v[0][2] - c[2])) / 3.0;
        }
    return dVolume;
}

// The repair-step cube fixture with sliver widths against model tolerance 6
// (0.05; model tolerance 0 is 0.01) and each defect body made current.
class DegenerateRepairFixture : public axtest::RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.05));
    }
    Prism ChamferPrism(double c)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        return AddChamferPrism(b, c);
    }
    SplitCube SplitCornerCube()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        return AddSplitCornerCube(b);
    }
    AX_ELEMENT* SlitSquare()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        return AddSlitSquare(b);
    }
    int Count(int iList) const { return static_cast<int>(axtest::BrepListOf(Body(), iList).size()); }
    double ConvexVolume() const { return degentest::ConvexVolume(Body()); }
};

}  // namespace degentest

#endif
