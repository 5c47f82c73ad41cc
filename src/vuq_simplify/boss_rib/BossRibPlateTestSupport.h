// A plate with bosses and ribs, built by the B-rep factory into a body, for
// the tests of boss and rib recognition and removal. The plate is the box
// [0, W] x [0, D] x [0, t]; on its top stand, each when asked for:
//
//   cylinder boss  a cylinder of radius R about the vertical line through
//                  (ax, ay) from the plate up to z = h, with a flat top;
//   stepped boss   about the line through (bx, by): a cylinder of radius R1
//                  up to z = h1, a flat ring there, a cylinder of radius
//                  R2 < R1 up to z = h2 and a flat top ring around a blind
//                  hole of radius r and depth d (its wall and flat floor at
//                  h2 - d, above h1);
//   ribs           thin boxes [x0, x1] x [y0, y1] up to z = top, standing
//                  on the plate between the bosses (their side walls 0 and
//                  1 at y0 and y1, their ends at x0 and x1).
//
// Cylinders turn anticlockwise in u seen from +z with v upwards (the hole's
// wall with v downwards, so that its normal points to the axis), each
// closed by one seam edge at angle 0 used twice; circles are closed edges
// on one vertex at angle 0. Every face is a NURBS patch without an
// analytic form; the UV curves are straight on the cylinders and the
// circles' affine images on the planes. The plate's top takes the boss
// roots and the rib footprints as inner loops. One closed shell of one
// volume with outward normals; the volume is worked out by hand below
// (Volume()). No test macros: benchmarks may use it too.
#ifndef BOSS_RIB_PLATE_TEST_SUPPORT_H
#define BOSS_RIB_PLATE_TEST_SUPPORT_H

#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"

#include <array>
#include <cmath>
#include <vector>

