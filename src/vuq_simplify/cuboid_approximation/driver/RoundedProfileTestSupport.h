// A prism of a polygonal profile in the (y, z) plane swept along x over
// [0, L], each corner of the profile rounded by a radius of its own (0
// keeps it sharp), built by the B-rep factory: a plane face per straight
// piece of the profile, a quarter cylinder per rounded corner (convex or
// concave as the profile turns there), the two end faces x = 0 and x = L.
// The corners run anticlockwise seen from +x; each rounding must fit on
// the pieces beside it. One closed shell of one volume with outward
// normals. Channels and thick bent sheets are built from it.
#ifndef ROUNDED_PROFILE_TEST_SUPPORT_H
#define ROUNDED_PROFILE_TEST_SUPPORT_H

#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace rprofile {

using P3 = std::array<double, 3>;
using P2 = std::array<double, 2>;
using rhplate::UvCurve;

// A corner of the profile and the radius that rounds it.
struct Corner {
    P2 p;
    double r;
};

// The area of the profile after the rounding: each quarter round takes
// (1 - pi / 4) r^2 from a convex corner and adds as much at a concave one.
// Only right-angled corners are rounded.
inline double ProfileArea(const std::vector<Corner>& v)
{
    const size_t n = v.size();
    double dArea = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const P2 &p = v[i].p, &q = v[(i + 1) % n].p;
        dArea += 0.5 * (p[0] * q[1] - q[0] * p[1]);
    }
    for (size_t i = 0; i < n; ++i) {
        const P2 &a = v[(i + n - 1) % n].p, &q = v[i].p, &b = v[(i + 1) % n].p;
        const double dTurn = (q[0] - a[0]) * (b[1] - q[1]) - (q[1] - a[1]) * (b[0] - q[0]);
        const double dCut = (1.0 - M_PI / 4.0) * v[i].r * v[i].r;
        dArea += dTurn > 0 ? -dCut : dCut;
    }
    return dArea;
}

class RoundedProfileBuilder {
public:
    RoundedProfileBuilder(_AX_BODY* pzBody, std::vector<Corner> vCorner, double dLength)
        : m_pzBody(pzBody), m_vInput(std::move(vCorner)), m_dLength(dLength)
    {
    }

    // False when a step failed.
    bool Build()
    {
        m_pzShell = rmweld::NewVolumeShell(m_pzBody, m_zFactory);
        if (m_pzShell == nullptr || m_vInput.size() < 3)
            return false;
        Profile();
        const size_t n = m_vCorner.size();
        std::vector<std::array<AX_ELEMENT*, 2>> vArc(n, {nullptr, nullptr});
        for (size_t i = 0; i < n; ++i) {
            if (!m_vCorner[i].bRound)
                continue;
            for (int k = 0; k < 2; ++k)
                vArc[i][static_cast<size_t>(k)] = ArcEdge(m_vCorner[i], k == 0 ? 0.0 : m_dLength);
            if (vArc[i][0] == nullptr || vArc[i][1] == nullptr)
                return false;
        }
        for (size_t i = 0; i < n; ++i) {
            const Rounded& c = m_vCorner[i];
            if (c.bRound && !CornerFace(c, vArc[i][0], vArc[i][1]))
                return false;
            if (!SideFace(c.b, m_vCorner[(i + 1) % n].a))
                return false;
        }
        return EndFace(vArc, true) && EndFace(vArc, false);
    }

private:
    // A corner as built: its tangent points a (reached first) and b, its
    // centre and the angles of a and b about it; a sharp one has a = b.
    struct Rounded {
        P2 a, b, c;
        double r, a0, a1;
        bool bRound;
    };
    struct Use {
        AX_ELEMENT* pzEdge;
        int iDirection;
        UvCurve zUv;
    };

    void Profile()
    {
        const size_t n = m_vInput.size();
        for (size_t i = 0; i < n; ++i) {
            const P2& p = m_vInput[(i + n - 1) % n].p;
            const P2& q = m_vInput[i].p;
            const P2& s = m_vInput[(i + 1) % n].p;
            const double r = m_vInput[i].r;
            Rounded z{q, q, q, r, 0.0, 0.0, r > 0.0};
            if (z.bRound) {
                const P2 u = Unit(p, q), w = Unit(q, s);
                z.a = {q[0] - r * u[0], q[1] - r * u[1]};
                z.b = {q[0] + r * w[0], q[1] + r * w[1]};
                z.c = {q[0] - r * u[0] + r * w[0], q[1] - r * u[1] + r * w[1]};
                z.a0 = std::atan2(z.a[1] - z.c[1], z.a[0] - z.c[0]);
                z.a1 = z.a0 + (u[0] * w[1] - u[1] * w[0] > 0 ? 0.5 * M_PI : -0.5 * M_PI);
            }
            m_vCorner.push_back(z);
        }
        const double d = std::numeric_limits<double>::infinity();
        m_adBox = {d, d, -d, -d};
        for (const Corner& c : m_vInput)
            for (size_t k = 0; k < 2; ++k) {
                m_adBox[k] = std::min(m_adBox[k], c.p[k]);
                m_adBox[k + 2] = std::max(m_adBox[k + 2], c.p[k]);
            }
    }
    static P2 Unit(const P2& p, const P2& q)
    {
        const double dx = q[0] - p[0], dy = q[1] - p[1], l = std::hypot(dx, dy);
        return {dx / l, dy / l};
    }
    static P3 At(double x, const P2& p) { return {x, p[0], p[1]}; }

