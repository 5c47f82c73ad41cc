// Test support of the box and interference checks: rectangular faces on
// planes made by the B-rep factory, with line edges and straight uv-curves,
// so that every box, distance and crossing can be worked out by hand.
//
//   PlanarFaceBuilder  makes faces in the current body; corners at the same
//                      place share a vertex and corners joined twice share
//                      their edge, so faces built next to each other are
//                      connected as in a solid.
//   AddRect(...)       a face on the plane o + u du + v dv (u, v in [0, 1]),
//                      bounded by the uv rectangle [u0, u1] x [v0, v1],
//                      counter-clockwise in uv (its normal is du x dv); in
//                      the shell given (direction +1).
//   BoxRects(lo, hi)   the six sides of an axis-aligned box with outward
//                      normals; Flipped(r) the rectangle turned over.
//   AddBoxFaces(...)   the faces of BoxRects in one shell.
//   AttachGridMesh(face, rect, n)  a hand-made mesh of the face: the n x n
//                      grid of its uv rectangle, two triangles per cell
//                      about du x dv, made for the checks' default pair
//                      (0.05, 5), so the checks keep it.
//   EdgeCount(face)    how many edges the face's loops have.
#ifndef PLANAR_FACES_TEST_SUPPORT_H
#define PLANAR_FACES_TEST_SUPPORT_H

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_utility/ax_Memory.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace pftest {

using geotest::Point3;

struct PlaneRect {
    Point3 o, du, dv;
    double u0 = 0, u1 = 1, v0 = 0, v1 = 1;
};

inline Point3 At(const PlaneRect& r, double u, double v)
{
    return {r.o[0] + u * r.du[0] + v * r.dv[0], r.o[1] + u * r.du[1] + v * r.dv[1],
            r.o[2] + u * r.du[2] + v * r.dv[2]};
}

// The six sides of an axis-aligned box with outward normals, in the order
// -z, +z, -y, +y, -x, +x.
inline std::array<PlaneRect, 6> BoxRects(const Point3& lo, const Point3& hi)
{
    const double dx = hi[0] - lo[0], dy = hi[1] - lo[1], dz = hi[2] - lo[2];
    return {{{lo, {0, dy, 0}, {dx, 0, 0}},
             {{lo[0], lo[1], hi[2]}, {dx, 0, 0}, {0, dy, 0}},
             {lo, {dx, 0, 0}, {0, 0, dz}},
             {{lo[0], hi[1], lo[2]}, {0, 0, dz}, {dx, 0, 0}},
             {lo, {0, 0, dz}, {0, dy, 0}},
             {{hi[0], lo[1], lo[2]}, {0, dy, 0}, {0, 0, dz}}}};
}

// The same rectangle with u and v swapped: its loop runs the other way and
// its normal points the other side.
inline PlaneRect Flipped(const PlaneRect& r)
{
    return {r.o, r.dv, r.du, r.v0, r.v1, r.u0, r.u1};
}

class PlanarFaceBuilder {
public:
    AX_ELEMENT* Vertex(const Point3& p)
    {
        auto it = m_mVertex.find(p);
        if (it != m_mVertex.end())
            return it->second;
        AX_ELEMENT* pV = m_zFactory.CreateVertex(p.data(), nullptr);
        m_mVertex[p] = pV;
        m_mPoint[pV] = p;
        return pV;
    }

    // The edge from a to b and the direction in which a use from a to b
    // runs along it.
    std::pair<AX_ELEMENT*, int> Edge(AX_ELEMENT* a, AX_ELEMENT* b)
    {
        auto it = m_mEdge.find({b, a});
        if (it != m_mEdge.end())
            return {it->second, -1};
        it = m_mEdge.find({a, b});
        if (it != m_mEdge.end())
            return {it->second, 1};
        geotest::CurvePtr pz = geotest::Line(m_mPoint[a], m_mPoint[b]);
        AX_ELEMENT* pE = m_zFactory.CreateEdge(pz.get(), a, b, nullptr);
        m_mEdge[{a, b}] = pE;
        return {pE, 1};
    }

    AX_ELEMENT* AddRect(AX_ELEMENT* pShell, const PlaneRect& r)
    {
        const double uv[4][2] = {{r.u0, r.v0}, {r.u1, r.v0}, {r.u1, r.v1}, {r.u0, r.v1}};
        AX_ELEMENT* v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = Vertex(At(r, uv[i][0], uv[i][1]));
        AX_ELEMENT* apEdge[4];
        int aiDirection[4];
        const int aiBoundary[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            const std::pair<AX_ELEMENT*, int> e = Edge(v[i], v[(i + 1) % 4]);
            apEdge[i] = e.first;
            aiDirection[i] = e.second;
        }
        geotest::SurfacePtr pzPlane = geotest::Plane(r.o, r.du, r.dv);
        AX_ELEMENT* pFace = m_zFactory.CreateTrimmedFaceWithPrototype(pzPlane.get(), 4, apEdge, aiDirection,
                                                                      aiBoundary, nullptr, nullptr);
        const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0));
        for (int i = 0; i < 4 && i < static_cast<int>(vUvc.size()); ++i) {
            // The 2D line runs along the edge's curve.
            const double* s = aiDirection[i] > 0 ? uv[i] : uv[(i + 1) % 4];
            const double* t = aiDirection[i] > 0 ? uv[(i + 1) % 4] : uv[i];
            const double adCpnt[8] = {s[0], s[1], 0, 1, t[0], t[1], 0, 1};
            const double adKnot[4] = {0, 0, 1, 1};
            NW_CURVE* pzLine = nullptr;
            fptest::Expect0(nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzLine), "nwStNURB2");
            if (pzLine != nullptr) {
                fptest::Expect0(ax_AttachUvcGeometry(vUvc[i], pzLine, 1), "ax_AttachUvcGeometry");
                nwFreNbs(&pzLine);
            }
        }
        if (pShell != nullptr)
            fptest::Expect0(ax_addtfc(pFace, pShell, 1, nullptr), "ax_addtfc");
        return pFace;
    }

    AX_ELEMENT* AddShell(AX_ELEMENT* pVolume) { return m_zFactory.CreateShell(pVolume, nullptr); }

    // Faces in the order of BoxRects.
    std::vector<AX_ELEMENT*> AddBoxFaces(AX_ELEMENT* pShell, const Point3& lo, const Point3& hi)
    {
        std::vector<AX_ELEMENT*> v;
        for (const PlaneRect& r : BoxRects(lo, hi))
            v.push_back(AddRect(pShell, r));
        return v;
    }