namespace brplate {

using P3 = std::array<double, 3>;
using rhplate::ArcNet;
using rhplate::UvCurve;

struct RibBox {
    double x0, x1, y0, y1, dTop;
};

struct Dimensions {
    double dWidth = 6.0;      // W
    double dDepth = 2.0;      // D
    double dThickness = 0.4;  // t
    // The cylinder boss.
    double adBossCentre[2] = {1.0, 1.0};
    double dBossRadius = 0.5;  // R
    double dBossTop = 1.4;     // h
    // The stepped boss.
    double adStepCentre[2] = {5.0, 1.0};
    double dLowerRadius = 0.6;  // R1
    double dStepZ = 1.0;        // h1
    double dUpperRadius = 0.4;  // R2
    double dStepTop = 1.6;      // h2
    double dHoleRadius = 0.2;   // r
    double dHoleDepth = 0.4;    // d
    std::vector<RibBox> vRib = {{2.0, 4.0, 0.45, 0.55, 1.0}, {2.0, 4.0, 1.45, 1.55, 1.0}};
};

// What to build: a plain plate has none of them.
struct Features {
    bool bCylinderBoss = true;
    bool bSteppedBoss = true;
    int nRib = 2;  // the first nRib boxes of Dimensions::vRib
};

struct Plate {
    AX_ELEMENT* pzTop = nullptr;
    AX_ELEMENT* pzBottom = nullptr;
    std::array<AX_ELEMENT*, 4> apzSide = {};  // y = 0, y = D, x = 0, x = W
};
struct CylinderBoss {
    AX_ELEMENT* pzWall = nullptr;
    AX_ELEMENT* pzTop = nullptr;
    AX_ELEMENT* pzRoot = nullptr;  // the root circle (an edge)
};
struct SteppedBoss {
    AX_ELEMENT* pzLowerWall = nullptr;
    AX_ELEMENT* pzStep = nullptr;  // the ring at h1
    AX_ELEMENT* pzUpperWall = nullptr;
    AX_ELEMENT* pzTop = nullptr;   // the ring at h2
    AX_ELEMENT* pzHoleWall = nullptr;
    AX_ELEMENT* pzHoleFloor = nullptr;
    AX_ELEMENT* pzRoot = nullptr;  // the root circle (an edge)
    std::vector<AX_ELEMENT*> Faces() const
    {
        return {pzLowerWall, pzStep, pzUpperWall, pzTop, pzHoleWall, pzHoleFloor};
    }
};
struct Rib {
    AX_ELEMENT* pzTop = nullptr;
    std::array<AX_ELEMENT*, 2> apzSide = {};  // y = y0, y = y1
    std::array<AX_ELEMENT*, 2> apzEnd = {};   // x = x0, x = x1
    std::vector<AX_ELEMENT*> Faces() const { return {pzTop, apzSide[0], apzSide[1], apzEnd[0], apzEnd[1]}; }
};
struct Built {
    bool bOk = false;
    AX_ELEMENT* pzShell = nullptr;
    Plate zPlate;
    CylinderBoss zBoss;
    SteppedBoss zStep;
    std::vector<Rib> vRib;
};

// Volumes by hand.
inline double PlateVolume(const Dimensions& d)
{
    return d.dWidth * d.dDepth * d.dThickness;
}
inline double CylinderBossVolume(const Dimensions& d)
{
    return M_PI * d.dBossRadius * d.dBossRadius * (d.dBossTop - d.dThickness);
}
inline double SteppedBossVolume(const Dimensions& d)
{
    return M_PI * (d.dLowerRadius * d.dLowerRadius * (d.dStepZ - d.dThickness) +
                   d.dUpperRadius * d.dUpperRadius * (d.dStepTop - d.dStepZ) -
                   d.dHoleRadius * d.dHoleRadius * d.dHoleDepth);
}
inline double RibVolume(const RibBox& r, double t)
{
    return (r.x1 - r.x0) * (r.y1 - r.y0) * (r.dTop - t);
}
inline double Volume(const Dimensions& d, const Features& f)
{
    double v = PlateVolume(d);
    if (f.bCylinderBoss)
        v += CylinderBossVolume(d);
    if (f.bSteppedBoss)
        v += SteppedBossVolume(d);
    for (int i = 0; i < f.nRib && i < static_cast<int>(d.vRib.size()); ++i)
        v += RibVolume(d.vRib[static_cast<size_t>(i)], d.dThickness);
    return v;
}
// Faces by hand: the plate's six, two per cylinder boss, six per stepped
// boss, five per rib.
inline int FaceCount(const Features& f)
{
    return 6 + (f.bCylinderBoss ? 2 : 0) + (f.bSteppedBoss ? 6 : 0) + 5 * f.nRib;
}

// Walks of the body's face list go backwards afterwards: another element
// order for results that must not depend on it. False when a move failed.
inline bool ReverseFaceList(AX_ELEMENT* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &n, &apz) != 0)
        return false;
    bool bOk = true;
    for (int i = n - 1; i >= 0 && bOk; --i) {
        int bEmpty = 0;
        bOk = ax_RemoveFromList(apz[i], AX_LIST_BODY_FACE, &bEmpty) == 0 &&
              ax_PushBack(apz[i], pzBody, AX_LIST_BODY_FACE) == 0;
    }
    void* pv = apz;
    ax_free(&pv);
    return bOk;
}

class BossRibPlateBuilder {
public:
    explicit BossRibPlateBuilder(_AX_BODY* pzBody, const Dimensions& d = Dimensions()) : m_pzBody(pzBody), m_d(d) {}

