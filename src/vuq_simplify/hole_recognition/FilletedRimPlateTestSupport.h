// Test support of general hole recognition: the plate with a through slot,
// a square through hole and a pocket side by side (the layout of
// HolePlate), their corners rounded and their top rims rounded by fillets,
// built by the B-rep factory into one closed shell of one volume with
// outward normals.
//
// The plate is [0, L] x [0, D] x [0, H]. The openings, seen from above:
//   slot   [3, 6] x [0, 4] from the front y = 0, through the thickness;
//   hole   [10, 14] x [3, 7], through;
//   pocket [20, 24] x [3, 7], floor z = f = H - p.
// Their vertical corners are quarter cylinders of radius q (two for the
// slot, four for the others); the rest of their walls are planes. The top
// rim of every opening is rounded by a fillet of radius r tangent to the
// top and to the walls: a quarter cylinder along each plane wall (axis
// r from the wall and r below the top) and a quarter torus over each
// corner cylinder (axis the corner's, tube radius r), so that every edge
// between the walls, the fillets and the top is tangent. The walls run
// from their floor (or the bottom) up to z = H - r; the slot's fillets end
// on the front face in quarter arcs. The floor meets the pocket walls, and
// the bottom the through walls, at sharp edges.
//
// Volume: L D H less each opening's prism (the rounded rectangle's area
// w h - (4 - pi) q^2, the slot's 3 x 4 - (2 - pi / 2) q^2, times its
// depth), less the fillets' ring: its cross-section a = (1 - pi / 4) r^2
// swept along the rim (Pappus) at the centroid, which lies c = r (10 - 3
// pi) / (3 (4 - pi)) off the wall into the material: a times the straight
// wall lengths plus, per corner, (pi / 2) (q + c).
//
// Also PartRimBlock, a square through hole whose rim is rounded along one
// wall only, and RoundRimBlock, a round through hole with a filleted rim
// (each described at its builder).
#ifndef FILLETED_RIM_PLATE_TEST_SUPPORT_H
#define FILLETED_RIM_PLATE_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace rimtest {

using P3 = std::array<double, 3>;
using H4 = std::array<double, 4>; // (w x, w y, w z, w)

struct RimPlateSize {
    double L = 30, D = 10, H = 4, p = 2, r = 0.5, q = 0.75;
};

// The faces of one opening by role.
struct Opening {
    // In rim order, a plane first: the slot's from the front at x = 6, the
    // others anticlockwise from the wall y = y0.
    std::vector<AX_ELEMENT*> vWall;   // planes and corner cylinders
    std::vector<AX_ELEMENT*> vFillet; // over them: straight fillets and tori
    AX_ELEMENT* pzFloor = nullptr;    // the pocket's
    std::vector<AX_ELEMENT*> Faces() const
    {
        std::vector<AX_ELEMENT*> v = vWall;
        v.insert(v.end(), vFillet.begin(), vFillet.end());
        if (pzFloor != nullptr)
            v.push_back(pzFloor);
        return v;
    }
};

struct RimPlate {
    Opening zSlot, zHole, zPocket;
    AX_ELEMENT* pzTop = nullptr;
    std::vector<AX_ELEMENT*> vFace; // in the order of making
    double dVolume = 0;
};

// A single-segment rational Bezier curve (order = number of points).
struct Bez {
    std::vector<H4> v;
    Bez Reversed() const { return {std::vector<H4>(v.rbegin(), v.rend())}; }
};

inline P3 BezAt(const Bez& c, double t)
{
    std::vector<H4> w = c.v;
    for (size_t n = w.size(); n > 1; --n)
        for (size_t i = 0; i + 1 < n; ++i)
            for (int k = 0; k < 4; ++k)
                w[i][k] = (1 - t) * w[i][k] + t * w[i + 1][k];
    return {w[0][0] / w[0][3], w[0][1] / w[0][3], w[0][2] / w[0][3]};
}

inline H4 Hom(const P3& p, double w) { return {p[0] * w, p[1] * w, p[2] * w, w}; }

inline Bez LineBez(const P3& a, const P3& b) { return {{Hom(a, 1), Hom(b, 1)}}; }

// The quarter (or any) arc c + R (cos t, sin t, 0) from a0 to a1 at c's height.
inline Bez ArcBez(const P3& c, double R, double a0, double a1)
{
    std::vector<std::array<double, 3>> vNet;
    std::vector<double> vKnot;
    geotest::ArcNet({c[0], c[1], 0}, R, a0, a1, 1, &vNet, &vKnot);
    Bez z;
    for (const auto& h : vNet)
        z.v.push_back({h[0], h[1], c[2] * h[2], h[2]});
    return z;
}

// One piece of an opening's outline at the floor of the wall: a straight
// wall from p to q with the material on the side n, or a corner arc about
// c of radius q from a0 to a1 with the material outside.
struct Piece {
    bool bArc;
    P3 p, q, n; // line
    P3 c;       // arc
    double a0, a1;
    // The outline offset d into the material at height z.
    Bez At(double d, double z, double R) const
    {
        if (bArc)
            return ArcBez({c[0], c[1], z}, R + d, a0, a1);
        return LineBez({p[0] + d * n[0], p[1] + d * n[1], z}, {q[0] + d * n[0], q[1] + d * n[1], z});
    }
};

