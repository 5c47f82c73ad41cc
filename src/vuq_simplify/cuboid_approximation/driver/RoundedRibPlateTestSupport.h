// A plate with ribs whose edges are all rounded, built by the B-rep factory
// as a profile in the (y, z) plane swept along x over [0, L]: the plate
// [0, W] in y and [0, t] in z, each rib [y0, y0 + w] standing on it up to
// z = h along the whole length. Every corner of the profile is rounded by
// radius r: convex quarter cylinders at the plate's and the ribs' outer
// edges, concave ones at the rib roots. One closed shell of one volume
// with outward normals: a plane face per straight piece of the profile, a
// quarter cylinder per corner, the two end faces x = 0 and x = L. With
// bReverse the faces are made in the opposite order. No test macros:
// the cuboid approximation benchmark uses it too.
#ifndef ROUNDED_RIB_PLATE_TEST_SUPPORT_H
#define ROUNDED_RIB_PLATE_TEST_SUPPORT_H

#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace rrplate {

using P3 = std::array<double, 3>;
using P2 = std::array<double, 2>;
using rhplate::UvCurve;

struct Dimensions {
    double dLength = 4.0;     // L, along x
    double dWidth = 6.0;      // W, along y
    double dThickness = 0.4;  // t
    double dRibWidth = 0.4;   // w
    double dRibTop = 1.4;     // h
    double dRadius = 0.1;     // r
    std::vector<double> vRibAt = {1.5, 4.0};  // the ribs' y0
};

// The sharp body's volume; the rounding takes (1 - pi / 4) r^2 L at each
// convex corner (four of the plate, two per rib top) and adds as much at
// each concave one (two per rib root).
inline double SharpVolume(const Dimensions& d)
{
    return d.dLength * (d.dWidth * d.dThickness +
                        static_cast<double>(d.vRibAt.size()) * d.dRibWidth * (d.dRibTop - d.dThickness));
}
inline double Volume(const Dimensions& d)
{
    const double dCorner = (1.0 - M_PI / 4.0) * d.dRadius * d.dRadius * d.dLength;
    return SharpVolume(d) - 4.0 * dCorner;
}

class RoundedRibPlateBuilder {
public:
    explicit RoundedRibPlateBuilder(_AX_BODY* pzBody, const Dimensions& d = Dimensions()) : m_pzBody(pzBody), m_d(d)
    {
    }

    // False when the sizes do not make one body or a step failed.
    bool Build(bool bReverse = false)
    {
        if (!Valid())
            return false;
        m_pzShell = rmweld::NewVolumeShell(m_pzBody, m_zFactory);
        if (m_pzShell == nullptr)
            return false;
        Profile();
        // The pieces: per corner an arc from its first to its second
        // tangent point, then the straight piece to the next corner.
        const size_t n = m_vCorner.size();
        std::vector<std::function<bool()>> vFace;
        std::vector<std::array<AX_ELEMENT*, 2>> vArc(n);
        for (size_t i = 0; i < n; ++i) {
            for (int k = 0; k < 2; ++k)
                vArc[i][static_cast<size_t>(k)] = ArcEdge(m_vCorner[i], k == 0 ? 0.0 : m_d.dLength);
            if (vArc[i][0] == nullptr || vArc[i][1] == nullptr)
                return false;
        }
        for (size_t i = 0; i < n; ++i) {
            const Corner& c = m_vCorner[i];
            const Corner& e = m_vCorner[(i + 1) % n];
            vFace.push_back([this, &c, &vArc, i] { return CornerFace(c, vArc[i][0], vArc[i][1]); });
            vFace.push_back([this, &c, &e] { return SideFace(c.b, e.a); });
        }
        vFace.push_back([this, &vArc] { return EndFace(vArc, true); });
        vFace.push_back([this, &vArc] { return EndFace(vArc, false); });
        if (bReverse)
            std::reverse(vFace.begin(), vFace.end());
        for (const std::function<bool()>& f : vFace)
            if (!f())
                return false;
        return true;
    }

private:
    // A rounded corner of the profile: its tangent points a (reached
    // first) and b, its centre and the angles of a and b about it.
    struct Corner {
        P2 a, b, c;
        double a0, a1;
    };
    struct Use {
        AX_ELEMENT* pzEdge;
        int iDirection;
        UvCurve zUv;
    };

    bool Valid() const
    {
        const Dimensions& d = m_d;
        if (!(d.dLength > 0) || !(d.dThickness > 2 * d.dRadius) || !(d.dRadius > 0) ||
            !(d.dRibWidth > 2 * d.dRadius) || !(d.dRibTop > d.dThickness + 2 * d.dRadius))
            return false;
        double dPrev = 0.0;
        for (double y : d.vRibAt) {
            if (!(y > dPrev + 2 * d.dRadius))
                return false;
            dPrev = y + d.dRibWidth;
        }
        return d.dWidth > dPrev + 2 * d.dRadius;
    }

