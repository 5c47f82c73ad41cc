// A filleted plate with n round through-holes in a row, built by the B-rep
// factory into a body: [0, n] x [0, 1] x [0, t] with t = 0.2, hole i of
// radius r = 0.2 about the vertical line through (i + 0.5, 0.5), and the
// edge along x at y = 1, z = t rounded by a fillet of radius f = 0.05: a
// quarter cylinder about y = 1 - f, z = t - f (u the angle from +y towards
// +z, v along x), whose arcs bound the two end faces. Each hole wall is one
// full-boundary face on a cylinder turning clockwise seen from +z (its
// normal points to the axis), with a seam edge and its two circles; the top
// and bottom take the circles as inner loops with their UV curves (the
// circles' affine images, ellipses); the other faces are plane patches. One
// closed shell of one volume with outward normals; volume
// n t (1 - pi r^2) - n (1 - pi / 4) f^2.
// No test macros: the benchmark of the fillet recognition uses it too.
#ifndef ROUND_HOLE_PLATE_TEST_SUPPORT_H
#define ROUND_HOLE_PLATE_TEST_SUPPORT_H

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_simplify/edge_face_removal/WeldedLinesTestSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include <array>
#include <cmath>
#include <vector>

namespace rhplate {

using P3 = std::array<double, 3>;

inline constexpr double ST_THICKNESS = 0.2;
inline constexpr double ST_RADIUS = 0.2;
inline constexpr double ST_FILLET = 0.05;

// A rational quadratic arc about c of radius r from angle a0 to a1 in
// nSeg pieces: homogeneous points (w x, w y, w) and knots.
inline void ArcNet(double cx, double cy, double r, double a0, double a1, int nSeg, std::vector<P3>* pv,
                   std::vector<double>* pvKnot)
{
    const double h = 0.5 * (a1 - a0) / nSeg, w = std::cos(h);
    pv->clear();
    for (int i = 0; i <= 2 * nSeg; ++i) {
        const double a = a0 + i * h, dR = i % 2 == 1 ? r / w : r, dW = i % 2 == 1 ? w : 1.0;
        pv->push_back({(cx + dR * std::cos(a)) * dW, (cy + dR * std::sin(a)) * dW, dW});
    }
    *pvKnot = {0, 0, 0};
    for (int i = 1; i < nSeg; ++i)
        pvKnot->insert(pvKnot->end(), {double(i) / nSeg, double(i) / nSeg});
    pvKnot->insert(pvKnot->end(), {1, 1, 1});
}

// A UV curve: homogeneous (w u, w v, 0, w) points, order and knots.
struct UvCurve {
    int iOrder;
    std::vector<double> vCpnt;
    std::vector<double> vKnot;
};

class RoundHolePlateBuilder {
public:
    explicit RoundHolePlateBuilder(_AX_BODY* pzBody) : m_pzBody(pzBody) {}