class RimPlateBuilder {
public:
    RimPlateBuilder(_AX_BODY* pzBody, const RimPlateSize& s) : m_pzBody(pzBody), m_s(s) {}

    // False when a step failed; bReverse makes the faces in the other order.
    bool Build(RimPlate* pz, bool bReverse)
    {
        m_pzShell = rmweld::NewVolumeShell(m_pzBody, m_zFactory);
        if (m_pzShell == nullptr)
            return false;
        const RimPlateSize& s = m_s;
        const double H = s.H, r = s.r, t = H - r, f = H - s.p;
        const std::vector<Piece> vSlot = Slot(), vHole = Rect(10, 14, 3, 7), vPocket = Rect(20, 24, 3, 7);
        std::vector<std::function<bool()>> vJob;
        AddOpening(vSlot, 0, t, &pz->zSlot, &vJob);
        AddOpening(vHole, 0, t, &pz->zHole, &vJob);
        AddOpening(vPocket, f, t, &pz->zPocket, &vJob);
        // The slot's outline, from the front at x = 6 round to the front at
        // x = 3, at offset d and height z, and the same backwards.
        const auto SlotChain = [&](double d, double z, bool bBackwards) {
            std::vector<Bez> v;
            for (const Piece& k : vSlot)
                v.push_back(k.At(d, z, s.q));
            if (bBackwards) {
                std::vector<Bez> w;
                for (auto it = v.rbegin(); it != v.rend(); ++it)
                    w.push_back(it->Reversed());
                return w;
            }
            return v;
        };
        const auto Closed = [&](const std::vector<Piece>& v, double d, double z) {
            std::vector<Bez> w;
            for (const Piece& k : v)
                w.push_back(k.At(d, z, s.q));
            return w;
        };
        const double L = s.L, D = s.D;
        // Top: the outer loop along the front, into the slot and out again.
        vJob.push_back([=] {
            std::vector<Bez> vOuter = {LineBez({0, 0, H}, {3 - r, 0, H})};
            for (const Bez& c : SlotChain(r, H, true))
                vOuter.push_back(c);
            for (const Bez& c : {LineBez({6 + r, 0, H}, {L, 0, H}), LineBez({L, 0, H}, {L, D, H}),
                                 LineBez({L, D, H}, {0, D, H}), LineBez({0, D, H}, {0, 0, H})})
                vOuter.push_back(c);
            m_pzTop = PlaneFace({0, 0, H}, {L, 0, 0}, {0, D, 0}, {vOuter, Closed(vHole, r, H), Closed(vPocket, r, H)});
            return m_pzTop != nullptr;
        });
        vJob.push_back([=] {
            std::vector<Bez> vOuter = {LineBez({0, 0, 0}, {3, 0, 0})};
            for (const Bez& c : SlotChain(0, 0, true))
                vOuter.push_back(c);
            for (const Bez& c : {LineBez({6, 0, 0}, {L, 0, 0}), LineBez({L, 0, 0}, {L, D, 0}),
                                 LineBez({L, D, 0}, {0, D, 0}), LineBez({0, D, 0}, {0, 0, 0})})
                vOuter.push_back(c);
            return PlaneFace({0, 0, 0}, {0, D, 0}, {L, 0, 0}, {vOuter, Closed(vHole, 0, 0)}) != nullptr;
        });
        // The front either side of the slot, each ending in a fillet's arc.
        vJob.push_back([=] {
            return PlaneFace({0, 0, 0}, {L, 0, 0}, {0, 0, H},
                             {{LineBez({0, 0, 0}, {3, 0, 0}), LineBez({3, 0, 0}, {3, 0, t}),
                               FilletArc({3, 0, t}, {-1, 0, 0}), LineBez({3 - r, 0, H}, {0, 0, H}),
                               LineBez({0, 0, H}, {0, 0, 0})}}) != nullptr;
        });
        vJob.push_back([=] {
            return PlaneFace({0, 0, 0}, {L, 0, 0}, {0, 0, H},
                             {{LineBez({6, 0, 0}, {L, 0, 0}), LineBez({L, 0, 0}, {L, 0, H}),
                               LineBez({L, 0, H}, {6 + r, 0, H}), FilletArc({6, 0, t}, {1, 0, 0}).Reversed(),
                               LineBez({6, 0, t}, {6, 0, 0})}}) != nullptr;
        });
        // Right, back, left.
        vJob.push_back([=] {
            return PlaneFace({L, 0, 0}, {0, D, 0}, {0, 0, H},
                             {{LineBez({L, 0, 0}, {L, D, 0}), LineBez({L, D, 0}, {L, D, H}),
                               LineBez({L, D, H}, {L, 0, H}), LineBez({L, 0, H}, {L, 0, 0})}}) != nullptr;
        });
        vJob.push_back([=] {
            return PlaneFace({0, D, 0}, {0, 0, H}, {L, 0, 0},
                             {{LineBez({0, D, 0}, {0, D, H}), LineBez({0, D, H}, {L, D, H}),
                               LineBez({L, D, H}, {L, D, 0}), LineBez({L, D, 0}, {0, D, 0})}}) != nullptr;
        });
        vJob.push_back([=] {
            return PlaneFace({0, 0, 0}, {0, 0, H}, {0, D, 0},
                             {{LineBez({0, 0, 0}, {0, 0, H}), LineBez({0, 0, H}, {0, D, H}),
                               LineBez({0, D, H}, {0, D, 0}), LineBez({0, D, 0}, {0, 0, 0})}}) != nullptr;
        });
        // The pocket's floor.
        vJob.push_back([=] {
            pz->zPocket.pzFloor = PlaneFace({0, 0, f}, {L, 0, 0}, {0, D, 0}, {Closed(vPocket, 0, f)});
            return pz->zPocket.pzFloor != nullptr;
        });
        if (bReverse)
            std::reverse(vJob.begin(), vJob.end());
        for (const std::function<bool()>& fn : vJob)
            if (!fn())
                return false;
        pz->pzTop = m_pzTop;
        pz->vFace = m_vFace;
        pz->dVolume = Volume(s);
        return true;
    }

