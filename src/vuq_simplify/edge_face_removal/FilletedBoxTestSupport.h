// Test support of face removal: the box [0, 2] x [0, 1] x [0, 1] whose
// edge along x at y = 1, z = 1 is rounded by a fillet of radius f, built
// by the B-rep factory: the fillet is a quarter cylinder about the line
// y = z = 1 - f (u the angle from +y towards +z, v along x), the two end
// faces are plane patches bounded by four lines and the fillet's arc, the
// other faces plane patches. One closed shell of one volume with outward
// normals; volume 2 - (1 - pi / 4) f^2 2.
#ifndef FILLETED_BOX_TEST_SUPPORT_H
#define FILLETED_BOX_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"

#include <algorithm>

namespace rmfillet {

using rmdrill::P3;
using rmdrill::Use;

const double L = 2.0;

class FilletedBoxBuilder {
public:
    explicit FilletedBoxBuilder(_AX_BODY* pzBody) : m_zBuilder(pzBody) {}

    // The fillet face.
    AX_ELEMENT* Build(double f)
    {
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const double e = 1 - f;
        // The arcs at both ends, from angle 0 (y = 1) to 90 degrees (z = 1).
        AX_ELEMENT* pArc0 = Arc(0.0, f);
        AX_ELEMENT* pArc1 = Arc(L, f);
        const P3 A0 = {0, 1, e}, B0 = {0, e, 1}, A1 = {L, 1, e}, B1 = {L, e, 1};

        // The fillet, straight in (u, v): arc at x = 0, top line, arc at x = L
        // backwards, line at y = 1 backwards.
        std::vector<Use> vFillet = {{pArc0, 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                                    Line(B0, B1, {1, 0}, {1, 1}),
                                    {pArc1, -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                                    Line(A1, A0, {0, 1}, {0, 0})};
        AX_ELEMENT* pFillet = Face(Cylinder(f).get(), vFillet, {});

        // x = 0, normal -x: (u, v) = (z, y); the arc runs there from angle
        // 90 back to 0, as the UV circle of centre (e, e), radius f, from 0
        // to 90 degrees.
        PlaneFace({0, 0, 0}, {0, 0, 1}, {0, 1, 0},
                  {Seg(B0, A0, pArc0, -1, ArcUv(pArc0, -1, e, f, 0.0, 0.5 * M_PI)), Seg({0, 1, e}, {0, 1, 0}),
                   Seg({0, 1, 0}, {0, 0, 0}), Seg({0, 0, 0}, {0, 0, 1}), Seg({0, 0, 1}, B0)});
        // x = L, normal +x: (u, v) = (y, z); the arc runs from 0 to 90.
        PlaneFace({L, 0, 0}, {0, 1, 0}, {0, 0, 1},
                  {Seg(A1, B1, pArc1, 1, ArcUv(pArc1, 1, e, f, 0.0, 0.5 * M_PI)), Seg(B1, {L, 0, 1}),
                   Seg({L, 0, 1}, {L, 0, 0}), Seg({L, 0, 0}, {L, 1, 0}), Seg({L, 1, 0}, A1)});
        // Top (to y = e), back (to z = e), front, bottom.
        PlaneFace({0, 0, 1}, {L, 0, 0}, {0, e, 0},
                  {Seg({0, 0, 1}, {L, 0, 1}), Seg({L, 0, 1}, B1), Seg(B1, B0), Seg(B0, {0, 0, 1})});
        PlaneFace({0, 1, 0}, {0, 0, e}, {L, 0, 0},
                  {Seg({0, 1, 0}, A0), Seg(A0, A1), Seg(A1, {L, 1, 0}), Seg({L, 1, 0}, {0, 1, 0})});
        PlaneFace({0, 0, 0}, {L, 0, 0}, {0, 0, 1},
                  {Seg({0, 0, 0}, {L, 0, 0}), Seg({L, 0, 0}, {L, 0, 1}), Seg({L, 0, 1}, {0, 0, 1}),
                   Seg({0, 0, 1}, {0, 0, 0})});
        PlaneFace({0, 0, 0}, {0, 1, 0}, {L, 0, 0},
                  {Seg({0, 0, 0}, {0, 1, 0}), Seg({0, 1, 0}, {L, 1, 0}), Seg({L, 1, 0}, {L, 0, 0}),
                   Seg({L, 0, 0}, {0, 0, 0})});
        return pFillet;
    }

    // The same box rounded by a quarter ellipse of semi-axis fy along y and
    // fz along z about y = 1 - fy, z = 1 - fz: tangent to both faces, no
    // circle unless fy = fz. Volume 2 - (1 - pi / 4) fy fz 2.
    AX_ELEMENT* BuildElliptic(double fy, double fz)
    {
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const double cy = 1 - fy, cz = 1 - fz;
        const P3 A0 = {0, 1, cz}, B0 = {0, cy, 1}, A1 = {L, 1, cz}, B1 = {L, cy, 1};
        const Ellipse z{cy, cz, fy, fz};
        AX_ELEMENT* pArc0 = EllipseEdge(z, 0.0, A0, B0);
        AX_ELEMENT* pArc1 = EllipseEdge(z, L, A1, B1);
        std::vector<Use> vFillet = {{pArc0, 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                                    Line(B0, B1, {1, 0}, {1, 1}),
                                    {pArc1, -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                                    Line(A1, A0, {0, 1}, {0, 0})};
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        EllipseNet(cy, cz, fy, fz, 0.0, 0.5 * M_PI, &vNet, &vKnot);
        AX_ELEMENT* pFillet = Face(geotest::SweptAlongX(vNet, vKnot, 0.0, L).get(), vFillet, {});
        PlaneFace({0, 0, 0}, {0, 0, 1}, {0, 1, 0},
                  {Seg(B0, A0, pArc0, -1, EllipseUv(pArc0, -1, z)), Seg(A0, {0, 1, 0}), Seg({0, 1, 0}, {0, 0, 0}),
                   Seg({0, 0, 0}, {0, 0, 1}), Seg({0, 0, 1}, B0)});
        PlaneFace({L, 0, 0}, {0, 1, 0}, {0, 0, 1},
                  {Seg(A1, B1, pArc1, 1, EllipseUv(pArc1, 1, z)), Seg(B1, {L, 0, 1}), Seg({L, 0, 1}, {L, 0, 0}),
                   Seg({L, 0, 0}, {L, 1, 0}), Seg({L, 1, 0}, A1)});
        PlaneFace({0, 0, 1}, {L, 0, 0}, {0, cy, 0},
                  {Seg({0, 0, 1}, {L, 0, 1}), Seg({L, 0, 1}, B1), Seg(B1, B0), Seg(B0, {0, 0, 1})});
        PlaneFace({0, 1, 0}, {0, 0, cz}, {L, 0, 0},
                  {Seg({0, 1, 0}, A0), Seg(A0, A1), Seg(A1, {L, 1, 0}), Seg({L, 1, 0}, {0, 1, 0})});
        PlaneFace({0, 0, 0}, {L, 0, 0}, {0, 0, 1},
                  {Seg({0, 0, 0}, {L, 0, 0}), Seg({L, 0, 0}, {L, 0, 1}), Seg({L, 0, 1}, {0, 0, 1}),
                   Seg({0, 0, 1}, {0, 0, 0})});
        PlaneFace({0, 0, 0}, {0, 1, 0}, {L, 0, 0},
                  {Seg({0, 0, 0}, {0, 1, 0}), Seg({0, 1, 0}, {L, 1, 0}), Seg({L, 1, 0}, {L, 0, 0}),
                   Seg({L, 0, 0}, {0, 0, 0})});
        return pFillet;
    }

protected:  // the pieces, for builders of other rounded blocks
    // A quarter ellipse of the (y, z) section: centre and semi-axes.
    struct Ellipse {
        double cy, cz, ry, rz;
    };
    // The rational net of the ellipse (cu + ru cos a, cv + rv sin a), a0 to
    // a1: the unit circle's net stretched, which keeps it exact.
    static void EllipseNet(double cu, double cv, double ru, double rv, double a0, double a1,
                           std::vector<std::array<double, 3>>* pvNet, std::vector<double>* pvKnot)
    {
        geotest::ArcNet({0, 0, 0}, 1.0, a0, a1, 1, pvNet, pvKnot);
        for (auto& p : *pvNet)
            p = {cu * p[2] + ru * p[0], cv * p[2] + rv * p[1], p[2]};
    }
    // An edge from a to b on the rational net of (y, z, weight) points, at x.
    AX_ELEMENT* NetEdge(const std::vector<std::array<double, 3>>& vNet, const std::vector<double>& vKnot, double x,
                        const P3& a, const P3& b)
    {
        std::vector<double> v;
        for (const auto& p : vNet)
            v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz));
        AX_ELEMENT* pEdge = m_zFactory.CreateEdge(pz, Vertex(a), Vertex(b), nullptr);
        nwFreNbs(&pz);
        return pEdge;
    }
    AX_ELEMENT* EllipseEdge(const Ellipse& z, double x, const P3& a, const P3& b)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        EllipseNet(z.cy, z.cz, z.ry, z.rz, 0.0, 0.5 * M_PI, &vNet, &vKnot);
        return NetEdge(vNet, vKnot, x, a, b);
    }
    // Its UV curve on an end face, running as the edge does: in (z, y)
    // (iDirection -1) the section angle t is the UV angle 90 - t.
    static Use EllipseUv(AX_ELEMENT* pArc, int iDirection, const Ellipse& z)
    {
        std::vector<std::array<double, 3>> vNet;
        Use u{pArc, iDirection, 3, {}, {}};
        if (iDirection < 0)
            EllipseNet(z.cz, z.cy, z.rz, z.ry, 0.5 * M_PI, 0.0, &vNet, &u.vKnot);
        else
            EllipseNet(z.cy, z.cz, z.ry, z.rz, 0.0, 0.5 * M_PI, &vNet, &u.vKnot);
        for (const auto& p : vNet)
            u.vCpnt.insert(u.vCpnt.end(), {p[0], p[1], 0.0, p[2]});
        return u;
    }
    // One side of a plane face: a line between corners, or an arc edge
    // with its use and UV curve.
    struct Side {
        P3 p, q;
        AX_ELEMENT* pArc;
        Use zArcUse;
    };
    static Side Seg(const P3& p, const P3& q) { return {p, q, nullptr, {nullptr, 0, 0, {}, {}}}; }
    static Side Seg(const P3& p, const P3& q, AX_ELEMENT* pArc, int, const Use& u) { return {p, q, pArc, u}; }

    AX_ELEMENT* Vertex(const P3& p) { return m_zWeld.Vertex(p); }
    std::pair<AX_ELEMENT*, int> LineEdge(const P3& p, const P3& q) { return m_zWeld.Edge(p, q); }
    // The use of the line p -> q with its UV line from a to b (given in
    // the loop's direction).
    Use Line(const P3& p, const P3& q, std::array<double, 2> a, std::array<double, 2> b)
    {
        const std::pair<AX_ELEMENT*, int> e = LineEdge(p, q);
        if (e.second < 0)
            std::swap(a, b);
        return {e.first, e.second, 2, {a[0], a[1], 0, 1, b[0], b[1], 0, 1}, {0, 0, 1, 1}};
    }
    // The arc of radius f about y = z = 1 - f at x, angle 0 to 90 degrees.
    AX_ELEMENT* Arc(double x, double f)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({1 - f, 1 - f, 0}, f, 0.0, 0.5 * M_PI, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const auto& p : vNet)
            v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz));
        const P3 a = {x, 1, 1 - f}, b = {x, 1 - f, 1};
        AX_ELEMENT* pEdge = m_zFactory.CreateEdge(pz, Vertex(a), Vertex(b), nullptr);
        nwFreNbs(&pz);
        return pEdge;
    }
    // The arc's UV curve in a plane face whose (u, v) is (z, y) (iDirection
    // -1) or (y, z) (1): a circle of centre (e, e) and radius f, running as
    // the edge does.
    static Use ArcUv(AX_ELEMENT* pArc, int iDirection, double e, double f, double a0, double a1)
    {
        std::vector<std::array<double, 3>> vNet;
        Use u{pArc, iDirection, 3, {}, {}};
        // In (z, y) the edge's angle t is the UV angle 90 - t.
        if (iDirection < 0)
            geotest::ArcNet({e, e, 0}, f, 0.5 * M_PI - a0, 0.5 * M_PI - a1, 1, &vNet, &u.vKnot);
        else
            geotest::ArcNet({e, e, 0}, f, a0, a1, 1, &vNet, &u.vKnot);
        for (const auto& p : vNet)
            u.vCpnt.insert(u.vCpnt.end(), {p[0], p[1], 0.0, p[2]});
        return u;
    }
    static geotest::SurfacePtr Cylinder(double f)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({1 - f, 1 - f, 0}, f, 0.0, 0.5 * M_PI, 1, &vNet, &vKnot);
        return geotest::SweptAlongX(vNet, vKnot, 0.0, L);
    }
    // A circle of the (y, z) section and the angles its face spans: the
    // arc edges, UV curves and cylinders of other rounded sections.
    struct Circle {
        double cy, cz, r, a0, a1;
    };
    static void Net(double cu, double cv, double r, double a0, double a1, std::vector<std::array<double, 3>>* pvNet,
                    std::vector<double>* pvKnot)
    {
        geotest::ArcNet({cu, cv, 0}, r, a0, a1, 1, pvNet, pvKnot);
    }
    AX_ELEMENT* ArcEdge(const Circle& z, double x, const P3& a, const P3& b)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        Net(z.cy, z.cz, z.r, z.a0, z.a1, &vNet, &vKnot);
        return NetEdge(vNet, vKnot, x, a, b);
    }
    // The arc's UV curve on an end face, running as the edge does: in
    // (z, y) (iDirection -1) the section angle t is the UV angle 90 - t.
    static Use PlaneArc(AX_ELEMENT* pArc, int iDirection, const Circle& z)
    {
        std::vector<std::array<double, 3>> vNet;
        Use u{pArc, iDirection, 3, {}, {}};
        if (iDirection < 0)
            Net(z.cz, z.cy, z.r, 0.5 * M_PI - z.a0, 0.5 * M_PI - z.a1, &vNet, &u.vKnot);
        else
            Net(z.cy, z.cz, z.r, z.a0, z.a1, &vNet, &u.vKnot);
        for (const auto& p : vNet)
            u.vCpnt.insert(u.vCpnt.end(), {p[0], p[1], 0.0, p[2]});
        return u;
    }
    static geotest::SurfacePtr CylinderOf(const Circle& z)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        Net(z.cy, z.cz, z.r, z.a0, z.a1, &vNet, &vKnot);
        return geotest::SweptAlongX(vNet, vKnot, 0.0, L);
    }
    AX_ELEMENT* Face(const NF_SURFACE* pzSurface, const std::vector<Use>& vUse, const std::vector<int>&)
    {
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> vDirection, vBoundary;
        for (const Use& u : vUse) {
            vEdge.push_back(u.pEdge);
            vDirection.push_back(u.iDirection);
            vBoundary.push_back(0);
        }
        AX_ELEMENT* pFace = m_zFactory.CreateTrimmedFaceWithPrototype(pzSurface, static_cast<int>(vEdge.size()),
                                                                      vEdge.data(), vDirection.data(),
                                                                      vBoundary.data(), nullptr, nullptr);
        EXPECT_NE(nullptr, pFace);
        if (pFace == nullptr)
            return nullptr;
        rmdrill::AttachUvs(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), vUse);
        EXPECT_EQ(0, ax_addtfc(pFace, m_pShell, 1, nullptr));
        return pFace;
    }
    void PlaneFace(const P3& o, const P3& du, const P3& dv, const std::vector<Side>& vSide)
    {
        const auto Uv = [&](const P3& p) {
            std::array<double, 2> a{};
            double adLen[2] = {0, 0};
            for (int k = 0; k < 3; ++k) {
                adLen[0] += du[k] * du[k];
                adLen[1] += dv[k] * dv[k];
                a[0] += (p[k] - o[k]) * du[k];
                a[1] += (p[k] - o[k]) * dv[k];
            }
            a[0] /= adLen[0];
            a[1] /= adLen[1];
            return a;
        };
        std::vector<Use> vUse;
        for (const Side& s : vSide)
            vUse.push_back(s.pArc != nullptr ? s.zArcUse : Line(s.p, s.q, Uv(s.p), Uv(s.q)));
        // The patch spans the unit square and every UV point of the face,
        // so that a face reaching beyond o + du + dv still lies on it.
        double adBox[4] = {0, 1, 0, 1};
        for (const Use& u : vUse)
            for (size_t i = 0; i + 3 < u.vCpnt.size(); i += 4)
                for (int k = 0; k < 2; ++k) {
                    const double w = u.vCpnt[i + 3];
                    adBox[2 * k] = std::min(adBox[2 * k], u.vCpnt[i + k] / w);
                    adBox[2 * k + 1] = std::max(adBox[2 * k + 1], u.vCpnt[i + k] / w);
                }
        std::vector<double> vNet;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 3; ++k)
                    vNet.push_back(o[k] + adBox[i] * du[k] + adBox[2 + j] * dv[k]);
        std::vector<double> vHomogeneous;
        for (size_t i = 0; i < vNet.size(); i += 3)
            vHomogeneous.insert(vHomogeneous.end(), {vNet[i], vNet[i + 1], vNet[i + 2], 1.0});
        const double adUKnot[4] = {adBox[0], adBox[0], adBox[1], adBox[1]};
        const double adVKnot[4] = {adBox[2], adBox[2], adBox[3], adBox[3]};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, vHomogeneous.data(), adUKnot, adVKnot, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 0);
        geotest::SurfacePtr pzPlane(pz);
        Face(pzPlane.get(), vUse, {});
    }

    axtest::BrepBodyBuilder m_zBuilder;
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pShell = nullptr;
};

}  // namespace rmfillet

#endif
