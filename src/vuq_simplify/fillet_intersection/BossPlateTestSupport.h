// A plate with n round bosses in a row whose root edges are rounded by
// concave fillets, built by the B-rep factory into a body: the plate
// [0, n S] x [0, S] x [0, t], boss i a cylinder of radius R about the
// vertical line through ((i + 0.5) S, S / 2) up to z = h, its root rounded
// by a fillet of radius r: a torus quarter about that line (tube centre at
// distance R + r, height t + r) from the circle of radius R + r on the
// plate's top to the circle of radius R at z = t + r. Torus and cylinder
// faces turn anticlockwise in u seen from +z, each closed by one seam
// edge at angle 0 used twice; the torus' v runs from the plate up to the
// boss, so that both normals point out of the material. The plate's top
// takes the lower circles as inner loops, each boss has a flat top; the
// UV curves are straight on the torus and cylinder, the circles' affine
// images on the planes. One closed shell of one volume with outward
// normals.
//
// With a top radius Q for the wall (Dimensions::dTopRadius) the wall is a
// cone from R at z = t + r to Q at z = h, and the top a disc of radius Q.
//
// Volume n S^2 t + n pi R^2 (h - t) + n 2 pi c A (a cone wall: its frustum
// pi (h - t - r) (R^2 + R Q + Q^2) / 3 in place of the cylinder above
// t + r), with A = (1 - pi / 4) r^2 the fillet's cross-section (the
// square of side r at the sharp root corner less the quarter disc about
// the tube centre) and c the distance of its centroid from the boss axis:
// the centroid lies r (10 - 3 pi) / (3 (4 - pi)) from the sharp corner
// towards the tube centre, outside the boss, so c = R + r (10 - 3 pi) /
// (3 (4 - pi)). Removing the fillets loses that ring: FilletRingVolume().
// No test macros: the benchmark of the fillet intersection uses it too.
#ifndef BOSS_PLATE_TEST_SUPPORT_H
#define BOSS_PLATE_TEST_SUPPORT_H

#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"

#include <array>
#include <cmath>
#include <vector>

namespace bossplate {

using P3 = std::array<double, 3>;
using rhplate::ArcNet;
using rhplate::UvCurve;

struct Dimensions {
    double dCell = 2.0;       // S
    double dThickness = 0.4;  // t
    double dRadius = 0.5;     // R
    double dFillet = 0.2;     // r
    double dTop = 1.0;        // h
    // The wall's radius at its top; negative: R, a cylinder. Another value
    // makes the wall a cone from R at z = t + r to it at z = h.
    double dTopRadius = -1.0;
    // A round pad in place of each boss: a flat disc of radius R at
    // z = t + r whose rim is a convex quarter torus (tube centre at radius
    // R and height t, v from the plate up to the disc); no wall, h unused.
    bool bPad = false;
    // With a pad, a blind hole of this radius (0: none) and depth down
    // from the disc: its wall a cylinder, its floor flat.
    double dPadHoleRadius = 0.0;
    double dPadHoleDepth = 0.0;
};

// The volume of one pad: the disc's cylinder and the rim's quarter disc
// turned about the axis (Pappus: its centroid 4 r / (3 pi) beyond R).
inline double PadVolume(const Dimensions& d)
{
    const double R = d.dRadius, r = d.dFillet, q = d.dPadHoleRadius;
    return M_PI * R * R * r + 2.0 * M_PI * (R + 4.0 * r / (3.0 * M_PI)) * 0.25 * M_PI * r * r -
           M_PI * q * q * d.dPadHoleDepth;
}

// The radius of the wall at its top.
inline double WallTopRadius(const Dimensions& d)
{
    return d.dTopRadius < 0.0 ? d.dRadius : d.dTopRadius;
}

// The volume one fillet ring adds to its boss.
inline double FilletRingVolume(const Dimensions& d)
{
    const double r = d.dFillet;
    const double c = d.dRadius + r * (10.0 - 3.0 * M_PI) / (3.0 * (4.0 - M_PI));
    return 2.0 * M_PI * c * (1.0 - M_PI / 4.0) * r * r;
}

// The volume of the plate with its bosses, fillets left out.
inline double SharpVolume(const Dimensions& d, int nBoss)
{
    const double n = nBoss;
    const double R = d.dRadius, Q = WallTopRadius(d), g = d.dThickness + d.dFillet;
    return n * d.dCell * d.dCell * d.dThickness + n * M_PI * R * R * (g - d.dThickness) +
           n * M_PI * (d.dTop - g) * (R * R + R * Q + Q * Q) / 3.0;
}

class BossPlateBuilder {
public:
    explicit BossPlateBuilder(_AX_BODY* pzBody, const Dimensions& d = Dimensions()) : m_pzBody(pzBody), m_d(d) {}