    // The hand-worked volume.
    static double Volume(const RimPlateSize& s)
    {
        const double q = s.q, r = s.r;
        const double a = (1 - M_PI / 4) * r * r, c = r * (10 - 3 * M_PI) / (3 * (4 - M_PI));
        const double dCorner = 0.5 * M_PI * (q + c);
        const double dRect = 4 * 4 - (4 - M_PI) * q * q, dSlot = 3 * 4 - (2 - 0.5 * M_PI) * q * q;
        const double dRectRim = 2 * (4 - 2 * q) + 2 * (4 - 2 * q) + 4 * dCorner;
        const double dSlotRim = 2 * (4 - q) + (3 - 2 * q) + 2 * dCorner;
        return s.L * s.D * s.H - dSlot * s.H - dRect * s.H - dRect * s.p - a * (dSlotRim + 2 * dRectRim);
    }

protected: // the pieces, for the partly filleted block
    // The slot's outline from the front at x = 6 round to the front at x = 3.
    std::vector<Piece> Slot() const
    {
        const double q = m_s.q;
        return {Line({6, 0, 0}, {6, 4 - q, 0}, {1, 0, 0}), Corner({6 - q, 4 - q, 0}, 0, 0.5 * M_PI),
                Line({6 - q, 4, 0}, {3 + q, 4, 0}, {0, 1, 0}), Corner({3 + q, 4 - q, 0}, 0.5 * M_PI, M_PI),
                Line({3, 4 - q, 0}, {3, 0, 0}, {-1, 0, 0})};
    }
    // A rounded rectangle, anticlockwise seen from above.
    std::vector<Piece> Rect(double x0, double x1, double y0, double y1) const
    {
        const double q = m_s.q;
        return {Line({x0 + q, y0, 0}, {x1 - q, y0, 0}, {0, -1, 0}), Corner({x1 - q, y0 + q, 0}, -0.5 * M_PI, 0),
                Line({x1, y0 + q, 0}, {x1, y1 - q, 0}, {1, 0, 0}),  Corner({x1 - q, y1 - q, 0}, 0, 0.5 * M_PI),
                Line({x1 - q, y1, 0}, {x0 + q, y1, 0}, {0, 1, 0}),  Corner({x0 + q, y1 - q, 0}, 0.5 * M_PI, M_PI),
                Line({x0, y1 - q, 0}, {x0, y0 + q, 0}, {-1, 0, 0}), Corner({x0 + q, y0 + q, 0}, M_PI, 1.5 * M_PI)};
    }
    static Piece Line(const P3& p, const P3& q, const P3& n) { return {false, p, q, n, {}, 0, 0}; }
    static Piece Corner(const P3& c, double a0, double a1) { return {true, {}, {}, {}, c, a0, a1}; }

    // The fillet's cross-section from the wall's top w (normal n into the
    // material) up to the top face.
    Bez FilletArc(const P3& w, const P3& n) const
    {
        const double r = m_s.r;
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({r, 0, 0}, r, M_PI, 0.5 * M_PI, 1, &vNet, &vKnot);
        Bez z;
        for (const auto& h : vNet) // (w d, w e, w): d into the material, e up
            z.v.push_back({w[0] * h[2] + h[0] * n[0], w[1] * h[2] + h[0] * n[1], w[2] * h[2] + h[1], h[2]});
        return z;
    }

