// Test support of the shell paths: mesh points of hand-made face meshes
// found from 3D points, and the shapes the hand-worked unfoldings use.
//
//   Locate(face, p)   the polygon of the face's mesh holding p and p's
//                     barycentric parameters there (the first polygon in
//                     index order; -1 when none holds it).
//   BuildFlatL()      three unit squares in z = 0, [0, 1]^2, [1, 2] x
//                     [0, 1] and [0, 1] x [1, 2], 2 x 2 grid meshes: the
//                     corner (1, 1) is a boundary vertex of 3 pi / 2.
//   BuildNotchedPrism()  the L-shaped prism of the unit cubes at (0, 0, 0),
//                     (1, 0, 0) and (0, 1, 0): at the notch corner (1, 1, 1)
//                     the angles sum to 5 pi / 2.
#ifndef GEODESIC_PATH_TEST_SUPPORT_H
#define GEODESIC_PATH_TEST_SUPPORT_H

#include "vuq_mesh/mesh_topology/MeshTopologyTestSupport.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geodtest {

using mtopotest::Point3;

struct MeshPoint {
    int iPoly = -1;
    double adParam[2] = {0, 0};
};

inline MeshPoint Locate(AX_ELEMENT* pFace, const Point3& p)
{
    MeshPoint z;
    AX_MESH* pzMesh = mtopotest::MeshOf(pFace);
    int nPoly = 0;
    EXPECT_EQ(0, ax_GetMeshNumPoly(pzMesh, &nPoly));
    for (int i = 0; i < nPoly; ++i) {
        int aiTri[3];
        EXPECT_EQ(0, ax_GetMeshPolygon(pzMesh, i, aiTri));
        double v[3][3];
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(0, ax_GetMeshPoint(pzMesh, aiTri[k], v[k], nullptr, nullptr));
        double e1[3], e2[3], w[3];
        for (int c = 0; c < 3; ++c) {
            e1[c] = v[1][c] - v[0][c];
            e2[c] = v[2][c] - v[0][c];
            w[c] = p[c] - v[0][c];
        }
        auto dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
        const double d11 = dot(e1, e1), d22 = dot(e2, e2), d12 = dot(e1, e2);
        const double den = d11 * d22 - d12 * d12;
        const double a = (dot(w, e1) * d22 - dot(w, e2) * d12) / den;
        const double b = (dot(w, e2) * d11 - dot(w, e1) * d12) / den;
        double r[3];
        for (int c = 0; c < 3; ++c)
            r[c] = v[0][c] + a * e1[c] + b * e2[c] - p[c];
        if (a > -1e-12 && b > -1e-12 && a + b < 1 + 1e-12 && dot(r, r) < 1e-20) {
            z.iPoly = i;
            z.adParam[0] = a;
            z.adParam[1] = b;
            return z;
        }
    }
    return z;
}

class GeodesicFixture : public mtopotest::CellFixture {
protected:
    void BuildRects(const std::vector<pftest::PlaneRect>& vRect, int n)
    {
        for (const pftest::PlaneRect& r : vRect) {
            AX_ELEMENT* pFace = m_zFaces.AddRect(m_pShell, r);
            pftest::AttachGridMesh(pFace, r, n);
            m_vFace.push_back(pFace);
            m_vRect.push_back(r);
        }
    }
    void BuildFlatL()
    {
        BuildRects(
            {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 1, 0}}},
            2);
    }
    void BuildNotchedPrism() { BuildCells({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 2); }

    // Where a point lies: its face and mesh point.
    struct At {
        AX_ELEMENT* pFace = nullptr;
        MeshPoint z;
    };
    At Where(const Point3& p) const
    {
        At a;
        a.pFace = FaceAt(p);
        EXPECT_NE(nullptr, a.pFace);
        if (a.pFace != nullptr)
            a.z = Locate(a.pFace, p);
        EXPECT_GE(a.z.iPoly, 0);
        return a;
    }
};

inline double Dist(const Point3& a, const Point3& b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

}  // namespace geodtest

#endif
