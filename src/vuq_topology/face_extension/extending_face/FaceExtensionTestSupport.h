// Test support of the face extension: a body in a model with the B-rep
// test tolerances (model tolerance 0 = 0.01) and its calculation
// tolerances, with vertices and edges on given curves, and the surfaces of
// the seam tests.
//
//   Vertex(p)            a new vertex of the body at p (RenewBuilder once
//                        an operation deleted elements made before).
//   Edge(a, b, curve)    a new edge from vertex a to vertex b on the curve
//                        (a straight line when none is given).
//   CylinderArc(a0, a1, z)  the arc of the radius-2 cylinder about the z
//                        axis at height z from angle a0 to a1 (radians).
//   TubeArcAt90(b0, b1)  on the torus, the arc about the tube in the plane
//                        x = 0 (angle 90 degrees about the axis) from tube
//                        angle b0 to b1.
//   Polyline(points)     the order-2 curve through the points, one span
//                        each, over [0, number of spans].
//   Square(o, d, hole)   a planar face in the plane z = o[2], the square of
//                        side d from corner o with its loop counter-
//                        clockwise from o (edges along +x, +y, -x, -y), and
//                        with a square hole of side d / 2 at its centre
//                        when asked; the edges in vEdge, outer first.
//   PlanarFace(uses)     a planar face with one loop of the given edge uses
//                        on a plane ten times its size around it, normal
//                        by the loop's turning (counter-clockwise seen
//                        from the normal's side).
//   Polygon(points)      the same on new vertices and edges, the edges in
//                        loop order (edge i from point i to point i + 1).
//   Torus()              the torus of seamtest::FullTorus(3, 1): closed in
//                        u about the z axis and in v about the tube, both
//                        seams at angle 0.
#ifndef FACE_EXTENSION_TEST_SUPPORT_H
#define FACE_EXTENSION_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_seam/SeamTestSupport.h"

#include <cmath>
#include <vector>

namespace fetest {

class FaceExtensionFixture : public fptest::CurvedFacesFixture {
protected:
    void SetUp() override
    {
        fptest::CurvedFacesFixture::SetUp();
        m_pzBody = NewBody();
        m_pzBuilder = std::make_unique<axtest::BrepBodyBuilder>(m_pzBody);
    }
    void TearDown() override
    {
        m_pzBuilder.reset();
        fptest::CurvedFacesFixture::TearDown();
    }