    // The walls and fillets of one opening, floor z0, fillets from z1.
    void AddOpening(const std::vector<Piece>& vPiece, double z0, double z1, Opening* pz,
                    std::vector<std::function<bool()>>* pvJob)
    {
        const double r = m_s.r, R = m_s.q;
        pz->vWall.assign(vPiece.size(), nullptr);
        pz->vFillet.assign(vPiece.size(), nullptr);
        for (size_t i = 0; i < vPiece.size(); ++i) {
            const Piece& k = vPiece[i];
            pvJob->push_back([=] {
                AX_ELEMENT* pzWall = nullptr;
                if (!k.bArc) {
                    const P3 a = {k.p[0], k.p[1], z0}, b = {k.q[0], k.q[1], z0};
                    const P3 c = {k.q[0], k.q[1], z1}, d = {k.p[0], k.p[1], z1};
                    const P3 du = {k.q[0] - k.p[0], k.q[1] - k.p[1], 0};
                    pzWall = PlaneFace(d, du, {0, 0, z0 - z1},
                                       {{LineBez(a, b), LineBez(b, c), LineBez(c, d), LineBez(d, a)}});
                } else {
                    // The corner cylinder: the arc along u, z along v.
                    const Bez zArc = ArcBez(k.c, R, k.a0, k.a1);
                    std::vector<std::vector<H4>> vvNet;
                    for (const H4& h : zArc.v)
                        vvNet.push_back({{h[0], h[1], z0 * h[3], h[3]}, {h[0], h[1], z1 * h[3], h[3]}});
                    const double am = 0.5 * (k.a0 + k.a1);
                    pzWall = Patch(vvNet, {-std::cos(am), -std::sin(am), 0});
                }
                pz->vWall[i] = pzWall;
                return pzWall != nullptr;
            });
            pvJob->push_back([=] {
                std::vector<std::vector<H4>> vvNet;
                P3 e{};
                if (!k.bArc) {
                    // Along the wall (u) the fillet's cross-section (v).
                    for (const P3& w : {P3{k.p[0], k.p[1], z1}, P3{k.q[0], k.q[1], z1}})
                        vvNet.push_back(FilletArc(w, k.n).v);
                    e = {-k.n[0], -k.n[1], 0};
                } else {
                    // The torus: the corner's arc (u) times the cross-section
                    // in the radial plane (v).
                    std::vector<std::array<double, 3>> vU, vV;
                    std::vector<double> vKnot;
                    geotest::ArcNet({0, 0, 0}, 1, k.a0, k.a1, 1, &vU, &vKnot);
                    geotest::ArcNet({R + r, z1, 0}, r, M_PI, 0.5 * M_PI, 1, &vV, &vKnot);
                    for (const auto& u : vU) {
                        std::vector<H4> vRow;
                        for (const auto& v : vV) { // radial w rho, height w z
                            const double w = u[2] * v[2];
                            vRow.push_back({k.c[0] * w + u[0] * v[0], k.c[1] * w + u[1] * v[0], u[2] * v[1], w});
                        }
                        vvNet.push_back(vRow);
                    }
                    const double am = 0.5 * (k.a0 + k.a1);
                    e = {-std::cos(am), -std::sin(am), 0};
                }
                // At mid height the outward normal leans half-way to +z.
                e = {e[0] * M_SQRT1_2, e[1] * M_SQRT1_2, M_SQRT1_2};
                AX_ELEMENT* pzFillet = Patch(vvNet, e);
                pz->vFillet[i] = pzFillet;
                return pzFillet != nullptr;
            });
        }
    }

    static std::tuple<long, long, long> Key(const P3& p)
    {
        const auto k = [](double d) { return std::lround(d * 1e6); };
        return {k(p[0]), k(p[1]), k(p[2])};
    }
    AX_ELEMENT* Vertex(const P3& p)
    {
        AX_ELEMENT*& pz = m_mVertex[Key(p)];
        if (pz == nullptr)
            pz = m_zFactory.CreateVertex(p.data(), nullptr);
        return pz;
    }
    using EdgeKey = std::array<std::tuple<long, long, long>, 3>;
    static EdgeKey KeyOf(const Bez& c) { return {Key(BezAt(c, 0)), Key(BezAt(c, 0.5)), Key(BezAt(c, 1))}; }
    // The edge of the curve (made once) and the direction in which the
    // curve runs on it; *pzEdgeCurve the curve as the edge runs.
    std::pair<AX_ELEMENT*, int> Edge(const Bez& c, Bez* pzEdgeCurve)
    {
        const auto it = m_mEdge.find(KeyOf(c.Reversed()));
        if (it != m_mEdge.end()) {
            *pzEdgeCurve = it->second.second;
            return {it->second.first, -1};
        }
        auto& z = m_mEdge[KeyOf(c)];
        if (z.first == nullptr) {
            std::vector<double> vCpnt, vKnot;
            bool bRational = false;
            for (const H4& h : c.v) {
                vCpnt.insert(vCpnt.end(), h.begin(), h.end());
                bRational = bRational || h[3] != 1.0;
            }
            const int n = static_cast<int>(c.v.size());
            vKnot.assign(static_cast<size_t>(n), 0.0);
            vKnot.insert(vKnot.end(), static_cast<size_t>(n), 1.0);
            NW_CURVE* pzCurve = nullptr;
            if (nwStNURB2(n, n, vCpnt.data(), vKnot.data(), 3, bRational ? 1 : 0, &pzCurve) != 0 || pzCurve == nullptr)
                return {nullptr, 0};
            z.first = m_zFactory.CreateEdge(pzCurve, Vertex(BezAt(c, 0)), Vertex(BezAt(c, 1)), nullptr);
            nwFreNbs(&pzCurve);
            z.second = c;
        }
        *pzEdgeCurve = z.second;
        return {z.first, 1};
    }