    // *pvFillet (may be null) gets the fillet faces in boss order. False
    // when a step failed.
    bool Build(int nBoss, std::vector<AX_ELEMENT*>* pvFillet)
    {
        if (nBoss < 1 || !(m_d.dFillet > 0.0) || !(m_d.dRadius > 0.0) ||
            (!m_d.bPad && !(m_d.dTop > m_d.dThickness + m_d.dFillet)) ||
            !(m_d.dCell > 2.0 * (m_d.dRadius + m_d.dFillet)) ||
            !(WallTopRadius(m_d) > 0.0) || !(WallTopRadius(m_d) < m_d.dRadius + m_d.dFillet) ||
            (m_d.dPadHoleRadius > 0.0 &&
             (!m_d.bPad || !(m_d.dPadHoleRadius < m_d.dRadius) || !(m_d.dPadHoleDepth > 0.0) ||
              !(m_d.dPadHoleDepth < m_d.dThickness + m_d.dFillet))))
            return false;
        m_pzShell = rmweld::NewVolumeShell(m_pzBody, m_zFactory);
        if (m_pzShell == nullptr)
            return false;
        const double S = m_d.dCell, W = nBoss * S, t = m_d.dThickness;
        std::vector<Inner> vTop;
        for (int i = 0; i < nBoss; ++i) {
            AX_ELEMENT* pzRoot = nullptr;
            AX_ELEMENT* pzFillet = Boss((i + 0.5) * S, 0.5 * S, &pzRoot);
            if (pzFillet == nullptr)
                return false;
            if (pvFillet != nullptr)
                pvFillet->push_back(pzFillet);
            // The plate's top uses the root circle against its direction.
            vTop.push_back({pzRoot, Circle((i + 0.5) * S, 0.5 * S, m_d.dRadius + m_d.dFillet,
                                           [W, S](double x, double y) { return std::array<double, 2>{x / W, y / S}; })});
        }
        const P3 O = {0, 0, 0}, X = {W, 0, 0}, Y = {0, S, 0}, XY = {W, S, 0};
        const P3 Z = {0, 0, t}, XZ = {W, 0, t}, YZ = {0, S, t}, XYZ = {W, S, t};
        return Face(Z, {W, 0, 0}, {0, S, 0}, {L(Z, XZ), L(XZ, XYZ), L(XYZ, YZ), L(YZ, Z)}, vTop) &&
               Face(O, {0, S, 0}, {W, 0, 0}, {L(O, Y), L(Y, XY), L(XY, X), L(X, O)}, {}) &&
               Face(O, {W, 0, 0}, {0, 0, t}, {L(O, X), L(X, XZ), L(XZ, Z), L(Z, O)}, {}) &&
               Face(Y, {0, 0, t}, {W, 0, 0}, {L(Y, YZ), L(YZ, XYZ), L(XYZ, XY), L(XY, Y)}, {}) &&
               Face(O, {0, 0, t}, {0, S, 0}, {L(O, Z), L(Z, YZ), L(YZ, Y), L(Y, O)}, {}) &&
               Face(X, {0, S, 0}, {0, 0, t}, {L(X, XY), L(XY, XYZ), L(XYZ, XZ), L(XZ, X)}, {});
    }

private:
    struct Inner {
        AX_ELEMENT* pzEdge;
        UvCurve zUv;
    };
    // One use of an edge in a loop with its UV curve (running as the edge
    // does) and its boundary flag.
    struct Use {
        AX_ELEMENT* pzEdge;
        int iDirection;
        UvCurve zUv;
        int iBoundary;
    };
    struct Side {
        P3 p, q;
    };
    static Side L(const P3& p, const P3& q) { return {p, q}; }
    static UvCurve UvLine(double a0, double a1, double b0, double b1)
    {
        return UvCurve{2, {a0, a1, 0, 1, b0, b1, 0, 1}, {0, 0, 1, 1}};
    }