    // The number of faces of an edge.
    static int FaceCount(AX_ELEMENT* pzEdge)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    // The edges of a face's loops.
    static std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pzFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFace(pzFace, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // A new builder on the body: the old one must not be used once an
    // operation deleted elements it made.
    void RenewBuilder() { m_pzBuilder = std::make_unique<axtest::BrepBodyBuilder>(m_pzBody); }
    AX_ELEMENT* Vertex(const axtest::BrepPoint3& p) { return m_pzBuilder->AddVertex(p); }
    AX_ELEMENT* Edge(AX_ELEMENT* pA, AX_ELEMENT* pB, geotest::CurvePtr pzCurve = nullptr)
    {
        AX_ELEMENT* pEdge = m_pzBuilder->AddLineEdge(pA, pB);
        if (pzCurve)
            fptest::SetEdgeCurve(pEdge, std::move(pzCurve));
        return pEdge;
    }
    static geotest::CurvePtr CylinderArc(double a0, double a1, double z)
    {
        const int nSeg = std::max(1, static_cast<int>(std::ceil(std::fabs(a1 - a0) / (M_PI / 2) - 1e-9)));
        return geotest::Arc({0, 0, z}, kR, a0, a1, nSeg);
    }
    static axtest::BrepPoint3 OnCylinder(double a, double z) { return {kR * std::cos(a), kR * std::sin(a), z}; }
    static geotest::SurfacePtr Torus() { return seamtest::FullTorus(3.0, 1.0); }
    // The torus point at angle a about the axis and b about the tube.
    static axtest::BrepPoint3 OnTorus(double a, double b)
    {
        const double rr = 3.0 + std::cos(b);
        return {rr * std::cos(a), rr * std::sin(a), std::sin(b)};
    }

    static geotest::CurvePtr TubeArcAt90(double b0, double b1)
    {
        std::vector<std::array<double, 3>> vArc;
        std::vector<double> vKnot;
        geotest::ArcNet({3.0, 0, 0}, 1.0, b0, b1, 1, &vArc, &vKnot);
        std::vector<double> v;
        for (const auto& p : vArc)
            v.insert(v.end(), {0.0, p[0], p[1], p[2]});
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, static_cast<int>(vArc.size()), v.data(), vKnot.data(), 3, 1, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return geotest::CurvePtr(pz);
    }

    static geotest::CurvePtr Polyline(const std::vector<axtest::BrepPoint3>& vp)
    {
        std::vector<double> vCpnt, vKnot{0.0};
        for (size_t i = 0; i < vp.size(); ++i) {
            vCpnt.insert(vCpnt.end(), {vp[i][0], vp[i][1], vp[i][2], 1.0});
            vKnot.push_back(static_cast<double>(i));
        }
        vKnot.push_back(static_cast<double>(vp.size() - 1));
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, static_cast<int>(vp.size()), vCpnt.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return geotest::CurvePtr(pz);
    }

    struct SquareFace {
        AX_ELEMENT* pFace = nullptr;
        std::vector<AX_ELEMENT*> vVertex, vEdge;
    };
    SquareFace Square(const axtest::BrepPoint3& o, double d, bool bHole)
    {
        SquareFace z;
        // The plane reaches well beyond the face, so that curves leaving
        // the face keep their own UV image.
        const double dSize = 10.0 * d;
        const axtest::BrepPoint3 c = {o[0] - 4.5 * d, o[1] - 4.5 * d, o[2]};
        auto uv = [&](AX_ELEMENT* pV) {
            const axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(pV);
            return std::array<double, 2>{(p[0] - c[0]) / dSize, (p[1] - c[1]) / dSize};
        };
        auto ring = [&](double x0, double y0, double s, int iSense) {
            std::vector<AX_ELEMENT*> vV;
            for (const auto& k : {std::make_pair(0, 0), std::make_pair(1, 0), std::make_pair(1, 1), std::make_pair(0, 1)})
                vV.push_back(Vertex({x0 + k.first * s, y0 + k.second * s, o[2]}));
            std::vector<fptest::UvcUse> vUse;
            for (int i = 0; i < 4; ++i) {
                AX_ELEMENT* pE = Edge(vV[i], vV[(i + 1) % 4]);
                z.vEdge.push_back(pE);
                vUse.push_back({pE, iSense, uv(vV[i]), uv(vV[(i + 1) % 4]), 0});
            }
            z.vVertex.insert(z.vVertex.end(), vV.begin(), vV.end());
            if (iSense < 0)
                vUse = {vUse[3], vUse[2], vUse[1], vUse[0]};
            return vUse;
        };
        const std::vector<fptest::UvcUse> vOuter = ring(o[0], o[1], d, 1);
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        z.pFace = fptest::AddFaceOnSurface(*m_pzBuilder, pShell, geotest::Plane(c, {dSize, 0, 0}, {0, dSize, 0}),
                                           vOuter);
        if (bHole)
            seamtest::AddLoop(*m_pzBuilder, z.pFace, ring(o[0] + d / 4, o[1] + d / 4, d / 2, -1));
        return z;
    }

    AX_ELEMENT* PlanarFace(const std::vector<axtest::BrepEdgeUse>& vUses, AX_ELEMENT* pShell = nullptr)
    {
        using P = axtest::BrepPoint3;
        using B = axtest::BrepBodyBuilder;
        auto Minus = [](const P& a, const P& b) { return P{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
        auto Dot = [](const P& a, const P& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
        std::vector<P> vp;
        for (const axtest::BrepEdgeUse& use : vUses) {
            AX_ELEMENT *pA = nullptr, *pB = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(use.pEdge, &pA, &pB));
            vp.push_back(B::PointOf(use.iSense > 0 ? pA : pB));
        }
        P n{0, 0, 0};  // Newell's normal
        double dExtent = 0;
        for (size_t i = 0; i < vp.size(); ++i) {
            const P& a = vp[i];
            const P& b = vp[(i + 1) % vp.size()];
            n[0] += (a[1] - b[1]) * (a[2] + b[2]);
            n[1] += (a[2] - b[2]) * (a[0] + b[0]);
            n[2] += (a[0] - b[0]) * (a[1] + b[1]);
            dExtent = std::max(dExtent, std::sqrt(Dot(Minus(a, vp[0]), Minus(a, vp[0]))));
        }
        auto unit = [](P v) {
            const double d = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            return P{v[0] / d, v[1] / d, v[2] / d};
        };
        n = unit(n);
        const P du = unit(Minus(vp[1], vp[0]));
        const P dv{n[1] * du[2] - n[2] * du[1], n[2] * du[0] - n[0] * du[2], n[0] * du[1] - n[1] * du[0]};
        const double dSize = 10.0 * dExtent;
        const P c{vp[0][0] - 0.5 * dSize * (du[0] + dv[0]), vp[0][1] - 0.5 * dSize * (du[1] + dv[1]),
                  vp[0][2] - 0.5 * dSize * (du[2] + dv[2])};
        auto uv = [&](AX_ELEMENT* pV) {
            const P d = Minus(B::PointOf(pV), c);
            return std::array<double, 2>{Dot(d, du) / dSize, Dot(d, dv) / dSize};
        };
        std::vector<fptest::UvcUse> vUvc;
        for (const axtest::BrepEdgeUse& use : vUses) {
            AX_ELEMENT *pA = nullptr, *pB = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(use.pEdge, &pA, &pB));
            vUvc.push_back({use.pEdge, use.iSense, uv(pA), uv(pB), 0});
        }
        if (pShell == nullptr)
            pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        return fptest::AddFaceOnSurface(
            *m_pzBuilder, pShell,
            geotest::Plane(c, {dSize * du[0], dSize * du[1], dSize * du[2]}, {dSize * dv[0], dSize * dv[1], dSize * dv[2]}),
            vUvc);
    }
    struct PolygonFace {
        AX_ELEMENT* pFace = nullptr;
        std::vector<AX_ELEMENT*> vVertex, vEdge;
    };
    PolygonFace Polygon(const std::vector<axtest::BrepPoint3>& vp)
    {
        PolygonFace z;
        for (const auto& p : vp)
            z.vVertex.push_back(Vertex(p));
        std::vector<axtest::BrepEdgeUse> vUses;
        for (size_t i = 0; i < vp.size(); ++i) {
            z.vEdge.push_back(Edge(z.vVertex[i], z.vVertex[(i + 1) % vp.size()]));
            vUses.push_back({z.vEdge.back(), 1});
        }
        z.pFace = PlanarFace(vUses);
        return z;
    }

    std::unique_ptr<axtest::BrepBodyBuilder> m_pzBuilder;
};

} // namespace fetest

#endif