    Built Build(const Features& f = Features())
    {
        Built z;
        if (!Valid(f))
            return z;
        m_pzShell = z.pzShell = rmweld::NewVolumeShell(m_pzBody, m_zFactory);
        if (m_pzShell == nullptr)
            return z;
        const double W = m_d.dWidth, D = m_d.dDepth, t = m_d.dThickness;
        const auto TopUv = [W, D](double x, double y) { return std::array<double, 2>{x / W, y / D}; };
        std::vector<std::vector<Use>> vInner;
        if (f.bCylinderBoss) {
            if (!CylinderBossFaces(&z.zBoss))
                return z;
            vInner.push_back({{z.zBoss.pzRoot, -1,
                               Circle(m_d.adBossCentre[0], m_d.adBossCentre[1], m_d.dBossRadius, TopUv), 0}});
        }
        if (f.bSteppedBoss) {
            if (!SteppedBossFaces(&z.zStep))
                return z;
            vInner.push_back({{z.zStep.pzRoot, -1,
                               Circle(m_d.adStepCentre[0], m_d.adStepCentre[1], m_d.dLowerRadius, TopUv), 0}});
        }
        const P3 oTop = {0, 0, t}, duTop = {W, 0, 0}, dvTop = {0, D, 0};
        for (int i = 0; i < f.nRib; ++i) {
            const RibBox& r = m_d.vRib[static_cast<size_t>(i)];
            Rib zRib;
            const P3 a = {r.x0, r.y0, t}, b = {r.x1, r.y0, t}, c = {r.x1, r.y1, t}, e = {r.x0, r.y1, t};
            const P3 A = {r.x0, r.y0, r.dTop}, B = {r.x1, r.y0, r.dTop}, C = {r.x1, r.y1, r.dTop},
                     E = {r.x0, r.y1, r.dTop};
            const double dx = r.x1 - r.x0, dy = r.y1 - r.y0, dz = r.dTop - t;
            zRib.pzTop = LineFace(A, {dx, 0, 0}, {0, dy, 0}, {A, B, C, E});
            zRib.apzSide[0] = LineFace(a, {dx, 0, 0}, {0, 0, dz}, {a, b, B, A});
            zRib.apzSide[1] = LineFace(e, {0, 0, dz}, {dx, 0, 0}, {e, E, C, c});
            zRib.apzEnd[0] = LineFace(a, {0, 0, dz}, {0, dy, 0}, {a, A, E, e});
            zRib.apzEnd[1] = LineFace(b, {0, dy, 0}, {0, 0, dz}, {b, c, C, B});
            for (AX_ELEMENT* pz : zRib.Faces())
                if (pz == nullptr)
                    return z;
            z.vRib.push_back(zRib);
            // The footprint, clockwise seen from +z.
            vInner.push_back(Lines(oTop, duTop, dvTop, {a, e, c, b}));
        }
        const P3 O = {0, 0, 0}, X = {W, 0, 0}, Y = {0, D, 0}, XY = {W, D, 0};
        const P3 Z = {0, 0, t}, XZ = {W, 0, t}, YZ = {0, D, t}, XYZ = {W, D, t};
        z.zPlate.pzTop = Face(oTop, duTop, dvTop, Lines(oTop, duTop, dvTop, {Z, XZ, XYZ, YZ}), vInner);
        z.zPlate.pzBottom = LineFace(O, {0, D, 0}, {W, 0, 0}, {O, Y, XY, X});
        z.zPlate.apzSide[0] = LineFace(O, {W, 0, 0}, {0, 0, t}, {O, X, XZ, Z});
        z.zPlate.apzSide[1] = LineFace(Y, {0, 0, t}, {W, 0, 0}, {Y, YZ, XYZ, XY});
        z.zPlate.apzSide[2] = LineFace(O, {0, 0, t}, {0, D, 0}, {O, Z, YZ, Y});
        z.zPlate.apzSide[3] = LineFace(X, {0, D, 0}, {0, 0, t}, {X, XY, XYZ, XZ});
        z.bOk = z.zPlate.pzTop != nullptr && z.zPlate.pzBottom != nullptr;
        for (AX_ELEMENT* pz : z.zPlate.apzSide)
            z.bOk = z.bOk && pz != nullptr;
        return z;
    }

private:
    // One use of an edge in a loop with its UV curve (running as the edge
    // does) and its boundary flag.
    struct Use {
        AX_ELEMENT* pzEdge;
        int iDirection;
        UvCurve zUv;
        int iBoundary;
    };