    // *pvHole (may be null) gets the hole walls in hole order; the fillet
    // face is Fillet() afterwards. False when a step failed.
    bool Build(int nHole, std::vector<AX_ELEMENT*>* pvHole)
    {
        if (nHole < 1)
            return false;
        m_pzShell = rmweld::NewVolumeShell(m_pzBody, m_zFactory);
        if (m_pzShell == nullptr || ax_GetTol(m_adTol) != 0)
            return false;
        const double n = nHole, t = ST_THICKNESS;
        std::vector<Inner> vTop, vBottom;
        for (int i = 0; i < nHole; ++i) {
            AX_ELEMENT* apzCircle[2] = {nullptr, nullptr};
            AX_ELEMENT* pzWall = Wall(i + 0.5, 0.5, apzCircle);
            if (pzWall == nullptr)
                return false;
            if (pvHole != nullptr)
                pvHole->push_back(pzWall);
            // Both plates use the circles against their direction; each UV
            // curve runs the way its edge does: the top circle
            // anticlockwise seen from +z, the bottom one clockwise.
            vTop.push_back({apzCircle[1], Ellipse(i + 0.5, 0.5, 0.0, 2.0 * M_PI, [n](double x, double y) {
                                return std::array<double, 2>{x / n, y};
                            })});
            vBottom.push_back({apzCircle[0], Ellipse(i + 0.5, 0.5, 0.0, -2.0 * M_PI, [n](double x, double y) {
                                   return std::array<double, 2>{y, x / n};
                               })});
        }
        const double f = ST_FILLET, e = 1.0 - f, g = t - f;
        // The arcs at both ends run from A (y = 1) to B (z = t).
        AX_ELEMENT* pzArc0 = Arc(0.0);
        AX_ELEMENT* pzArc1 = Arc(n);
        if (pzArc0 == nullptr || pzArc1 == nullptr)
            return false;
        const P3 A0 = {0, 1, g}, B0 = {0, e, t}, A1 = {n, 1, g}, B1 = {n, e, t};
        // x = 0, (u, v) = (z / t, y): the arc against its edge; x = n,
        // (u, v) = (y, z / t): the arc with it.
        const Use zArc0 = {pzArc0, -1, ArcUv([t](double y, double z) { return std::array<double, 2>{z / t, y}; })};
        const Use zArc1 = {pzArc1, 1, ArcUv([t](double y, double z) { return std::array<double, 2>{y, z / t}; })};
        m_pzFillet = FilletFace(pzArc0, pzArc1, A0, B0, A1, B1);
        const P3 O = {0, 0, 0}, X = {n, 0, 0}, Y = {0, 1, 0}, XY = {n, 1, 0};
        const P3 Z = {0, 0, t}, XZ = {n, 0, t};
        return m_pzFillet != nullptr &&
               Face(Z, {n, 0, 0}, {0, 1, 0}, {L(Z, XZ), L(XZ, B1), L(B1, B0), L(B0, Z)}, vTop) &&
               Face(O, {0, 1, 0}, {n, 0, 0}, {L(O, Y), L(Y, XY), L(XY, X), L(X, O)}, vBottom) &&
               Face(O, {n, 0, 0}, {0, 0, t}, {L(O, X), L(X, XZ), L(XZ, Z), L(Z, O)}, {}) &&
               Face(Y, {0, 0, t}, {n, 0, 0}, {L(Y, A0), L(A0, A1), L(A1, XY), L(XY, Y)}, {}) &&
               Face(O, {0, 0, t}, {0, 1, 0}, {L(O, Z), L(Z, B0), Side{{}, {}, zArc0}, L(A0, Y), L(Y, O)}, {}) &&
               Face(X, {0, 1, 0}, {0, 0, t}, {L(X, XY), L(XY, A1), Side{{}, {}, zArc1}, L(B1, XZ), L(XZ, X)}, {});
    }

    AX_ELEMENT* Fillet() const { return m_pzFillet; }

private:
    struct Inner {
        AX_ELEMENT* pzEdge;
        UvCurve zUv;
    };
    // One use of an edge in a loop with its UV curve.
    struct Use {
        AX_ELEMENT* pzEdge;
        int iDirection;
        UvCurve zUv;
    };
    // A side of a plane face: the line p -> q, or a given use.
    struct Side {
        P3 p, q;
        Use zUse;
    };
    static Side L(const P3& p, const P3& q) { return {p, q, {nullptr, 0, {}}}; }

