// Test support of the mesh topology and the shell paths: hand-made face
// meshes on factory-built faces, so that every adjacency, angle and path
// length can be worked out by hand.
//
//   AttachMesh(face, points, triangles, uvs)  the face's mesh made of the
//                  given points and triangles (mesh pair (0.05, 5)); uvs
//                  optional (else zero).
//   CellFixture::BuildCells(cells, n)  the surface of a union of unit
//                  cubes (cells given by their lowest corner): one planar
//                  face per free cube side, outward, in one shell, each
//                  with the n x n grid mesh of AttachGridMesh. Corners and
//                  sides at the same place share their vertex and edge, so
//                  the faces are connected as in a solid.
//   CellFixture::MeshCylinderSide(nAround, nUp)  the side face of the
//                  seam cylinder (radius 2, height 1) with the mesh of the
//                  regular nAround-gon prism, nUp rows high: point (i, j)
//                  at angle 2 pi i / nAround and height j / nUp, the column
//                  i = nAround a copy of column 0 (the seam).
#ifndef MESH_TOPOLOGY_TEST_SUPPORT_H
#define MESH_TOPOLOGY_TEST_SUPPORT_H

#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace mtopotest {

using geotest::Point3;

inline void AttachMesh(AX_ELEMENT* pFace, const std::vector<Point3>& vPoint,
                       const std::vector<std::array<int, 3>>& vTri, const std::vector<std::array<double, 2>>& vUv = {})
{
    const double adMeshTol[2] = {0.05, 5.0};
    std::vector<double> vXyz, vNormal, vUvFlat;
    for (size_t i = 0; i < vPoint.size(); ++i) {
        vXyz.insert(vXyz.end(), vPoint[i].begin(), vPoint[i].end());
        vNormal.insert(vNormal.end(), {0.0, 0.0, 1.0});
        if (i < vUv.size())
            vUvFlat.insert(vUvFlat.end(), vUv[i].begin(), vUv[i].end());
        else
            vUvFlat.insert(vUvFlat.end(), {0.0, 0.0});
    }
    std::vector<int> vIndex;
    for (const auto& t : vTri)
        vIndex.insert(vIndex.end(), t.begin(), t.end());
    ASSERT_EQ(0, ax_AttachMeshForFace(adMeshTol, pFace, static_cast<int>(vPoint.size()), vXyz.data(), vNormal.data(),
                                      vUvFlat.data(), static_cast<int>(vTri.size()), vIndex.data()));
}

inline AX_MESH* MeshOf(AX_ELEMENT* pFace)
{
    AX_MESH* pz = nullptr;
    EXPECT_EQ(0, ax_GetFaceMesh(pFace, &pz));
    return pz;
}

using Cell = std::array<int, 3>;

class CellFixture : public pftest::PlanarShellFixture {
protected:
    // Faces in the order of the cells and, per cell, of BoxRects.
    void BuildCells(const std::vector<Cell>& vCell, int n)
    {
        const std::set<Cell> setCell(vCell.begin(), vCell.end());
        // Neighbour offsets in the order of BoxRects: -z, +z, -y, +y, -x, +x.
        const int aaiStep[6][3] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
        for (const Cell& c : vCell) {
            const Point3 lo = {double(c[0]), double(c[1]), double(c[2])};
            const Point3 hi = {lo[0] + 1, lo[1] + 1, lo[2] + 1};
            const std::array<pftest::PlaneRect, 6> az = pftest::BoxRects(lo, hi);
            for (int s = 0; s < 6; ++s) {
                const Cell d = {c[0] + aaiStep[s][0], c[1] + aaiStep[s][1], c[2] + aaiStep[s][2]};
                if (setCell.count(d) != 0)
                    continue;
                AX_ELEMENT* pFace = m_zFaces.AddRect(m_pShell, az[s]);
                pftest::AttachGridMesh(pFace, az[s], n);
                m_vFace.push_back(pFace);
                m_vRect.push_back(az[s]);
            }
        }
    }

    // The face whose plane holds the point and whose rectangle contains it.
    AX_ELEMENT* FaceAt(const Point3& p) const
    {
        for (size_t f = 0; f < m_vRect.size(); ++f) {
            const pftest::PlaneRect& r = m_vRect[f];
            double adLocal[2];
            if (Local(r, p, adLocal))
                return m_vFace[f];
        }
        return nullptr;
    }

    // The point in the rectangle's (u, v), when it lies on it.
    static bool Local(const pftest::PlaneRect& r, const Point3& p, double adLocal[2])
    {
        const Point3 d = {p[0] - r.o[0], p[1] - r.o[1], p[2] - r.o[2]};
        auto dot = [](const Point3& a, const Point3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
        adLocal[0] = dot(d, r.du) / dot(r.du, r.du);
        adLocal[1] = dot(d, r.dv) / dot(r.dv, r.dv);
        const Point3 q = pftest::At(r, adLocal[0], adLocal[1]);
        const double e = std::hypot(std::hypot(q[0] - p[0], q[1] - p[1]), q[2] - p[2]);
        return e < 1e-12 && adLocal[0] > -1e-12 && adLocal[0] < 1 + 1e-12 && adLocal[1] > -1e-12 &&
               adLocal[1] < 1 + 1e-12;
    }

    std::vector<AX_ELEMENT*> m_vFace;
    std::vector<pftest::PlaneRect> m_vRect;
};

// The seam cylinder of ElementShapesFixture with a prism mesh on its side.
inline void MeshCylinderSide(AX_ELEMENT* pSide, double dRadius, int nAround, int nUp)
{
    std::vector<Point3> vPoint;
    std::vector<std::array<double, 2>> vUv;
    for (int j = 0; j <= nUp; ++j)
        for (int i = 0; i <= nAround; ++i) {
            const int k = i == nAround ? 0 : i;
            const double a = 2.0 * M_PI * k / nAround;
            vPoint.push_back({dRadius * std::cos(a), dRadius * std::sin(a), double(j) / nUp});
            vUv.push_back({double(i) / nAround, double(j) / nUp});
        }
    std::vector<std::array<int, 3>> vTri;
    const int nRow = nAround + 1;
    for (int j = 0; j < nUp; ++j)
        for (int i = 0; i < nAround; ++i) {
            const int a = j * nRow + i, b = a + 1, c = a + nRow + 1, d = a + nRow;
            vTri.push_back({a, b, c});
            vTri.push_back({a, c, d});
        }
    AttachMesh(pSide, vPoint, vTri, vUv);
}

}  // namespace mtopotest

#endif