    // Sizes that make one closed shell: everything inside the plate, apart.
    bool Valid(const Features& f) const
    {
        const Dimensions& d = m_d;
        const auto Inside = [&d](double x0, double x1, double y0, double y1) {
            return x0 > 0 && x1 < d.dWidth && y0 > 0 && y1 < d.dDepth && x0 < x1 && y0 < y1;
        };
        if (!(d.dThickness > 0) || f.nRib < 0 || f.nRib > static_cast<int>(d.vRib.size()))
            return false;
        if (f.bCylinderBoss &&
            (!(d.dBossRadius > 0) || !(d.dBossTop > d.dThickness) ||
             !Inside(d.adBossCentre[0] - d.dBossRadius, d.adBossCentre[0] + d.dBossRadius,
                     d.adBossCentre[1] - d.dBossRadius, d.adBossCentre[1] + d.dBossRadius)))
            return false;
        if (f.bSteppedBoss &&
            (!(d.dHoleRadius > 0) || !(d.dUpperRadius > d.dHoleRadius) || !(d.dLowerRadius > d.dUpperRadius) ||
             !(d.dStepZ > d.dThickness) || !(d.dStepTop - d.dHoleDepth > d.dStepZ) || !(d.dHoleDepth > 0) ||
             !Inside(d.adStepCentre[0] - d.dLowerRadius, d.adStepCentre[0] + d.dLowerRadius,
                     d.adStepCentre[1] - d.dLowerRadius, d.adStepCentre[1] + d.dLowerRadius)))
            return false;
        for (int i = 0; i < f.nRib; ++i) {
            const RibBox& r = d.vRib[static_cast<size_t>(i)];
            if (!Inside(r.x0, r.x1, r.y0, r.y1) || !(r.dTop > d.dThickness))
                return false;
        }
        return true;
    }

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
    // The circle of radius q about (cx, cy), anticlockwise from angle 0,
    // mapped to UV.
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

    // The cylinder of radius q about (cx, cy) from z0 (v = 0) to z1 (v = 1),
    // anticlockwise in u.
    static NF_SURFACE* Cylinder(double cx, double cy, double q, double z0, double z1)
    {
        std::vector<P3> vArc;
        std::vector<double> vKnot;
        ArcNet(cx, cy, q, 0.0, 2.0 * M_PI, 4, &vArc, &vKnot);
        std::vector<double> v;
        for (const P3& p : vArc)
            for (double z : {z0, z1})
                v.insert(v.end(), {p[0], p[1], z * p[2], p[2]});
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        if (nfStNURB(3, 2, static_cast<int32_t>(vArc.size()), 2, v.data(), vKnot.data(), adV, &pz) != 0 ||
            pz == nullptr)
            return nullptr;
        pz->uclsflg = 1;
        pz->vclsflg = 0;
        pz->upolflg = pz->vpolflg = 0;
        pz->uratflg = 1;
        pz->vratflg = 0;
        return pz;
    }

    // A wall face over the whole cylinder: the circle at v = 0 (with u),
    // the seam at u = 1, the circle at v = 1 (against u), the seam at u = 0.
    AX_ELEMENT* Wall(double cx, double cy, double q, double z0, double z1, AX_ELEMENT* pzLower, AX_ELEMENT* pzUpper)
    {
        NF_SURFACE* pzSurface = Cylinder(cx, cy, q, z0, z1);
        const std::pair<AX_ELEMENT*, int> eSeam = m_zWeld.Edge({cx + q, cy, z0}, {cx + q, cy, z1});
        AX_ELEMENT* pzFace = nullptr;
        if (pzSurface != nullptr && eSeam.first != nullptr && pzLower != nullptr && pzUpper != nullptr) {
            const int s = eSeam.second;
            pzFace = UsesFace(pzSurface, {{{pzLower, 1, UvLine(0, 0, 1, 0), 1},
                                           {eSeam.first, s, s > 0 ? UvLine(1, 0, 1, 1) : UvLine(1, 1, 1, 0), 4},
                                           {pzUpper, -1, UvLine(0, 1, 1, 1), 2},
                                           {eSeam.first, -s, s > 0 ? UvLine(0, 0, 0, 1) : UvLine(0, 1, 0, 0), 3}}},
                              false);
        }
        nfFreNbf(&pzSurface);
        return pzFace;
    }