    static std::vector<double> Knots(size_t n)
    {
        std::vector<double> v(n, 0.0);
        v.insert(v.end(), n, 1.0);
        return v;
    }

    // Makes the face with its loops (the first the outer one) and UV
    // curves; null when a step failed.
    AX_ELEMENT* MakeFace(const NF_SURFACE* pzSurface, const std::vector<std::vector<rmdrill::Use>>& vvUse)
    {
        AX_ELEMENT* pzFace = nullptr;
        for (size_t l = 0; l < vvUse.size(); ++l) {
            std::vector<AX_ELEMENT*> vEdge;
            std::vector<int> vDirection, vBoundary;
            for (const rmdrill::Use& u : vvUse[l]) {
                if (u.pEdge == nullptr)
                    return nullptr;
                vEdge.push_back(u.pEdge);
                vDirection.push_back(u.iDirection);
                vBoundary.push_back(0);
            }
            AX_ELEMENT* pzLoop = nullptr;
            if (l == 0) {
                pzFace = m_zFactory.CreateTrimmedFaceWithPrototype(pzSurface, static_cast<int>(vEdge.size()),
                                                                   vEdge.data(), vDirection.data(), vBoundary.data(),
                                                                   nullptr, nullptr);
                if (pzFace == nullptr)
                    return nullptr;
                pzLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0);
            } else {
                pzLoop = m_zFactory.CreateTrimLoop(pzFace, static_cast<int>(vEdge.size()), vEdge.data(),
                                                   vDirection.data(), vBoundary.data(), nullptr);
                if (pzLoop == nullptr)
                    return nullptr;
            }
            rmdrill::AttachUvs(pzLoop, vvUse[l]);
        }
        if (pzFace == nullptr || ax_addtfc(pzFace, m_pzShell, 1, nullptr) != 0)
            return nullptr;
        m_vFace.push_back(pzFace);
        return pzFace;
    }

    // A plane face o + u du + v dv (du, dv orthogonal and spanning the
    // face, du x dv the outward normal); each loop is turned so that the outer one runs anticlockwise
    // about the normal and the inner ones clockwise.
    AX_ELEMENT* PlaneFace(const P3& o, const P3& du, const P3& dv, std::vector<std::vector<Bez>> vvLoop)
    {
        const auto Uv = [&](const P3& p) {
            double a[2];
            rmweld::PlaneUv(o, du, dv, p, a);
            return std::array<double, 2>{a[0], a[1]};
        };
        std::vector<std::vector<rmdrill::Use>> vvUse;
        for (size_t l = 0; l < vvLoop.size(); ++l) {
            double dArea = 0;
            for (const Bez& c : vvLoop[l])
                for (int i = 0; i < 8; ++i) {
                    const std::array<double, 2> a = Uv(BezAt(c, i / 8.0)), b = Uv(BezAt(c, (i + 1) / 8.0));
                    dArea += a[0] * b[1] - a[1] * b[0];
                }
            if ((dArea > 0) != (l == 0)) {
                std::vector<Bez> w;
                for (auto it = vvLoop[l].rbegin(); it != vvLoop[l].rend(); ++it)
                    w.push_back(it->Reversed());
                vvLoop[l] = w;
            }
            std::vector<rmdrill::Use> vUse;
            for (const Bez& c : vvLoop[l]) {
                Bez e;
                const std::pair<AX_ELEMENT*, int> zEdge = Edge(c, &e);
                rmdrill::Use u{zEdge.first, zEdge.second, static_cast<int>(e.v.size()), {}, Knots(e.v.size())};
                for (const H4& h : e.v) {
                    const std::array<double, 2> a = Uv({h[0] / h[3], h[1] / h[3], h[2] / h[3]});
                    u.vCpnt.insert(u.vCpnt.end(), {a[0] * h[3], a[1] * h[3], 0.0, h[3]});
                }
                vUse.push_back(u);
            }
            vvUse.push_back(vUse);
        }
        geotest::SurfacePtr pzPlane = geotest::Plane(o, du, dv);
        return pzPlane == nullptr ? nullptr : MakeFace(pzPlane.get(), vvUse);
    }

    // A rational Bezier patch net[i][j] (i along u, j along v) whose four
    // sides are its edges; u is reversed when the normal at the middle
    // does not lean towards e.
    AX_ELEMENT* Patch(std::vector<std::vector<H4>> vvNet, const P3& e)
    {
        const auto At = [&](double u, double v) {
            Bez zCol;
            for (const std::vector<H4>& vRow : vvNet) {
                const P3 p = BezAt({vRow}, v);
                double w = 0; // the row's weight at v, for the homogeneous column
                {
                    std::vector<H4> c = vRow;
                    for (size_t n = c.size(); n > 1; --n)
                        for (size_t i = 0; i + 1 < n; ++i)
                            c[i][3] = (1 - v) * c[i][3] + v * c[i + 1][3];
                    w = c[0][3];
                }
                zCol.v.push_back(Hom(p, w));
            }
            return BezAt(zCol, u);
        };
        const double h = 1e-4;
        const P3 pu0 = At(0.5 - h, 0.5), pu1 = At(0.5 + h, 0.5), pv0 = At(0.5, 0.5 - h), pv1 = At(0.5, 0.5 + h);
        const P3 su = {pu1[0] - pu0[0], pu1[1] - pu0[1], pu1[2] - pu0[2]};
        const P3 sv = {pv1[0] - pv0[0], pv1[1] - pv0[1], pv1[2] - pv0[2]};
        const P3 nrm = {su[1] * sv[2] - su[2] * sv[1], su[2] * sv[0] - su[0] * sv[2], su[0] * sv[1] - su[1] * sv[0]};
        if (nrm[0] * e[0] + nrm[1] * e[1] + nrm[2] * e[2] < 0)
            std::reverse(vvNet.begin(), vvNet.end());
        const size_t nU = vvNet.size(), nV = vvNet[0].size();
        std::vector<double> vCpnt;
        bool abRational[2] = {false, false};
        for (size_t i = 0; i < nU; ++i)
            for (size_t j = 0; j < nV; ++j) {
                vCpnt.insert(vCpnt.end(), vvNet[i][j].begin(), vvNet[i][j].end());
                if (vvNet[i][j][3] != vvNet[i][0][3])
                    abRational[1] = true;
                if (vvNet[i][j][3] != vvNet[0][j][3])
                    abRational[0] = true;
            }
        const std::vector<double> vKu = Knots(nU), vKv = Knots(nV);
        NF_SURFACE* pzRaw = nullptr;
        if (nfStNURB(static_cast<int32_t>(nU), static_cast<int32_t>(nV), static_cast<int32_t>(nU),
                     static_cast<int32_t>(nV), vCpnt.data(), vKu.data(), vKv.data(), &pzRaw) != 0 ||
            pzRaw == nullptr)
            return nullptr;
        geotest::SurfacePtr pzSurface(pzRaw);
        pzRaw->uclsflg = pzRaw->vclsflg = 0;
        pzRaw->upolflg = pzRaw->vpolflg = 0;
        pzRaw->uratflg = abRational[0] ? 1 : 0;
        pzRaw->vratflg = abRational[1] ? 1 : 0;
        // The sides: v = 0 (u rising), u = 1 (v rising), v = 1 (u falling),
        // u = 0 (v falling), with the UV corners they join.
        Bez azSide[4];
        for (size_t i = 0; i < nU; ++i) {
            azSide[0].v.push_back(vvNet[i][0]);
            azSide[2].v.push_back(vvNet[nU - 1 - i][nV - 1]);
        }
        for (size_t j = 0; j < nV; ++j) {
            azSide[1].v.push_back(vvNet[nU - 1][j]);
            azSide[3].v.push_back(vvNet[0][nV - 1 - j]);
        }
        const std::array<double, 2> aaCorner[5] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
        std::vector<rmdrill::Use> vUse;
        for (int k = 0; k < 4; ++k) {
            Bez zEdgeCurve;
            const std::pair<AX_ELEMENT*, int> zEdge = Edge(azSide[k], &zEdgeCurve);
            std::array<double, 2> a = aaCorner[k], b = aaCorner[k + 1];
            if (zEdge.second < 0)
                std::swap(a, b);
            vUse.push_back({zEdge.first, zEdge.second, 2, {a[0], a[1], 0, 1, b[0], b[1], 0, 1}, {0, 0, 1, 1}});
        }
        return MakeFace(pzSurface.get(), {vUse});
    }

    _AX_BODY* m_pzBody;
    RimPlateSize m_s;
    vuq::KelBrepFactory m_zFactory;
    AX_ELEMENT* m_pzShell = nullptr;
    AX_ELEMENT* m_pzTop = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
    std::map<std::tuple<long, long, long>, AX_ELEMENT*> m_mVertex;
    std::map<EdgeKey, std::pair<AX_ELEMENT*, Bez>> m_mEdge;
};

