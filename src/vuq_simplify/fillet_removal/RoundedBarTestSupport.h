// Test support of fillet removal: the bar [0, 2] x [0, w] x [0, h] whose
// four edges along x are each rounded by a fillet of its own radius (0
// leaves the edge sharp), built by the B-rep factory like the filleted box.
// The corners of the (y, z) section, counter-clockwise: k = 0 at (w, h),
// 1 at (0, h), 2 at (0, 0), 3 at (w, 0). Fillet k is a quarter cylinder
// about its corner moved in by f on both axes (u the angle from 90 k to
// 90 (k + 1) degrees, v along x). One closed shell with outward normals;
// volume 2 (w h - (1 - pi / 4) sum f^2).
#ifndef ROUNDED_BAR_TEST_SUPPORT_H
#define ROUNDED_BAR_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include <array>
#include <cmath>
#include <vector>

namespace roundbar {

using rmfillet::L;
using rmfillet::P3;
using rmfillet::Use;

using Radii = std::array<double, 4>;

class RoundedBarBuilder : public rmfillet::FilletedBoxBuilder {
public:
    using FilletedBoxBuilder::FilletedBoxBuilder;

    static double Volume(double w, double h, const Radii& af)
    {
        double dCut = 0.0;
        for (double f : af)
            dCut += (1.0 - M_PI / 4.0) * f * f;
        return L * (w * h - dCut);
    }

    // The fillet faces, null at a sharp corner.
    std::array<AX_ELEMENT*, 4> Build(double w, double h, const Radii& af)
    {
        std::array<AX_ELEMENT*, 4> apFillet = {nullptr, nullptr, nullptr, nullptr};
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        // Corner, the way in to the fillet's centre, the start direction of
        // its arc; unit steps keep the section points exact.
        const double adCorner[4][2] = {{w, h}, {0, h}, {0, 0}, {w, 0}};
        const int aiIn[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const int aiStart[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        Circle azCircle[4];
        std::array<double, 2> adStart[4], adEnd[4];
        for (int k = 0; k < 4; ++k) {
            const double f = af[k];
            const int* s = aiStart[k];
            const int e[2] = {-s[1], s[0]};  // the end direction, a quarter turn on
            azCircle[k] = {adCorner[k][0] + f * aiIn[k][0], adCorner[k][1] + f * aiIn[k][1], f, 0.5 * M_PI * k,
                           0.5 * M_PI * (k + 1)};
            adStart[k] = {adCorner[k][0] + f * (aiIn[k][0] + s[0]), adCorner[k][1] + f * (aiIn[k][1] + s[1])};
            adEnd[k] = {adCorner[k][0] + f * (aiIn[k][0] + e[0]), adCorner[k][1] + f * (aiIn[k][1] + e[1])};
        }
        const auto At = [](const std::array<double, 2>& q, double x) { return P3{x, q[0], q[1]}; };
        AX_ELEMENT* apArc[4][2] = {};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 2 && af[k] > 0.0; ++i)
                apArc[k][i] = ArcEdge(azCircle[k], i * L, At(adStart[k], i * L), At(adEnd[k], i * L));

        // Each fillet straight in (u, v): arc at x = 0, line at u = 1, arc at
        // x = L backwards, line at u = 0 backwards.
        for (int k = 0; k < 4; ++k) {
            if (af[k] <= 0.0)
                continue;
            std::vector<Use> v = {{apArc[k][0], 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                                  Line(At(adEnd[k], 0), At(adEnd[k], L), {1, 0}, {1, 1}),
                                  {apArc[k][1], -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                                  Line(At(adStart[k], L), At(adStart[k], 0), {0, 1}, {0, 0})};
            apFillet[k] = Face(CylinderOf(azCircle[k]).get(), v, {});
        }
        // The side from fillet k's end to fillet k + 1's start, its outward
        // normal (0, du) x (1, 0, 0).
        for (int k = 0; k < 4; ++k) {
            const P3 p0 = At(adEnd[k], 0), q0 = At(adStart[(k + 1) % 4], 0);
            const P3 p1 = At(adEnd[k], L), q1 = At(adStart[(k + 1) % 4], L);
            PlaneFace(p0, {0, q0[1] - p0[1], q0[2] - p0[2]}, {L, 0, 0},
                      {Seg(p0, q0), Seg(q0, q1), Seg(q1, p1), Seg(p1, p0)});
        }
        // x = L, normal +x, (u, v) = (y, z): the section counter-clockwise.
        std::vector<Side> vEnd;
        for (int k = 0; k < 4; ++k) {
            if (af[k] > 0.0)
                vEnd.push_back(Seg(At(adStart[k], L), At(adEnd[k], L), apArc[k][1], 1,
                                   PlaneArc(apArc[k][1], 1, azCircle[k])));
            vEnd.push_back(Seg(At(adEnd[k], L), At(adStart[(k + 1) % 4], L)));
        }
        PlaneFace({L, 0, 0}, {0, 1, 0}, {0, 0, 1}, vEnd);
        // x = 0, normal -x, (u, v) = (z, y): the section clockwise.
        vEnd.clear();
        for (int k = 3; k >= 0; --k) {
            vEnd.push_back(Seg(At(adStart[(k + 1) % 4], 0), At(adEnd[k], 0)));
            if (af[k] > 0.0)
                vEnd.push_back(Seg(At(adEnd[k], 0), At(adStart[k], 0), apArc[k][0], -1,
                                   PlaneArc(apArc[k][0], -1, azCircle[k])));
        }
        PlaneFace({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, vEnd);
        return apFillet;
    }
};

} // namespace roundbar

#endif
