// Test support of the healing primitives: bodies built with the factory,
// each clean or with the defect a primitive heals, and the bytes a body's
// comp rep writes, so that a test can show a clean body left untouched;
// under the model's own tolerances (0.01 gap, 0.001 fit).
//
//   CleanCube()            the closed unit cube on typed planes
//   DriftedCube(i, d)      the same, edge i's curve moved by d off its faces
//                          (its ends off its vertices)
//   SeamCylinder(d)        one face on the full cylinder of radius 2 about z,
//                          heights 0 to 1, its loop using the seam edge at
//                          (2, 0, z) on both sides; the seam's curve moved
//                          by d (0: clean)
//   HalfSphere(p)          the upper half sphere of radius 1 (u about z, v
//                          from the equator to the pole, both over [0, 1])
//                          bounded by the equator, cut along the meridian
//                          y = 0, x > 0 up to a degenerate edge at the pole
//                          (0, 0, 1); the pole vertex put at p (the pole:
//                          clean)
//   SplinePair(g)          two bicubic faces over x in [0, 1] and [1, 2],
//                          y in [0, 1], bulging up inside, sharing the line
//                          edge x = 1, z = 0; the first face's side x = 1
//                          rises to 3/4 g in its middle, off the edge
//                          (g = 0: clean)
//   CurvePoint(e, s)       the point of an edge's curve at s in [0, 1]
//   Archive()              what the body's comp rep writes
//   MeasureHealMarks()     the marks the healers keep of what they measure,
//                          made beforehand
#ifndef HEAL_FIXTURE_TEST_SUPPORT_H
#define HEAL_FIXTURE_TEST_SUPPORT_H

#include "vuq_heal/primitives/G1PairTestSupport.h"
#include "vuq_heal/primitives/HealEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace healtest {

class HealBodyFixture : public HealEdgeFixture {
protected:
    // The model's own tolerances: 0.01 the gap an edge may have (model
    // tolerance 0), 0.001 the fitting tolerance (model tolerance 2).
    void SetUp() override
    {
        HealEdgeFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // The cube's edges: 0..3 the bottom square, 4..7 the top, 8..11 upright
    // (as AddCube numbers them).
    axtest::BrepHandles& CleanCube() { return Cube(); }

    axtest::BrepHandles& DriftedCube(size_t iEdge, const P3& d)
    {
        Cube();
        Drift(m_zCube.vEdge.at(iEdge), d);
        return m_zCube;
    }

    const fptest::SeamCylinder& SeamCylinder(const P3& d = {0, 0, 0})
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCylinder = fptest::AddSeamCylinder(b, 2.0);
        if (d[0] != 0 || d[1] != 0 || d[2] != 0)
            Drift(m_zCylinder.pSeam, d);
        return m_zCylinder;
    }

    // Vertices: 0 on the equator at (1, 0, 0), 1 the pole; edges: 0 the
    // equator, 1 the meridian, 2 the degenerate pole edge.
    struct Sphere {
        std::vector<AX_ELEMENT*> vVertex;
        std::vector<AX_ELEMENT*> vEdge;
        AX_ELEMENT* pFace = nullptr;
        AX_ELEMENT* Pole() const { return vVertex.at(1); }
    };