    AX_ELEMENT* ArcEdge(const Rounded& c, double x)
    {
        std::vector<rhplate::P3> vNet;
        std::vector<double> vKnot;
        rhplate::ArcNet(c.c[0], c.c[1], c.r, c.a0, c.a1, 1, &vNet, &vKnot);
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

    // The straight piece a -> b: outward normal to its right.
    bool SideFace(const P2& a, const P2& b)
    {
        const double L = m_dLength;
        const P3 a0 = At(0, a), b0 = At(0, b), bL = At(L, b), aL = At(L, a);
        const P3 du = {0, b[0] - a[0], b[1] - a[1]}, dv = {L, 0, 0};
        return UsesFace(Plane(a0, du, dv),
                        {PlaneLine(a0, du, dv, a0, b0), PlaneLine(a0, du, dv, b0, bL), PlaneLine(a0, du, dv, bL, aL),
                         PlaneLine(a0, du, dv, aL, a0)});
    }

    // u along the profile, v along x: the normal points out of the
    // material at either kind of corner.
    bool CornerFace(const Rounded& c, AX_ELEMENT* pzArc0, AX_ELEMENT* pzArcL)
    {
        const double L = m_dLength;
        std::vector<rhplate::P3> vNet;
        std::vector<double> vKnot;
        rhplate::ArcNet(c.c[0], c.c[1], c.r, c.a0, c.a1, 1, &vNet, &vKnot);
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

    // x = L (normal +x, the profile's order) or x = 0 (normal -x, against
    // it), on the profile's box.
    bool EndFace(const std::vector<std::array<AX_ELEMENT*, 2>>& vArc, bool bFar)
    {
        const double x = bFar ? m_dLength : 0.0, W = m_adBox[2] - m_adBox[0], H = m_adBox[3] - m_adBox[1];
        const P3 o = {x, m_adBox[0], m_adBox[1]};
        const P3 du = bFar ? P3{0, W, 0} : P3{0, 0, H}, dv = bFar ? P3{0, 0, H} : P3{0, W, 0};
        const size_t n = m_vCorner.size();
        std::vector<Use> vUse;
        for (size_t i = 0; i < n; ++i) {
            const Rounded& c = m_vCorner[i];
            const Rounded& e = m_vCorner[(i + 1) % n];
            if (c.bRound) {
                // The arc's UV curve runs as the edge does (a to b).
                std::vector<rhplate::P3> vNet;
                Use zArc{vArc[i][bFar ? 1 : 0], bFar ? 1 : -1, UvCurve{3, {}, {}}};
                rhplate::ArcNet(c.c[0], c.c[1], c.r, c.a0, c.a1, 1, &vNet, &zArc.zUv.vKnot);
                for (const rhplate::P3& p : vNet) {
                    double ad[2];
                    rmweld::PlaneUv(o, du, dv, {x, p[0] / p[2], p[1] / p[2]}, ad);
                    zArc.zUv.vCpnt.insert(zArc.zUv.vCpnt.end(), {ad[0] * p[2], ad[1] * p[2], 0.0, p[2]});
                }
                vUse.push_back(zArc);
            }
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

    // A face on the surface (owned from here) bounded by the uses.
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
    std::vector<Corner> m_vInput;
    double m_dLength;
    std::vector<Rounded> m_vCorner;
    std::array<double, 4> m_adBox{};
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pzShell = nullptr;
};

// The U-channel along x over [0, 6]: 4 wide in y, 2 high in z, its walls
// and floor 0.5 thick, its two inside corners rounded by r.
inline std::vector<Corner> UChannel(double r)
{
    return {{{0, 0}, 0}, {{4, 0}, 0}, {{4, 2}, 0}, {{3.5, 2}, 0}, {{3.5, 0.5}, r}, {{0.5, 0.5}, r}, {{0.5, 2}, 0},
            {{0, 2}, 0}};
}
inline constexpr double kUChannelLength = 6.0;

// A Z-bracket of sheet t = 0.25 thick, 2 along x: the top flange z in
// [3 - t, 3] over y in [0, 2], a bend of inner radius r1 down to the wall
// y in [2 + r1, 2 + r1 + t], straight over 1.5, a bend of inner radius r2
// the other way to the bottom flange z in [0, t], 2 long.
inline std::vector<Corner> ZBracketSection(double r1, double r2)
{
    const double t = 0.25, a = 2.0, w = a + r1, d = 1.5, H = r2 + t + d + r1 + t;
    const double c = w + t + r2;
    return {{{0, H - t}, 0},          {{w, H - t}, r1}, {{w, 0}, r2 + t}, {{c + a, 0}, 0},
            {{c + a, t}, 0},          {{w + t, t}, r2}, {{w + t, H}, r1 + t}, {{0, H}, 0}};
}
inline constexpr double kZBracketLength = 2.0;

}  // namespace rprofile

#endif