    // A flat face at height z bounded by the circle of radius q about (cx,
    // cy) (used with its direction), with the circle of radius qInner
    // (used against it) as inner loop when that edge is given.
    AX_ELEMENT* Disc(double cx, double cy, double z, double q, AX_ELEMENT* pzOuter, double qInner,
                     AX_ELEMENT* pzInner)
    {
        const P3 o = {cx - q, cy - q, z};
        const auto Map = [&o, q](double x, double y) {
            return std::array<double, 2>{(x - o[0]) / (2 * q), (y - o[1]) / (2 * q)};
        };
        NF_SURFACE* pzPlane = Plane(o, {2 * q, 0, 0}, {0, 2 * q, 0});
        std::vector<std::vector<Use>> vvLoop = {{{pzOuter, 1, Circle(cx, cy, q, Map), 0}}};
        if (pzInner != nullptr)
            vvLoop.push_back({{pzInner, -1, Circle(cx, cy, qInner, Map), 0}});
        AX_ELEMENT* pzFace = pzPlane == nullptr || pzOuter == nullptr ? nullptr : UsesFace(pzPlane, vvLoop, true);
        nfFreNbf(&pzPlane);
        return pzFace;
    }

    bool CylinderBossFaces(CylinderBoss* pz)
    {
        const double cx = m_d.adBossCentre[0], cy = m_d.adBossCentre[1], R = m_d.dBossRadius;
        pz->pzRoot = CircleEdge(cx, cy, R, m_d.dThickness);
        AX_ELEMENT* pzRim = CircleEdge(cx, cy, R, m_d.dBossTop);
        pz->pzWall = Wall(cx, cy, R, m_d.dThickness, m_d.dBossTop, pz->pzRoot, pzRim);
        pz->pzTop = Disc(cx, cy, m_d.dBossTop, R, pzRim, 0, nullptr);
        return pz->pzWall != nullptr && pz->pzTop != nullptr;
    }

    bool SteppedBossFaces(SteppedBoss* pz)
    {
        const double cx = m_d.adStepCentre[0], cy = m_d.adStepCentre[1];
        const double R1 = m_d.dLowerRadius, R2 = m_d.dUpperRadius, r = m_d.dHoleRadius;
        const double h1 = m_d.dStepZ, h2 = m_d.dStepTop, f = h2 - m_d.dHoleDepth;
        pz->pzRoot = CircleEdge(cx, cy, R1, m_d.dThickness);
        AX_ELEMENT* pzStepOuter = CircleEdge(cx, cy, R1, h1);
        AX_ELEMENT* pzStepInner = CircleEdge(cx, cy, R2, h1);
        AX_ELEMENT* pzRim = CircleEdge(cx, cy, R2, h2);
        AX_ELEMENT* pzHoleRim = CircleEdge(cx, cy, r, h2);
        AX_ELEMENT* pzHoleFoot = CircleEdge(cx, cy, r, f);
        pz->pzLowerWall = Wall(cx, cy, R1, m_d.dThickness, h1, pz->pzRoot, pzStepOuter);
        pz->pzStep = Disc(cx, cy, h1, R1, pzStepOuter, R2, pzStepInner);
        pz->pzUpperWall = Wall(cx, cy, R2, h1, h2, pzStepInner, pzRim);
        pz->pzTop = Disc(cx, cy, h2, R2, pzRim, r, pzHoleRim);
        // v runs down the hole, so that the wall faces the axis.
        pz->pzHoleWall = Wall(cx, cy, r, h2, f, pzHoleRim, pzHoleFoot);
        pz->pzHoleFloor = Disc(cx, cy, f, r, pzHoleFoot, 0, nullptr);
        for (AX_ELEMENT* pzFace : pz->Faces())
            if (pzFace == nullptr)
                return false;
        return true;
    }