    const Sphere& HalfSphere(const P3& p = {0, 0, 1})
    {
        const double q = 1.0, t = 1.0;
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        Sphere& z = m_zSphere;
        z.vVertex = {b.AddVertex({1, 0, 0}), b.AddVertex({0, 0, 1})};
        z.vEdge = {b.AddLineEdge(z.vVertex[0], z.vVertex[0]), b.AddLineEdge(z.vVertex[0], z.vVertex[1]),
                   b.AddLineEdge(z.vVertex[1], z.vVertex[1])};
        fptest::SetEdgeCurve(z.vEdge[0], geotest::Arc({0, 0, 0}, 1.0, 0, 2 * uvtest::PI, 4));
        fptest::SetEdgeCurve(z.vEdge[1], geotest::CurvePtr(uvtest::Meridian(1.0)));
        AX_ELEMENT* pCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(z.vEdge[2], &pCurve));
        EXPECT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        geotest::SurfacePtr pzSurface = bftest::Revolved(0, 0, 1.0, 0, 0.5 * uvtest::PI, 1);
        pzSurface->vpolflg = 2;
        z.pFace = fptest::AddFaceOnSurface(b, pShell, std::move(pzSurface),
                                           {{z.vEdge[0], 1, {0, 0}, {t, 0}, 1},
                                            {z.vEdge[1], 1, {t, 0}, {t, q}, 4},
                                            {z.vEdge[2], 1, {t, q}, {0, q}, 2},
                                            {z.vEdge[1], -1, {0, 0}, {0, q}, 3}});
        if (p != P3{0, 0, 1}) {
            EXPECT_EQ(0, ax_ReplaceVertexGeometry(z.Pole(), p.data()));
        }
        return z;
    }

    // Vertices (0,0) (1,0) (1,1) (0,1) (2,0) (2,1) at z = 0; edges 0 (0,0)-(1,0),
    // 1 the shared (1,0)-(1,1), 2 (0,1)-(1,1), 3 (0,0)-(0,1), 4 (1,0)-(2,0),
    // 5 (2,0)-(2,1), 6 (2,1)-(1,1); u along x, v along y on both faces.
    struct Pair {
        std::vector<AX_ELEMENT*> vVertex;
        std::vector<AX_ELEMENT*> vEdge;
        AX_ELEMENT* pFace = nullptr;   // x in [0, 1], the one off the edge
        AX_ELEMENT* pOther = nullptr;  // x in [1, 2]
        AX_ELEMENT* Shared() const { return vEdge.at(1); }
    };

    const Pair& SplinePair(double g = 0.0)
    {
        using Z4 = g1test::Z4;
        const double h = 0.1;
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        Pair& z = m_zPair;
        z.vVertex.clear();
        for (const P3& p : std::vector<P3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}})
            z.vVertex.push_back(b.AddVertex(p));
        const auto& v = z.vVertex;
        z.vEdge = {b.AddLineEdge(v[0], v[1]), b.AddLineEdge(v[1], v[2]), b.AddLineEdge(v[3], v[2]),
                   b.AddLineEdge(v[0], v[3]), b.AddLineEdge(v[1], v[4]), b.AddLineEdge(v[4], v[5]),
                   b.AddLineEdge(v[5], v[2])};
        const auto& e = z.vEdge;
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        z.pFace = fptest::AddFaceOnSurface(
            b, pShell, geotest::SurfacePtr(g1test::Patch({Z4{0, 0, 0, 0}, Z4{0, h, h, 0}, Z4{0, h, h, 0}, Z4{0, g, g, 0}})),
            {{e[0], 1, {0, 0}, {1, 0}, 1}, {e[1], 1, {1, 0}, {1, 1}, 4}, {e[2], -1, {0, 1}, {1, 1}, 2},
             {e[3], -1, {0, 0}, {0, 1}, 3}});
        z.pOther = fptest::AddFaceOnSurface(
            b, pShell,
            geotest::SurfacePtr(g1test::Patch({Z4{0, 0, 0, 0}, Z4{0, h, h, 0}, Z4{0, h, h, 0}, Z4{0, 0, 0, 0}}, 1.0)),
            {{e[4], 1, {0, 0}, {1, 0}, 1}, {e[5], 1, {1, 0}, {1, 1}, 4}, {e[6], 1, {1, 1}, {0, 1}, 2},
             {e[1], -1, {0, 0}, {0, 1}, 3}});
        return z;
    }

    axtest::BrepArchiveBytes Archive() const { return axtest::BodyArchive(m_pzBody); }

    // The healers keep what they measure as marks: the gap marks of the
    // uv-curves and the vertex-surface gaps of each vertex on its faces.
    // Measured beforehand, a healer that changes nothing leaves the archive
    // as it was.
    void MeasureHealMarks() const
    {
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_EDGE))
            EXPECT_EQ(0, ax_MarkEdgeSurfGap(pEdge));
        for (AX_ELEMENT* pVertex : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_VERTEX)) {
            int n = 0;
            AX_ELEMENT** apzFace = nullptr;
            EXPECT_EQ(0, ax_GetVertexAllFace(pVertex, &n, &apzFace));
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(0, ax_GetVertexSurfGap2(pVertex, apzFace[i], nullptr, nullptr));
            void* pv = apzFace;
            ax_free(&pv);
        }
    }

    // The point of the edge's curve at s in [0, 1] over its range.
    static P3 CurvePoint(AX_ELEMENT* pEdge, double s)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        P3 p = {-9, -9, -9};
        if (pz == nullptr)
            return p;
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        const double adTol[2] = {1e-7, 1e-14};
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, t0 + s * (t1 - t0), pz, p.data(), nullptr, nullptr));
        return p;
    }

    static P3 At(AX_ELEMENT* pVertex)
    {
        P3 p = {-9, -9, -9};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }

    fptest::SeamCylinder m_zCylinder;
    Sphere m_zSphere;
    Pair m_zPair;
};

} // namespace healtest

#endif