private:
    vuq::KelBrepFactory m_zFactory;
    std::map<Point3, AX_ELEMENT*> m_mVertex;
    std::map<AX_ELEMENT*, Point3> m_mPoint;
    std::map<std::pair<AX_ELEMENT*, AX_ELEMENT*>, AX_ELEMENT*> m_mEdge;
};

// A body with one shell in one volume, for the planar faces a test adds.
class PlanarShellFixture : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_pShell = m_zFaces.AddShell(b.AddVolume());
    }

    PlanarFaceBuilder m_zFaces;
    AX_ELEMENT* m_pShell = nullptr;
};

template <class T>
T* CallocArray(size_t n)
{
    void* pv = nullptr;
    EXPECT_EQ(0, ax_calloc(n, sizeof(T), &pv));
    return static_cast<T*>(pv);
}

inline void AttachGridMesh(AX_ELEMENT* pFace, const PlaneRect& r, int n)
{
    void* pv = nullptr;
    ASSERT_EQ(0, ax_AllocateMeshData(&pv));
    AX_MESH* pz = static_cast<AX_MESH*>(pv);
    pz->adTol[0] = 0.05;
    pz->adTol[1] = 5.0;
    const int nSide = n + 1;
    pz->nPoint = nSide * nSide;
    pz->adPoint = CallocArray<double>(3 * static_cast<size_t>(pz->nPoint));
    pz->adNormal = CallocArray<double>(3 * static_cast<size_t>(pz->nPoint));
    pz->adUV = CallocArray<double>(2 * static_cast<size_t>(pz->nPoint));
    const Point3 N = {r.du[1] * r.dv[2] - r.du[2] * r.dv[1], r.du[2] * r.dv[0] - r.du[0] * r.dv[2],
                      r.du[0] * r.dv[1] - r.du[1] * r.dv[0]};
    const double dN = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
    for (int j = 0; j < nSide; ++j)
        for (int i = 0; i < nSide; ++i) {
            const int k = j * nSide + i;
            const double u = r.u0 + (r.u1 - r.u0) * i / n, v = r.v0 + (r.v1 - r.v0) * j / n;
            const Point3 p = At(r, u, v);
            for (int c = 0; c < 3; ++c) {
                pz->adPoint[3 * k + c] = p[c];
                pz->adNormal[3 * k + c] = N[c] / dN;
            }
            pz->adUV[2 * k] = u;
            pz->adUV[2 * k + 1] = v;
        }
    pz->nPolygon = 2 * n * n;
    pz->aiPolygon = CallocArray<int32_t>(3 * static_cast<size_t>(pz->nPolygon));
    int t = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * nSide + i, b = a + 1, c = a + nSide + 1, d = a + nSide;
            const int32_t tri[6] = {a, b, c, a, c, d};
            for (int q = 0; q < 6; ++q)
                pz->aiPolygon[3 * t + q] = tri[q];
            t += 2;
        }
    ASSERT_EQ(0, ax_UpdateFaceMesh(pFace, pz));
}

inline int EdgeCount(AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_CollectAllEdgeInFace(pzFace, &n, &apz));
    void* pv = apz;
    ax_free(&pv);
    return n;
}

} // namespace pftest

#endif