    // The fillet's cross-section at x, from A (angle 0, y = 1) to B.
    AX_ELEMENT* Arc(double x)
    {
        std::vector<P3> vNet;
        std::vector<double> vKnot;
        ArcNet(1.0 - ST_FILLET, ST_THICKNESS - ST_FILLET, ST_FILLET, 0.0, 0.5 * M_PI, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const P3& p : vNet)
            v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
        NW_CURVE* pz = nullptr;
        if (nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz) != 0 || pz == nullptr)
            return nullptr;
        const P3 a = {x, 1.0, ST_THICKNESS - ST_FILLET}, b = {x, 1.0 - ST_FILLET, ST_THICKNESS};
        AX_ELEMENT* pzEdge = m_zFactory.CreateEdge(pz, m_zWeld.Vertex(a), m_zWeld.Vertex(b), nullptr);
        nwFreNbs(&pz);
        return pzEdge;
    }
    // The arc's UV curve in an end face, (y, z) mapped by fMap, running as
    // the edge does.
    template <class F>
    static UvCurve ArcUv(F fMap)
    {
        std::vector<P3> vNet;
        UvCurve z{3, {}, {}};
        ArcNet(1.0 - ST_FILLET, ST_THICKNESS - ST_FILLET, ST_FILLET, 0.0, 0.5 * M_PI, 1, &vNet, &z.vKnot);
        for (const P3& p : vNet) {
            const std::array<double, 2> uv = fMap(p[0] / p[2], p[1] / p[2]);
            z.vCpnt.insert(z.vCpnt.end(), {uv[0] * p[2], uv[1] * p[2], 0.0, p[2]});
        }
        return z;
    }
    // The quarter cylinder: arc at x = 0, the line B0 -> B1, the arc at
    // x = n backwards, the line A1 -> A0; straight in (u, v).
    AX_ELEMENT* FilletFace(AX_ELEMENT* pzArc0, AX_ELEMENT* pzArc1, const P3& A0, const P3& B0, const P3& A1,
                           const P3& B1)
    {
        const double n = A1[0];
        std::vector<P3> vNet;
        std::vector<double> vKnot;
        ArcNet(1.0 - ST_FILLET, ST_THICKNESS - ST_FILLET, ST_FILLET, 0.0, 0.5 * M_PI, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const P3& p : vNet)
            for (double x : {0.0, n})
                v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pzCylinder = nullptr;
        if (nfStNURB(3, 2, static_cast<int32_t>(vNet.size()), 2, v.data(), vKnot.data(), adV, &pzCylinder) != 0 ||
            pzCylinder == nullptr)
            return nullptr;
        pzCylinder->uclsflg = pzCylinder->vclsflg = 0;
        pzCylinder->upolflg = pzCylinder->vpolflg = 0;
        pzCylinder->uratflg = 1;
        pzCylinder->vratflg = 0;
        const auto UvLine = [](double a0, double a1, double b0, double b1) {
            return UvCurve{2, {a0, a1, 0, 1, b0, b1, 0, 1}, {0, 0, 1, 1}};
        };
        const std::pair<AX_ELEMENT*, int> eTop = m_zWeld.Edge(B0, B1);
        const std::pair<AX_ELEMENT*, int> eSide = m_zWeld.Edge(A1, A0);
        std::vector<Use> vUse = {
            {pzArc0, 1, UvLine(0, 0, 1, 0)},
            {eTop.first, eTop.second, eTop.second > 0 ? UvLine(1, 0, 1, 1) : UvLine(1, 1, 1, 0)},
            {pzArc1, -1, UvLine(0, 1, 1, 1)},
            {eSide.first, eSide.second, eSide.second > 0 ? UvLine(0, 1, 0, 0) : UvLine(0, 0, 0, 1)}};
        AX_ELEMENT* pzFace = UsesFace(pzCylinder, vUse);
        nfFreNbf(&pzCylinder);
        if (pzFace == nullptr || ax_addtfc(pzFace, m_pzShell, 1, nullptr) != 0)
            return nullptr;
        return pzFace;
    }
    // A face on the surface bounded by the uses (not yet in the shell).
    AX_ELEMENT* UsesFace(const NF_SURFACE* pzSurface, const std::vector<Use>& vUse)
    {
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> vDirection, vBoundary;
        std::vector<UvCurve> vUv;
        for (const Use& u : vUse) {
            if (u.pzEdge == nullptr)
                return nullptr;
            vEdge.push_back(u.pzEdge);
            vDirection.push_back(u.iDirection);
            vBoundary.push_back(0);
            vUv.push_back(u.zUv);
        }
        AX_ELEMENT* pzFace = m_zFactory.CreateTrimmedFaceWithPrototype(
            pzSurface, static_cast<int>(vEdge.size()), vEdge.data(), vDirection.data(), vBoundary.data(), nullptr,
            nullptr);
        AX_ELEMENT* pzLoop = nullptr;
        if (pzFace == nullptr || ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || !Attach(pzLoop, vUv))
            return nullptr;
        return pzFace;
    }

    // The circle of the hole about (cx, cy) from angle a0 to a1 mapped to UV.
    template <class F>
    static UvCurve Ellipse(double cx, double cy, double a0, double a1, F fMap)
    {
        std::vector<P3> vNet;
        UvCurve z{3, {}, {}};
        ArcNet(cx, cy, ST_RADIUS, a0, a1, 4, &vNet, &z.vKnot);
        for (const P3& p : vNet) {
            const std::array<double, 2> uv = fMap(p[0] / p[2], p[1] / p[2]);
            z.vCpnt.insert(z.vCpnt.end(), {uv[0] * p[2], uv[1] * p[2], 0.0, p[2]});
        }
        return z;
    }

