// Test support of the duplicate-face tests: flat faces made by the B-rep
// factory as the operations make them, and triangle meshes made by hand.
//
//   FactoryFaces    faces on planes o + u du + v dv (u, v in [0, 1]) of their
//                   own or of another face (FaceOn), an
//                   outer loop of straight edges through the given corners
//                   (counter-clockwise about du x dv) and holes, straight
//                   uv-curves;
//                   vertices are shared by position and edges by their two
//                   vertices, so faces with common corners share them.
//   MeshData        a triangle mesh made by hand (grids of a plane's
//                   parameter square), handed out as a mesh record;
//                   GridMesh for one grid.
//   FaceArea(face)  the area of the face's mesh (0.01, 15 degrees).
//   DuplicateFaceFixture  a body made current, a volume and an open shell
//                   (NewCase() for a fresh set within a test); meshes are
//                   released in TearDown.
#ifndef DUPLICATE_FACE_TEST_SUPPORT_H
#define DUPLICATE_FACE_TEST_SUPPORT_H

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace duptest {

using Point3 = std::array<double, 3>;

inline Point3 At(const Point3& o, const Point3& du, const Point3& dv, double u, double v)
{
    return {o[0] + u * du[0] + v * dv[0], o[1] + u * du[1] + v * dv[1], o[2] + u * du[2] + v * dv[2]};
}

// (u, v) of a point of the plane; du and dv need not be orthogonal.
inline std::array<double, 2> UvOf(const Point3& o, const Point3& du, const Point3& dv, const Point3& p)
{
    auto dot = [](const Point3& a, const Point3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const Point3 d = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
    const double a = dot(du, du), b = dot(du, dv), c = dot(dv, dv), e = dot(d, du), f = dot(d, dv);
    const double det = a * c - b * b;
    return {(e * c - f * b) / det, (f * a - e * b) / det};
}

class FactoryFaces {
public:
    // pShell null: faces of no shell.
    explicit FactoryFaces(AX_ELEMENT* pShell) : m_pShell(pShell) {}

    AX_ELEMENT* Vertex(const Point3& p)
    {
        auto it = m_zVertex.find(p);
        if (it != m_zVertex.end())
            return it->second;
        AX_ELEMENT* pVertex = m_zFactory.CreateVertex(p.data(), nullptr);
        m_zVertex[p] = pVertex;
        return pVertex;
    }

    AX_ELEMENT* Face(const Point3& o, const Point3& du, const Point3& dv, const std::vector<Point3>& vCorner)
    {
        Uses z = UsesOf(o, du, dv, vCorner);
        geotest::SurfacePtr pz = geotest::Plane(o, du, dv);
        AX_ELEMENT* pFace = m_zFactory.CreateTrimmedFaceWithPrototype(pz.get(), static_cast<int>(z.vEdge.size()),
                                                                      z.vEdge.data(), z.vDirection.data(),
                                                                      z.vBoundary.data(), nullptr, nullptr);
        AttachUv(shapetest::LoopsOf(pFace).at(0), o, du, dv, vCorner, z);
        if (m_pShell != nullptr)
            fptest::Expect0(ax_addtfc(pFace, m_pShell, 1, nullptr), "ax_addtfc");
        return pFace;
    }

    // A face like Face on the trimmed surface of pOnFace (a face made by
    // Face on the plane o + u du + v dv).
    AX_ELEMENT* FaceOn(AX_ELEMENT* pOnFace, const Point3& o, const Point3& du, const Point3& dv,
                       const std::vector<Point3>& vCorner)
    {
        AX_ELEMENT* pTSur = nullptr;
        fptest::Expect0(ax_GetFaceTSur(pOnFace, &pTSur), "ax_GetFaceTSur");
        AX_ELEMENT* pFace = m_zFactory.CreateFaceWithPrototype(pTSur, nullptr, nullptr);
        AddLoop(pFace, o, du, dv, vCorner);
        if (m_pShell != nullptr)
            fptest::Expect0(ax_addtfc(pFace, m_pShell, 1, nullptr), "ax_addtfc");
        return pFace;
    }

    // A further loop of a face made by Face on the same plane; a hole runs
    // clockwise about du x dv.
    AX_ELEMENT* AddLoop(AX_ELEMENT* pFace, const Point3& o, const Point3& du, const Point3& dv,
                        const std::vector<Point3>& vCorner)
    {
        Uses z = UsesOf(o, du, dv, vCorner);
        AX_ELEMENT* pLoop = m_zFactory.CreateTrimLoop(pFace, static_cast<int>(z.vEdge.size()), z.vEdge.data(),
                                                      z.vDirection.data(), z.vBoundary.data(), nullptr);
        AttachUv(pLoop, o, du, dv, vCorner, z);
        return pLoop;
    }

    // The rectangle that fills its plane's parameter square.
    AX_ELEMENT* Rectangle(const Point3& o, const Point3& du, const Point3& dv)
    {
        return Face(o, du, dv, {o, At(o, du, dv, 1, 0), At(o, du, dv, 1, 1), At(o, du, dv, 0, 1)});
    }

    // The edge between two corners and the direction the face runs it in.
    AX_ELEMENT* Edge(const Point3& a, const Point3& b, int* piDirection)
    {
        AX_ELEMENT* pA = Vertex(a);
        AX_ELEMENT* pB = Vertex(b);
        auto it = m_zEdge.find({pB, pA});
        if (it != m_zEdge.end()) {
            *piDirection = -1;
            return it->second;
        }
        *piDirection = 1;
        auto jt = m_zEdge.find({pA, pB});
        if (jt != m_zEdge.end())
            return jt->second;
        geotest::CurvePtr pz = geotest::Line(a, b);
        AX_ELEMENT* pEdge = m_zFactory.CreateEdge(pz.get(), pA, pB, nullptr);
        m_zEdge[{pA, pB}] = pEdge;
        return pEdge;
    }

private:
    struct Uses {
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> vDirection, vBoundary;
    };

    Uses UsesOf(const Point3& o, const Point3& du, const Point3& dv, const std::vector<Point3>& vCorner)
    {
        Uses z;
        const size_t n = vCorner.size();
        for (size_t i = 0; i < n; ++i) {
            const Point3& a = vCorner[i];
            const Point3& b = vCorner[(i + 1) % n];
            int iDirection = 1;
            z.vEdge.push_back(Edge(a, b, &iDirection));
            z.vDirection.push_back(iDirection);
            z.vBoundary.push_back(BoundaryFlagOf(UvOf(o, du, dv, a), UvOf(o, du, dv, b)));
        }
        return z;
    }

    // Straight 2D curves; each runs along its edge, also where the loop
    // uses the edge against it.
    static void AttachUv(AX_ELEMENT* pLoop, const Point3& o, const Point3& du, const Point3& dv,
                         const std::vector<Point3>& vCorner, const Uses& z)
    {
        const size_t n = vCorner.size();
        const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(pLoop);
        EXPECT_EQ(n, vUvc.size());
        for (size_t i = 0; i < n && i < vUvc.size(); ++i) {
            std::array<double, 2> s = UvOf(o, du, dv, vCorner[i]), e = UvOf(o, du, dv, vCorner[(i + 1) % n]);
            if (z.vDirection[i] < 0)
                std::swap(s, e);
            const double adCpnt[8] = {s[0], s[1], 0, 1, e[0], e[1], 0, 1};
            const double adKnot[4] = {0, 0, 1, 1};
            NW_CURVE* pzLine = nullptr;
            fptest::Expect0(nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzLine), "nwStNURB2");
            if (pzLine != nullptr) {
                fptest::Expect0(ax_AttachUvcGeometry(vUvc[i], pzLine, 1), "ax_AttachUvcGeometry");
                nwFreNbs(&pzLine);
            }
        }
    }

    // 1 v = 0, 2 v = 1, 3 u = 0, 4 u = 1; 0 inside.
    static int BoundaryFlagOf(const std::array<double, 2>& a, const std::array<double, 2>& b)
    {
        auto at = [](double x, double y) { return std::fabs(x - y) < 1e-12; };
        if (at(a[1], 0.0) && at(b[1], 0.0))
            return 1;
        if (at(a[1], 1.0) && at(b[1], 1.0))
            return 2;
        if (at(a[0], 0.0) && at(b[0], 0.0))
            return 3;
        if (at(a[0], 1.0) && at(b[0], 1.0))
            return 4;
        return 0;
    }

    vuq::KelBrepFactory m_zFactory;
    AX_ELEMENT* m_pShell;
    std::map<Point3, AX_ELEMENT*> m_zVertex;
    std::map<std::pair<AX_ELEMENT*, AX_ELEMENT*>, AX_ELEMENT*> m_zEdge;
};

// Points and triangles of a mesh made by hand; Make() gives the record as
// the mesh creation hands it out (every block from ax_calloc), for
// ax_UpdateFaceMesh to take.
struct MeshData {
    std::vector<Point3> vPoint, vNormal;
    std::vector<std::array<double, 2>> vUv;
    std::vector<std::array<int32_t, 3>> vTriangle;

    // The square [0, 1]^2 of the plane o + u du + v dv in n x n cells of two
    // triangles each, counter-clockwise about du x dv.
    void AddGrid(const Point3& o, const Point3& du, const Point3& dv, int n)
    {
        const Point3 c = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2],
                          du[0] * dv[1] - du[1] * dv[0]};
        const double dLen = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        const int32_t iFirst = static_cast<int32_t>(vPoint.size());
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const double u = double(i) / n, v = double(j) / n;
                vPoint.push_back(At(o, du, dv, u, v));
                vNormal.push_back({c[0] / dLen, c[1] / dLen, c[2] / dLen});
                vUv.push_back({u, v});
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int32_t a = iFirst + j * (n + 1) + i, b = a + 1, d = a + (n + 1), e = d + 1;
                vTriangle.push_back({a, b, e});
                vTriangle.push_back({a, e, d});
            }
    }

    AX_MESH* Make(const double adTol[2]) const
    {
        auto alloc = [](size_t nCount, size_t nSize) {
            void* pv = nullptr;
            EXPECT_EQ(0, ax_calloc(nCount, nSize, &pv));
            return pv;
        };
        AX_MESH* pz = static_cast<AX_MESH*>(alloc(1, sizeof(AX_MESH)));
        pz->adTol[0] = adTol[0];
        pz->adTol[1] = adTol[1];
        pz->nPoint = static_cast<int32_t>(vPoint.size());
        pz->adPoint = static_cast<double*>(alloc(3 * vPoint.size(), sizeof(double)));
        pz->adNormal = static_cast<double*>(alloc(3 * vPoint.size(), sizeof(double)));
        pz->adUV = static_cast<double*>(alloc(2 * vPoint.size(), sizeof(double)));
        for (size_t k = 0; k < vPoint.size(); ++k) {
            for (int m = 0; m < 3; ++m) {
                pz->adPoint[3 * k + m] = vPoint[k][m];
                pz->adNormal[3 * k + m] = vNormal[k][m];
            }
            pz->adUV[2 * k] = vUv[k][0];
            pz->adUV[2 * k + 1] = vUv[k][1];
        }
        pz->nPolygon = static_cast<int32_t>(vTriangle.size());
        pz->aiPolygon = static_cast<int32_t*>(alloc(3 * vTriangle.size(), sizeof(int32_t)));
        for (size_t k = 0; k < vTriangle.size(); ++k)
            for (int m = 0; m < 3; ++m)
                pz->aiPolygon[3 * k + m] = vTriangle[k][m];
        return pz;
    }
};

inline AX_MESH* GridMesh(const Point3& o, const Point3& du, const Point3& dv, int n, const double adTol[2])
{
    MeshData z;
    z.AddGrid(o, du, dv, n);
    return z.Make(adTol);
}

// The area of the face's mesh at the tolerances (0.01, 15 degrees).
inline double FaceArea(AX_ELEMENT* pFace)
{
    const double adMeshTol[2] = {0.01, 15.0};
    double d = -1.0;
    EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pFace, &d));
    return d;
}

class DuplicateFaceFixture : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        NewCase();
    }
    // A body of its own, made current, with a volume and an empty open shell.
    void NewCase()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_pVolume = b.AddVolume();
        vuq::KelBrepFactory f;
        m_pShell = f.CreateShell(m_pVolume, nullptr);
        ASSERT_EQ(0, ax_SetShellOpenClose(m_pShell, -1));
    }
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }

    AX_ELEMENT* m_pVolume = nullptr;
    AX_ELEMENT* m_pShell = nullptr;
};

} // namespace duptest

#endif