    // The corners anticlockwise seen from +x, each rounded.
    void Profile()
    {
        const Dimensions& d = m_d;
        std::vector<P2> v = {{0, 0}, {d.dWidth, 0}, {d.dWidth, d.dThickness}};
        for (size_t i = d.vRibAt.size(); i-- > 0;) {
            const double y0 = d.vRibAt[i], y1 = y0 + d.dRibWidth;
            v.insert(v.end(), {{y1, d.dThickness}, {y1, d.dRibTop}, {y0, d.dRibTop}, {y0, d.dThickness}});
        }
        v.push_back({0, d.dThickness});
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) {
            const P2& p = v[(i + n - 1) % n];
            const P2& q = v[i];
            const P2& s = v[(i + 1) % n];
            const P2 u = Unit(p, q), w = Unit(q, s);
            const double r = d.dRadius;
            Corner z;
            z.a = {q[0] - r * u[0], q[1] - r * u[1]};
            z.b = {q[0] + r * w[0], q[1] + r * w[1]};
            z.c = {q[0] - r * u[0] + r * w[0], q[1] - r * u[1] + r * w[1]};
            z.a0 = std::atan2(z.a[1] - z.c[1], z.a[0] - z.c[0]);
            z.a1 = std::atan2(z.b[1] - z.c[1], z.b[0] - z.c[0]);
            // The quarter turn the profile takes there.
            const double dTurn = u[0] * w[1] - u[1] * w[0] > 0 ? 0.5 * M_PI : -0.5 * M_PI;
            z.a1 = z.a0 + dTurn;
            m_vCorner.push_back(z);
        }
    }
    static P2 Unit(const P2& p, const P2& q)
    {
        const double dx = q[0] - p[0], dy = q[1] - p[1], l = std::hypot(dx, dy);
        return {dx / l, dy / l};
    }
    static P3 At(double x, const P2& p) { return {x, p[0], p[1]}; }

    // The corner's arc at x, from a to b.
    AX_ELEMENT* ArcEdge(const Corner& c, double x)
    {
        std::vector<rhplate::P3> vNet;
        std::vector<double> vKnot;
        rhplate::ArcNet(c.c[0], c.c[1], m_d.dRadius, c.a0, c.a1, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const rhplate::P3& p : vNet)
            v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
        NW_CURVE* pz = nullptr;
        if (nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 3, 1, &pz) != 0 || pz == nullptr)
            return nullptr;
        AX_ELEMENT* pzEdge = m_zFactory.CreateEdge(pz, m_zWeld.Vertex(At(x, c.a)), m_zWeld.Vertex(At(x, c.b)), nullptr);
        nwFreNbs(&pz);
        return pzEdge;
    }

    static UvCurve UvLine(const double a[2], const double b[2])
    {
        return UvCurve{2, {a[0], a[1], 0, 1, b[0], b[1], 0, 1}, {0, 0, 1, 1}};
    }
    // The straight use p -> q with its UV line on the plane o + u du + v dv
    // (or, without a plane, the UV points given).
    Use LineUse(const P3& p, const P3& q, const double adP[2], const double adQ[2])
    {
        const std::pair<AX_ELEMENT*, int> e = m_zWeld.Edge(p, q);
        return {e.first, e.second, e.second > 0 ? UvLine(adP, adQ) : UvLine(adQ, adP)};
    }
    Use PlaneLine(const P3& o, const P3& du, const P3& dv, const P3& p, const P3& q)
    {
        double a[2], b[2];
        rmweld::PlaneUv(o, du, dv, p, a);
        rmweld::PlaneUv(o, du, dv, q, b);
        return LineUse(p, q, a, b);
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

    // The straight piece a -> b of the profile: outward normal to its right.
    bool SideFace(const P2& a, const P2& b)
    {
        const double L = m_d.dLength;
        const P3 a0 = At(0, a), b0 = At(0, b), bL = At(L, b), aL = At(L, a);
        const P3 du = {0, b[0] - a[0], b[1] - a[1]}, dv = {L, 0, 0};
        return UsesFace(Plane(a0, du, dv),
                        {PlaneLine(a0, du, dv, a0, b0), PlaneLine(a0, du, dv, b0, bL), PlaneLine(a0, du, dv, bL, aL),
                         PlaneLine(a0, du, dv, aL, a0)});
    }

    // The quarter cylinder of a corner: u along the profile, v along x, so
    // that its normal points out of the material at either kind of corner.
    bool CornerFace(const Corner& c, AX_ELEMENT* pzArc0, AX_ELEMENT* pzArcL)
    {
        const double L = m_d.dLength;
        std::vector<rhplate::P3> vNet;
        std::vector<double> vKnot;
        rhplate::ArcNet(c.c[0], c.c[1], m_d.dRadius, c.a0, c.a1, 1, &vNet, &vKnot);
        std::vector<double> v;
        for (const rhplate::P3& p : vNet)
            for (double x : {0.0, L})
                v.insert(v.end(), {x * p[2], p[0], p[1], p[2]});
        const double adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        if (nfStNURB(3, 2, static_cast<int32_t>(vNet.size()), 2, v.data(), vKnot.data(), adV, &pz) != 0 ||
            pz == nullptr)
            return false;
        pz->uclsflg = pz->vclsflg = 0;
        pz->upolflg = pz->vpolflg = 0;
        pz->uratflg = 1;
        pz->vratflg = 0;
        const double a00[2] = {0, 0}, a10[2] = {1, 0}, a11[2] = {1, 1}, a01[2] = {0, 1};
        return UsesFace(pz, {{pzArc0, 1, UvLine(a00, a10)},
                             LineUse(At(0, c.b), At(L, c.b), a10, a11),
                             {pzArcL, -1, UvLine(a01, a11)},
                             LineUse(At(L, c.a), At(0, c.a), a01, a00)});
    }

    // An end face: x = L (normal +x, the profile's order) or x = 0 (normal
    // -x, against it). UV: (y / W, z / h) or (z / h, y / W).
    bool EndFace(const std::vector<std::array<AX_ELEMENT*, 2>>& vArc, bool bFar)
    {
        const double x = bFar ? m_d.dLength : 0.0, W = m_d.dWidth, H = m_d.dRibTop;
        const P3 o = {x, 0, 0};
        const P3 du = bFar ? P3{0, W, 0} : P3{0, 0, H}, dv = bFar ? P3{0, 0, H} : P3{0, W, 0};
        const size_t n = m_vCorner.size();
        std::vector<Use> vUse;
        for (size_t i = 0; i < n; ++i) {
            const Corner& c = m_vCorner[i];
            const Corner& e = m_vCorner[(i + 1) % n];
            // The arc's UV curve runs as the edge does (a to b).
            std::vector<rhplate::P3> vNet;
            Use zArc{vArc[i][bFar ? 1 : 0], bFar ? 1 : -1, UvCurve{3, {}, {}}};
            rhplate::ArcNet(c.c[0], c.c[1], m_d.dRadius, c.a0, c.a1, 1, &vNet, &zArc.zUv.vKnot);
            for (const rhplate::P3& p : vNet) {
                double ad[2];
                rmweld::PlaneUv(o, du, dv, {x, p[0] / p[2], p[1] / p[2]}, ad);
                zArc.zUv.vCpnt.insert(zArc.zUv.vCpnt.end(), {ad[0] * p[2], ad[1] * p[2], 0.0, p[2]});
            }
            vUse.push_back(zArc);
            vUse.push_back(PlaneLine(o, du, dv, At(x, c.b), At(x, e.a)));
        }
        if (!bFar) {
            // Against the profile: the uses backwards, each line turned.
            std::vector<Use> vBack;
            for (size_t i = vUse.size(); i-- > 0;) {
                Use u = vUse[i];
                if (u.zUv.iOrder == 2)
                    u.iDirection = -u.iDirection;
                vBack.push_back(u);
            }
            vUse.swap(vBack);
        }
        return UsesFace(Plane(o, du, dv), vUse);
    }

    // A face on the surface (owned from here) bounded by the uses, added
    // to the shell.
    bool UsesFace(NF_SURFACE* pzSurface, const std::vector<Use>& vUse)
    {
        bool bOk = pzSurface != nullptr;
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> vDirection, vBoundary;
        for (const Use& u : vUse) {
            bOk = bOk && u.pzEdge != nullptr;
            vEdge.push_back(u.pzEdge);
            vDirection.push_back(u.iDirection);
            vBoundary.push_back(0);
        }
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzLoop = nullptr;
        if (bOk)
            pzFace = m_zFactory.CreateTrimmedFaceWithPrototype(pzSurface, static_cast<int>(vEdge.size()), vEdge.data(),
                                                               vDirection.data(), vBoundary.data(), nullptr, nullptr);
        bOk = pzFace != nullptr && ax_GetFaceFirstLoop(pzFace, &pzLoop) == 0 && Attach(pzLoop, vUse) &&
              ax_addtfc(pzFace, m_pzShell, 1, nullptr) == 0;
        nfFreNbf(&pzSurface);
        return bOk;
    }

    static bool Attach(AX_ELEMENT* pzLoop, const std::vector<Use>& vUse)
    {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (pzLoop == nullptr || ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, &apzUvc) != 0)
            return false;
        bool bOk = nUvc == static_cast<int>(vUse.size());
        for (int i = 0; i < nUvc && bOk; ++i) {
            const UvCurve& u = vUse[static_cast<size_t>(i)].zUv;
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
    std::vector<Corner> m_vCorner;
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pzShell = nullptr;
};

}  // namespace rrplate

#endif