    // The circle of radius q about (cx, cy) at height z, anticlockwise from
    // angle 0, closed on the vertex there.
    AX_ELEMENT* CircleEdge(double cx, double cy, double q, double z)
    {
        std::vector<P3> vNet;
        std::vector<double> vKnot;
        ArcNet(cx, cy, q, 0.0, 2.0 * M_PI, 4, &vNet, &vKnot);
        std::vector<double> v;
        for (const P3& p : vNet)
            v.insert(v.end(), {p[0], p[1], z * p[2], p[2]});
        NW_CURVE* pz = nullptr;
        if (nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz) != 0 || pz == nullptr)
            return nullptr;
        pz->clsflg = 1;
        AX_ELEMENT* pzVertex = m_zWeld.Vertex({cx + q, cy, z});
        AX_ELEMENT* pzEdge = m_zFactory.CreateEdge(pz, pzVertex, pzVertex, nullptr);
        nwFreNbs(&pz);
        return pzEdge;
    }
    // The circle of radius q about (cx, cy) from angle 0 to 360 mapped to UV.
    template <class F>
    static UvCurve Circle(double cx, double cy, double q, F fMap)
    {
        std::vector<P3> vNet;
        UvCurve z{3, {}, {}};
        ArcNet(cx, cy, q, 0.0, 2.0 * M_PI, 4, &vNet, &z.vKnot);
        for (const P3& p : vNet) {
            const std::array<double, 2> uv = fMap(p[0] / p[2], p[1] / p[2]);
            z.vCpnt.insert(z.vCpnt.end(), {uv[0] * p[2], uv[1] * p[2], 0.0, p[2]});
        }
        return z;
    }
    static void SetFlags(NF_SURFACE* pz, int bRationalV)
    {
        pz->uclsflg = 1;
        pz->vclsflg = 0;
        pz->upolflg = pz->vpolflg = 0;
        pz->uratflg = 1;
        pz->vratflg = bRationalV;
    }

    // The net of the torus about (cx, cy) whose tube runs through the
    // points of vV in the axial plane (radius, height, weight).
    static std::vector<double> TorusNet(double cx, double cy, const std::vector<P3>& vU, const std::vector<P3>& vV)
    {
        std::vector<double> v;
        for (const P3& a : vU)
            for (const P3& c : vV)
                v.insert(v.end(), {cx * a[2] * c[2] + a[0] * c[0], cy * a[2] * c[2] + a[1] * c[0], a[2] * c[1],
                                   a[2] * c[2]});
        return v;
    }

    // The flat top of radius Q at height h about (cx, cy), the rim its
    // outer loop, a circle of radius q (when given) its inner loop, added
    // to the shell.
    bool Top(double cx, double cy, double Q, double h, AX_ELEMENT* pzRim, AX_ELEMENT* pzInner = nullptr,
             double q = 0.0)
    {
        const P3 o = {cx - Q, cy - Q, h};
        const auto Map = [&o, Q](double x, double y) {
            return std::array<double, 2>{(x - o[0]) / (2 * Q), (y - o[1]) / (2 * Q)};
        };
        NF_SURFACE* pzPlane = Plane(o, {2 * Q, 0, 0}, {0, 2 * Q, 0});
        AX_ELEMENT* pzTop = pzPlane == nullptr ? nullptr : UsesFace(pzPlane, {{pzRim, 1, Circle(cx, cy, Q, Map), 0}});
        nfFreNbf(&pzPlane);
        if (pzTop == nullptr)
            return false;
        if (pzInner != nullptr) {
            const int iDirection = -1, iBoundary = 0;
            AX_ELEMENT* pzLoop = m_zFactory.CreateTrimLoop(pzTop, 1, &pzInner, &iDirection, &iBoundary, nullptr);
            if (pzLoop == nullptr || !Attach(pzLoop, {Circle(cx, cy, q, Map)}))
                return false;
        }
        return ax_addtfc(pzTop, m_pzShell, 1, nullptr) == 0;
    }