    // The straight uses around the corners (a closed cycle) on the plane
    // o + u du + v dv.
    std::vector<Use> Lines(const P3& o, const P3& du, const P3& dv, const std::vector<P3>& vCorner)
    {
        std::vector<Use> vUse;
        for (size_t i = 0; i < vCorner.size(); ++i) {
            const P3& p = vCorner[i];
            const P3& q = vCorner[(i + 1) % vCorner.size()];
            const std::pair<AX_ELEMENT*, int> e = m_zWeld.Edge(p, q);
            double a[2], c[2];
            rmweld::PlaneUv(o, du, dv, e.second > 0 ? p : q, a);
            rmweld::PlaneUv(o, du, dv, e.second > 0 ? q : p, c);
            vUse.push_back({e.first, e.second, UvLine(a[0], a[1], c[0], c[1]), 0});
        }
        return vUse;
    }

    // A plane face o + u du + v dv (outward normal du x dv) on straight
    // edges around the corners.
    AX_ELEMENT* LineFace(const P3& o, const P3& du, const P3& dv, const std::vector<P3>& vCorner)
    {
        return Face(o, du, dv, Lines(o, du, dv, vCorner), {});
    }

    AX_ELEMENT* Face(const P3& o, const P3& du, const P3& dv, const std::vector<Use>& vOuter,
                     const std::vector<std::vector<Use>>& vvInner)
    {
        NF_SURFACE* pzPlane = Plane(o, du, dv);
        std::vector<std::vector<Use>> vvLoop = {vOuter};
        vvLoop.insert(vvLoop.end(), vvInner.begin(), vvInner.end());
        AX_ELEMENT* pzFace = pzPlane == nullptr ? nullptr : UsesFace(pzPlane, vvLoop, true);
        nfFreNbf(&pzPlane);
        return pzFace;
    }

    // A face on the surface bounded by the loops (the first the outer
    // one), added to the shell. Null when a step failed.
    AX_ELEMENT* UsesFace(const NF_SURFACE* pzSurface, const std::vector<std::vector<Use>>& vvLoop, bool /*bPlane*/)
    {
        AX_ELEMENT* pzFace = nullptr;
        for (size_t l = 0; l < vvLoop.size(); ++l) {
            std::vector<AX_ELEMENT*> vEdge;
            std::vector<int> vDirection, vBoundary;
            std::vector<UvCurve> vUv;
            for (const Use& u : vvLoop[l]) {
                if (u.pzEdge == nullptr)
                    return nullptr;
                vEdge.push_back(u.pzEdge);
                vDirection.push_back(u.iDirection);
                vBoundary.push_back(u.iBoundary);
                vUv.push_back(u.zUv);
            }
            AX_ELEMENT* pzLoop = nullptr;
            if (l == 0) {
                pzFace = m_zFactory.CreateTrimmedFaceWithPrototype(pzSurface, static_cast<int>(vEdge.size()),
                                                                   vEdge.data(), vDirection.data(), vBoundary.data(),
                                                                   nullptr, nullptr);
                if (pzFace == nullptr || ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
                    return nullptr;
            } else {
                pzLoop = m_zFactory.CreateTrimLoop(pzFace, static_cast<int>(vEdge.size()), vEdge.data(),
                                                   vDirection.data(), vBoundary.data(), nullptr);
            }
            if (pzLoop == nullptr || !Attach(pzLoop, vUv))
                return nullptr;
        }
        if (pzFace == nullptr || ax_addtfc(pzFace, m_pzShell, 1, nullptr) != 0)
            return nullptr;
        return pzFace;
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

}  // namespace brplate

#endif