// A block [0, 10]^2 x [0, H] with a square through hole [3, 7]^2 whose top
// rim is rounded only along the wall y = 3, by a quarter cylinder of
// radius r that ends in the planes x = 3 and x = 7: the walls x = 3 and
// x = 7 reach up to the top also beside the fillet (y in [3 - r, 3]) and
// take its end arcs into their outlines. The other rim edges and the
// vertical corners are sharp. Volume 400 - 16 H - 4 (1 - pi / 4) r^2.
struct PartRimBlock {
    std::array<AX_ELEMENT*, 4> apzWall = {}; // y = 3, x = 7, y = 7, x = 3
    AX_ELEMENT* pzFillet = nullptr;
    std::vector<AX_ELEMENT*> vFace; // in the order of making
    double dVolume = 0;
    std::vector<AX_ELEMENT*> Faces() const
    {
        return {apzWall[0], apzWall[1], apzWall[2], apzWall[3], pzFillet};
    }
};

class PartRimBlockBuilder : public RimPlateBuilder {
public:
    PartRimBlockBuilder(_AX_BODY* pzBody, const RimPlateSize& s) : RimPlateBuilder(pzBody, s) {}

    // False when a step failed; bReverse makes the faces in the other order.
    bool Build(PartRimBlock* pz, bool bReverse)
    {
        m_pzShell = rmweld::NewVolumeShell(m_pzBody, m_zFactory);
        if (m_pzShell == nullptr)
            return false;
        const double H = m_s.H, r = m_s.r, t = H - r, L = 10, a = 3, b = 7, e = a - r;
        const P3 n = {0, -1, 0};
        std::vector<std::function<bool()>> vJob;
        const auto Keep = [](AX_ELEMENT** ppz, AX_ELEMENT* pzFace) {
            *ppz = pzFace;
            return pzFace != nullptr;
        };
        vJob.push_back([=] {
            return PlaneFace({0, 0, H}, {L, 0, 0}, {0, L, 0},
                             {{LineBez({0, 0, H}, {L, 0, H}), LineBez({L, 0, H}, {L, L, H}),
                               LineBez({L, L, H}, {0, L, H}), LineBez({0, L, H}, {0, 0, H})},
                              {LineBez({a, e, H}, {b, e, H}), LineBez({b, e, H}, {b, b, H}),
                               LineBez({b, b, H}, {a, b, H}), LineBez({a, b, H}, {a, e, H})}}) != nullptr;
        });
        vJob.push_back([=] {
            return PlaneFace({0, 0, 0}, {0, L, 0}, {L, 0, 0},
                             {{LineBez({0, 0, 0}, {L, 0, 0}), LineBez({L, 0, 0}, {L, L, 0}),
                               LineBez({L, L, 0}, {0, L, 0}), LineBez({0, L, 0}, {0, 0, 0})},
                              {LineBez({a, a, 0}, {b, a, 0}), LineBez({b, a, 0}, {b, b, 0}),
                               LineBez({b, b, 0}, {a, b, 0}), LineBez({a, b, 0}, {a, a, 0})}}) != nullptr;
        });
        // Front, right, back, left.
        for (const std::array<P3, 3>& f : {std::array<P3, 3>{P3{0, 0, 0}, P3{L, 0, 0}, P3{0, 0, H}},
                                           {P3{L, 0, 0}, P3{0, L, 0}, P3{0, 0, H}},
                                           {P3{0, L, 0}, P3{0, 0, H}, P3{L, 0, 0}},
                                           {P3{0, 0, 0}, P3{0, 0, H}, P3{0, L, 0}}})
            vJob.push_back([=] {
                const P3& o = f[0];
                const P3 p1 = {o[0] + f[1][0], o[1] + f[1][1], o[2] + f[1][2]};
                const P3 p2 = {p1[0] + f[2][0], p1[1] + f[2][1], p1[2] + f[2][2]};
                const P3 p3 = {o[0] + f[2][0], o[1] + f[2][1], o[2] + f[2][2]};
                return PlaneFace(o, f[1], f[2],
                                 {{LineBez(o, p1), LineBez(p1, p2), LineBez(p2, p3), LineBez(p3, o)}}) != nullptr;
            });
        vJob.push_back([=] {
            return Keep(&pz->apzWall[0],
                        PlaneFace({a, a, 0}, {0, 0, t}, {b - a, 0, 0},
                                  {{LineBez({a, a, 0}, {b, a, 0}), LineBez({b, a, 0}, {b, a, t}),
                                    LineBez({b, a, t}, {a, a, t}), LineBez({a, a, t}, {a, a, 0})}}));
        });
        vJob.push_back([=] {
            return Keep(&pz->apzWall[2], PlaneFace({a, b, 0}, {b - a, 0, 0}, {0, 0, H},
                                                   {{LineBez({a, b, 0}, {b, b, 0}), LineBez({b, b, 0}, {b, b, H}),
                                                     LineBez({b, b, H}, {a, b, H}), LineBez({a, b, H}, {a, b, 0})}}));
        });
        // The walls x = 3 (normal +x) and x = 7 (normal -x), each with the
        // fillet's end arc in its outline.
        for (int k = 0; k < 2; ++k)
            vJob.push_back([=] {
                const double x = k == 0 ? a : b;
                const P3 du = k == 0 ? P3{0, b - e, 0} : P3{0, 0, H}, dv = k == 0 ? P3{0, 0, H} : P3{0, b - e, 0};
                return Keep(&pz->apzWall[k == 0 ? 3 : 1],
                            PlaneFace({x, e, 0}, du, dv,
                                      {{LineBez({x, a, 0}, {x, b, 0}), LineBez({x, b, 0}, {x, b, H}),
                                        LineBez({x, b, H}, {x, e, H}), FilletArc({x, a, t}, n).Reversed(),
                                        LineBez({x, a, t}, {x, a, 0})}}));
            });
        vJob.push_back([=] {
            return Keep(&pz->pzFillet,
                        Patch({FilletArc({a, a, t}, n).v, FilletArc({b, a, t}, n).v}, {0, M_SQRT1_2, M_SQRT1_2}));
        });
        if (bReverse)
            std::reverse(vJob.begin(), vJob.end());
        for (const std::function<bool()>& fn : vJob)
            if (!fn())
                return false;
        pz->vFace = m_vFace;
        pz->dVolume = L * L * H - (b - a) * (b - a) * H - (b - a) * (1 - M_PI / 4) * r * r;
        return true;
    }
};