    // The blind hole of the pad about (cx, cy) down from height g: its wall
    // (normal towards the axis: v downwards) and floor. The circle at the
    // opening is returned for the disc's inner loop.
    AX_ELEMENT* PadHole(double cx, double cy, double g)
    {
        const double q = m_d.dPadHoleRadius, f = g - m_d.dPadHoleDepth;
        AX_ELEMENT* pzOpening = CircleEdge(cx, cy, q, g);
        AX_ELEMENT* pzBottom = CircleEdge(cx, cy, q, f);
        if (pzOpening == nullptr || pzBottom == nullptr)
            return nullptr;
        std::vector<P3> vArc;
        std::vector<double> vKnot;
        ArcNet(cx, cy, q, 0.0, 2.0 * M_PI, 4, &vArc, &vKnot);
        std::vector<double> v;
        for (const P3& p : vArc)
            v.insert(v.end(), {p[0], p[1], g * p[2], p[2], p[0], p[1], f * p[2], p[2]});
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pzCylinder = nullptr;
        if (nfStNURB(3, 2, static_cast<int32_t>(vArc.size()), 2, v.data(), vKnot.data(), adV, &pzCylinder) != 0 ||
            pzCylinder == nullptr)
            return nullptr;
        SetFlags(pzCylinder, 0);
        const std::pair<AX_ELEMENT*, int> eLine = m_zWeld.Edge({cx + q, cy, g}, {cx + q, cy, f});
        AX_ELEMENT* pzWall =
            eLine.first == nullptr ? nullptr : SeamFace(pzCylinder, pzOpening, eLine.first, eLine.second, pzBottom);
        nfFreNbf(&pzCylinder);
        if (pzWall == nullptr || !Top(cx, cy, q, f, pzBottom))
            return nullptr;
        return pzOpening;
    }

    // One pad about (cx, cy): the rim torus and the disc. *ppzRoot gets
    // the rim's circle on the plate; the rim face is returned.
    AX_ELEMENT* Pad(double cx, double cy, AX_ELEMENT** ppzRoot)
    {
        const double R = m_d.dRadius, r = m_d.dFillet, t = m_d.dThickness, g = t + r;
        AX_ELEMENT* pzRoot = CircleEdge(cx, cy, R + r, t);
        AX_ELEMENT* pzRim = CircleEdge(cx, cy, R, g);
        if (pzRoot == nullptr || pzRim == nullptr)
            return nullptr;
        *ppzRoot = pzRoot;
        std::vector<P3> vU, vV;
        std::vector<double> vKnotU, vKnotV;
        ArcNet(0.0, 0.0, 1.0, 0.0, 2.0 * M_PI, 4, &vU, &vKnotU);
        ArcNet(R, t, r, 0.0, 0.5 * M_PI, 1, &vV, &vKnotV);
        std::vector<double> v = TorusNet(cx, cy, vU, vV);
        NF_SURFACE* pzTorus = nullptr;
        if (nfStNURB(3, 3, static_cast<int32_t>(vU.size()), static_cast<int32_t>(vV.size()), v.data(),
                     vKnotU.data(), vKnotV.data(), &pzTorus) != 0 ||
            pzTorus == nullptr)
            return nullptr;
        SetFlags(pzTorus, 1);
        std::vector<double> vSeam;
        for (const P3& c : vV)
            vSeam.insert(vSeam.end(), {cx * c[2] + c[0], cy * c[2], c[1], c[2]});
        NW_CURVE* pzSeamCurve = nullptr;
        AX_ELEMENT* pzSeam = nullptr;
        if (nwStNURB2(3, static_cast<int32_t>(vV.size()), vSeam.data(), vKnotV.data(), 3, 1, &pzSeamCurve) == 0 &&
            pzSeamCurve != nullptr) {
            pzSeamCurve->clsflg = 0;
            pzSeam = m_zFactory.CreateEdge(pzSeamCurve, m_zWeld.Vertex({cx + R + r, cy, t}),
                                           m_zWeld.Vertex({cx + R, cy, g}), nullptr);
            nwFreNbs(&pzSeamCurve);
        }
        AX_ELEMENT* pzFace = pzSeam == nullptr ? nullptr : SeamFace(pzTorus, pzRoot, pzSeam, 1, pzRim);
        nfFreNbf(&pzTorus);
        if (pzFace == nullptr)
            return nullptr;
        AX_ELEMENT* pzOpening = nullptr;
        if (m_d.dPadHoleRadius > 0.0 && (pzOpening = PadHole(cx, cy, g)) == nullptr)
            return nullptr;
        if (!Top(cx, cy, R, g, pzRim, pzOpening, m_d.dPadHoleRadius))
            return nullptr;
        return pzFace;
    }

