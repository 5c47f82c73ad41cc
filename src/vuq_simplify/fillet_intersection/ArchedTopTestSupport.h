// Test support of fillets beside a curved face: the block x in [0, 2],
// |y| <= w, z >= 0 whose top is an arch, a cylinder of radius R about the
// line y = 0, z = c along x meeting the side walls y = +-w at z = 1, the
// two edges where it meets them rounded by mirror-image fillets of radius
// f. Every curved face is a cylinder along x (u the angle in the (y, z)
// plane, v along x): the fillet at +w about (w - f, g) from 0 to a, the
// arch from a to 180 - a, the fillet at -w about (f - w, g) from 180 - a
// to 180. Built by the B-rep factory like the filleted box; one closed
// shell.
#ifndef ARCHED_TOP_TEST_SUPPORT_H
#define ARCHED_TOP_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include <cmath>

namespace archtop {

using rmfillet::L;
using rmfillet::P3;
using rmfillet::Use;

struct Profile {
    double w = 2.0, R = 5.0, f = 0.25;
    double c() const { return 1.0 - std::sqrt(R * R - w * w); }
    double g() const { return c() + std::sqrt((R - f) * (R - f) - (w - f) * (w - f)); }
    double a() const { return std::atan2(g() - c(), w - f); }
};

class ArchedTopBuilder : public rmfillet::FilletedBoxBuilder {
public:
    ArchedTopBuilder(_AX_BODY* pzBody, const Profile& p) : FilletedBoxBuilder(pzBody), m_p(p) {}

    // The fillet at +w and the one at -w.
    std::pair<AX_ELEMENT*, AX_ELEMENT*> Build()
    {
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const double w = m_p.w, f = m_p.f, g = m_p.g(), c = m_p.c(), a = m_p.a(), pi = M_PI;
        const Circle zRight{w - f, g, f, 0.0, a}, zArch{0.0, c, m_p.R, a, pi - a},
            zLeft{f - w, g, f, pi - a, pi};
        // Profile points at x: walls' tops, fillet-arch joints, bottom.
        const auto At = [](const Circle& z, double x, double t) {
            return P3{x, z.cy + z.r * std::cos(t), z.cz + z.r * std::sin(t)};
        };
        P3 Wr[2], Tr[2], Tl[2], Wl[2], Br[2], Bl[2];
        AX_ELEMENT *pRight[2], *pArch[2], *pLeft[2];
        for (int i = 0; i < 2; ++i) {
            const double x = i * L;
            Wr[i] = {x, w, g};
            Tr[i] = At(zRight, x, a);
            Tl[i] = At(zLeft, x, pi - a);
            Wl[i] = {x, -w, g};
            Br[i] = {x, w, 0};
            Bl[i] = {x, -w, 0};
            pRight[i] = ArcEdge(zRight, x, Wr[i], Tr[i]);
            pArch[i] = ArcEdge(zArch, x, Tr[i], Tl[i]);
            pLeft[i] = ArcEdge(zLeft, x, Tl[i], Wl[i]);
        }
        const auto Curved = [&](const Circle& z, AX_ELEMENT* const apArc[2], const P3 s[2], const P3 t[2]) {
            std::vector<Use> v = {{apArc[0], 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                                  Line(t[0], t[1], {1, 0}, {1, 1}),
                                  {apArc[1], -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                                  Line(s[1], s[0], {0, 1}, {0, 0})};
            return Face(CylinderOf(z).get(), v, {});
        };
        AX_ELEMENT* pRightFillet = Curved(zRight, pRight, Wr, Tr);
        Curved(zArch, pArch, Tr, Tl);
        AX_ELEMENT* pLeftFillet = Curved(zLeft, pLeft, Tl, Wl);

        // x = 0, normal -x, (u, v) = (z, y): the arcs backwards.
        PlaneFace({0, 0, 0}, {0, 0, 1}, {0, 1, 0},
                  {Seg(Wl[0], Tl[0], pLeft[0], -1, PlaneArc(pLeft[0], -1, zLeft)),
                   Seg(Tl[0], Tr[0], pArch[0], -1, PlaneArc(pArch[0], -1, zArch)),
                   Seg(Tr[0], Wr[0], pRight[0], -1, PlaneArc(pRight[0], -1, zRight)), Seg(Wr[0], Br[0]),
                   Seg(Br[0], Bl[0]), Seg(Bl[0], Wl[0])});
        // x = L, normal +x, (u, v) = (y, z): the arcs forwards.
        PlaneFace({L, 0, 0}, {0, 1, 0}, {0, 0, 1},
                  {Seg(Wr[1], Tr[1], pRight[1], 1, PlaneArc(pRight[1], 1, zRight)),
                   Seg(Tr[1], Tl[1], pArch[1], 1, PlaneArc(pArch[1], 1, zArch)),
                   Seg(Tl[1], Wl[1], pLeft[1], 1, PlaneArc(pLeft[1], 1, zLeft)), Seg(Wl[1], Bl[1]),
                   Seg(Bl[1], Br[1]), Seg(Br[1], Wr[1])});
        // The walls at +w (normal +y) and -w (normal -y), the bottom.
        PlaneFace({0, w, 0}, {0, 0, 1}, {L, 0, 0}, {Seg(Br[0], Wr[0]), Seg(Wr[0], Wr[1]), Seg(Wr[1], Br[1]),
                                                    Seg(Br[1], Br[0])});
        PlaneFace({0, -w, 0}, {L, 0, 0}, {0, 0, 1}, {Seg(Bl[0], Bl[1]), Seg(Bl[1], Wl[1]), Seg(Wl[1], Wl[0]),
                                                     Seg(Wl[0], Bl[0])});
        PlaneFace({0, -w, 0}, {0, 1, 0}, {L, 0, 0}, {Seg(Bl[0], Br[0]), Seg(Br[0], Br[1]), Seg(Br[1], Bl[1]),
                                                     Seg(Bl[1], Bl[0])});
        return {pRightFillet, pLeftFillet};
    }

private:
    Profile m_p;
};

} // namespace archtop

#endif