inline bool AddPartRimBlock(_AX_BODY* pzBody, PartRimBlock* pz, const RimPlateSize& s = {}, bool bReverse = false)
{
    return PartRimBlockBuilder(pzBody, s).Build(pz, bReverse);
}

// A block [0, 10]^2 x [0, H] drilled through by a round hole of radius q
// about the vertical line through (5, 5), its top rim rounded by a fillet
// of radius r: the wall is four quarter cylinders, the fillet four quarter
// tori over them, each quarter from angle -90 degrees on anticlockwise.
// Volume 100 H - pi q^2 H - 2 pi (q + c) (1 - pi / 4) r^2 (c as above).
struct RoundRimBlock {
    Opening zHole;
    std::vector<AX_ELEMENT*> vFace; // in the order of making
    double dVolume = 0;
};

class RoundRimBlockBuilder : public RimPlateBuilder {
public:
    RoundRimBlockBuilder(_AX_BODY* pzBody, const RimPlateSize& s) : RimPlateBuilder(pzBody, s) {}

    // False when a step failed; bReverse makes the faces in the other order.
    bool Build(RoundRimBlock* pz, bool bReverse)
    {
        m_pzShell = rmweld::NewVolumeShell(m_pzBody, m_zFactory);
        if (m_pzShell == nullptr)
            return false;
        const double H = m_s.H, r = m_s.r, q = m_s.q, L = 10;
        std::vector<Piece> vPiece;
        for (int k = 0; k < 4; ++k)
            vPiece.push_back(Corner({5, 5, 0}, (k - 1) * 0.5 * M_PI, k * 0.5 * M_PI));
        std::vector<std::function<bool()>> vJob;
        AddOpening(vPiece, 0, H - r, &pz->zHole, &vJob);
        const auto Ring = [=](double d, double z) {
            std::vector<Bez> v;
            for (const Piece& k : vPiece)
                v.push_back(k.At(d, z, q));
            return v;
        };
        vJob.push_back([=] {
            return PlaneFace({0, 0, H}, {L, 0, 0}, {0, L, 0},
                             {{LineBez({0, 0, H}, {L, 0, H}), LineBez({L, 0, H}, {L, L, H}),
                               LineBez({L, L, H}, {0, L, H}), LineBez({0, L, H}, {0, 0, H})},
                              Ring(r, H)}) != nullptr;
        });
        vJob.push_back([=] {
            return PlaneFace({0, 0, 0}, {0, L, 0}, {L, 0, 0},
                             {{LineBez({0, 0, 0}, {L, 0, 0}), LineBez({L, 0, 0}, {L, L, 0}),
                               LineBez({L, L, 0}, {0, L, 0}), LineBez({0, L, 0}, {0, 0, 0})},
                              Ring(0, 0)}) != nullptr;
        });
        for (const std::array<P3, 3>& f : {std::array<P3, 3>{P3{0, 0, 0}, P3{L, 0, 0}, P3{0, 0, H}},
                                           {P3{L, 0, 0}, P3{0, L, 0}, P3{0, 0, H}},
                                           {P3{0, L, 0}, P3{0, 0, H}, P3{L, 0, 0}},
                                           {P3{0, 0, 0}, P3{0, 0, H}, P3{0, L, 0}}})
            vJob.push_back([=] {
                const P3& o = f[0];
                const P3 p1 = {o[0] + f[1][0], o[1] + f[1][1], o[2] + f[1][2]};
                const P3 p2 = {p1[0] + f[2][0], p1[1] + f[2][1], p1[2] + f[2][2]};
                const P3 p3 = {o[0] + f[2][0], o[1] + f[2][1], o[2] + f[2][2]};
                return PlaneFace(o, f[1], f[2],
                                 {{LineBez(o, p1), LineBez(p1, p2), LineBez(p2, p3), LineBez(p3, o)}}) != nullptr;
            });
        if (bReverse)
            std::reverse(vJob.begin(), vJob.end());
        for (const std::function<bool()>& fn : vJob)
            if (!fn())
                return false;
        pz->vFace = m_vFace;
        const double c = r * (10 - 3 * M_PI) / (3 * (4 - M_PI));
        pz->dVolume = L * L * H - M_PI * q * q * H - 2 * M_PI * (q + c) * (1 - M_PI / 4) * r * r;
        return true;
    }
};

inline bool AddRoundRimBlock(_AX_BODY* pzBody, RoundRimBlock* pz, const RimPlateSize& s, bool bReverse = false)
{
    return RoundRimBlockBuilder(pzBody, s).Build(pz, bReverse);
}

inline bool AddRimPlate(_AX_BODY* pzBody, RimPlate* pz, const RimPlateSize& s = {}, bool bReverse = false)
{
    return RimPlateBuilder(pzBody, s).Build(pz, bReverse);
}

} // namespace rimtest

#endif