    // One boss about (cx, cy): fillet, wall and top. *ppzRoot gets the
    // fillet's circle on the plate; the fillet face is returned.
    AX_ELEMENT* Boss(double cx, double cy, AX_ELEMENT** ppzRoot)
    {
        if (m_d.bPad)
            return Pad(cx, cy, ppzRoot);
        const double R = m_d.dRadius, r = m_d.dFillet, t = m_d.dThickness, h = m_d.dTop, g = t + r;
        const double Q = WallTopRadius(m_d);
        AX_ELEMENT* pzRoot = CircleEdge(cx, cy, R + r, t);
        AX_ELEMENT* pzWaist = CircleEdge(cx, cy, R, g);
        AX_ELEMENT* pzRim = CircleEdge(cx, cy, Q, h);
        if (pzRoot == nullptr || pzWaist == nullptr || pzRim == nullptr)
            return nullptr;
        *ppzRoot = pzRoot;

        // The torus: u the angle about the axis, v the tube's angle from
        // 270 degrees (on the plate) down to 180 (on the wall).
        std::vector<P3> vU, vV;
        std::vector<double> vKnotU, vKnotV;
        ArcNet(0.0, 0.0, 1.0, 0.0, 2.0 * M_PI, 4, &vU, &vKnotU);
        ArcNet(R + r, g, r, 1.5 * M_PI, M_PI, 1, &vV, &vKnotV);
        std::vector<double> v = TorusNet(cx, cy, vU, vV);
        NF_SURFACE* pzTorus = nullptr;
        if (nfStNURB(3, 3, static_cast<int32_t>(vU.size()), static_cast<int32_t>(vV.size()), v.data(),
                     vKnotU.data(), vKnotV.data(), &pzTorus) != 0 ||
            pzTorus == nullptr)
            return nullptr;
        SetFlags(pzTorus, 1);
        // Its seam at angle 0, from the plate up to the wall.
        std::vector<double> vSeam;
        for (const P3& c : vV)
            vSeam.insert(vSeam.end(), {cx * c[2] + c[0], cy * c[2], c[1], c[2]});
        NW_CURVE* pzSeamCurve = nullptr;
        AX_ELEMENT* pzSeam = nullptr;
        if (nwStNURB2(3, static_cast<int32_t>(vV.size()), vSeam.data(), vKnotV.data(), 3, 1, &pzSeamCurve) == 0 &&
            pzSeamCurve != nullptr) {
            pzSeamCurve->clsflg = 0;
            pzSeam = m_zFactory.CreateEdge(pzSeamCurve, m_zWeld.Vertex({cx + R + r, cy, t}),
                                           m_zWeld.Vertex({cx + R, cy, g}), nullptr);
            nwFreNbs(&pzSeamCurve);
        }
        AX_ELEMENT* pzFillet = pzSeam == nullptr ? nullptr : SeamFace(pzTorus, pzRoot, pzSeam, 1, pzWaist);
        nfFreNbf(&pzTorus);
        if (pzFillet == nullptr)
            return nullptr;

        // The wall from the waist up to the rim.
        std::vector<P3> vArc, vArcTop;
        std::vector<double> vKnot, vKnotTop;
        ArcNet(cx, cy, R, 0.0, 2.0 * M_PI, 4, &vArc, &vKnot);
        ArcNet(cx, cy, Q, 0.0, 2.0 * M_PI, 4, &vArcTop, &vKnotTop);
        v.clear();
        for (size_t k = 0; k < vArc.size(); ++k) {
            const P3 &p = vArc[k], &q = vArcTop[k];
            v.insert(v.end(), {p[0], p[1], g * p[2], p[2], q[0], q[1], h * q[2], q[2]});
        }
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pzCylinder = nullptr;
        if (nfStNURB(3, 2, static_cast<int32_t>(vArc.size()), 2, v.data(), vKnot.data(), adV, &pzCylinder) != 0 ||
            pzCylinder == nullptr)
            return nullptr;
        SetFlags(pzCylinder, 0);
        const std::pair<AX_ELEMENT*, int> eLine = m_zWeld.Edge({cx + R, cy, g}, {cx + Q, cy, h});
        AX_ELEMENT* pzWall =
            eLine.first == nullptr ? nullptr : SeamFace(pzCylinder, pzWaist, eLine.first, eLine.second, pzRim);
        nfFreNbf(&pzCylinder);
        if (pzWall == nullptr)
            return nullptr;

        // The flat top, the rim its outer loop.
        if (!Top(cx, cy, Q, h, pzRim))
            return nullptr;
        return pzFillet;
    }