    // The wall: a full cylinder from z = 0 to t, u clockwise from angle 0;
    // apzCircle gets the bottom and top circles.
    AX_ELEMENT* Wall(double cx, double cy, AX_ELEMENT* apzCircle[2])
    {
        std::vector<P3> vArc;
        std::vector<double> vKnot;
        ArcNet(cx, cy, ST_RADIUS, 0.0, -2.0 * M_PI, 4, &vArc, &vKnot);
        std::vector<double> v;
        for (const P3& p : vArc)
            for (double z : {0.0, ST_THICKNESS})
                v.insert(v.end(), {p[0], p[1], z * p[2], p[2]});
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pzCylinder = nullptr;
        if (nfStNURB(3, 2, static_cast<int32_t>(vArc.size()), 2, v.data(), vKnot.data(), adV, &pzCylinder) != 0 ||
            pzCylinder == nullptr)
            return nullptr;
        pzCylinder->uclsflg = 1;
        pzCylinder->vclsflg = 0;
        pzCylinder->upolflg = pzCylinder->vpolflg = 0;
        pzCylinder->uratflg = 1;
        pzCylinder->vratflg = 0;
        AX_ELEMENT* pzTSur = m_zFactory.CreateTSurfaceWithPrototype(pzCylinder, nullptr, nullptr);
        nfFreNbf(&pzCylinder);
        AX_ELEMENT* pzWall = nullptr;
        if (pzTSur == nullptr || ax_CreateFullBoundaryFace(m_adTol, pzTSur, &pzWall) != 0 || pzWall == nullptr)
            return nullptr;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzWall, &pzLoop) != 0 || pzLoop == nullptr)
            return nullptr;
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, &apzUvc) != 0)
            return nullptr;
        const bool bOk = nUvc == 4 && ax_GetUvcEdge(apzUvc[0], &apzCircle[0]) == 0 &&
                         ax_GetUvcEdge(apzUvc[2], &apzCircle[1]) == 0;
        void* pv = apzUvc;
        ax_free(&pv);
        if (!bOk || ax_addtfc(pzWall, m_pzShell, 1, nullptr) != 0)
            return nullptr;
        return pzWall;
    }

    // A plane face o + u du + v dv bounded by the sides, with the circles
    // as inner loops.
    bool Face(const P3& o, const P3& du, const P3& dv, const std::vector<Side>& vSide, const std::vector<Inner>& vInner)
    {
        const auto Uv = [&](const P3& p, double* adUv) { rmweld::PlaneUv(o, du, dv, p, adUv); };
        std::vector<double> vCpnt;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                vCpnt.insert(vCpnt.end(), {o[0] + i * du[0] + j * dv[0], o[1] + i * du[1] + j * dv[1],
                                           o[2] + i * du[2] + j * dv[2], 1.0});
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pzPlane = nullptr;
        if (nfStNURB(2, 2, 2, 2, vCpnt.data(), adKnot, adKnot, &pzPlane) != 0 || pzPlane == nullptr)
            return false;
        std::vector<Use> vUse;
        for (const Side& z : vSide) {
            if (z.zUse.pzEdge != nullptr) {
                vUse.push_back(z.zUse);
                continue;
            }
            // The UV line runs the way its edge does.
            const std::pair<AX_ELEMENT*, int> e = m_zWeld.Edge(z.p, z.q);
            double a[2], c[2];
            Uv(e.second > 0 ? z.p : z.q, a);
            Uv(e.second > 0 ? z.q : z.p, c);
            vUse.push_back({e.first, e.second, {2, {a[0], a[1], 0, 1, c[0], c[1], 0, 1}, {0, 0, 1, 1}}});
        }
        AX_ELEMENT* pzFace = UsesFace(pzPlane, vUse);
        nfFreNbf(&pzPlane);
        if (pzFace == nullptr)
            return false;
        for (const Inner& z : vInner) {
            const int iDirection = -1, iBoundary = 0;
            AX_ELEMENT* pzEdge = z.pzEdge;
            AX_ELEMENT* pzLoop = m_zFactory.CreateTrimLoop(pzFace, 1, &pzEdge, &iDirection, &iBoundary, nullptr);
            if (pzLoop == nullptr || !Attach(pzLoop, {z.zUv}))
                return false;
        }
        return ax_addtfc(pzFace, m_pzShell, 1, nullptr) == 0;
    }

    static bool Attach(AX_ELEMENT* pzLoop, const std::vector<UvCurve>& vUv)
    {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (pzLoop == nullptr || ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, &apzUvc) != 0)
            return false;
        bool bOk = nUvc == static_cast<int>(vUv.size());
        for (int i = 0; i < nUvc && bOk; ++i) {
            const UvCurve& u = vUv[static_cast<size_t>(i)];
            NW_CURVE* pz = nullptr;
            bOk = nwStNURB2(u.iOrder, static_cast<int32_t>(u.vCpnt.size() / 4), u.vCpnt.data(), u.vKnot.data(), 2,
                            u.iOrder > 2 ? 1 : 0, &pz) == 0 &&
                  pz != nullptr && ax_AttachUvcGeometry(apzUvc[i], pz, 1) == 0;
            if (pz != nullptr)
                nwFreNbs(&pz);
        }
        void* pv = apzUvc;
        ax_free(&pv);
        return bOk;
    }

    _AX_BODY* m_pzBody;
    double m_adTol[3] = {0, 0, 0};
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pzShell = nullptr;
    AX_ELEMENT* m_pzFillet = nullptr;
};

}  // namespace rhplate

#endif