    // A face over the whole of a surface closed in u: the lower circle
    // (v = 0, with u), the seam at u = 1 (upwards when iSeam is 1), the
    // upper circle (v = 1, against u) and the seam at u = 0 downwards.
    AX_ELEMENT* SeamFace(const NF_SURFACE* pzSurface, AX_ELEMENT* pzLower, AX_ELEMENT* pzSeam, int iSeam,
                         AX_ELEMENT* pzUpper)
    {
        const UvCurve zSeam1 = iSeam > 0 ? UvLine(1, 0, 1, 1) : UvLine(1, 1, 1, 0);
        const UvCurve zSeam0 = iSeam > 0 ? UvLine(0, 0, 0, 1) : UvLine(0, 1, 0, 0);
        AX_ELEMENT* pzFace = UsesFace(pzSurface, {{pzLower, 1, UvLine(0, 0, 1, 0), 1},
                                                  {pzSeam, iSeam, zSeam1, 4},
                                                  {pzUpper, -1, UvLine(0, 1, 1, 1), 2},
                                                  {pzSeam, -iSeam, zSeam0, 3}});
        if (pzFace == nullptr || ax_addtfc(pzFace, m_pzShell, 1, nullptr) != 0)
            return nullptr;
        return pzFace;
    }

    static NF_SURFACE* Plane(const P3& o, const P3& du, const P3& dv)
    {
        std::vector<double> vCpnt;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                vCpnt.insert(vCpnt.end(), {o[0] + i * du[0] + j * dv[0], o[1] + i * du[1] + j * dv[1],
                                           o[2] + i * du[2] + j * dv[2], 1.0});
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        if (nfStNURB(2, 2, 2, 2, vCpnt.data(), adKnot, adKnot, &pz) != 0)
            return nullptr;
        return pz;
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
            vBoundary.push_back(u.iBoundary);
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

    // A plane face o + u du + v dv bounded by the sides, with the circles
    // as inner loops (used against their direction).
    bool Face(const P3& o, const P3& du, const P3& dv, const std::vector<Side>& vSide, const std::vector<Inner>& vInner)
    {
        std::vector<Use> vUse;
        for (const Side& z : vSide) {
            const std::pair<AX_ELEMENT*, int> e = m_zWeld.Edge(z.p, z.q);
            double a[2], c[2];
            rmweld::PlaneUv(o, du, dv, e.second > 0 ? z.p : z.q, a);
            rmweld::PlaneUv(o, du, dv, e.second > 0 ? z.q : z.p, c);
            vUse.push_back({e.first, e.second, UvLine(a[0], a[1], c[0], c[1]), 0});
        }
        NF_SURFACE* pzPlane = Plane(o, du, dv);
        if (pzPlane == nullptr)
            return false;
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
    Dimensions m_d;
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pzShell = nullptr;
};

}  // namespace bossplate

#endif
